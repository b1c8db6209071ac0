// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "PrintDocument.h"
#include "KlassenAuswertung.h"
#include "KlassenLauf.h"

#include <QList>
#include <QString>

// The class overview's tables as printouts (landscape, 10 point): a head
// with the folder and the filter, the table, the sums.
namespace KlassenDruck {

// What the printout is of: the class folder and the filter in words.
struct Kopf {
    QString ordner;
    QString name;            // empty: all children
    QString aufgabendatei;   // empty: all task files
};

PrintDocument laeufe(const Kopf& kopf, const QList<KlassenLauf>& laeufe);
PrintDocument kinder(const Kopf& kopf, const QList<KindZeile>& kinder);

// "Name: alle Kinder, Aufgabendatei: alle" and the like.
inline QString filterText(const Kopf& kopf)
{
    return QStringLiteral("Name: %1, Aufgabendatei: %2")
        .arg(kopf.name.isEmpty() ? QStringLiteral("alle Kinder") : kopf.name,
             kopf.aufgabendatei.isEmpty() ? QStringLiteral("alle") : kopf.aufgabendatei);
}

} // namespace KlassenDruck
