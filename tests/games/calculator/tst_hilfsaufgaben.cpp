// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The help tasks: per layout its rows, info line and focus, and its checks
// with right, wrong and final entries.

#include "Hilfsaufgaben.h"

#include <QTest>

namespace {

// Sets only the generator and the two numbers and leaves the other fields at their defaults, so
// the help tasks under test have to work from these three values alone. The numbers are cut to 16
// bits, so callers pass small ones.
RechenAufgabe aufgabe(Generator g, int erste, int zweite)
{
    RechenAufgabe a;
    a.generator = g;
    a.zahlA = qint16(erste);
    a.zahlB = qint16(zweite);
    return a;
}

// The shown rows as "4: [ ] * 5 = 35" ("[ ]" for a box; "#" marks a grey row).
QStringList zeilenText(const Hilfsaufgaben& h)
{
    QStringList l;
    for (int i = 0; i < Hilfsaufgaben::zeilenAnzahl; ++i) {
        // The loop index is the row's own number and is printed in the text, so a layout that puts
        // its rows at 4 and 5 is told apart from one that uses 3 and 4.
        const HilfeZeile& z = h.zeilen()[size_t(i)];
        if (!z.sichtbar)
            continue;
        const QString eins = z.zahl1Eingabe ? QStringLiteral("[ ]") : z.zahl1;
        const QString lsg = z.lsgEingabe ? QStringLiteral("[ ]") : z.lsg;
        l << QStringLiteral("%1%2: %3 %4 %5 = %6")
                 .arg(z.grau ? QStringLiteral("#") : QString())
                 .arg(i)
                 .arg(eins, z.zeichen, z.zahl2, lsg);
    }
    return l;
}

QString urteilName(HilfeUrteil u)
{
    switch (u) {
    case HilfeUrteil::RichtigFertig:
        return QStringLiteral("final");
    case HilfeUrteil::RichtigZwischen:
        return QStringLiteral("right");
    case HilfeUrteil::Falsch:
        return QStringLiteral("wrong");
    }
    return {};
}

// Builds the eleven expected rows of a row table for the factors 0 to 10, with row grau marked by
// "#". With b = 5, erstesFeld true and grau = 7, row 7 reads "#7: [ ] * 5 = 35"; with erstesFeld
// false the first factor is given and it reads "#7: 7 * 5 = [ ]".
QStringList reihen(const char* muster, int b, bool erstesFeld, int grau)
{
    QStringList l;
    for (int i = 0; i <= 10; ++i) {
        const QString g = i == grau ? QStringLiteral("#") : QString();
        if (erstesFeld)
            l << QStringLiteral("%1%2: [ ] * %3 = %4").arg(g).arg(i).arg(b).arg(i * b);
        else
            l << QStringLiteral("%1%2: %2 * %3 = [ ]").arg(g).arg(i).arg(b);
    }
    Q_UNUSED(muster);
    return l;
}

const QString nochEinmal = QStringLiteral("Das war leider falsch. Versuche es noch einmal!");
const QString andere =
    QStringLiteral("Das war leider falsch. Versuche es noch einmal, oder nimm eine andere Hilfsaufgabe!");
// Expected only in row 5 of the two split layouts, where the answer is the sum of rows 3 and 4, as
// in 60 + 24 = 84 for 6*14.
const QString addieren = QStringLiteral("Du musst die Ergebnisse der beiden Hilfsaufgaben addieren!");

} // namespace

// Qt Test keeps table cells by their Qt type, so both enums must be known to the type system. The
// macro specializes a Qt template and therefore stands outside the unnamed namespace and ahead of
// the first addColumn.
Q_DECLARE_METATYPE(Generator)
Q_DECLARE_METATYPE(HilfeLayout)

class tst_hilfsaufgaben : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before layouts() because of the _data ending and then calls layouts() once
    // per row. The values of a row must follow the column order with the same types, or the test
    // stops with an assertion.
    void layouts_data()
    {
        QTest::addColumn<Generator>("g");
        QTest::addColumn<int>("erste");
        QTest::addColumn<int>("zweite");
        QTest::addColumn<HilfeLayout>("layout");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("fokus");   // "row:first", "row:result" or ""

        using G = Generator;
        using L = HilfeLayout;
        const QString tabelle = QStringLiteral("Welche Aufgabe kannst du lösen? Klicke auf das Lösungsfeld.");
        const QString zuerst = QStringLiteral("Löse zuerst die Hilfsaufgabe.");
        const QString alsMal = QStringLiteral("Löse die Geteiltaufgabe als Malaufgabe.");
        const QString alsMalMit =
            QStringLiteral("Löse die Geteiltaufgabe als Malaufgabe. Die Hilfsaufgaben helfen dir dabei.");
        const QString zuerstMehr = QStringLiteral("Löse zuerst die Hilfsaufgaben.");

        QTest::newRow("row table A (malTypA __*5 = 35)")
            << G::malTypA << 7 << 5 << L::ReihentabelleA << reihen("", 5, true, 7) << tabelle << QString();
        // A first number of 0 makes row 0 the grey one, and a second number above 10 still gives a
        // row table in this form with the first factor asked for.
        QTest::newRow("row table A (reiheMalTypA __*13 = 0)")
            << G::reiheMalTypA << 0 << 13 << L::ReihentabelleA << reihen("", 13, true, 0) << tabelle << QString();
        QTest::newRow("row table B (malTypB 7*8)")
            << G::malTypB << 7 << 8 << L::ReihentabelleB << reihen("", 8, false, 7) << tabelle << QString();
        QTest::newRow("row table B (reiheMalTypB, row 10)")
            << G::reiheMalTypB << 3 << 10 << L::ReihentabelleB << reihen("", 10, false, 3) << tabelle << QString();
        // Row 4 drops one zero from the tens number and the product, 50 to 5 and 350 to 35, and
        // row 5 repeats the task. Both rows ask for the same 7.
        QTest::newRow("tens help A (__*50 = 350)")
            << G::zehnerMalTypA << 7 << 50 << L::ZehnerA
            << QStringList{QStringLiteral("4: [ ] * 5 = 35"), QStringLiteral("5: [ ] * 50 = 350")} << zuerst
            << QStringLiteral("4:first");
        QTest::newRow("tens help B (7*50)")
            << G::zehnerMalTypB << 7 << 50 << L::ZehnerB
            << QStringList{QStringLiteral("4: 7 * 5 = [ ]"), QStringLiteral("5: 7 * 50 = [ ]")} << zuerst
            << QStringLiteral("4:result");
        // Both rows pad their given numbers to three characters, so 7 has two blanks in front. The
        // blanks are part of the expected text.
        QTest::newRow("division help A (__:5 = 7), three characters")
            << G::geteiltTypA << 7 << 5 << L::GeteiltA
            << QStringList{QStringLiteral("4:   7 *   5 = [ ]"), QStringLiteral("5: [ ] :   5 =   7")} << alsMal
            << QStringLiteral("4:result");
        QTest::newRow("division help A (reiheGeteiltTypA __:90 = 10)")
            << G::reiheGeteiltTypA << 10 << 90 << L::GeteiltA
            << QStringList{QStringLiteral("4:  10 *  90 = [ ]"), QStringLiteral("5: [ ] :  90 =  10")} << alsMal
            << QStringLiteral("4:result");
        QTest::newRow("division help B (35:5)")
            << G::geteiltTypB << 7 << 5 << L::GeteiltB
            << QStringList{QStringLiteral("4: [ ] * 5 = 35"), QStringLiteral("5: 35 : 5 = [ ]")} << alsMal
            << QStringLiteral("4:first");
        QTest::newRow("division help B (reiheGeteiltTypB 0:4)")
            << G::reiheGeteiltTypB << 0 << 4 << L::GeteiltB
            << QStringList{QStringLiteral("4: [ ] * 4 = 0"), QStringLiteral("5: 0 : 4 = [ ]")} << alsMal
            << QStringLiteral("4:first");
        QTest::newRow("tens division help A (__:50 = 7)")
            << G::zehnerGeteiltTypA << 7 << 50 << L::ZehnerGeteiltA
            << QStringList{QStringLiteral("3: 7 * 5 = [ ]"), QStringLiteral("4: 7 * 50 = [ ]"),
                           QStringLiteral("5: [ ] : 50 = 7")}
            << alsMalMit << QStringLiteral("3:result");
        QTest::newRow("tens division help B (350:50)")
            << G::zehnerGeteiltTypB << 7 << 50 << L::ZehnerGeteiltB
            << QStringList{QStringLiteral("3: [ ] * 5 = 35"), QStringLiteral("4: [ ] * 50 = 350"),
                           QStringLiteral("5: 350 : 50 = [ ]")}
            << alsMalMit << QStringLiteral("3:first");
        // The second number splits by its digits, 14 into 10 and 4, so the results of rows 3 and 4
        // add up to that of row 5.
        QTest::newRow("tens-and-units split (bis200Mal 6*14)")
            << G::bis200Mal << 6 << 14 << L::ZehnerEinerZerlegung
            << QStringList{QStringLiteral("3: 6 * 10 = [ ]"), QStringLiteral("4: 6 * 4 = [ ]"),
                           QStringLiteral("5: 6 * 14 = [ ]")}
            << zuerstMehr << QStringLiteral("3:result");
        QTest::newRow("tens-and-units split (reiheMalTypB row 25)")
            << G::reiheMalTypB << 7 << 25 << L::ZehnerEinerZerlegung
            << QStringList{QStringLiteral("3: 7 * 20 = [ ]"), QStringLiteral("4: 7 * 5 = [ ]"),
                           QStringLiteral("5: 7 * 25 = [ ]")}
            << zuerstMehr << QStringLiteral("3:result");
        // A number without units keeps the same three rows: 90 splits into 90 and 0, and row 4
        // asks for 3 * 0.
        QTest::newRow("tens-and-units split (row 90: no units)")
            << G::reiheMalTypB << 3 << 90 << L::ZehnerEinerZerlegung
            << QStringList{QStringLiteral("3: 3 * 90 = [ ]"), QStringLiteral("4: 3 * 0 = [ ]"),
                           QStringLiteral("5: 3 * 90 = [ ]")}
            << zuerstMehr << QStringLiteral("3:result");
        // Here the first number is the divisor and the second the quotient, so 3 and 14 mean 42 :
        // 3. The quotient splits into 10 and 4, which gives the dividends 30 and 12. Only those
        // two are padded to three characters; row 5 shows a plain 42.
        QTest::newRow("division split (42:3)")
            << G::bis200Geteilt << 3 << 14 << L::GeteiltZerlegung
            << QStringList{QStringLiteral("3:  30 : 3 = [ ]"), QStringLiteral("4:  12 : 3 = [ ]"),
                           QStringLiteral("5: 42 : 3 = [ ]")}
            << zuerstMehr << QStringLiteral("3:result");
        // Quotient 20 must split into 10 and 10. A split by digits into 20 and 0 would only repeat
        // the whole task in row 3.
        QTest::newRow("division split (200:10)")
            << G::bis200Geteilt << 10 << 20 << L::GeteiltZerlegung
            << QStringList{QStringLiteral("3: 100 : 10 = [ ]"), QStringLiteral("4: 100 : 10 = [ ]"),
                           QStringLiteral("5: 200 : 10 = [ ]")}
            << zuerstMehr << QStringLiteral("3:result");
    }
    void layouts()
    {
        QFETCH(Generator, g);
        QFETCH(int, erste);
        QFETCH(int, zweite);
        QFETCH(HilfeLayout, layout);
        QFETCH(QStringList, zeilen);
        QFETCH(QString, info);
        QFETCH(QString, fokus);
        const Hilfsaufgaben h(aufgabe(g, erste, zweite));
        QCOMPARE(h.layout(), layout);
        QCOMPARE(zeilenText(h), zeilen);
        QCOMPARE(h.infoZeile(), info);
        // A negative focus row means that no box is chosen in advance, as expected for the row
        // tables. Otherwise the text names the row and which of its two boxes has the focus, as in
        // "4:result".
        const QString f = h.fokusZeile() < 0
            ? QString()
            : QString::number(h.fokusZeile()) + (h.fokusAufLsg() ? QStringLiteral(":result") : QStringLiteral(":first"));
        QCOMPARE(f, fokus);
        QCOMPARE(h.trennlinie(), !h.istReihentabelle());
        if (h.istReihentabelle())
            QCOMPARE(h.aufgabenZeile(), erste);
    }

    // Each case is one entry in one row. "final" means that the row was the task itself, "right"
    // that it was a help row on the way there. The entry is expected back as typed unless the
    // layout pads that box.
    void pruefungen_data()
    {
        QTest::addColumn<Generator>("g");
        QTest::addColumn<int>("erste");
        QTest::addColumn<int>("zweite");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("urteil");
        QTest::addColumn<QString>("zurueck");   // the box's text after the check
        QTest::addColumn<QString>("meldung");

        using G = Generator;
        auto row = [](const char* name, G g, int e, int z, int zeile, const QString& ein, const char* urteil,
                      const QString& zurueck, const QString& meldung) {
            QTest::newRow(name) << g << e << z << zeile << ein << QString::fromLatin1(urteil) << zurueck
                                << (QByteArray(urteil) == "wrong" ? meldung : QString());
        };
        const QString s = QString();
        // row table A, task __*5 = 35
        row("A: another row right", G::malTypA, 7, 5, 3, "3", "right", "3", s);
        row("A: another row wrong", G::malTypA, 7, 5, 4, "5", "wrong", "5", andere);
        row("A: the task's row", G::malTypA, 7, 5, 7, "7", "final", "7", s);
        row("A: empty reads as 0 (row 0 right)", G::malTypA, 7, 5, 0, "", "right", "", s);
        row("A: letters read as 0 (row 0 right)", G::malTypA, 7, 5, 0, "abc", "right", "abc", s);
        // Halves go to the even neighbour: 2.5 reads as 2 here and 3.5 as 4 in the next case. The
        // box keeps the typed text, not the rounded number.
        row("A: 2.5 rounds to 2", G::malTypA, 7, 5, 2, "2.5", "right", "2.5", s);
        row("A: 3.5 rounds to 4", G::malTypA, 7, 5, 4, "3.5", "right", "3.5", s);
        // The right answer in row 0 is 0, so this is where an overlong number would pass if it
        // were turned into 0 instead of being judged wrong.
        row("A: beyond 16 bits is wrong, not 0", G::malTypA, 7, 5, 0, QString(20000, u'9'), "wrong",
            QString(20000, u'9'), andere);
        // 65536 is 2 to the power of 16, so cutting it to 16 bits would leave 0, the right answer
        // for row 0.
        row("A: 65536 is wrong, not 0", G::malTypA, 7, 5, 0, "65536", "wrong", "65536", andere);
        // row table B, task 7*8 = __
        row("B: 40 in row 5", G::malTypB, 7, 8, 5, "40", "right", "40", s);
        row("B: 56 in row 7", G::malTypB, 7, 8, 7, "56", "final", "56", s);
        row("B: 54 in row 7", G::malTypB, 7, 8, 7, "54", "wrong", "54", andere);
        row("B: leading blanks", G::malTypB, 7, 8, 7, "  56", "final", "  56", s);
        // tens help A, __*50 = 350
        row("tens A: row 4", G::zehnerMalTypA, 7, 50, 4, "7", "right", "7", s);
        row("tens A: row 5", G::zehnerMalTypA, 7, 50, 5, "7", "final", "7", s);
        row("tens A: row 4 wrong", G::zehnerMalTypA, 7, 50, 4, "35", "wrong", "35", nochEinmal);
        // tens help B, 7*50 = __
        row("tens B: row 4", G::zehnerMalTypB, 7, 50, 4, "35", "right", "35", s);
        row("tens B: row 5", G::zehnerMalTypB, 7, 50, 5, "350", "final", "350", s);
        row("tens B: row 5 wrong", G::zehnerMalTypB, 7, 50, 5, "35", "wrong", "35", nochEinmal);
        // division help A, __:5 = 7: row 5 written back in three characters
        row("div A: row 4", G::geteiltTypA, 7, 5, 4, "35", "right", "35", s);
        // The entry comes back padded to three characters, with one blank before 35, like the
        // given numbers of this layout.
        row("div A: row 5 written back", G::geteiltTypA, 7, 5, 5, "35", "final", " 35", s);
        // 34.5001 lies above the half and rounds to 35; an exact 34.5 would go to the even 34 and
        // be wrong.
        row("div A: row 5 rounded", G::geteiltTypA, 7, 5, 5, "34.5001", "final", " 35", s);
        row("div A: row 5 wrong", G::geteiltTypA, 7, 5, 5, "30", "wrong", " 30", nochEinmal);
        // Five characters do not fit into three, so the text comes back unchanged.
        row("div A: row 5 too long stays", G::geteiltTypA, 7, 5, 5, "99999", "wrong", "99999", nochEinmal);
        // division help B, 35:5 = __: row 4 written back
        row("div B: row 4 written back", G::geteiltTypB, 7, 5, 4, "7", "right", "  7", s);
        row("div B: row 5", G::geteiltTypB, 7, 5, 5, "7", "final", "7", s);
        row("div B: row 4 wrong", G::geteiltTypB, 7, 5, 4, "6", "wrong", "  6", nochEinmal);
        // tens division help A, __:50 = 7
        row("tens div A: row 3", G::zehnerGeteiltTypA, 7, 50, 3, "35", "right", "35", s);
        row("tens div A: row 4", G::zehnerGeteiltTypA, 7, 50, 4, "350", "right", "350", s);
        row("tens div A: row 5", G::zehnerGeteiltTypA, 7, 50, 5, "350", "final", "350", s);
        row("tens div A: row 3 wrong", G::zehnerGeteiltTypA, 7, 50, 3, "350", "wrong", "350", nochEinmal);
        // tens division help B, 350:50 = __
        row("tens div B: row 3", G::zehnerGeteiltTypB, 7, 50, 3, "7", "right", "7", s);
        row("tens div B: row 4", G::zehnerGeteiltTypB, 7, 50, 4, "7", "right", "7", s);
        row("tens div B: row 5", G::zehnerGeteiltTypB, 7, 50, 5, "7", "final", "7", s);
        row("tens div B: row 5 wrong", G::zehnerGeteiltTypB, 7, 50, 5, "70", "wrong", "70", nochEinmal);
        // tens-and-units split, 6*14 = __
        row("split: tens", G::bis200Mal, 6, 14, 3, "60", "right", "60", s);
        row("split: units", G::bis200Mal, 6, 14, 4, "24", "right", "24", s);
        row("split: the sum", G::bis200Mal, 6, 14, 5, "84", "final", "84", s);
        row("split: tens wrong", G::bis200Mal, 6, 14, 3, "24", "wrong", "24", nochEinmal);
        row("split: sum wrong", G::bis200Mal, 6, 14, 5, "60", "wrong", "60", addieren);
        row("split row 14: 10, 4, 14", G::reiheMalTypB, 3, 14, 3, "30", "right", "30", s);
        // division split, 42:3 = __: row 4 written back
        row("div split: row 3", G::bis200Geteilt, 3, 14, 3, "10", "right", "10", s);
        row("div split: row 4 written back", G::bis200Geteilt, 3, 14, 4, "4", "right", "  4", s);
        row("div split: row 5", G::bis200Geteilt, 3, 14, 5, "14", "final", "14", s);
        row("div split: row 5 wrong", G::bis200Geteilt, 3, 14, 5, "10", "wrong", "10", addieren);
        row("div split: row 3 wrong", G::bis200Geteilt, 3, 14, 3, "30", "wrong", "30", nochEinmal);
        // a row the layout does not show never counts as right
        row("a row without a box", G::geteiltTypB, 0, 5, 0, "0", "wrong", "0", nochEinmal);
    }
    void pruefungen()
    {
        QFETCH(Generator, g);
        QFETCH(int, erste);
        QFETCH(int, zweite);
        QFETCH(int, zeile);
        QFETCH(QString, eingabe);
        QFETCH(QString, urteil);
        QFETCH(QString, zurueck);
        QFETCH(QString, meldung);
        const Hilfsaufgaben h(aufgabe(g, erste, zweite));
        // pruefe() runs on a const object, so a check leaves the rows as they are and only hands
        // back the verdict, the text for the box and the message. Showing them is up to the
        // caller.
        const HilfePruefung p = h.pruefe(zeile, eingabe);
        QCOMPARE(urteilName(p.urteil), urteil);
        QCOMPARE(p.eingabe, zurueck);
        QCOMPARE(p.falschMeldung, meldung);
    }

    // A layout with three rows is worked from top to bottom, 3, 4, 5, and -1 says that no row
    // follows. A row table gives -1 at once, since the child picks its rows freely.
    void naechsteZeile()
    {
        const Hilfsaufgaben kurz(aufgabe(Generator::zehnerGeteiltTypA, 7, 50));
        QCOMPARE(kurz.naechsteZeile(3), 4);
        QCOMPARE(kurz.naechsteZeile(4), 5);
        QCOMPARE(kurz.naechsteZeile(5), -1);
        const Hilfsaufgaben tabelle(aufgabe(Generator::malTypB, 7, 8));
        QCOMPARE(tabelle.naechsteZeile(5), -1);
    }
};

// QTEST_APPLESS_MAIN makes no application object, which is enough here because the test uses no
// widgets and no event loop. The include after it brings in the moc code that a Q_OBJECT class
// declared in a .cpp file needs.
QTEST_APPLESS_MAIN(tst_hilfsaufgaben)
#include "tst_hilfsaufgaben.moc"
