// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// A second program for tst_faktenspeicher: appends answers to one child's
// file, as the program does, so that the test can run two at once or kill
// one in the middle.
//
//   fakten_schreiber FILE NAME COUNT ID [class]   (COUNT 0: until killed; class: as a
//                                                 class file, under the local lock file)
#include "FaktenSpeicher.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 5 && a.size() != 6)
        return 2;
    const int anzahl = a[3].toInt();
    const QDateTime anfang(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC);
    std::puts("los");
    std::fflush(stdout);
    for (int i = 0; anzahl == 0 || i < anzahl; ++i) {
        const FaktAntwort antwort{anfang.addMSecs(i), EinmaleinsFakt::ausIndex(i % 200), FaktAusgang::Sofort,
                                  a[4] + QString::number(i)};
        QString fehler;
        if (!FaktenSpeicher::haengeAn(a[1], a[2], antwort, &fehler,
                                      a.size() == 6 ? FaktenSpeicher::lokaleSperre(a[1]) : QString())) {
            std::fprintf(stderr, "%s\n", qPrintable(fehler));
            return 1;
        }
    }
    return 0;
}
