// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "KlassenKarte.h"

#include <QString>
#include <QWidget>

class QLabel;
class QScrollArea;

// For the teacher: the class's 1x1 map (how many children have not yet
// mastered each fact, and the facts most of them still miss), then every
// child's map, read from a class folder's fact store. A page for a tab.
class KlassenKartenSeite : public QWidget {
    Q_OBJECT
public:
    // ordner: the store folder (FaktenSpeicher::klassenOrdner()). The folder
    // is read when the page is first shown (or lies() is called).
    explicit KlassenKartenSeite(const QString& ordner, QWidget* parent = nullptr);

    // Reads the folder again and rebuilds the page.
    void lies();
    bool gelesen() const { return m_gelesen; }

    const QList<KlassenKarte::Kind>& kinder() const { return m_kinder; }
    const KlassenKarte& klasse() const { return m_klasse; }
    // "7 · 8, 6 · 7, …": the facts most children have not mastered.
    static QString schwaechsteText(const KlassenKarte& klasse, int hoechstens = 12);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_ordner;
    QList<KlassenKarte::Kind> m_kinder;
    KlassenKarte m_klasse;
    QScrollArea* m_flaeche = nullptr;
    bool m_gelesen = false;
};
