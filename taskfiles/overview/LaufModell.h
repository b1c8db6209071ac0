// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "KlassenLauf.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// The runs of the class as a table: one row per run, sorted by any column.
class LaufModell : public QAbstractTableModel {
public:
    enum Spalte { Name, Datum, Aufgabendatei, Modus, Aufgaben, Richtig, MitHilfe, Falsch, Anteil, Spalten };

    explicit LaufModell(QObject* parent = nullptr);

    // The runs shown, and the protocol files they came from (for the tool tip).
    void setzeLaeufe(const QList<KlassenLauf>& laeufe, const QStringList& dateien);
    const QList<KlassenLauf>& laeufe() const { return m_laeufe; }

    // The text of a cell as the table shows it.
    static QString text(const KlassenLauf& lauf, int spalte);
    static QString kopf(int spalte);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    QList<KlassenLauf> m_laeufe;
    QStringList m_dateien;
    int m_sortSpalte = -1;
    Qt::SortOrder m_sortRichtung = Qt::AscendingOrder;
};
