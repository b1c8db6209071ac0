// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The class overview's reading and reckoning, without a window: the dates of
// the protocols, the reader over a class folder, the children's lines and
// who needs help, the sums, the CSV bytes, the chart's data and the printout.

#include "GermanDate.h"
#include "KlassenAuswertung.h"
#include "KlassenCsv.h"
#include "KlassenDruck.h"
#include "KlassenFixture.h"
#include "KlassenLeser.h"
#include "KlassenVerlauf.h"
#include "LaufModell.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

// Checks what the class overview works out from a folder of protocols, with no window in the way.
// One temporary folder is filled and read once, and most tests start from that shared result: the
// runs pass through a filter, then into the children's lines, the sums, the chart data, the CSV
// bytes, the printed text or the table model. The expected figures follow from the fixture's nine
// runs, so a changed record there changes numbers in many tests here. Tests that need odd data
// copy a run or build a folder of their own, and the shared result stays as it was read.
class tst_klassenregeln : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // QtTest ties this slot to protocolDates() by the suffix _data and runs that test once per
    // row; renaming one of the two alone would break the pair.
    void protocolDates_data();
    void protocolDates();
    void readsTheWholeFolder();
    void aFileWithSomeDamagedRecords();
    void cancelled();
    void children();
    void sumsOfAFilter();
    void csvBytes();
    void csvOfTheChildren();
    void chartData();
    void printedTable();
    void sortingTheRuns();

private:
    // Deleted with its contents when the test object goes, so it is still there for cancelled(),
    // which reads it again.
    QTemporaryDir m_ordner;
    // Filled in initTestCase(). Several tests pick runs by position, such as laeufe[4] for ANNA's
    // run of 8.3.26, so they rely on the order that readsTheWholeFolder() checks.
    KlassenBestand m_bestand;
};

// Runs before all other tests; if a check in its own body fails, QtTest runs none of them, since
// they would compare against an unfilled result.
void tst_klassenregeln::initTestCase()
{
    QVERIFY(m_ordner.isValid());
    KlassenFixture::baue(m_ordner.path());
    m_bestand = KlassenLeser::lies(m_ordner.path());
}

void tst_klassenregeln::protocolDates_data()
{
    QTest::addColumn<QString>("text");
    // The column types must be the ones QFETCH names in protocolDates(), as QtTest looks the
    // values up by name and type.
    QTest::addColumn<QDate>("datum");
    QTest::newRow("the runner's form") << "5.3.26" << QDate(2026, 3, 5);
    QTest::newRow("slashes, leading zeros") << "05/03/26" << QDate(2026, 3, 5);
    QTest::newRow("dashes") << "5-3-26" << QDate(2026, 3, 5);
    QTest::newRow("trailing blanks of the record") << "16.3.26   " << QDate(2026, 3, 16);
    // The next four rows fix where two-figure years change century: 00 to 79 belong to 2000, 80 to
    // 99 to 1900. So 79 gives 2079 and 80 gives 1980.
    QTest::newRow("00 is 2000") << "1.1.00" << QDate(2000, 1, 1);
    QTest::newRow("79 is 2079") << "31.12.79" << QDate(2079, 12, 31);
    QTest::newRow("80 is 1980") << "1.1.80" << QDate(1980, 1, 1);
    QTest::newRow("99 is 1999") << "20.12.99" << QDate(1999, 12, 20);
    QTest::newRow("four figures stand") << "5.3.2026" << QDate(2026, 3, 5);
    // From here on the text is no date and an invalid QDate is expected. A year needs two or four
    // figures, a date needs three numeric parts, and the day must exist: 31.2.26 is not moved on
    // to March.
    QTest::newRow("no such day") << "31.2.26" << QDate();
    QTest::newRow("three figures") << "5.3.226" << QDate();
    QTest::newRow("one figure") << "5.3.6" << QDate();
    QTest::newRow("two parts") << "5.3" << QDate();
    QTest::newRow("letters") << "5.Mär.26" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void tst_klassenregeln::protocolDates()
{
    QFETCH(QString, text);
    QFETCH(QDate, datum);
    // Two invalid dates compare equal, so this one line serves the rejected texts as well as the
    // accepted ones.
    QCOMPARE(GermanDate::fromNumbers(text), datum);
}

void tst_klassenregeln::readsTheWholeFolder()
{
    // Names are relative to the folder read, with the subfolder in front. ALT.PKL shows that the
    // ending counts in capitals too. The rejected kaputt.pkl is not in this list, and notiz.txt is
    // neither here nor among the files not read.
    QCOMPARE(m_bestand.dateien, (QStringList{QStringLiteral("ALT.PKL"), QStringLiteral("gruppe/klasse3a-2.pkl"),
                                             QStringLiteral("klasse3a.pkl")}));
    QCOMPARE(m_bestand.nichtGelesen, QStringList{QStringLiteral("kaputt.pkl (kein Protokoll)")});
    QCOMPARE(m_bestand.nichtGelesenZeile(), QStringLiteral("Nicht oder nicht ganz gelesen: kaputt.pkl (kein Protokoll)"));
    QCOMPARE(m_bestand.laeufe.size(), 9);
    // In the order they happened: the run of 1999 first, runs of one day as saved.
    QStringList reihe;
    // Name and date together make the order visible: ANNA and BEN share 1.3.26 and stay as their
    // file has them, while CARLA's run of 2.3.26 from another file comes between the dates of
    // klasse3a.pkl.
    for (const KlassenLauf& l : m_bestand.laeufe)
        reihe << l.name + QLatin1Char(' ') + GermanDate::numericDate(l.datum);
    QCOMPARE(reihe, (QStringList{"DORA 20.12.1999", "ANNA 01.03.2026", "BEN 01.03.2026", "CARLA 02.03.2026",
                                 "ANNA 08.03.2026", "BEN 08.03.2026", "CARLA 09.03.2026", "CARLA 16.03.2026",
                                 "ben 16.03.2026"}));
    // Position 4 is ANNA's exercise of 8.3.26, after DORA's run and the three runs of 1.3.26 and
    // 2.3.26.
    const KlassenLauf& anna = m_bestand.laeufe[4];
    QCOMPARE(anna.modus, QStringLiteral("ÜBUNG"));
    QCOMPARE(anna.satz.modus, QStringLiteral("ÜBUNG"));
    QCOMPARE(anna.satz.datum, QStringLiteral("8.3.26    "));   // the date as stored
    // A run holds the position of its file in the list dateien, not the name, so the two must be
    // kept together.
    QCOMPARE(m_bestand.dateien[anna.datei], QStringLiteral("klasse3a.pkl"));
    // Counted from 0 within the file: ANNA's exercise is the third record of klasse3a.pkl, so its
    // number is 2.
    QCOMPARE(anna.nr, 2);
}

void tst_klassenregeln::aFileWithSomeDamagedRecords()
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("teils.pkl"));
    // The first and last records are good. The second has no readable date, and the third claims
    // 11 right out of 10 tasks.
    QVERIFY(KlassenFixture::schreibe(pfad, {KlassenFixture::satz("ANNA", "a.afg", "1.3.26", 10, 5, 0, 5),
                                            KlassenFixture::satz("ANNA", "a.afg", "kein Tag", 10, 5, 0, 5),
                                            KlassenFixture::satz("ANNA", "a.afg", "2.3.26", 10, 11, 0, 0),
                                            KlassenFixture::satz("ANNA", "a.afg", "3.3.26", 10, 6, 0, 4)}));
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::Append));
    f.write("torn");   // the end of a write that failed: not a record, not a fault
    f.close();
    QVERIFY(QDir().mkpath(ordner.filePath(QStringLiteral("ordner.pkl"))));   // a folder, no file

    const KlassenBestand b = KlassenLeser::lies(ordner.path());
    // Reading goes on after a bad record: the fourth one still arrives as the second run, with its
    // 6 right.
    QCOMPARE(b.laeufe.size(), 2);
    QCOMPARE(b.laeufe[1].satz.richtig, 6);
    // The two bad records are counted; the four torn bytes and the folder named like a protocol
    // add nothing to the line. A file with good records keeps them, unlike kaputt.pkl, which is
    // reported as no protocol.
    QCOMPARE(b.nichtGelesen, QStringList{QStringLiteral("teils.pkl (2 beschädigte Einträge übersprungen)")});
}

void tst_klassenregeln::cancelled()
{
    QList<std::pair<int, int>> gefragt;
    // The reader reports files done and files in all, and goes on as long as the answer is true.
    const KlassenBestand ganz = KlassenLeser::lies(m_ordner.path(), [&gefragt](int fertig, int alle) {
        gefragt.append({fertig, alle});
        return true;
    });
    // The total is 4, as kaputt.pkl counts although it yields no run and notiz.txt does not. Four
    // small files bring just two calls, one at the start and one at the end, so callers cannot
    // expect a call for each file.
    QCOMPARE(gefragt, (QList<std::pair<int, int>>{{0, 4}, {4, 4}}));
    QVERIFY(!ganz.abgebrochen);
    // A refusal at the first call, before any file is done, ends the reading with the flag set and
    // no runs.
    const KlassenBestand b = KlassenLeser::lies(m_ordner.path(), [](int, int) { return false; });
    QVERIFY(b.abgebrochen);
    QVERIFY(b.laeufe.isEmpty());
}

void tst_klassenregeln::children()
{
    // BEN and ben are one child, shown as written in the latest run. The average is the mean of
    // the runs' percentages, not of the tasks: (40 + 60 + 37,5) / 3 = 45,8 %, while
    // sumsOfAFilter() gets 13 of 28 = 46,4 % for the same runs.
    const QList<KindZeile> kinder = KlassenAuswertung::kinder(m_bestand.laeufe);
    QStringList zeilen;
    for (const KindZeile& k : kinder)
        zeilen << QStringLiteral("%1 %2 %3 %4 %5 %6 [%7]")
                      .arg(k.name)
                      .arg(k.laeufe)
                      .arg(KlassenAuswertung::prozent(k.letzter.anteil()), KlassenAuswertung::prozent(k.durchschnitt),
                           KlassenAuswertung::trendText(k.trend), k.brauchtHilfe ? QStringLiteral("Hilfe") : QStringLiteral("-"),
                           k.gruende.join(QLatin1Char('|')));
    // CARLA never falls below half (87,5, 75, 62,5 %) and is listed for the falling row alone; ben
    // is listed for the 37,5 % alone, as the run before it had risen to 60 %.
    QCOMPARE(zeilen, (QStringList{
                         QStringLiteral("ANNA 2 100,0 % 95,0 % ▲ besser - []"),
                         QStringLiteral("ben 3 37,5 % 45,8 % ▼ schlechter Hilfe [geteilt.afg: nur 37,5 % richtig]"),
                         QStringLiteral("CARLA 3 62,5 % 75,0 % ▼ schlechter Hilfe [dreimal nacheinander schlechter]"),
                         QStringLiteral("DORA 1 100,0 % 100,0 % – - []"),
                     }));
    // Below half on the latest run of a task file only: BEN's 40 % on mal3.afg was mended.
    KlassenFilter mal3{QString(), QStringLiteral("MAL3.AFG")};
    // The filter ignores case in the file name too. With geteilt.afg gone, BEN's latest run is the
    // 60 % of 8.3.26, and the name is again spelled as in that run.
    const QList<KindZeile> nurMal3 = KlassenAuswertung::kinder(mal3.anwenden(m_bestand.laeufe));
    QCOMPARE(nurMal3.size(), 3);
    QVERIFY(!nurMal3[1].brauchtHilfe);
    QCOMPARE(nurMal3[1].name, QStringLiteral("BEN"));
}

void tst_klassenregeln::sumsOfAFilter()
{
    // Tasks done with help are part of the right ones, so right and wrong add up to the tasks: 60
    // + 22 = 82, and 60 / 82 gives 73,2 %.
    QCOMPARE(KlassenAuswertung::summe(m_bestand.laeufe).text(),
             QStringLiteral("9 Läufe: 82 Aufgaben, 60 richtig (73,2 %), 4 mit Hilfe, 22 falsch"));
    // An empty field of the filter lets everything through, so this takes BEN's two runs and ben's
    // one: 10 + 10 + 8 = 28 tasks.
    const KlassenFilter ben{QStringLiteral("Ben"), QString()};
    QCOMPARE(KlassenAuswertung::summe(ben.anwenden(m_bestand.laeufe)).text(),
             QStringLiteral("3 Läufe: 28 Aufgaben, 13 richtig (46,4 %), 1 mit Hilfe, 15 falsch"));
    const KlassenFilter benGeteilt{QStringLiteral("BEN"), QStringLiteral("geteilt.afg")};
    QCOMPARE(KlassenAuswertung::summe(benGeteilt.anwenden(m_bestand.laeufe)).text(),
             QStringLiteral("1 Lauf: 8 Aufgaben, 3 richtig (37,5 %), 0 mit Hilfe, 5 falsch"));
    QCOMPARE(KlassenAuswertung::namen(m_bestand.laeufe),
             (QStringList{QStringLiteral("ANNA"), QStringLiteral("ben"), QStringLiteral("CARLA"), QStringLiteral("DORA")}));
    QCOMPARE(KlassenAuswertung::aufgabendateien(m_bestand.laeufe),
             (QStringList{QStringLiteral("geteilt.afg"), QStringLiteral("mal3.afg")}));
}

void tst_klassenregeln::csvBytes()
{
    const KlassenFilter carla{QStringLiteral("CARLA"), QString()};
    QList<KlassenLauf> laeufe = carla.anwenden(m_bestand.laeufe);
    laeufe.prepend(m_bestand.laeufe[4]);   // ANNA's exercise: an umlaut in the mode
    // The bytes start with the UTF-8 mark, fields are parted by semicolons, lines end in CR LF and
    // decimals have a comma. The literal is split before "BUNG" because B is a hex digit and would
    // otherwise be taken into the escape \x9C.
    const QByteArray erwartet =
        "\xEF\xBB\xBF"
        "Name;Datum;Aufgabendatei;Modus;Aufgaben;richtig;mit Hilfe;falsch;Anteil richtig (%)\r\n"
        "ANNA;08.03.2026;mal3.afg;\xC3\x9C" "BUNG;10;10;2;0;100,0\r\n"
        "CARLA;02.03.2026;geteilt.afg;TEST;8;7;0;1;87,5\r\n"
        "CARLA;09.03.2026;geteilt.afg;TEST;8;6;0;2;75,0\r\n"
        "CARLA;16.03.2026;geteilt.afg;TEST;8;5;1;3;62,5\r\n";
    QCOMPARE(KlassenCsv::laeufe(laeufe), erwartet);

    // A semicolon or a quote in a name is quoted.
    KlassenLauf seltsam = laeufe[1];
    seltsam.name = QStringLiteral("A;\"B\"");
    // The field is put in quotes and each quote inside is doubled. The leading line end shows that
    // the name opens its row, and the date is that of CARLA's first run, which was copied.
    QVERIFY(KlassenCsv::laeufe({seltsam}).contains("\r\n\"A;\"\"B\"\"\";02.03.2026;"));
}

void tst_klassenregeln::csvOfTheChildren()
{
    const QByteArray csv = KlassenCsv::kinder(KlassenAuswertung::kinder(m_bestand.laeufe));
    const QList<QByteArray> zeilen = csv.split('\n');
    // A header, four children and the empty piece after the last line feed make 6; each full piece
    // still ends in the carriage return.
    QCOMPARE(zeilen.size(), 6);
    QCOMPARE(zeilen[0], QByteArray("\xEF\xBB\xBFName;braucht Hilfe;L\xC3\xA4ufe;zuletzt am;zuletzt mit;"
                                   "letztes Ergebnis (%);Durchschnitt (%);Trend;Hinweis\r"));
    QCOMPARE(zeilen[2], QByteArray("ben;ja;3;16.03.2026;geteilt.afg;37,5;45,8;\xE2\x96\xBC schlechter;"
                                   "geteilt.afg: nur 37,5 % richtig\r"));
}

void tst_klassenregeln::chartData()
{
    const QList<KlassenVerlauf::Linie> linien = KlassenVerlauf::linien(m_bestand.laeufe);
    QCOMPARE(linien.size(), 4);
    QCOMPARE(linien[1].name, QStringLiteral("ben"));
    // One point for each run, in order of date, as percentages: 4 of 10, 6 of 10 and 3 of 8.
    QCOMPARE(linien[1].punkte,
             (QList<KlassenVerlauf::Punkt>{{QDate(2026, 3, 1), 40.0}, {QDate(2026, 3, 8), 60.0}, {QDate(2026, 3, 16), 37.5}}));
    QCOMPARE(linien[3].punkte, (QList<KlassenVerlauf::Punkt>{{QDate(1999, 12, 20), 100.0}}));
    // The class's mean of a day: 16.3.26 had CARLA's 62,5 % and ben's 37,5 %.
    const KlassenVerlauf::Linie mittel = KlassenVerlauf::mittel(m_bestand.laeufe);
    // Nine runs fall on six different days. On 1.3.26 the mean of ANNA's 90 % and BEN's 40 % is 65
    // %.
    QCOMPARE(mittel.punkte.size(), 6);
    QCOMPARE(mittel.punkte.last(), (KlassenVerlauf::Punkt{QDate(2026, 3, 16), 50.0}));
    QCOMPARE(mittel.punkte[1], (KlassenVerlauf::Punkt{QDate(2026, 3, 1), 65.0}));

    const KlassenFilter geteilt{QString(), QStringLiteral("geteilt.afg")};
    const QList<KlassenVerlauf::Balken> balken = KlassenVerlauf::balken(geteilt.anwenden(m_bestand.laeufe));
    QStringList texte;
    for (const auto& b : balken)
        texte << b.beschriftung + QLatin1Char('=') + QString::number(b.prozent);
    // Bars are ordered by child and then by date, so ben's run of 16.3.26 stands before CARLA's of
    // 2.3.26.
    QCOMPARE(texte, (QStringList{"ben 16.03.26=37.5", "CARLA 02.03.26=87.5", "CARLA 09.03.26=75",
                                 "CARLA 16.03.26=62.5"}));
}

void tst_klassenregeln::printedTable()
{
    // The head only labels the page and filters nothing, so the caller must pass runs that match
    // it. An empty name is printed as "alle Kinder".
    const KlassenDruck::Kopf kopf{QStringLiteral("/schule/3a"), QString(), QStringLiteral("geteilt.afg")};
    const KlassenFilter geteilt{QString(), QStringLiteral("geteilt.afg")};
    const PrintDocument doc = KlassenDruck::laeufe(kopf, geteilt.anwenden(m_bestand.laeufe));
    QVERIFY(doc.landscape());
    const QStringList zeilen = doc.asText().split(QLatin1Char('\n'));
    QCOMPARE(zeilen[1], QStringLiteral("Klassenübersicht: Ergebnisse"));
    QCOMPARE(zeilen[4], QStringLiteral("Auswahl:       Name: alle Kinder, Aufgabendatei: geteilt.afg"));
    QCOMPARE(zeilen[6], QStringLiteral("Name      Datum       Aufgabendatei         Modus   Aufgaben   richtig   "
                                       "mit Hilfe  falsch   Anteil richtig"));
    QCOMPARE(zeilen[8], QStringLiteral("CARLA     02.03.2026  geteilt.afg           TEST           8         7"
                                       "           0       1           87,5 %"));
    QCOMPARE(zeilen.last(), QStringLiteral("Zusammen: 4 Läufe: 32 Aufgaben, 21 richtig (65,6 %), 1 mit Hilfe, 11 falsch"));
    // Nothing runs into the next column: a long task file name is cut.
    KlassenLauf lang = m_bestand.laeufe[0];
    lang.aufgabendatei = QStringLiteral("zwanzig-zeichen-lang");
    const QString zeile = KlassenDruck::laeufe(kopf, {lang}).asText().split(QLatin1Char('\n'))[8];
    // Name and date take 10 and 12 characters, so the task file starts at 22. Its 20 characters
    // and two blanks lead up to "TEST", 26 in all.
    QCOMPARE(zeile.mid(22, 26), QStringLiteral("zwanzig-zeichen-lang  TEST"));

    const PrintDocument kinder = KlassenDruck::kinder(kopf, KlassenAuswertung::kinder(m_bestand.laeufe));
    const QString text = kinder.asText();
    // The mark and its blank take 8 characters; rows without it, like DORA's below, are indented
    // by as many so that the names line up.
    QVERIFY(text.contains(QStringLiteral("\n⚠ Hilfe ben           3  16.03.2026  geteilt.afg             37,5 %      45,8 %  ▼ schlechter  "
                                           "geteilt.afg: nur 37,5 % richtig\n")));
    QVERIFY(text.contains(QStringLiteral("\n        DORA          1  20.12.1999  mal3.afg               100,0 %     100,0 %  –\n")));
    QVERIFY(text.contains(QStringLiteral("4 Kinder, davon brauchen 2 Hilfe (⚠ Hilfe).")));
}

void tst_klassenregeln::sortingTheRuns()
{
    LaufModell m;
    m.setzeLaeufe(m_bestand.laeufe, m_bestand.dateien);
    m.sort(LaufModell::Anteil, Qt::AscendingOrder);
    // The percentages are sorted as numbers: as text, "100,0 %" would come before "37,5 %".
    QCOMPARE(m.index(0, LaufModell::Name).data().toString(), QStringLiteral("ben"));
    QCOMPARE(m.index(0, LaufModell::Anteil).data().toString(), QStringLiteral("37,5 %"));
    m.sort(LaufModell::Name, Qt::DescendingOrder);
    QCOMPARE(m.index(0, LaufModell::Name).data().toString(), QStringLiteral("DORA"));
    // Ties in the order the runs happened: BEN's two runs before ben's.
    m.sort(LaufModell::Name, Qt::AscendingOrder);
    QStringList namen;
    for (int r = 0; r < m.rowCount(); ++r)
        namen << m.index(r, LaufModell::Name).data().toString() + QLatin1Char('@')
                     + m.index(r, LaufModell::Datum).data().toString();
    // The names are compared without regard to case, or ben would come after DORA. Rows 0 and 1
    // are ANNA's. Coming from the descending sort, this also shows that ties go by date and not by
    // the order shown before.
    QCOMPARE(namen.mid(2, 3), (QStringList{"BEN@01.03.2026", "BEN@08.03.2026", "ben@16.03.2026"}));
    QCOMPARE(m.index(0, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("aus klasse3a.pkl"));
}

// Starts without a GUI application, which is enough as long as nothing here creates a widget.
QTEST_GUILESS_MAIN(tst_klassenregeln)
#include "tst_klassenregeln.moc"
