// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "FaktAntwort.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QThreadPool;

// Every child's answers to the facts of the multiplication tables, kept in
// the folder "1x1-Karten" of the user's folder and, when the application
// hands one in, of the class's folder.
//
// A file is UTF-8 text, one line per answer, only ever extended:
//
//     # KARUBO TUMAL 1x1 1
//     # Name: Max
//     2026-12-20T15:56:11.123Z<TAB>7*8<TAB>sofort<TAB>rechner2
//
// (time in UTC; the fact as "7*8", "56:8", "3*40" or "120:40"; "sofort",
// "Hilfe" or "falsch"; the window). A line counts only with its line end:
// a line torn by a kill is cut off before the next answer is written, and
// a reader ignores it. The user's folder holds one file per child
// ("max.1x1"); the class's folder one per child and computer
// ("max.pc-raum3.1x1"), so that only the programs of one computer ever
// write a file and no lock has to work between computers. The programs of
// this computer take turns by the kernel's lock (flock): on the file itself
// in the user's folder, on a lock file of this computer's temporary folder
// for a class file (a share mounted through FUSE may not take flock at
// all: smbnetfs stops answering after one). A child's answers are those of all its files.
// Files are named after the child's name without outer blanks and without
// regard to case.
class FaktenSpeicher {
public:
    static inline const QString unterordner = QStringLiteral("1x1-Karten");
    static inline const QString endung = QStringLiteral(".1x1");

    // eigenerOrdner: the user's folder, which holds "1x1-Karten".
    explicit FaktenSpeicher(QString eigenerOrdner);
    ~FaktenSpeicher();
    FaktenSpeicher(const FaktenSpeicher&) = delete;
    FaktenSpeicher& operator=(const FaktenSpeicher&) = delete;

    // From now on the class folder's copy of an answer is written by a
    // writer thread of its own, one answer after the other, so that a slow
    // share never holds up the window; the user's own file is still written
    // at once. Destroying the store waits for what is queued.
    void schreibeKlassenordnerImHintergrund();
    // Waits until the writer has written every answer handed to it.
    void warteAufKlassenordner();

    // The class's folder, asked at every answer and every read (empty: none),
    // so that a changed setting counts at once.
    void setzeKlassenOrdner(std::function<QString()> klassenOrdner);
    // This computer's name in the class folder's files (the host name by default).
    void setzeComputer(const QString& computer) { m_computer = computer; }

    // The store's folders: the user's "1x1-Karten", and the class's ("" if none).
    QString eigenerOrdner() const;
    QString klassenOrdner() const;

    // Writes the answer into both folders. False (and the reason in fehler)
    // when a folder did not take it; an empty name is not recorded.
    bool merke(const QString& name, const FaktAntwort& antwort, QString* fehler = nullptr);

    // Everything this child answered, from all its files (an answer written
    // to both folders is counted once), oldest first.
    QList<FaktAntwort> verlauf(const QString& name) const;

    // The name as files compare it: no outer blanks, case folded.
    static QString schluessel(const QString& name);
    // The child's file in the user's folder ("" for an empty name).
    static QString dateiName(const QString& name);
    // A name or a computer's name as a file name's part, and back.
    static QString dateiStamm(const QString& text);
    static QString ausStamm(const QString& stamm);
    // The child's file of this computer in the class's folder.
    QString klassenDateiName(const QString& name) const;

    // The children of one store folder: the name as first typed, and its files.
    struct Kind {
        QString name;
        QStringList dateien;
    };
    static QList<Kind> kinder(const QString& ordner);
    // A child's answers from its files, each answer once, oldest first.
    static QList<FaktAntwort> liesKind(const Kind& kind);

    // One file's answers in file order; torn and foreign lines are skipped.
    static QList<FaktAntwort> liesDatei(const QString& pfad);
    // Appends under the lock (on sperrDatei, else on the file itself); a new
    // file starts with the header naming the child.
    static bool haengeAn(const QString& pfad, const QString& name, const FaktAntwort& antwort, QString* fehler,
                         const QString& sperrDatei = QString());
    // The local lock file for a class file.
    static QString lokaleSperre(const QString& pfad);

    static QByteArray zeile(const FaktAntwort& antwort);
    static std::optional<FaktAntwort> leseZeile(QByteArrayView zeile);

private:
    QString m_eigenerOrdner;
    std::function<QString()> m_klassenOrdner;
    QString m_computer;
    std::unique_ptr<QThreadPool> m_schreiber;   // one thread, or none: written at once
};
