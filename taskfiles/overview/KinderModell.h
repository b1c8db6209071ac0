// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "KlassenAuswertung.h"

#include <QAbstractTableModel>
#include <QList>

// One row per child: the latest result, the average and the trend, and
// whether the child needs help (a symbol and a colour, never the colour
// alone). Sorted by any column; those who need help may come first.
class KinderModell : public QAbstractTableModel {
public:
    enum Spalte { Hilfe, Name, Laeufe, LetztesDatum, LetzteDatei, Letztes, Durchschnitt, TrendSpalte, Hinweis, Spalten };

    explicit KinderModell(QObject* parent = nullptr);

    void setzeKinder(const QList<KindZeile>& kinder);
    const QList<KindZeile>& kinder() const { return m_kinder; }

    // Children who need help before the others (each group in the sort order).
    void setzeHilfeZuerst(bool zuerst);
    bool hilfeZuerst() const { return m_hilfeZuerst; }

    static QString text(const KindZeile& kind, int spalte);
    static QString kopf(int spalte);
    static QString hilfeZeichen();   // "⚠ Hilfe"

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    void ordne();

    QList<KindZeile> m_kinder;
    int m_sortSpalte = Name;
    Qt::SortOrder m_sortRichtung = Qt::AscendingOrder;
    bool m_hilfeZuerst = false;
};
