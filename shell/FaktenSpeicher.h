#pragma once

#include "FaktAntwort.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

// Every child's answers to the facts of the multiplication tables, one file
// per child and folder, kept in the folder "1x1-Karten" of the user's folder
// and, when the application hands one in, of the class's folder.
//
// A file is UTF-8 text, one line per answer, only ever extended:
//
//     # KARUBO TUMAL 1x1 1
//     # Name: Max
//     2026-12-20T15:56:11.123Z<TAB>7*8<TAB>sofort<TAB>rechner2
//
// (time in UTC; the fact as "7*8", "56:8", "3*40" or "120:40"; "sofort",
// "Hilfe" or "falsch"; the window). A line counts only with its line end:
// a line torn by a kill is cut off under the lock before the next answer
// is written, and a reader ignores it. Writers lock the file (flock) on
// this computer's disks, and take a QLockFile beside it on a share, where
// they also sync each answer before the lock goes; so two programs (on one
// computer or on two, through the class's share) append one after the other. The file is named after the child's
// name without outer blanks and without regard to case.
class FaktenSpeicher {
public:
    static inline const QString unterordner = QStringLiteral("1x1-Karten");
    static inline const QString endung = QStringLiteral(".1x1");

    // eigenerOrdner: the user's folder, which holds "1x1-Karten".
    explicit FaktenSpeicher(QString eigenerOrdner);

    // The class's folder, asked at every answer and every read (empty: none),
    // so that a changed setting counts at once.
    void setzeKlassenOrdner(std::function<QString()> klassenOrdner);

    // The store's folders: the user's "1x1-Karten", then the class's (if set).
    QString eigenerOrdner() const;
    QString klassenOrdner() const;

    // Writes the answer into every folder. False (and the reason in fehler)
    // when a folder did not take it; an empty name is not recorded.
    bool merke(const QString& name, const FaktAntwort& antwort, QString* fehler = nullptr);

    // Everything this child answered, from all folders (an answer written to
    // both is counted once), oldest first.
    QList<FaktAntwort> verlauf(const QString& name) const;

    // The name as files compare it: no outer blanks, case folded.
    static QString schluessel(const QString& name);
    // The file of a child inside a store folder ("" for an empty name).
    static QString dateiName(const QString& name);

    // The children of one store folder: the name as first typed, and the file.
    struct Kind {
        QString name;
        QString datei;
    };
    static QList<Kind> kinder(const QString& ordner);

    // One file's answers in file order; torn and foreign lines are skipped.
    static QList<FaktAntwort> liesDatei(const QString& pfad);
    // Appends under the lock; a new file starts with the header naming the
    // child. entfernt: the folder is on another computer, so the answer is
    // synced to it before the lock goes.
    static bool haengeAn(const QString& pfad, const QString& name, const FaktAntwort& antwort, bool entfernt,
                         QString* fehler);

    // True for a folder on a network share (Samba, NFS) or a FUSE mount:
    // there a lock file guards the writes and every answer is synced.
    static bool aufAnderemComputer(const QString& ordner);

    static QByteArray zeile(const FaktAntwort& antwort);
    static std::optional<FaktAntwort> leseZeile(QByteArrayView zeile);

private:
    QString m_eigenerOrdner;
    std::function<QString()> m_klassenOrdner;
};
