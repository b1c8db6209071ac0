// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The fact store in a class folder on a Samba share, as two computers see
// it (the run's own share, scripts/test-services.sh): each computer writes
// its own file of a child, two programs of one computer take turns, and
// every computer reads all of them.
#include "FaktenSpeicher.h"
#include "KlassenKarte.h"
#include "TestShare.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QDateTime tag0(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC);

// The other computer's client shows what this one wrote a moment later:
// true once `pfad` is seen there with `groesse` bytes (at most 5 s).
bool siehtDort(const QString& pfad, qint64 groesse)
{
    QElapsedTimer t;
    t.start();
    while (QFileInfo(pfad).size() != groesse && t.elapsed() < 5000)
        QTest::qSleep(20);
    return QFileInfo(pfad).size() == groesse;
}

} // namespace

class tst_faktenteilen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void zweiComputerEinKind();
    void zweiProgrammeEinesComputers();

private:
    QString m_a;
    QString m_b;
};

void tst_faktenteilen::init()
{
    if (*TestShare::missing())
        QSKIP(TestShare::missing());
    TestShare::newFolder(QStringLiteral("f-"), m_a, m_b);
}

void tst_faktenteilen::zweiComputerEinKind()
{
    QTemporaryDir zuhauseA;
    QTemporaryDir zuhauseB;
    FaktenSpeicher a(zuhauseA.path());
    a.setzeComputer(QStringLiteral("pc-a"));
    a.setzeKlassenOrdner([this] { return m_a; });
    FaktenSpeicher b(zuhauseB.path());
    b.setzeComputer(QStringLiteral("pc-b"));
    b.setzeKlassenOrdner([this] { return m_b; });
    for (int i = 0; i < 40; ++i) {
        QString fehler;
        FaktenSpeicher& s = i % 2 ? b : a;
        QVERIFY2(s.merke(i % 2 ? QStringLiteral("Jürgen") : QStringLiteral("JÜRGEN "),
                         {tag0.addSecs(i), EinmaleinsFakt::ausIndex(i), FaktAusgang::Sofort, QStringLiteral("rechner2")},
                         &fehler),
                 qPrintable(fehler));
    }
    // Each computer reads its own answers and the other's.
    QCOMPARE(a.verlauf(QStringLiteral("jürgen")).size(), 40);
    QCOMPARE(b.verlauf(QStringLiteral("jürgen")).size(), 40);
    const QList<FaktenSpeicher::Kind> kinder = FaktenSpeicher::kinder(a.klassenOrdner());
    QCOMPARE(kinder.size(), 1);
    QCOMPARE(kinder[0].dateien.size(), 2);
    QCOMPARE(FaktenSpeicher::liesKind(kinder[0]).size(), 40);
    QCOMPARE(KlassenKarte::liesKlasse(b.klassenOrdner()).size(), 1);
}

void tst_faktenteilen::zweiProgrammeEinesComputers()
{
    const QString datei = QDir(m_a).filePath(QStringLiteral("kind.pc-a.1x1"));
    QProcess p1;
    QProcess p2;
    for (QProcess* p : {&p1, &p2})
        p->start(QStringLiteral(FAKTEN_SCHREIBER), {datei, QStringLiteral("Kind"), QStringLiteral("60"),
                                                   p == &p1 ? QStringLiteral("x") : QStringLiteral("y"),
                                                   QStringLiteral("class")});
    for (QProcess* p : {&p1, &p2}) {
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitCode(), 0);
    }
    // Read as the other computer sees it.
    const QString dort = QDir(m_b).filePath(QStringLiteral("kind.pc-a.1x1"));
    QVERIFY(siehtDort(dort, QFileInfo(datei).size()));
    const QList<FaktAntwort> v = FaktenSpeicher::liesDatei(dort);
    QCOMPARE(v.size(), 120);
    QSet<QString> quellen;
    for (const FaktAntwort& x : v)
        quellen.insert(x.quelle);
    QCOMPARE(quellen.size(), 120);
}

QTEST_GUILESS_MAIN(tst_faktenteilen)
#include "tst_faktenteilen.moc"
