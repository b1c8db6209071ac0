// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

// A class folder written with the program's own protocol writer, with
// known totals:
//
//   klasse3a.pkl           ANNA  mal3.afg     TEST   1.3.26  10 tasks  9 right 0 help 1 wrong
//                          BEN   mal3.afg     TEST   1.3.26  10        4       0      6
//                          ANNA  mal3.afg     ÜBUNG  8.3.26  10       10       2      0
//                          BEN   mal3.afg     ÜBUNG  8.3.26  10        6       1      4
//   gruppe/klasse3a-2.pkl  CARLA geteilt.afg  TEST   2.3.26   8        7       0      1
//                          CARLA geteilt.afg  TEST   9.3.26   8        6       0      2
//                          CARLA geteilt.afg  TEST  16.3.26   8        5       1      3
//                          ben   geteilt.afg  TEST  16.3.26   8        3       0      5
//   ALT.PKL                DORA  mal3.afg     TEST 20.12.99  10       10       0      0
//   kaputt.pkl             one record that is no protocol record (300 tasks)
//   notiz.txt              no protocol file at all
//
// 9 runs: 82 tasks, 60 right, 4 with help, 22 wrong. Who needs help: "ben"
// (latest run of geteilt.afg 37,5 %) and CARLA (worse three times running).

#include "ProtokollSatz.h"
#include "Protokolldatei.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QFile>
#include <QString>
#include <QTest>

namespace KlassenFixture {

inline ProtokollSatz satz(const char* name, const char* datei, const char* datum, qint16 aufgaben, qint16 richtig,
                          qint16 mitHilfe, qint16 falsch, bool test = true)
{
    ProtokollSatz s;
    s.name = QString::fromUtf8(name);
    s.aufgabendatei = QString::fromUtf8(datei);
    s.datum = QString::fromUtf8(datum);
    s.aufgaben = aufgaben;
    s.richtig = richtig;
    s.mitHilfe = mitHilfe;
    s.falsch = falsch;
    s.modus = test ? QStringLiteral("TEST") : QStringLiteral("ÜBUNG");
    return s;
}

inline bool schreibe(const QString& pfad, const QList<ProtokollSatz>& saetze)
{
    QDir().mkpath(QFileInfo(pfad).path());
    for (const ProtokollSatz& s : saetze)
        if (!Protokolldatei::haengeAn(pfad, s))
            return false;
    return true;
}

inline void baue(const QString& ordner)
{
    const QDir d(ordner);
    QVERIFY(schreibe(d.filePath(QStringLiteral("klasse3a.pkl")),
                     {satz("ANNA", "mal3.afg", "1.3.26", 10, 9, 0, 1), satz("BEN", "mal3.afg", "1.3.26", 10, 4, 0, 6),
                      satz("ANNA", "mal3.afg", "8.3.26", 10, 10, 2, 0, false),
                      satz("BEN", "mal3.afg", "8.3.26", 10, 6, 1, 4, false)}));
    QVERIFY(schreibe(d.filePath(QStringLiteral("gruppe/klasse3a-2.pkl")),
                     {satz("CARLA", "geteilt.afg", "2.3.26", 8, 7, 0, 1), satz("CARLA", "geteilt.afg", "9.3.26", 8, 6, 0, 2),
                      satz("CARLA", "geteilt.afg", "16.3.26", 8, 5, 1, 3),
                      satz("ben", "geteilt.afg", "16.3.26", 8, 3, 0, 5)}));
    QVERIFY(schreibe(d.filePath(QStringLiteral("ALT.PKL")), {satz("DORA", "mal3.afg", "20.12.99", 10, 10, 0, 0)}));
    QVERIFY(schreibe(d.filePath(QStringLiteral("kaputt.pkl")), {satz("EMIL", "mal3.afg", "1.3.26", 300, 10, 0, 0)}));
    QFile notiz(d.filePath(QStringLiteral("notiz.txt")));
    QVERIFY(notiz.open(QIODevice::WriteOnly));
    notiz.write("keine Protokolle\n");
}

// Every byte of every file below ordner, to show that nothing was written.
inline QMap<QString, QByteArray> alleBytes(const QString& ordner)
{
    QMap<QString, QByteArray> bytes;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        QFile f(p);
        if (f.open(QIODevice::ReadOnly))
            bytes.insert(p, f.readAll());
    }
    return bytes;
}

} // namespace KlassenFixture
