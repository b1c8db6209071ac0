// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The class folder on a real Samba share, reached through two FUSE mounts
// as two computers of a room reach it (scripts/test-services.sh starts the
// server and the mounts; TUMAL_TEST_SHARE_A and TUMAL_TEST_SHARE_B are one
// folder of the share as the two see it). Appends from both at once, appenders
// killed in the middle, and a task file replaced while the other reads it.

#include "ProtokollSatz.h"
#include "Protokolldatei.h"
#include "Highscore.h"
#include "RecordFile.h"
#include "ShareLock.h"

#include <QCoreApplication>
#include "TestShare.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int aufgabeLaenge = 110;

ProtokollSatz satzVon(const QString& name, int nummer)
{
    ProtokollSatz s;
    s.name = name;
    s.aufgabendatei = QStringLiteral("mal.afg");
    s.datum = QStringLiteral("20.12.26");
    s.modus = QStringLiteral("TEST");
    s.aufgaben = 20;
    s.richtig = qint16(nummer);
    s.mitHilfe = qint16(nummer % 7);
    s.falsch = qint16(nummer % 5);
    return s;
}

// Appends count records (endlessly for count < 0) and says "ok N" after
// each one that was stored.
int appendChild(const QString& path, const QString& name, int count)
{
    for (int j = 0; count < 0 || j < count; ++j) {
        QString fehler;
        if (!Protokolldatei::haengeAn(path, satzVon(name, j), &fehler)) {
            std::fprintf(stderr, "append failed: %s\n", qPrintable(fehler));
            return 1;
        }
        std::printf("ok %d\n", j);
        std::fflush(stdout);
    }
    return 0;
}

// A task file of n records all of one letter: a reader can tell each version
// whole from a mix.
QByteArray aufgabenDatei(char buchstabe, int n)
{
    return QByteArray(aufgabeLaenge * n, buchstabe);
}

int replaceChild(const QString& path, int count)
{
    for (int j = 0; j < count; ++j) {
        QString fehler;
        const QByteArray inhalt = j % 2 ? aufgabenDatei('b', 7) : aufgabenDatei('a', 3);
        if (!RecordFile::replace(path, inhalt, &fehler)) {
            std::fprintf(stderr, "replace failed: %s\n", qPrintable(fehler));
            return 1;
        }
    }
    return 0;
}

std::unique_ptr<QProcess> starte(const QStringList& args)
{
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(QProcess::SeparateChannels);
    p->setReadChannel(QProcess::StandardOutput);
    p->start(QCoreApplication::applicationFilePath(), args);
    return p;
}

// Waits for the child's end (it may have ended already).
bool fertig(QProcess& p)
{
    return p.state() == QProcess::NotRunning || p.waitForFinished(60000);
}

// The numbers a child reported as stored.
QList<int> gemeldet(QProcess& p)
{
    QList<int> nummern;
    for (const QByteArray& zeile : p.readAllStandardOutput().split('\n'))
        if (zeile.startsWith("ok "))
            nummern << zeile.mid(3).toInt();
    return nummern;
}

} // namespace

class tst_share : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void appendsFromBothComputersAtOnce();
    void killedAppendersLoseNoStoredRecord();
    void taskFileReplacedWhileTheOtherReads();
    void twoComputersEnterAHighscoreAtOnce();

private:
    // The test's own folder, as computer A and as computer B sees it.
    QString a(const QString& name) const { return m_a + QLatin1Char('/') + name; }
    QString b(const QString& name) const { return m_b + QLatin1Char('/') + name; }
    // Every record of the file whole and as its writer wrote it; returns
    // (name/number) of each, in file order.
    QStringList pruefeSaetze(const QString& path);

    QString m_a;
    QString m_b;
};

void tst_share::init()
{
    if (*TestShare::missing())
        QSKIP(TestShare::missing());
    TestShare::newFolder(QStringLiteral("t-"), m_a, m_b);
}

void tst_share::cleanup()
{
    if (!m_a.isEmpty())
        QDir(m_a).removeRecursively();
    m_a.clear();
    m_b.clear();
}

QStringList tst_share::pruefeSaetze(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<unreadable>")};
    const QByteArray inhalt = f.readAll();
    QStringList gesehen;
    if (inhalt.size() % ProtokollSatz::laenge != 0)
        gesehen << QStringLiteral("<torn end of %1 bytes>").arg(inhalt.size() % ProtokollSatz::laenge);
    for (const ProtokollSatz& s : RecordFile::toRecords<ProtokollSatz>(inhalt)) {
        const QString name = s.name.trimmed();
        if (s.bytes() != satzVon(name, s.richtig).bytes())
            gesehen << QStringLiteral("<mixed record>");
        else
            gesehen << name + QLatin1Char('/') + QString::number(s.richtig);
    }
    return gesehen;
}

// Four programs, two on each computer, append to one protocol at once:
// every record is stored once and whole, none fails, no lock stays.
void tst_share::appendsFromBothComputersAtOnce()
{
    constexpr int programme = 4;
    constexpr int jeProgramm = 10;
    std::vector<std::unique_ptr<QProcess>> kinder;
    for (int i = 0; i < programme; ++i) {
        const QString path = i % 2 ? b(QStringLiteral("klasse.pkl")) : a(QStringLiteral("klasse.pkl"));
        kinder.push_back(starte({QStringLiteral("--append-child"), path, QStringLiteral("P%1").arg(i),
                                 QString::number(jeProgramm)}));
    }
    for (auto& p : kinder) {
        QVERIFY(fertig(*p));
        QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0, p->readAllStandardError().constData());
    }
    const QStringList gesehen = pruefeSaetze(a(QStringLiteral("klasse.pkl")));
    QStringList erwartet;
    for (int i = 0; i < programme; ++i)
        for (int j = 0; j < jeProgramm; ++j)
            erwartet << QStringLiteral("P%1/%2").arg(i).arg(j);
    QStringList sortiert = gesehen;
    sortiert.sort();
    erwartet.sort();
    QCOMPARE(sortiert, erwartet);
    QCOMPARE(QDir(m_a).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("klasse.pkl")});
}

// Appenders on both computers are killed at random moments, also while
// they hold the lock: every record that a program reported as stored is
// there, whole and once; the survivors and a new save go on after at most
// the lock's rule.
void tst_share::killedAppendersLoseNoStoredRecord()
{
    const ShareLock::Rule regel;
    QRandomGenerator zufall(QRandomGenerator::global()->generate());
    constexpr int programme = 4;
    std::vector<std::unique_ptr<QProcess>> kinder;
    for (int i = 0; i < programme; ++i) {
        const QString path = i % 2 ? b(QStringLiteral("klasse.pkl")) : a(QStringLiteral("klasse.pkl"));
        kinder.push_back(starte({QStringLiteral("--append-child"), path, QStringLiteral("K%1").arg(i),
                                 QString::number(i < 2 ? -1 : 15)}));
    }
    std::vector<QList<int>> gespeichert(programme);
    // The first two are killed, one after the other, at random moments.
    for (int i = 0; i < 2; ++i) {
        QTest::qWait(150 + int(zufall.bounded(250)));
        ::kill(pid_t(kinder[i]->processId()), SIGKILL);
        QVERIFY(fertig(*kinder[i]));
    }
    for (int i = 0; i < programme; ++i) {
        if (i >= 2) {
            QVERIFY(fertig(*kinder[i]));
            QVERIFY2(kinder[i]->exitCode() == 0, kinder[i]->readAllStandardError().constData());
        }
        gespeichert[i] = gemeldet(*kinder[i]);
    }
    // A lock that a killed program may have left blocks a new save no longer
    // than the rule says.
    QElapsedTimer t;
    t.start();
    QString fehler;
    QVERIFY2(Protokolldatei::haengeAn(b(QStringLiteral("klasse.pkl")), satzVon(QStringLiteral("NEU"), 0), &fehler),
             qPrintable(fehler));
    QVERIFY2(t.elapsed() < regel.staleMs + 1500, qPrintable(QString::number(t.elapsed())));

    const QStringList gesehen = pruefeSaetze(a(QStringLiteral("klasse.pkl")));
    const QSet<QString> menge(gesehen.begin(), gesehen.end());
    QCOMPARE(menge.size(), gesehen.size());   // nothing doubled, nothing torn or mixed
    for (const QString& s : gesehen)
        QVERIFY2(!s.startsWith(QLatin1Char('<')), qPrintable(s));
    for (int i = 0; i < programme; ++i)
        for (int j : gespeichert[i])
            QVERIFY2(menge.contains(QStringLiteral("K%1/%2").arg(i).arg(j)), qPrintable(QStringLiteral("K%1/%2 lost").arg(i).arg(j)));
    QCOMPARE(gesehen.last(), QStringLiteral("NEU/0"));
    // No lock is left: at once on computer B, which saved last; computer A's
    // client may show the lock gone only a moment later, as it shows a new
    // folder (TestShare::newFolder).
    const QString sperre = QStringLiteral("klasse.pkl.lock");
    QVERIFY(!QFile::exists(b(sperre)));
    QElapsedTimer weg;
    weg.start();
    while (QFile::exists(a(sperre)) && weg.elapsed() < 5000)
        QTest::qSleep(20);
    QVERIFY(!QFile::exists(a(sperre)));
}

// Computer A replaces a task file again and again while computer B reads
// it: B gets one version or the other, whole, never a mix; no replace fails.
void tst_share::taskFileReplacedWhileTheOtherReads()
{
    const QString path = a(QStringLiteral("mal.afg"));
    QVERIFY(RecordFile::replace(path, aufgabenDatei('a', 3), nullptr));
    auto schreiber = starte({QStringLiteral("--replace-child"), path, QStringLiteral("25")});
    QVERIFY(schreiber->waitForStarted());
    int gelesen = 0;
    QSet<int> versionen;
    while (schreiber->state() != QProcess::NotRunning) {
        QString fehler;
        const auto inhalt = RecordFile::read(b(QStringLiteral("mal.afg")), aufgabeLaenge, 100, &fehler);
        QVERIFY2(inhalt, qPrintable(fehler));
        QCOMPARE(inhalt->trailingBytes, 0);
        const int n = int(inhalt->count);
        QVERIFY2(n == 3 || n == 7, qPrintable(QString::number(n)));
        QCOMPARE(inhalt->records, aufgabenDatei(n == 3 ? 'a' : 'b', n));
        versionen.insert(n);
        ++gelesen;
        schreiber->waitForFinished(1);
    }
    QVERIFY2(schreiber->exitCode() == 0, schreiber->readAllStandardError().constData());
    QVERIFY(gelesen > 1);
    QCOMPARE(QDir(m_a).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("mal.afg")});
    qInfo("%d reads, versions seen: %d", gelesen, int(versionen.size()));
}

// One account on two computers, its home on the server: both enter into
// one highscore list at the same moment, and every entry stays.
void tst_share::twoComputersEnterAHighscoreAtOnce()
{
    std::vector<std::unique_ptr<QProcess>> kinder;
    kinder.push_back(starte({QStringLiteral("--enter-child"), a(QStringLiteral("ELEFANT.HSC")), QStringLiteral("ANNA")}));
    kinder.push_back(starte({QStringLiteral("--enter-child"), b(QStringLiteral("ELEFANT.HSC")), QStringLiteral("BEN")}));
    for (auto& p : kinder) {
        QVERIFY(fertig(*p));
        QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
    }
    QStringList namen;
    for (const HighscoreEintrag& e : highscoreLesen(a(QStringLiteral("ELEFANT.HSC"))))
        namen << e.name.trimmed() + QLatin1Char('/') + QString::number(e.punkte);
    namen.sort();
    QStringList erwartet;
    for (const char* name : {"ANNA", "BEN"})
        for (int i = 0; i < 4; ++i)
            erwartet << QString::fromLatin1(name) + QLatin1Char('/') + QString::number(100 + i);
    erwartet.sort();
    QCOMPARE(namen, erwartet);
}

int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--enter-child") == 0) {
        for (int i = 0; i < 4; ++i)
            if (!highscoreEintragen(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), qint16(100 + i)))
                return 1;
        return 0;
    }
    if (argc == 5 && qstrcmp(argv[1], "--append-child") == 0)
        return appendChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), atoi(argv[4]));
    if (argc == 4 && qstrcmp(argv[1], "--replace-child") == 0)
        return replaceChild(QString::fromLocal8Bit(argv[2]), atoi(argv[3]));
    QCoreApplication app(argc, argv);
    tst_share t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_share.moc"
