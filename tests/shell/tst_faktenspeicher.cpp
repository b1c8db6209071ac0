// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The fact store: one file per child, named without regard to case and
// outer blanks; the user's and the class's folder; a torn line left by a
// kill; a program killed while it writes; two programs writing at once.
#include "FaktenSpeicher.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

const QDateTime tag0(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC);

FaktAntwort antwort(int sekunde, const char* fakt, FaktAusgang a = FaktAusgang::Sofort)
{
    return {tag0.addSecs(sekunde), *EinmaleinsFakt::ausText(QString::fromLatin1(fakt)), a, QStringLiteral("rechner2")};
}

QByteArray lies(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines after the header; every one must be whole and valid.
QList<QByteArray> antwortZeilen(const QString& pfad)
{
    const QByteArray inhalt = lies(pfad);
    if (!inhalt.isEmpty() && !inhalt.endsWith('\n'))
        qWarning("file does not end with a line end");
    QList<QByteArray> zeilen = inhalt.split('\n');
    zeilen.removeLast();
    QList<QByteArray> antworten;
    for (const QByteArray& z : zeilen)
        if (!z.startsWith('#'))
            antworten.append(z);
    return antworten;
}

QString schreiber()
{
    return QStringLiteral(FAKTEN_SCHREIBER);
}

} // namespace

class tst_faktenspeicher : public QObject {
    Q_OBJECT
private slots:
    void merkenUndLesen();
    void name_data();
    void name();
    void klassenOrdner();
    void klassenordnerImHintergrund();
    void zerrisseneZeile();
    void fremdeZeilen();
    void kinderDesOrdners();
    void totGeschlagenBeimSchreiben_data() { sperren(); }
    void totGeschlagenBeimSchreiben();
    void zweiProgramme_data() { sperren(); }
    void zweiProgramme();

private:
    static void sperren()
    {
        QTest::addColumn<bool>("klasse");
        QTest::newRow("the user's file (locked itself)") << false;
        QTest::newRow("a class file (this computer's lock file)") << true;
    }
};

void tst_faktenspeicher::merkenUndLesen()
{
    QTemporaryDir dir;
    FaktenSpeicher s(dir.path());
    QVERIFY(s.merke(QStringLiteral(" Max "), antwort(0, "7*8")));
    QVERIFY(s.merke(QStringLiteral("Max"), antwort(5, "56:8", FaktAusgang::Falsch)));
    QVERIFY(s.merke(QStringLiteral("max"), antwort(9, "120:40", FaktAusgang::MitHilfe)));

    const QString datei = QDir(dir.filePath(QStringLiteral("1x1-Karten"))).filePath(QStringLiteral("max.1x1"));
    QCOMPARE(lies(datei), QByteArray("# KARUBO TUMAL 1x1 1\n"
                                     "# Name: Max\n"
                                     "2026-12-01T10:00:00.000Z\t7*8\tsofort\trechner2\n"
                                     "2026-12-01T10:00:05.000Z\t56:8\tfalsch\trechner2\n"
                                     "2026-12-01T10:00:09.000Z\t120:40\tHilfe\trechner2\n"));
    const QList<FaktAntwort> v = s.verlauf(QStringLiteral("MAX"));
    QCOMPARE(v.size(), 3);
    QCOMPARE(v[0], antwort(0, "7*8"));
    QCOMPARE(v[1], antwort(5, "56:8", FaktAusgang::Falsch));
    QCOMPARE(v[2], antwort(9, "120:40", FaktAusgang::MitHilfe));
    // Nothing without a name.
    QVERIFY(!s.merke(QStringLiteral("  "), antwort(0, "7*8")));
    QVERIFY(s.verlauf(QString()).isEmpty());
}

void tst_faktenspeicher::name_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("datei");

    QTest::newRow("plain") << "Lea" << "lea.1x1";
    QTest::newRow("outer blanks and case") << "  LEA " << "lea.1x1";
    QTest::newRow("a blank inside stays") << "Lea Marie" << "lea marie.1x1";
    QTest::newRow("umlauts stay, case folded") << "JÜRGEN Weiß" << "jürgen weiß.1x1";
    QTest::newRow("one umlaut, however it was typed") << "Ju\u0308rgen" << "jürgen.1x1";
    QTest::newRow("no way out of the folder") << "../../etc/passwd" << "_2E_2E_2F_2E_2E_2Fetc_2Fpasswd.1x1";
    QTest::newRow("a dot") << "Dr. No" << "dr_2E no.1x1";
    QTest::newRow("characters Windows forbids") << "a:b*c?<>|\"\\" << "a_3Ab_2Ac_3F_3C_3E_7C_22_5C.1x1";
    QTest::newRow("the escapes themselves and URL signs") << "a%b_c@d~e#f;g+h" << "a_25b_5Fc_40d_7Ee_23f_3Bg_2Bh.1x1";
    QTest::newRow("a control character") << "a\tb" << "a_09b.1x1";
    QTest::newRow("brackets, which a name filter reads") << "[a]" << "_5Ba_5D.1x1";
    QTest::newRow("empty") << " " << "";
}

void tst_faktenspeicher::name()
{
    QFETCH(QString, name);
    QFETCH(QString, datei);
    QCOMPARE(FaktenSpeicher::dateiName(name), datei);
    if (!datei.isEmpty())
        QCOMPARE(FaktenSpeicher::ausStamm(datei.chopped(4)), FaktenSpeicher::schluessel(name).normalized(QString::NormalizationForm_C));
}

// With a class folder every answer goes to both; reading takes both, an
// answer that stands in both once, and answers another computer wrote to
// the class folder too.
void tst_faktenspeicher::klassenOrdner()
{
    QTemporaryDir eigen;
    QTemporaryDir klasse;
    FaktenSpeicher s(eigen.path());
    s.setzeComputer(QStringLiteral("PC-Raum 3"));
    s.setzeKlassenOrdner([&klasse] { return klasse.path(); });
    QVERIFY(s.merke(QStringLiteral("Ida"), antwort(0, "3*4")));
    QCOMPARE(s.klassenOrdner(), QDir(klasse.path()).filePath(QStringLiteral("1x1-Karten")));
    // In the class folder the file is this computer's.
    const QString inKlasse = QDir(s.klassenOrdner()).filePath(QStringLiteral("ida.pc-raum 3.1x1"));
    QCOMPARE(antwortZeilen(inKlasse).size(), 1);
    QCOMPARE(antwortZeilen(QDir(s.eigenerOrdner()).filePath(QStringLiteral("ida.1x1"))).size(), 1);

    // Another computer's file of the same child counts too.
    const QString anderer = QDir(s.klassenOrdner()).filePath(QStringLiteral("ida.pc7.1x1"));
    QVERIFY(FaktenSpeicher::haengeAn(anderer, QStringLiteral("IDA"), antwort(30, "9*9"), nullptr));
    QVERIFY(s.merke(QStringLiteral("IDA"), antwort(60, "5*5")));
    // (and a child whose name only begins alike does not)
    QVERIFY(FaktenSpeicher::haengeAn(QDir(s.klassenOrdner()).filePath(QStringLiteral("idan.pc7.1x1")),
                                     QStringLiteral("Idan"), antwort(40, "8*8"), nullptr));

    const QList<FaktAntwort> v = s.verlauf(QStringLiteral("ida"));
    QCOMPARE(v.size(), 3);
    QCOMPARE(v[1], antwort(30, "9*9"));

    // A class folder that cannot be written: the user's folder still takes it.
    s.setzeKlassenOrdner([] { return QStringLiteral("/proc/gibt-es-nicht"); });
    QString fehler;
    QVERIFY(!s.merke(QStringLiteral("Ida"), antwort(90, "6*6"), &fehler));
    QVERIFY(fehler.contains(QStringLiteral("gibt-es-nicht")));
    s.setzeKlassenOrdner({});
    QCOMPARE(s.verlauf(QStringLiteral("Ida")).size(), 3);   // 3*4, 5*5, 6*6 in the user's folder
}

// As the program records: the class folder's copies come from the writer
// thread, every one of them, in the order given, and none is counted twice
// beside the user's own file.
void tst_faktenspeicher::klassenordnerImHintergrund()
{
    QTemporaryDir eigen;
    QTemporaryDir klasse;
    QString inKlasse;
    {
        FaktenSpeicher s(eigen.path());
        s.setzeComputer(QStringLiteral("pc1"));
        s.setzeKlassenOrdner([&klasse] { return klasse.path(); });
        s.schreibeKlassenordnerImHintergrund();
        for (int i = 0; i < 50; ++i)
            QVERIFY(s.merke(QStringLiteral("Ole"), antwort(i, i % 2 ? "3*4" : "7*8")));
        s.warteAufKlassenordner();
        inKlasse = QDir(s.klassenOrdner()).filePath(QStringLiteral("ole.pc1.1x1"));
        const QList<QByteArray> zeilen = antwortZeilen(inKlasse);
        QCOMPARE(zeilen.size(), 50);
        const QList<FaktAntwort> v = FaktenSpeicher::liesDatei(inKlasse);
        QCOMPARE(v.size(), 50);
        for (int i = 0; i < 50; ++i)
            QCOMPARE(v[i], antwort(i, i % 2 ? "3*4" : "7*8"));
        QCOMPARE(s.verlauf(QStringLiteral("ole")).size(), 50);
        // what is still queued when the store goes is written all the same
        QVERIFY(s.merke(QStringLiteral("Ole"), antwort(60, "9*9")));
    }
    QCOMPARE(antwortZeilen(inKlasse).size(), 51);
}

// A kill in the middle of a write can leave a line without its end: it is
// not read, and the next answer cuts it off before it is written.
void tst_faktenspeicher::zerrisseneZeile()
{
    QTemporaryDir dir;
    FaktenSpeicher s(dir.path());
    QVERIFY(s.merke(QStringLiteral("Tom"), antwort(0, "2*2")));
    const QString datei = QDir(s.eigenerOrdner()).filePath(QStringLiteral("tom.1x1"));
    {
        QFile f(datei);
        QVERIFY(f.open(QIODevice::Append));
        f.write("2026-12-01T10:00:01.000Z\t7*8\tsofort\trechn");   // torn: no line end
    }
    QCOMPARE(s.verlauf(QStringLiteral("Tom")).size(), 1);
    QVERIFY(s.merke(QStringLiteral("Tom"), antwort(2, "3*3")));
    const QList<QByteArray> zeilen = antwortZeilen(datei);
    QCOMPARE(zeilen.size(), 2);
    QCOMPARE(zeilen[1], QByteArray("2026-12-01T10:00:02.000Z\t3*3\tsofort\trechner2"));

    // A file torn inside its header starts afresh.
    {
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("# KARUBO TU");
    }
    QVERIFY(s.merke(QStringLiteral("Tom"), antwort(3, "4*4")));
    QVERIFY(lies(datei).startsWith("# KARUBO TUMAL 1x1 1\n# Name: Tom\n2026"));
}

// Lines the store did not write (a foreign or later format) are skipped.
void tst_faktenspeicher::fremdeZeilen()
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("x.1x1"));
    QFile f(datei);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("# KARUBO TUMAL 1x1 1\n# Name: X\n"
            "2026-12-01T10:00:00.000Z\t7*8\tsofort\trechner2\n"
            "\n"
            "2026-12-01T10:00:00.000Z\t8*7\tvielleicht\trechner2\n"
            "2026-12-01T10:00:00.000Z\t40*3\tsofort\trechner2\n"
            "gestern\t7*8\tsofort\trechner2\n"
            "2026-12-01T10:00:00.000Z\t0*8\tsofort\trechner2\n"
            "2026-12-01T10:00:00.000Z\t7*8\tsofort\n"
            "2026-12-01T10:00:01.000Z\t9*9\tfalsch\trechnen\textra\n"
            "2026-12-01T10:00:02.000Z\t9*9\tfalsch\ttestuebung\n");
    f.close();
    const QList<FaktAntwort> v = FaktenSpeicher::liesDatei(datei);
    QCOMPARE(v.size(), 2);
    QCOMPARE(v[1].quelle, QStringLiteral("testuebung"));
}

void tst_faktenspeicher::kinderDesOrdners()
{
    QTemporaryDir dir;
    QTemporaryDir klasse;
    FaktenSpeicher s(dir.path());
    s.setzeKlassenOrdner([&klasse] { return klasse.path(); });
    s.setzeComputer(QStringLiteral("pc1"));
    QVERIFY(s.merke(QStringLiteral("Jürgen Weiß"), antwort(0, "2*2")));
    QVERIFY(s.merke(QStringLiteral("anna"), antwort(0, "2*2")));
    s.setzeComputer(QStringLiteral("pc2"));
    QVERIFY(s.merke(QStringLiteral("ANNA"), antwort(1, "2*3")));
    const QList<FaktenSpeicher::Kind> k = FaktenSpeicher::kinder(s.klassenOrdner());
    QCOMPARE(k.size(), 2);
    QCOMPARE(k[0].name, QStringLiteral("anna"));   // as first typed
    QCOMPARE(k[0].dateien.size(), 2);              // from two computers
    QCOMPARE(k[1].name, QStringLiteral("Jürgen Weiß"));
    QCOMPARE(FaktenSpeicher::liesKind(k[0]).size(), 2);
    QCOMPARE(FaktenSpeicher::kinder(s.eigenerOrdner()).size(), 2);
}

// A program killed while it writes leaves whole lines (and perhaps a torn
// last one); its lock goes with it, and the next program goes on from there.
void tst_faktenspeicher::totGeschlagenBeimSchreiben()
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("kind.1x1"));
    QFETCH(bool, klasse);
    QProcess p;
    QStringList args{datei, QStringLiteral("Kind"), QStringLiteral("0"), QStringLiteral("a")};
    if (klasse)
        args << QStringLiteral("class");
    p.start(schreiber(), args);
    QVERIFY(p.waitForReadyRead(5000));
    // Let it write a while, then kill it in the middle of whatever it does.
    for (int i = 0; i < 500 && lies(datei).count('\n') < 50; ++i)
        QTest::qWait(10);
    ::kill(pid_t(p.processId()), SIGKILL);
    QVERIFY(p.waitForFinished(5000));
    QCOMPARE(p.exitStatus(), QProcess::CrashExit);

    const int vorher = int(FaktenSpeicher::liesDatei(datei).size());
    QVERIFY(vorher >= 40);
    QString fehler;
    QVERIFY2(FaktenSpeicher::haengeAn(datei, QStringLiteral("Kind"), antwort(0, "9*9"), &fehler,
                                      klasse ? FaktenSpeicher::lokaleSperre(datei) : QString()),
             qPrintable(fehler));
    const QList<QByteArray> zeilen = antwortZeilen(datei);
    QCOMPARE(zeilen.size(), vorher + 1);
    for (const QByteArray& z : zeilen)
        QVERIFY2(FaktenSpeicher::leseZeile(z).has_value(), z.constData());
    QCOMPARE(FaktenSpeicher::liesDatei(datei).last(), antwort(0, "9*9"));
}

// Two programs recording for the same child at the same moment: every
// answer of both is there, once, on a line of its own, under one header.
void tst_faktenspeicher::zweiProgramme()
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("kind.1x1"));
    QFETCH(bool, klasse);
    constexpr int jeProgramm = 300;
    QProcess a;
    QProcess b;
    for (QProcess* p : {&a, &b}) {
        QStringList args{datei, QStringLiteral("Kind"), QString::number(jeProgramm),
                         p == &a ? QStringLiteral("a") : QStringLiteral("b")};
        if (klasse)
            args << QStringLiteral("class");
        p->start(schreiber(), args);
    }
    for (QProcess* p : {&a, &b}) {
        QVERIFY(p->waitForFinished(30000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
    }
    const QByteArray inhalt = lies(datei);
    QCOMPARE(inhalt.count("# KARUBO TUMAL 1x1 1\n"), 1);
    QVERIFY(inhalt.startsWith("# KARUBO TUMAL 1x1 1\n# Name: Kind\n"));
    const QList<QByteArray> zeilen = antwortZeilen(datei);
    QCOMPARE(zeilen.size(), 2 * jeProgramm);
    QSet<QString> quellen;
    for (const QByteArray& z : zeilen) {
        const std::optional<FaktAntwort> x = FaktenSpeicher::leseZeile(z);
        QVERIFY2(x.has_value(), z.constData());
        quellen.insert(x->quelle);
    }
    QCOMPARE(quellen.size(), 2 * jeProgramm);
}

QTEST_GUILESS_MAIN(tst_faktenspeicher)
#include "tst_faktenspeicher.moc"
