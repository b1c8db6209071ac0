// The protocol viewer: a protocol file's records in ten rows, and their printout.

#include "Ablage.h"
#include "AnsichtProtokolle.h"
#include "ProtokollDruck.h"
#include "TaskTestSupport.h"
#include "TestSupport.h"

#include <QLabel>
#include <QPushButton>

using namespace TaskTest;

namespace {

QByteArray satz(int i)
{
    return protokoll(QByteArray("Kind") + QByteArray::number(i), "mal" + QByteArray::number(i) + ".afg", qint16(i % 3),
                     QByteArray::number(i) + ".12.26", qint16(i % 2), 10, qint16(10 - i % 3), i % 2 ? "TEST" : "\xDC" "BUNG");
}

QByteArray saetze(int n)
{
    QByteArray b;
    for (int i = 1; i <= n; ++i)
        b += satz(i);
    return b;
}

struct Ansicht {
    TestEnv env;
    QWidget menue;
    QPointer<AnsichtProtokolle> w;
    QTemporaryDir ordner;

    Ansicht()
    {
        w = new AnsichtProtokolle(env.shared);
        env.nav().openOver(&menue, w);
    }
    QLabel* c(const QString& name) { return control<QLabel>(w, name); }
    QString zelle(const char* spalte, int i) { return c(arrayName(QLatin1String(spalte), i))->text(); }
    QPushButton* knopf(const char* name) { return control<QPushButton>(w, QLatin1String(name)); }
    QString datei(const QByteArray& inhalt, const char* name = "klasse.pkl")
    {
        const QString pfad = ordner.filePath(QLatin1String(name));
        writeAll(pfad, inhalt);
        return pfad;
    }
    void oeffne(const QString& pfad)
    {
        env.platform.pushFile(pfad);
        knopf("CmdProtOeffnen")->click();
    }
    int gefuellteZeilen()
    {
        int n = 0;
        for (int i = 0; i < 10; ++i)
            n += zelle("LblName", i).isEmpty() ? 0 : 1;
        return n;
    }
};

} // namespace

class tst_AnsichtProtokolle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void layout();
    void showsTheRecords();
    void rowCounts_data();
    void rowCounts();
    void aSmallerFileAfterABigOne();
    void filesThatCannotBeShown_data();
    void filesThatCannotBeShown();
    void printout();
    void printoutWithoutAFile();
    void realPrinter();
    void leaving();

private:
    EigenesZuhause* m_zuhause = nullptr;
};

void tst_AnsichtProtokolle::initTestCase()
{
    m_zuhause = new EigenesZuhause;
}

void tst_AnsichtProtokolle::layout()
{
    Ansicht a;
    QCOMPARE(a.w->windowTitle(), QStringLiteral("Protokollansicht"));
    QCOMPARE(a.w->size(), QSize(514, 402));
    QVERIFY(!(a.w->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(a.w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(a.c(QStringLiteral("Label1"))->text(), QStringLiteral("Protokolldatei:"));
    const QList<std::pair<const char*, const char*>> koepfe = {
        {"Label2", "Datum"}, {"Label8", "Name"}, {"Label7", "Datei"}, {"Label9", "Modus"},
        {"Label3", "Aufgaben"}, {"Label4", "richtig"}, {"Label5", "mit Hilfe"}, {"Label6", "falsch"}};
    int links = -1;
    for (const auto& [name, text] : koepfe) {
        QCOMPARE(a.c(QLatin1String(name))->text(), QLatin1String(text));
        QVERIFY(a.c(QLatin1String(name))->x() > links);   // in this order from left to right
        links = a.c(QLatin1String(name))->x();
    }
    for (int i = 0; i < 10; ++i)
        QCOMPARE(a.c(arrayName(QStringLiteral("LblFalsch"), i))->y(), 68 + i * 28);
    QCOMPARE(a.knopf("CmdProtOeffnen")->text(), QStringLiteral("Protokolldatei öffnen"));
    QCOMPARE(a.knopf("CmdDrucken")->text(), QStringLiteral("drucken"));
    QCOMPARE(a.knopf("CmdEnde")->text(), QStringLiteral("beenden"));
    for (const char* b : {"CmdProtOeffnen", "CmdDrucken", "CmdEnde"})
        QVERIFY(a.w->rect().contains(a.knopf(b)->geometry()));
}

void tst_AnsichtProtokolle::showsTheRecords()
{
    Ansicht a;
    a.oeffne(a.datei(protokoll("Anna", "einmaleins.afg", 2, "20.12.26", 1, 10, 8, "\xDC" "BUNG")
                     + protokoll("Maximili", "test.afg", 0, "5.3.97", 0, 3, 3, "TEST")));
    const auto& d = a.env.platform.fileDialogs.at(0);
    QVERIFY(!d.save);
    QCOMPARE(d.filter, QStringLiteral("Protokolle (*.pkl)"));
    QCOMPARE(d.dir, Ablage::protokollOrdner());
    QCOMPARE(a.c(QStringLiteral("LblDateiName"))->text(), QStringLiteral("klasse.pkl"));
    // Texts as stored, trailing blanks included; numbers as decimal text.
    QCOMPARE(a.zelle("LblName", 0), QStringLiteral("Anna    "));
    QCOMPARE(a.zelle("LblDatei", 0), QStringLiteral("einmaleins.afg      "));
    QCOMPARE(a.zelle("LblDatum", 0), QStringLiteral("20.12.26  "));
    QCOMPARE(a.zelle("LblModus", 0), QStringLiteral("ÜBUNG"));
    QCOMPARE(a.zelle("LblAnzAufgaben", 0), QStringLiteral("10"));
    QCOMPARE(a.zelle("LblRichtig", 0), QStringLiteral("8"));
    QCOMPARE(a.zelle("LblMitHilfe", 0), QStringLiteral("1"));
    QCOMPARE(a.zelle("LblFalsch", 0), QStringLiteral("2"));
    QCOMPARE(a.zelle("LblModus", 1), QStringLiteral("TEST "));
    QCOMPARE(a.zelle("LblName", 2), QString());
    QVERIFY(a.env.platform.messages.empty());
}

void tst_AnsichtProtokolle::rowCounts_data()
{
    QTest::addColumn<int>("saetze");
    QTest::addColumn<int>("zeilen");
    QTest::newRow("empty file") << 0 << 0;
    QTest::newRow("3 records") << 3 << 3;
    QTest::newRow("10 records") << 10 << 10;
    QTest::newRow("12 records: the first ten") << 12 << 10;
}

void tst_AnsichtProtokolle::rowCounts()
{
    QFETCH(int, saetze);
    QFETCH(int, zeilen);
    Ansicht a;
    a.oeffne(a.datei(::saetze(saetze)));
    QCOMPARE(a.gefuellteZeilen(), zeilen);
    QCOMPARE(a.w->gezeigt().size(), zeilen);
    if (zeilen > 0)
        QCOMPARE(a.zelle("LblName", zeilen - 1), QStringLiteral("Kind%1").arg(zeilen).leftJustified(8));
    QVERIFY(a.env.platform.messages.empty());
}

void tst_AnsichtProtokolle::aSmallerFileAfterABigOne()
{
    Ansicht a;
    a.oeffne(a.datei(saetze(8), "acht.pkl"));
    a.oeffne(a.datei(saetze(3), "drei.pkl"));
    QCOMPARE(a.gefuellteZeilen(), 3);
    for (int i = 3; i < 10; ++i)
        for (const char* s : {"LblDatum", "LblName", "LblDatei", "LblModus", "LblAnzAufgaben", "LblRichtig",
                              "LblMitHilfe", "LblFalsch"})
            QCOMPARE(a.zelle(s, i), QString());
    QCOMPARE(a.c(QStringLiteral("LblDateiName"))->text(), QStringLiteral("drei.pkl"));
    // The next dialog starts at the file opened last.
    a.env.platform.pushFile(QString());
    a.knopf("CmdProtOeffnen")->click();
    QCOMPARE(a.env.platform.fileDialogs.at(2).dir, a.ordner.filePath(QStringLiteral("drei.pkl")));
}

void tst_AnsichtProtokolle::filesThatCannotBeShown_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<int>("zeilen");   // -1: the table stays as it was
    QTest::addColumn<QString>("meldung");
    QTest::newRow("two records and a torn end")
        << "torn" << 2
        << QStringLiteral("Das Ende der Datei „neu.pkl“ ist beschädigt: Die letzten 20 Bytes sind kein ganzer Eintrag "
                          "und werden nicht angezeigt. Beim nächsten Speichern in diese Datei werden sie "
                          "überschrieben; alle ganzen Einträge bleiben erhalten.");
    QTest::newRow("a folder") << "folder" << -1 << QStringLiteral("„neu.pkl“ ist ein Ordner und keine Datei.");
    QTest::newRow("vanished") << "missing" << -1 << QStringLiteral("Die Datei „neu.pkl“ gibt es nicht (mehr).");
    QTest::newRow("cancelled") << "cancel" << -1 << QString();
}

void tst_AnsichtProtokolle::filesThatCannotBeShown()
{
    QFETCH(QString, art);
    QFETCH(int, zeilen);
    QFETCH(QString, meldung);
    Ansicht a;
    a.oeffne(a.datei(saetze(5), "alt.pkl"));
    const QString pfad = a.ordner.filePath(QStringLiteral("neu.pkl"));
    if (art == QLatin1String("torn"))
        QVERIFY(writeAll(pfad, saetze(2) + QByteArray(20, 'x')));
    else if (art == QLatin1String("folder"))
        QVERIFY(QDir(a.ordner.path()).mkdir(QStringLiteral("neu.pkl")));
    a.oeffne(art == QLatin1String("cancel") ? QString() : pfad);
    if (meldung.isEmpty()) {
        QVERIFY(a.env.platform.messages.empty());
    } else {
        QCOMPARE(a.env.platform.messages.size(), size_t(1));
        QCOMPARE(a.env.platform.messages[0].text, meldung);
    }
    QCOMPARE(a.gefuellteZeilen(), zeilen < 0 ? 5 : zeilen);
    QCOMPARE(a.c(QStringLiteral("LblDateiName"))->text(), zeilen < 0 ? QStringLiteral("alt.pkl") : QStringLiteral("neu.pkl"));
}

void tst_AnsichtProtokolle::printout()
{
    Ansicht a;
    a.oeffne(a.datei(saetze(12)));
    const Druckdokument d = ProtokollDruck::protokollListe(a.w->gezeigt());
    const QStringList zeilen = d.alsText().split(QLatin1Char('\n'));
    const QString strich(95, QLatin1Char('_'));
    QCOMPARE(zeilen.size(), 4 + 2 * 10);   // the ten rows shown, each with its line
    QCOMPARE(zeilen[0], QString());
    QCOMPARE(zeilen[1], QStringLiteral("Name          Datum     Datei               Modus          Aufgaben       "
                                       "richtig        mit Hilfe      falsch"));
    QCOMPARE(zeilen[2], QString());
    QCOMPARE(zeilen[3], strich);
    QCOMPARE(zeilen[4], QStringLiteral("Kind1         1.12.26   mal1.afg            TEST           10             "
                                       "9              1              1"));
    QCOMPARE(zeilen[5], strich);
    QCOMPARE(zeilen[6], QStringLiteral("Kind2         2.12.26   mal2.afg            ÜBUNG          10             "
                                       "8              0              2"));
    QCOMPARE(zeilen.last(), strich);
    QVERIFY(d.querformat());
    for (const auto& z : d.zeilen())
        QCOMPARE(z.punkt, 10.0);
}

void tst_AnsichtProtokolle::printoutWithoutAFile()
{
    Ansicht a;
    a.env.platform.pushMessageAnswer(MsgAnswer::No);   // no printer: no PDF either
    a.knopf("CmdDrucken")->click();
    QCOMPARE(a.env.platform.messages.size(), size_t(1));
    QCOMPARE(ProtokollDruck::protokollListe(a.w->gezeigt()).alsText().split(QLatin1Char('\n')).size(), 4);
}

void tst_AnsichtProtokolle::realPrinter()
{
    if (EchterDruck::warteschlange().isEmpty())
        QSKIP("no CUPS test queue (TUMAL_TEST_PRINTER is not set)");
    if (!EchterDruck::pdftotextDa())
        QSKIP("pdftotext (poppler-utils) is not installed");
    CupsPlatform platform;
    QTemporaryDir user;
    Shared shared(platform, QStringLiteral(TUMAL_DATA_DIR), user.path());
    QWidget menue;
    auto* w = new AnsichtProtokolle(shared);
    shared.navigator().openOver(&menue, w);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("klasse.pkl"));
    QVERIFY(writeAll(pfad, saetze(2)));
    platform.pushFile(pfad);
    control<QPushButton>(w, QStringLiteral("CmdProtOeffnen"))->click();
    control<QPushButton>(w, QStringLiteral("CmdDrucken"))->click();
    QVERIFY(platform.messages.empty());
    const QString pdf = EchterDruck::warteAufPdf(platform.titel);
    QVERIFY2(!pdf.isEmpty(), qPrintable(QStringLiteral("no PDF in ") + EchterDruck::pdfOrdner()));
    const QString strich(95, QLatin1Char('_'));
    QCOMPARE(EchterDruck::nichtLeereZeilen(EchterDruck::pdfText(pdf)),
             (QStringList{QStringLiteral("Name Datum Datei Modus Aufgaben richtig mit Hilfe falsch"), strich,
                          QStringLiteral("Kind1 1.12.26 mal1.afg TEST 10 9 1 1"), strich,
                          QStringLiteral("Kind2 2.12.26 mal2.afg ÜBUNG 10 8 0 2"), strich}));
    QFile::remove(pdf);
}

void tst_AnsichtProtokolle::leaving()
{
    Ansicht a;
    a.knopf("CmdEnde")->click();
    QCoreApplication::processEvents();
    QVERIFY(a.w.isNull() || !a.w->isVisible());
    QVERIFY(a.env.platform.messages.empty());
}

QTEST_MAIN(tst_AnsichtProtokolle)
#include "tst_AnsichtProtokolle.moc"
