// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

// Builders shared by the tests of the task files, the editor, the runner and
// the protocol windows.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <csignal>
#include <sys/resource.h>

namespace TaskTest {

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

inline bool writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

inline QByteArray blanks(int n) { return QByteArray(n, ' '); }

// A task record laid out by hand: 3 + 3 + 1 + 3 + 100 bytes.
inline QByteArray aufgabe(const QByteArray& erste, const QByteArray& zweite, const QByteArray& op,
                          const QByteArray& lsg, const QByteArray& kommentar)
{
    auto feld = [](const QByteArray& s, int w) { return s.left(w) + blanks(w - int(s.left(w).size())); };
    return feld(erste, 3) + feld(zweite, 3) + feld(op, 1) + feld(lsg, 3) + feld(kommentar, 100);
}

inline QByteArray le16(qint16 v)
{
    return QByteArray(1, char(quint16(v) & 0xFF)) + QByteArray(1, char(quint16(v) >> 8));
}

// A protocol record laid out by hand.
inline QByteArray protokoll(const QByteArray& name, const QByteArray& datei, qint16 falsch,
                            const QByteArray& datum, qint16 mitHilfe, qint16 aufgaben, qint16 richtig,
                            const QByteArray& modus)
{
    auto feld = [](const QByteArray& s, int w) { return s.left(w) + blanks(w - int(s.left(w).size())); };
    return feld(name, 8) + feld(datei, 20) + le16(falsch) + feld(datum, 10) + le16(mitHilfe)
        + le16(aufgaben) + le16(richtig) + feld(modus, 5);
}

// Runs f with writes limited to limit bytes per file: a full disk that even
// root cannot pass.
template <typename F>
auto mitDateiGrenze(rlim_t limit, F f)
{
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    tight.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &tight);
    const auto result = f();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    return result;
}

// A home of its own for the test program, so that the documents folder
// (where the dialogs start) is a fresh one: <home>/Documents.
struct EigenesZuhause {
    QTemporaryDir home;
    EigenesZuhause()
    {
        // The CUPS test queue still writes into the real home's PDF folder.
        if (qEnvironmentVariableIsEmpty("TUMAL_TEST_PDF_DIR"))
            qputenv("TUMAL_TEST_PDF_DIR", (QDir::homePath() + QStringLiteral("/PDF")).toLocal8Bit());
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
        QDir(home.path()).mkpath(QStringLiteral("Documents"));
    }
    QString dokumente() const { return home.path() + QStringLiteral("/Documents"); }
};

} // namespace TaskTest

// --- printing through the real CUPS test queue --------------------------------

#include "EchterDruck.h"
#include "ScriptedPlatform.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace TaskTest {

// A scripted platform whose default printer is the run's CUPS test queue,
// with a job title of its own.
struct CupsPlatform : ScriptedPlatform {
    QString titel = EchterDruck::neuerTitel(QStringLiteral("tumalprotokoll"));
    std::unique_ptr<QPagedPaintDevice> defaultPrinter(const QString& /*jobName*/) override
    {
        const QPrinterInfo info = QPrinterInfo::printerInfo(EchterDruck::warteschlange());
        if (info.isNull())
            return nullptr;
        auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        printer->setDocName(titel);
        return printer;
    }
};

} // namespace TaskTest
