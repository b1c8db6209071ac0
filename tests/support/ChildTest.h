// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

// Runs the current test function once more in a child process of its own,
// for what binds a whole process (a resource limit, a library that asks its
// server only once). The child finds `flag` set in its environment and does
// the real work; the parent checks that it ended normally and passed.

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

namespace ChildTest {

inline bool isChild(const char* flag)
{
    return qEnvironmentVariableIsSet(flag);
}

inline void runInChild(const char* flag, const QProcessEnvironment& extra = QProcessEnvironment())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(extra);
    env.insert(QString::fromLatin1(flag), QStringLiteral("1"));
    const QByteArray function = QTest::currentTestFunction();
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(function)});
    QVERIFY(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    bool passed = false;
    for (const QByteArray& line : output.split('\n'))
        passed = passed || (line.startsWith("PASS   : ") && line.trimmed().endsWith("::" + function + "()"));
    QVERIFY2(passed, output.constData());
}

} // namespace ChildTest
