// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "ExpectedCatalogue.h"
#include "WorksheetSheets.h"

#include <QFile>
#include <QTest>
#include <algorithm>

namespace {

const QString CRLF = QStringLiteral("\r\n");
// Two blanks and 59 underscores, 61 characters in all. It is spelled out here and not taken from
// trennlinie(), so that the sheets are measured against an independent value.
const QString Trenn = QStringLiteral("  ") + QString(59, QLatin1Char('_'));

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// Reads a line piece by piece: literals must match exactly, a number in width
// w must have exactly max(w, digits) characters, blanks in front.
struct Leser {
    QString zeile;
    int pos = 0;
    // Holds the message of the first mismatch. Empty means that everything read so far matched.
    QString fehler;

    bool ok() const { return fehler.isEmpty(); }
    void fail(const QString& was)
    {
        // Later failures are dropped. The readers go on after a mismatch, so what follows is
        // usually a consequence of the first one.
        if (ok())
            fehler = was + QStringLiteral(" at column ") + QString::number(pos) + QStringLiteral(" of \"")
                + zeile + QLatin1Char('"');
    }
    void literal(const QString& s)
    {
        // mid() past the end of the line gives a shorter or null string, so a line that is too
        // short ends up here as a mismatch and not as an access out of bounds.
        if (zeile.mid(pos, s.size()) != s)
            fail(QStringLiteral("expected \"") + s + QLatin1Char('"'));
        // The position moves on even after a mismatch and may then lie behind the end of the line.
        // The loops in zahl() therefore test pos against the size before they touch a character.
        pos += s.size();
    }
    // Blanks and digits together must fill the width, and a number with more digits than the width
    // must have no blank in front. In width 3, "  7" passes with 3 characters and "1089" with 4,
    // but " 1089" has 5 where 4 are expected and fails. A minus sign is not accepted.
    int zahl(int breite)
    {
        const int start = pos;
        // All blanks are taken, not just as many as the width allows, so that a surplus one shows
        // up in the width check below.
        while (pos < zeile.size() && zeile[pos] == QLatin1Char(' '))
            ++pos;
        const int ziffernAnfang = pos;
        while (pos < zeile.size() && zeile[pos].isDigit())
            ++pos;
        const int ziffern = pos - ziffernAnfang;
        if (ziffern == 0)
            fail(QStringLiteral("expected a number"));
        else if (pos - start != qMax(breite, ziffern))
            fail(QStringLiteral("number not in width ") + QString::number(breite));
        // Without digits this yields 0, which looks like a real value. Callers must look at fehler
        // before they use the number.
        return zeile.mid(ziffernAnfang, ziffern).toInt();
    }
    void ende()
    {
        // Trailing blanks count as a failure too, as does a position that a failed literal has
        // pushed behind the end.
        if (pos != zeile.size())
            fail(QStringLiteral("expected the end of the line"));
    }
};

struct Gelesen {
    int erste = -1, zweite = -1, ergebnis = -1;   // -1: not shown (asked)
};

// The three forms of a task: both numbers shown and the result asked, the first number asked with
// second number and result shown, or just the two numbers with nothing behind them for written
// work.
enum class Zeilenart { Ergebnis, Luecke, Schriftlich };

// Returns anzahl entries even if the line does not match, so the values mean something only when
// *fehler comes back empty. fehler must point to a string, as it is written in every case.
QList<Gelesen> leseAufgaben(const QString& zeile, const Erwartet& e, Zeilenart art, int anzahl,
                            QString* fehler)
{
    Leser l{zeile, 0, QString()};
    QList<Gelesen> aufgaben;
    for (int i = 0; i < anzahl; ++i) {
        Gelesen g;
        // The indent stands in front of every task and not just the first, so it is also the gap
        // between neighbours on the line.
        l.literal(blanks(e.einzugAufgabe));
        if (art == Zeilenart::Luecke)
            l.literal(QStringLiteral("____"));
        else
            g.erste = l.zahl(e.breite1);
        l.literal(e.rechenzeichen);
        g.zweite = l.zahl(e.breite2);
        // A task of the kind Schriftlich matches neither branch: it ends right after its second
        // number, and the next indent or the end of the line must follow.
        if (art == Zeilenart::Ergebnis) {
            l.literal(QStringLiteral(" = ____"));
        } else if (art == Zeilenart::Luecke) {
            l.literal(QStringLiteral(" = "));
            g.ergebnis = l.zahl(e.breite3);
        }
        aufgaben << g;
    }
    l.ende();
    *fehler = l.fehler;
    return aufgaben;
}

// The order of the lines by the layout rules: H heading, E empty, T tasks,
// U underlines, S separator, L solutions.
QString erwarteteZeilen(const Erwartet& e)
{
    // One letter stands for one line, so the index of a letter is also the index of its line in
    // the split text. pruefeBlatt() walks both in step.
    QString z = QStringLiteral("HEE");
    switch (e.art) {
    case Art::DreiBloecke:
        for (int b = 1; b <= 3; ++b) {
            // Three tasks share a line, with an empty line between two task lines. For n = 15 this
            // gives T and four times ET, 9 lines; for n = 12 it gives 7 lines.
            z += QStringLiteral("T") + QStringLiteral("ET").repeated(e.n / 3 - 1);
            // The two extra empty lines bring a block of 12 tasks from 7 up to 9 lines, the height
            // of a block of 15, so the solutions stand at the same place in both.
            if (e.n == 12)
                z += QStringLiteral("EE");
            z += QStringLiteral("SELS");
            // Nothing follows the third block, which makes the separator the last line of the
            // sheet.
            if (b < 3)
                z += QStringLiteral("EE");
        }
        break;
    case Art::SchrMulti:
        for (int b = 1; b <= 4; ++b) {
            z += QStringLiteral("TUEEEESELS");
            // One empty line follows blocks 1 and 3, two follow block 2 and none follows block 4.
            // With 3 lines at the top and 4 blocks of 10 lines, the sheet has 3 + 40 + 4 = 47
            // lines.
            z += QStringLiteral("E").repeated(b == 2 ? 2 : b == 4 ? 0 : 1);
        }
        break;
    case Art::SchrDivi:
        // A block has two task lines, with 8 and 7 empty lines below them for the working. The two
        // empty lines at the end come after the last block as well, unlike in the other layouts.
        // That makes 3 + 2 * 23 = 49 lines.
        for (int b = 1; b <= 2; ++b)
            z += QStringLiteral("T") + QStringLiteral("E").repeated(8) + QStringLiteral("T")
                + QStringLiteral("E").repeated(7) + QStringLiteral("SELSEE");
        break;
    }
    return z;
}

// Checks a whole sheet of the type against the layout rules; fails the
// running test with a message naming the line.
void pruefeBlatt(const QString& text, const Erwartet& e, int reihe, const QString& kopf)
{
    // CR LF only
    QCOMPARE(text.count(CRLF), text.count(QLatin1Char('\n')));
    // Each pair holds one CR and one LF. If the number of pairs equals the number of either
    // character, no single CR or LF is left over, and splitting at CR LF finds every line.
    QCOMPARE(text.count(CRLF), text.count(QLatin1Char('\r')));

    // last-line rule
    if (e.art == Art::SchrDivi) {
        QVERIFY(text.endsWith(Trenn + CRLF + CRLF + CRLF));
    } else {
        QVERIFY(text.endsWith(Trenn));
        QVERIFY(!text.endsWith(CRLF));
    }

    QStringList zeilen = text.split(CRLF);
    // Three line ends after the last separator make split() return three empty strings. The roles
    // hold only two E there, so the last string has to go before the sizes are compared.
    if (e.art == Art::SchrDivi)
        zeilen.removeLast();   // the text ends with a line end
    const QString rollen = erwarteteZeilen(e);
    // The loop below indexes zeilen and rollen with the same i, so their sizes must agree before
    // it starts. A failed check leaves the function here.
    QCOMPARE(zeilen.size(), rollen.size());

    QCOMPARE(zeilen[0], blanks(e.einzugUeberschrift) + kopf);

    const Ziehung& zA = e.aufgaben;
    const Ziehung& zL = e.luecken;
    // Counts the solutions lines passed so far. While a task line is read it is therefore the
    // index of the current block, starting at 0.
    int block = 0;
    // The values a pupil has to find in the current block, collected from the task lines until the
    // solutions line is reached.
    QList<int> gefragt;
    int aufgabenImBlock = 0;
    int aufgabenGesamt = 0;
    for (int i = 1; i < zeilen.size(); ++i) {
        const QString& z = zeilen[i];
        const QString wo = QStringLiteral("line ") + QString::number(i + 1) + QStringLiteral(": \"")
            + z + QLatin1Char('"');
        switch (rollen[i].toLatin1()) {
        case 'E':
            QVERIFY2(z.isEmpty(), qPrintable(wo));
            break;
        case 'S':
            QVERIFY2(z == Trenn, qPrintable(wo));
            break;
        case 'U':
            // Four strokes, one below each of the four tasks, with the same indent as the tasks so
            // that they line up.
            QVERIFY2(z == (blanks(e.einzugAufgabe) + QString(e.rechenstrich, QLatin1Char('_'))).repeated(4),
                     qPrintable(wo));
            // The stroke spans both numbers and three characters between them: widths of 4 and 3
            // would need 4 + 3 + 3 = 10 underscores.
            QCOMPARE(e.rechenstrich, e.breite1 + 3 + e.breite2);
            break;
        case 'T': {
            // Only the third block of a three-block sheet asks for the first number, and it has
            // its own ranges in e.luecken.
            const bool luecke = e.art == Art::DreiBloecke && block == 2;
            const Zeilenart art = luecke ? Zeilenart::Luecke
                : e.art == Art::SchrMulti ? Zeilenart::Schriftlich
                                          : Zeilenart::Ergebnis;
            QString fehler;
            const int anzahl = e.art == Art::SchrMulti ? 4 : 3;
            const QList<Gelesen> aufgaben = leseAufgaben(z, e, art, anzahl, &fehler);
            // This must come before the values are used, as a line that does not match still
            // yields entries, with 0 or -1 in them.
            QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
            for (const Gelesen& g : aufgaben) {
                const Ziehung& zg = luecke ? zL : zA;
                const QString t = wo + QStringLiteral(" task ") + QString::number(g.erste)
                    + QLatin1Char('/') + QString::number(g.zweite) + QLatin1Char('/')
                    + QString::number(g.ergebnis);
                // The four cases differ in what is printed and what is asked. Here both factors
                // are printed and checked directly, and the product is worked out for the
                // solutions: 2 and 5 ask for 10.
                if (!zg.division && !luecke) {
                    QVERIFY2(zg.erster.enthaelt(g.erste, reihe), qPrintable(t));
                    QVERIFY2(zg.zweiter.enthaelt(g.zweite, reihe), qPrintable(t));
                    gefragt << g.erste * g.zweite;
                } else if (!zg.division && luecke) {
                    QVERIFY2(zg.zweiter.enthaelt(g.zweite, reihe), qPrintable(t));
                    // The missing factor has to be a whole number, so the product must divide
                    // evenly: 21 with a second factor of 7 asks for 3. The test for 0 comes first
                    // because a remainder by 0 is undefined.
                    QVERIFY2(g.zweite != 0 && g.ergebnis % g.zweite == 0, qPrintable(t));
                    QVERIFY2(zg.erster.enthaelt(g.ergebnis / g.zweite, reihe), qPrintable(t));
                    gefragt << g.ergebnis / g.zweite;
                } else if (!luecke) {
                    QVERIFY2(zg.zweiter.enthaelt(g.zweite, reihe), qPrintable(t));
                    // The ranges describe quotient and divisor, not the dividend. A printed 140
                    // and 7 must divide evenly, and it is the quotient 20 that is looked up in the
                    // first range.
                    QVERIFY2(g.erste % g.zweite == 0, qPrintable(t));
                    QVERIFY2(zg.erster.enthaelt(g.erste / g.zweite, reihe), qPrintable(t));
                    gefragt << g.erste / g.zweite;
                } else {
                    QVERIFY2(zg.zweiter.enthaelt(g.zweite, reihe), qPrintable(t));
                    QVERIFY2(zg.erster.enthaelt(g.ergebnis, reihe), qPrintable(t));
                    // Here the dividend is asked and has no range of its own. It follows from the
                    // printed quotient and divisor: 20 and 7 ask for 140.
                    gefragt << g.ergebnis * g.zweite;
                }
            }
            aufgabenImBlock += aufgaben.size();
            break;
        }
        case 'L': {
            QCOMPARE(aufgabenImBlock, e.n);
            // Sorted as numbers while they are still int. As strings, "121" would come before "7".
            // Equal values all stay in, so the line has one entry per task.
            std::sort(gefragt.begin(), gefragt.end());
            QStringList zahlen;
            for (int v : gefragt)
                zahlen << QString::number(v);
            QVERIFY2(z == blanks(e.einzugLoesungen) + zahlen.join(blanks(e.abstandLoesungen)),
                     qPrintable(wo));
            aufgabenGesamt += aufgabenImBlock;
            // The count and the asked values start afresh for each block, so a value listed under
            // the wrong block is not matched by a task of another one.
            aufgabenImBlock = 0;
            gefragt.clear();
            ++block;
            break;
        }
        default:
            QFAIL("unknown role");
        }
    }
    QCOMPARE(block, e.bloecke);
    QCOMPARE(aufgabenGesamt, e.n * e.bloecke);
}

QString erwarteteUeberschrift(const Erwartet& e, int reihe)
{
    // This is the one type whose heading depends on the row: 7 gives "Übungen zur 7er - Reihe".
    // The others have a fixed heading.
    if (e.key == QStringLiteral("1x1ausw"))
        return QStringLiteral("Übungen zur ") + QString::number(reihe) + QStringLiteral("er - Reihe");
    return e.ueberschrift;
}

} // namespace

// Checks the worksheet catalogue, the menus, the answer to the row question and the finished
// sheets. Slots ending in _data supply the rows for the slot of the same name. Finished sheets are
// tested in two ways: golden() compares a few of them with stored texts, using draws fixed in
// advance, and structure() runs every type through pruefeBlatt(), which reads the numbers back and
// works out the solutions again.
class tst_WorksheetSheets : public QObject {
    Q_OBJECT

private slots:
    void catalogue_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(erwarteterKatalog().size()); ++i)
            QTest::newRow(qPrintable(erwarteterKatalog()[i].objectName)) << i;
    }
    void catalogue()
    {
        QFETCH(int, index);
        const Erwartet& soll = erwarteterKatalog()[index];
        // The sizes are compared before indexing. As both lists use the same index, the order of
        // the entries is checked along with their contents.
        QCOMPARE(blattKatalog().size(), qsizetype(erwarteterKatalog().size()));
        // A reference, not a copy, because the last check of this test compares its address.
        const BlattEintrag& ist = blattKatalog()[index];
        QCOMPARE(ist.objectName, soll.objectName);
        QCOMPARE(ist.menueName, soll.menue);
        QCOMPARE(ist.untermenueName, soll.untermenue);
        QCOMPARE(ist.caption, soll.caption);
        QCOMPARE(ist.felder.blattTyp, soll.key);
        QCOMPARE(ist.felder.ueberschrift, soll.ueberschrift);
        const BlattLayout layout = soll.art == Art::DreiBloecke ? BlattLayout::DreiBloecke
            : soll.art == Art::SchrMulti ? BlattLayout::SchriftlicheMultiplikation
                                         : BlattLayout::SchriftlicheDivision;
        QCOMPARE(ist.layout, layout);
        QCOMPARE(ist.aufgabenProBlock, soll.n);
        QCOMPARE(ist.bloecke, soll.bloecke);
        // The expected catalogue stores indents as numbers of blanks and the program as ready
        // strings, so the count is turned into a string for the comparison.
        QCOMPARE(ist.felder.einzugUeberschrift, blanks(soll.einzugUeberschrift));
        QCOMPARE(ist.felder.einzugAufgabe, blanks(soll.einzugAufgabe));
        QCOMPARE(ist.felder.breite1, soll.breite1);
        QCOMPARE(ist.felder.breite2, soll.breite2);
        QCOMPARE(ist.felder.breite3, soll.breite3);
        QCOMPARE(ist.felder.rechenzeichen, soll.rechenzeichen);
        QCOMPARE(ist.felder.einzugLoesungen, blanks(soll.einzugLoesungen));
        QCOMPARE(ist.felder.abstandLoesungen, blanks(soll.abstandLoesungen));
        QCOMPARE(ist.felder.rechenstrich, QString(soll.rechenstrich, QLatin1Char('_')));
        // Entries in the catalogue carry row 0, even the type with a row of its choice. A row gets
        // in only through blattFelder(), see fieldsOfAType().
        QCOMPARE(ist.felder.blattReihe, qint16(0));
        // Compares addresses: the lookup has to return this very entry. Two entries with the same
        // key would fail here for one of them.
        QCOMPARE(blattEintrag(soll.key), &ist);
    }

    void menus()
    {
        const QList<BlattMenue>& m = blattMenues();
        QCOMPARE(m.size(), 4);
        const QStringList namen = {QStringLiteral("HMmulti"), QStringLiteral("UMschrMulti"),
                                   QStringLiteral("HMdivi"), QStringLiteral("UMschrDivi")};
        const QStringList captions = {QStringLiteral("Multiplizieren"),
                                      QStringLiteral("schriftl. Multiplikation ..."),
                                      QStringLiteral("Dividieren"),
                                      QStringLiteral("schriftl. Division ...")};
        // Parallel to the two lists above. An empty parent name marks a main menu, and each
        // submenu comes after its parent.
        const QStringList eltern = {QString(), QStringLiteral("HMmulti"), QString(),
                                    QStringLiteral("HMdivi")};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(m[i].objectName, namen[i]);
            QCOMPARE(m[i].caption, captions[i]);
            QCOMPARE(m[i].elternName, eltern[i]);
        }
    }

    void fieldsOfAType_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("reihe");
        QTest::addColumn<QString>("ueberschrift");
        QTest::addColumn<int>("gespeicherteReihe");
        QTest::newRow("row 7 heading") << QStringLiteral("1x1ausw") << 7
                                       << QStringLiteral("Übungen zur 7er - Reihe") << 7;
        QTest::newRow("row 2 heading") << QStringLiteral("1x1ausw") << 2
                                       << QStringLiteral("Übungen zur 2er - Reihe") << 2;
        QTest::newRow("row 99 heading") << QStringLiteral("1x1ausw") << 99
                                        << QStringLiteral("Übungen zur 99er - Reihe") << 99;
        // Row 7 is passed in but 0 is expected back, as only "1x1ausw" keeps the row.
        QTest::newRow("other types ignore the row") << QStringLiteral("1x1") << 7
                                                    << QStringLiteral("Übungen zum 1x1") << 0;
        QTest::newRow("4800 : 600 is diviTyp6") << QStringLiteral("diviTyp6") << 0
                                                << QStringLiteral("Übungen zur Division") << 0;
        QTest::newRow("no key ending in 4") << QStringLiteral("diviTyp4") << 0 << QString() << 0;
        QTest::newRow("empty key") << QString() << 0 << QString() << 0;
    }
    void fieldsOfAType()
    {
        QFETCH(QString, key);
        QFETCH(int, reihe);
        QFETCH(QString, ueberschrift);
        QFETCH(int, gespeicherteReihe);
        const BlattFelder f = blattFelder(key, qint16(reihe));
        QCOMPARE(f.ueberschrift, ueberschrift);
        QCOMPARE(int(f.blattReihe), gespeicherteReihe);
        // An empty expected heading also marks a key that is not in the catalogue. Then the type
        // must stay empty and the lookup must return a null pointer.
        QCOMPARE(f.blattTyp.isEmpty(), ueberschrift.isEmpty());
        QCOMPARE(blattEintrag(key) == nullptr, ueberschrift.isEmpty());
    }

    void rowAnswer_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<ReihenEingabe>("ergebnis");
        QTest::addColumn<int>("reihe");
        QTest::newRow("empty answer or cancel") << QString() << ReihenEingabe::Leer << -1;
        QTest::newRow("plain 7") << QStringLiteral("7") << ReihenEingabe::Gueltig << 7;
        QTest::newRow("7a is 7") << QStringLiteral("7a") << ReihenEingabe::Gueltig << 7;
        QTest::newRow("leading blanks skipped") << QStringLiteral("  12") << ReihenEingabe::Gueltig << 12;
        QTest::newRow("abc is 0, refused") << QStringLiteral("abc") << ReihenEingabe::Ausserhalb << -1;
        QTest::newRow("blanks are not empty, refused") << QStringLiteral("  ") << ReihenEingabe::Ausserhalb << -1;
        QTest::newRow("2,5 is 2 (comma ends the number)") << QStringLiteral("2,5") << ReihenEingabe::Gueltig << 2;
        // The halves tell rounding to even from rounding up. Rounding up would turn 2.5 into 3 and
        // 98.5 into 99, while 3.5 becomes 4 either way.
        QTest::newRow("2.5 rounds to even 2") << QStringLiteral("2.5") << ReihenEingabe::Gueltig << 2;
        QTest::newRow("3.5 rounds to even 4") << QStringLiteral("3.5") << ReihenEingabe::Gueltig << 4;
        QTest::newRow("98.5 rounds to even 98") << QStringLiteral("98.5") << ReihenEingabe::Gueltig << 98;
        QTest::newRow("lowest row 2") << QStringLiteral("2") << ReihenEingabe::Gueltig << 2;
        QTest::newRow("highest row 99") << QStringLiteral("99") << ReihenEingabe::Gueltig << 99;
        QTest::newRow("1 refused") << QStringLiteral("1") << ReihenEingabe::Ausserhalb << -1;
        QTest::newRow("100 refused") << QStringLiteral("100") << ReihenEingabe::Ausserhalb << -1;
        // Rounded first, 1.9 would become 2 and 99.2 would become 99, and both would be accepted.
        // These rows hold the order of the two steps in place.
        QTest::newRow("1.9 tested before rounding, refused") << QStringLiteral("1.9") << ReihenEingabe::Ausserhalb << -1;
        QTest::newRow("99.2 tested before rounding, refused") << QStringLiteral("99.2") << ReihenEingabe::Ausserhalb << -1;
        QTest::newRow("negative refused") << QStringLiteral("-7") << ReihenEingabe::Ausserhalb << -1;
        QTest::newRow("huge refused") << QStringLiteral("123456789012345678901234567890") << ReihenEingabe::Ausserhalb << -1;
    }
    void rowAnswer()
    {
        QFETCH(QString, antwort);
        QFETCH(ReihenEingabe, ergebnis);
        QFETCH(int, reihe);
        // Preset to -1, a value no valid row can have. The rows with -1 thus show that an empty or
        // refused answer leaves the variable untouched.
        qint16 gelesen = -1;
        QCOMPARE(leseBlattReihe(antwort, &gelesen), ergebnis);
        QCOMPARE(int(gelesen), reihe);
    }

    void textElements()
    {
        QCOMPARE(zahlInBreite(7, 3), QStringLiteral("  7"));
        QCOMPARE(zahlInBreite(1089, 3), QStringLiteral("1089"));   // wider: written whole
        // The minus sign takes up one place of the width, so only one blank is put in front.
        QCOMPARE(zahlInBreite(-5, 3), QStringLiteral(" -5"));
        QCOMPARE(zahlInBreite(0, 1), QStringLiteral("0"));
        QCOMPARE(trennlinie(), Trenn);
        QCOMPARE(trennlinie().size(), 61);
        QCOMPARE(antwortLuecke(), QStringLiteral("____"));
        BlattFelder f = blattFelder(QStringLiteral("1x1_2"));
        // The values go in unsorted and come out in ascending order, with the repeated 0 written
        // twice.
        QCOMPARE(loesungszeile({121, 0, 7, 0, 400}, f), QStringLiteral(" 0 0 7 121 400"));
        QCOMPARE(namensUeberschriftFuer(QStringLiteral("Paulchen")), QStringLiteral("Übungen für Paulchen"));
        // A name entered empty makes the sheet neutral again.
        QCOMPARE(blattUeberschriftText(f, QString(), namensUeberschriftFuer(QString())),
                 QStringLiteral("Übungen zum Großen 1x1"));
        // Only a name without any characters counts as none. Two blanks are kept as they are and
        // follow the blank of the heading itself.
        QCOMPARE(blattUeberschriftText(f, QStringLiteral("  "), namensUeberschriftFuer(QStringLiteral("  "))),
                 QStringLiteral("Übungen für   "));
    }

    // Whole sheets with scripted draws against fixtures written by hand.
    void golden_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("kindName");
        QTest::addColumn<QList<double>>("brueche");

        // Turns wanted numbers into the fractions that produce them. k is the size of a range and
        // p its lowest number: 1234 from a range of 9000 starting at 1000 becomes index 234 of
        // 9000. The list holds pairs in the order of the draws, so its length must be even.
        auto paare = [](QList<double>& b, const QList<int>& werte, int k1, int p1, int k2, int p2) {
            for (int i = 0; i < werte.size(); i += 2)
                b << bruchFuer(werte[i] - p1, k1) << bruchFuer(werte[i + 1] - p2, k2);
        };
        QList<double> b;
        paare(b, {2, 5, 4, 6, 6, 0, 0, 9, 2, 2, 10, 5, 9, 5, 7, 1, 6, 9, 5, 8, 7, 0, 8, 6, 3, 0, 9, 5, 7, 9},
              11, 0, 11, 0);
        paare(b, {1, 1, 3, 4, 10, 10, 8, 8, 0, 0, 5, 5, 2, 7, 9, 9, 6, 6, 4, 4, 7, 7, 10, 0, 1, 10, 3, 3, 8, 2},
              11, 0, 11, 0);
        // The third block draws from 1 to 11 instead of 0 to 10, hence the offset 1. The first
        // number of each pair is the one left blank on the sheet.
        paare(b, {10, 11, 1, 9, 5, 2, 4, 9, 10, 1, 7, 1, 11, 11, 2, 3, 6, 6, 3, 8, 8, 4, 9, 7, 1, 1, 11, 2, 5, 10},
              11, 1, 11, 1);
        QTest::newRow("three blocks") << QStringLiteral("blatt_1x1.txt") << QStringLiteral("1x1") << QString() << b;

        b.clear();
        paare(b, {1000, 100, 9999, 999, 1234, 567, 5000, 200, 2345, 678, 1111, 111, 8765, 432, 4000, 250,
                  3000, 300, 7777, 101, 1500, 999, 6000, 100, 9000, 900, 1001, 102, 2500, 400, 5555, 555},
              9000, 1000, 900, 100);
        QTest::newRow("written multiplication") << QStringLiteral("blatt_schrMulti_3.txt")
                                                << QStringLiteral("schrMulti_3") << QString() << b;

        b.clear();
        // A pair is quotient and divisor, the dividend follows from them: 300 and 10 make 3000 the
        // first dividend.
        paare(b, {300, 10, 999, 49, 456, 12, 789, 23, 321, 45, 600, 30,
                  500, 11, 888, 10, 301, 49, 777, 17, 350, 20, 999, 10},
              700, 300, 40, 10);
        QTest::newRow("written division with a name") << QStringLiteral("blatt_schrDivi_2_name.txt")
                                                      << QStringLiteral("schrDivi_2")
                                                      << QStringLiteral("Paulchen") << b;
    }
    void golden()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, key);
        QFETCH(QString, kindName);
        QFETCH(QList<double>, brueche);
        QFile f(QStringLiteral(TUMAL_SOURCE_DIR "/tests/worksheets/fixtures/") + fixture);
        // Opened without the Text flag, which would turn CR LF into LF on reading, and the line
        // ends are part of the comparison.
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        const QString soll = QString::fromUtf8(f.readAll());

        ScriptedPlatform p;
        for (double r : brueche)
            p.pushRandom({r});
        const QString ist = baueAufgabenblatt(key, 0, kindName, namensUeberschriftFuer(kindName), p);
        QVERIFY(p.randomFractions.empty());
        // An extra draw would not fail by itself, as a platform without fractions left goes on
        // with 0. Only the number of calls reveals it.
        QCOMPARE(p.randomCalls, brueche.size());

        if (ist != soll) {
            const QStringList a = ist.split(CRLF), b = soll.split(CRLF);
            for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
                const QString x = a.value(i, QStringLiteral("<none>"));
                const QString y = b.value(i, QStringLiteral("<none>"));
                if (x != y)
                    QFAIL(qPrintable(QStringLiteral("line %1 is\n\"%2\"\nexpected\n\"%3\"")
                                         .arg(i + 1).arg(x, y)));
            }
            QFAIL("line ends differ");
        }
    }

    // Every type: the layout rules hold line by line, every number lies in its
    // range, every solutions line holds its block's asked values in order.
    void structure_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("reihe");
        QTest::addColumn<QString>("kindName");
        QTest::addColumn<double>("bruch");   // < 0: seeded random draws
        for (const Erwartet& e : erwarteterKatalog()) {
            const int r = e.key == QStringLiteral("1x1ausw") ? 7 : 0;
            QTest::newRow(qPrintable(e.key + QStringLiteral(" random"))) << e.key << r << QString() << -1.0;
            QTest::newRow(qPrintable(e.key + QStringLiteral(" with a name"))) << e.key << r
                                                                              << QStringLiteral("Paulchen") << -1.0;
            QTest::newRow(qPrintable(e.key + QStringLiteral(" all fractions 0"))) << e.key << r << QString() << 0.0;
            QTest::newRow(qPrintable(e.key + QStringLiteral(" all fractions 0.999999")))
                << e.key << r << QString() << 0.999999;
        }
        QTest::newRow("1x1ausw row 99, products wider than their field")
            << QStringLiteral("1x1ausw") << 99 << QString() << 0.999999;
        QTest::newRow("1x1ausw row 2") << QStringLiteral("1x1ausw") << 2 << QString() << -1.0;
        QTest::newRow("a name of blanks is a name") << QStringLiteral("divi200") << 0 << QStringLiteral("   ") << -1.0;
    }
    void structure()
    {
        QFETCH(QString, key);
        QFETCH(int, reihe);
        QFETCH(QString, kindName);
        QFETCH(double, bruch);
        const Erwartet& e = *erwartet(key);
        const QString kopf = kindName.isEmpty() ? erwarteteUeberschrift(e, reihe)
                                                : QStringLiteral("Übungen für ") + kindName;
        const int aufgaben = e.n * e.bloecke;
        // "1x1ausw" draws one number per task because its second factor is the given row, the
        // others draw two. For "1x1" that is 3 * 15 = 45 tasks and 90 draws.
        const int ziehungen = aufgaben * (key == QStringLiteral("1x1ausw") ? 1 : 2);
        // Random draws are repeated with the seeds 1000 to 1024, so a failure can be reproduced.
        // With a fixed fraction every sheet would be the same, so one is enough.
        for (int blatt = 0; blatt < (bruch < 0 ? 25 : 1); ++blatt) {
            ZufallsPlatform p(quint32(1000 + blatt));
            if (bruch >= 0)
                for (int i = 0; i < ziehungen; ++i)
                    p.pushRandom({bruch});
            const QString text = baueAufgabenblatt(key, qint16(reihe), kindName,
                                                   namensUeberschriftFuer(kindName), p);
            QCOMPARE(p.randomizeCalls, aufgaben);
            QCOMPARE(p.randomCalls, ziehungen);
            pruefeBlatt(text, e, reihe, kopf);
            // A failed check inside pruefeBlatt() leaves only that function. Without this test the
            // loop would go on, and the sheet at fault would not be printed.
            if (QTest::currentTestFailed()) {
                qWarning().noquote() << text;
                return;
            }
        }
    }

    // The stored fields of the window are what the sheet is built from.
    void sheetFromStoredFields()
    {
        ScriptedPlatform p;
        // The row is given only here. The call below receives just the fields, so the 13 in the
        // text can come from nowhere else.
        const BlattFelder f = blattFelder(QStringLiteral("1x1ausw"), 13);
        const QString text = baueAufgabenblatt(f, QString(), QString(), p);
        QVERIFY(text.startsWith(blanks(18) + QStringLiteral("Übungen zur 13er - Reihe") + CRLF));
        // all fractions 0: block 1 tasks 0 * 13
        QVERIFY(text.contains(QStringLiteral("     0 * 13 = ____     0 * 13 = ____     0 * 13 = ____")));
        // The third block starts at 1, not 0, so the lowest product is 1 * 13, written with a
        // blank in front to fill its width of 3.
        QVERIFY(text.contains(QStringLiteral("    ____ * 13 =  13")));
    }

    void pressingTwiceGivesANewSheet()
    {
        // Both sheets share one platform, so the second goes on with the draws where the first
        // stopped. A new platform with the same seed would repeat the sheet.
        ZufallsPlatform p(99);
        const QString eins = baueAufgabenblatt(QStringLiteral("1x1"), 0, QString(), QString(), p);
        const QString zwei = baueAufgabenblatt(QStringLiteral("1x1"), 0, QString(), QString(), p);
        QVERIFY(eins != zwei);
        QCOMPARE(eins.split(CRLF).first(), zwei.split(CRLF).first());
        QCOMPARE(eins.count(CRLF), zwei.count(CRLF));
    }

    void nothingForAnUnknownType_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("no type chosen") << QString();
        QTest::newRow("key not in the catalogue") << QStringLiteral("diviTyp4");
    }
    void nothingForAnUnknownType()
    {
        QFETCH(QString, key);
        ScriptedPlatform p;
        const QString text = baueAufgabenblatt(key, 7, QStringLiteral("Paulchen"),
                                               namensUeberschriftFuer(QStringLiteral("Paulchen")), p);
        // isNull() is stricter than isEmpty(): no sheet at all is expected, not an empty one, even
        // though a row and a name were passed.
        QVERIFY(text.isNull());
        QCOMPARE(p.randomCalls, 0);
        QCOMPARE(p.randomizeCalls, 0);
    }
};

QTEST_GUILESS_MAIN(tst_WorksheetSheets)
#include "tst_worksheetsheets.moc"
