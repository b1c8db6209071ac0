// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QString>
#include <QTest>
#include <QUuid>

// The run's own Samba share (scripts/test-services.sh), as two computers
// see it through their own clients.
namespace TestShare {

// Why there is no test share, empty when there is one.
inline const char* missing()
{
    return qEnvironmentVariableIsEmpty("TUMAL_TEST_SHARE_A") || qEnvironmentVariableIsEmpty("TUMAL_TEST_SHARE_B")
               ? "no test share: TUMAL_TEST_SHARE_A/B are not set (samba and smbnetfs, see scripts/test-services.sh)"
               : "";
}

// A new folder of the test's own (named prefix and a random part), made
// through computer A; a and b are its paths on computer A and B. Returns
// once B's client shows the folder too (a folder made on one mount may
// show on the other only a moment later), a failed check otherwise.
inline void newFolder(const QString& prefix, QString& a, QString& b)
{
    const QString eigener = prefix + QUuid::createUuid().toString(QUuid::Id128).left(12);
    QVERIFY(QDir(qEnvironmentVariable("TUMAL_TEST_SHARE_A")).mkdir(eigener));
    a = qEnvironmentVariable("TUMAL_TEST_SHARE_A") + QLatin1Char('/') + eigener;
    b = qEnvironmentVariable("TUMAL_TEST_SHARE_B") + QLatin1Char('/') + eigener;
    QElapsedTimer t;
    t.start();
    while (!QFileInfo(b).isDir() && t.elapsed() < 5000)
        QTest::qSleep(20);
    QVERIFY(QFileInfo(b).isDir());
}

} // namespace TestShare
