// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

// Printing through the real CUPS test queue: the run's set-up names the
// queue in TUMAL_TEST_PRINTER; cups-pdf writes each job as a PDF file into
// TUMAL_TEST_PDF_DIR (or the job owner's ~/PDF/), named after the job title.

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <QUuid>

namespace EchterDruck {

inline QString warteschlange()
{
    return qEnvironmentVariable("TUMAL_TEST_PRINTER");
}

inline bool pdftotextDa()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// A job title that no other job of the run has.
inline QString neuerTitel(const QString& vorsilbe)
{
    return vorsilbe + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

inline QString pdfOrdner()
{
    const QString ordner = qEnvironmentVariable("TUMAL_TEST_PDF_DIR");
    return ordner.isEmpty() ? QDir::home().filePath(QStringLiteral("PDF")) : ordner;
}

// The text of a PDF file as pdftotext -layout reads it.
inline QString pdfText(const QString& pdf, const QStringList& extra = {})
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            extra + QStringList{QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of each page of a PDF file ("" for an empty page).
inline QStringList pdfSeiten(const QString& pdf)
{
    QStringList seiten = pdfText(pdf).split(QLatin1Char('\f'));
    if (!seiten.isEmpty() && seiten.last().trimmed().isEmpty())
        seiten.removeLast();   // pdftotext ends every page with a form feed
    return seiten;
}

// pdftotext may fold runs of blanks: compare lines with their blanks collapsed.
inline QStringList nichtLeereZeilen(const QString& text)
{
    QStringList z;
    for (QString line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r|\f")))) {
        line = line.simplified();
        if (!line.isEmpty())
            z << line;
    }
    return z;
}

// Waits (at most 30 s) until the queue has written the job with this title
// completely, and returns the PDF file's path ("" when none came).
inline QString warteAufPdf(const QString& titel)
{
    const QDir ausgabe(pdfOrdner());
    const QString queue = warteschlange();
    QDeadlineTimer frist(30000);
    qint64 letzteGroesse = -1;
    int ruhig = 0;
    while (!frist.hasExpired()) {
        const QStringList treffer = ausgabe.entryList(
            {QStringLiteral("*") + titel + QStringLiteral("*.pdf")}, QDir::Files);
        if (!treffer.isEmpty()) {
            const QFileInfo info(ausgabe.filePath(treffer.first()));
            QProcess lpstat;
            lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue});
            lpstat.waitForFinished(5000);
            const bool jobOffen = QString::fromUtf8(lpstat.readAllStandardOutput())
                                      .contains(queue + QLatin1Char('-'));
            // Done when the file has stopped growing: at once when the queue
            // is empty, else (another job may be waiting) after a second unchanged.
            ruhig = info.size() > 0 && info.size() == letzteGroesse ? ruhig + 1 : 0;
            if ((ruhig >= 1 && !jobOffen) || ruhig >= 10)
                return info.filePath();
            letzteGroesse = info.size();
        }
        QTest::qWait(100);
    }
    return QString();
}

}
