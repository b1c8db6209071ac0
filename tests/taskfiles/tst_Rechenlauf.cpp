// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The rules of the test and exercise runner: the missing number and its
// value, the task and attempt texts, the files it refuses, and runs in both
// modes.

#include "Rechenlauf.h"

#include <QTest>

namespace {

// Takes the parts in reading order, so that a row such as task("7", "*", "", "35") reads like 7 *
// __ = 35. An empty string marks the number left free; the help text may be left out.
AufgabenSatz task(const char* erste, const char* op, const char* zweite, const char* lsg, const char* hilfe = "")
{
    // AufgabenSatz holds both numbers before the operator, so op and zweite change places here.
    // All fields are filled with QStrings, so the compiler would not notice a wrong order.
    return {QString::fromUtf8(erste), QString::fromUtf8(zweite), QString::fromUtf8(op), QString::fromUtf8(lsg),
            QString::fromUtf8(hilfe)};
}

// A negative anzahl means the real length of the list. Passing anzahl and rest by hand lets a row
// describe a file that the list alone cannot, such as 21 tasks with only 20 records, or 109 bytes
// left over without one whole record.
Aufgabendatei::Inhalt datei(const QList<AufgabenSatz>& aufgaben, qint64 anzahl = -1, qint64 rest = 0)
{
    return {aufgaben, anzahl < 0 ? aufgaben.size() : anzahl, rest};
}

} // namespace

// QTest::addColumn and QFETCH pass their values through Qt's meta-type system, which is why both
// types are declared to it, and at global scope as the macro requires.
Q_DECLARE_METATYPE(AufgabenSatz)
Q_DECLARE_METATYPE(Aufgabendatei::Inhalt)

class tst_Rechenlauf : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs the private slots as tests. A slot ending in _data is no test itself: it fills
    // the table first, and the slot of the same name then runs once for each row.
    void missingNumber_data();
    void missingNumber();
    void texts_data();
    void texts();
    void tasksThatCannotBeAsked_data();
    void tasksThatCannotBeAsked();
    void filesThatCannotBeWorkedThrough_data();
    void filesThatCannotBeWorkedThrough();
    void exerciseWithHelp();
    void exerciseThreeWrong();
    void testMode();
    void emptyAnswerCountsAsZero();
    void endOfTheRun();
    void seconds();
};

// Each row leaves one number free and gives its place (1 first, 2 second, 3 result), its value and
// whether the task is a multiplication. The value is rounded to a whole number, and an exact half
// goes to the even neighbour.
void tst_Rechenlauf::missingNumber_data()
{
    QTest::addColumn<AufgabenSatz>("a");
    QTest::addColumn<int>("fehlend");
    QTest::addColumn<int>("erwartet");
    QTest::addColumn<bool>("mal");
    QTest::newRow("__ * 5 = 35") << task("", "*", "5", "35") << 1 << 7 << true;
    QTest::newRow("7 * __ = 35") << task("7", "*", "", "35") << 2 << 5 << true;
    QTest::newRow("7 * 5 = __") << task("7", "*", "5", "") << 3 << 35 << true;
    // For a division the first number is the product of the other two, 8 * 6 = 48; for a
    // multiplication (the first row) it is the quotient, 35 / 5 = 7.
    QTest::newRow("__ : 8 = 6") << task("", ":", "8", "6") << 1 << 48 << false;
    QTest::newRow("48 : __ = 6") << task("48", ":", "", "6") << 2 << 8 << false;
    QTest::newRow("48 : 8 = __") << task("48", ":", "8", "") << 3 << 6 << false;
    // This row and the next belong together: rounding halves up would also give 4 here, but 3
    // instead of 2 for 5 : 2.
    QTest::newRow("7 : 2 = __ is 4 (3.5 to the even neighbour)") << task("7", ":", "2", "") << 3 << 4 << false;
    QTest::newRow("5 : 2 = __ is 2 (2.5 to the even neighbour)") << task("5", ":", "2", "") << 3 << 2 << false;
    QTest::newRow("__ * 4 = 10 is 2 (2.5)") << task("", "*", "4", "10") << 1 << 2 << true;
    QTest::newRow("999 : 1 = __") << task("999", ":", "1", "") << 3 << 999 << false;
    // 181 * 181 = 32761 is just under the limit of 32767; 182 * 182 = 33124 would be over it.
    QTest::newRow("181 * 181 = __ still fits") << task("181", "*", "181", "") << 3 << 32761 << true;
    QTest::newRow("blanks around a number") << task("7 ", "*", " 5", "") << 3 << 35 << true;
    QTest::newRow("signs") << task("-7", "*", "+5", "") << 3 << -35 << true;
    QTest::newRow("decimals with a full stop") << task("2.5", "*", "", "10") << 2 << 4 << true;
    // 0.5 * 3 = 1.5 becomes 2, so cutting off the decimals would fail here.
    QTest::newRow("decimals without a leading 0") << task("", ":", ".5", "3") << 1 << 2 << false;
}

void tst_Rechenlauf::missingNumber()
{
    QFETCH(AufgabenSatz, a);
    QFETCH(int, fehlend);
    QFETCH(int, erwartet);
    QFETCH(bool, mal);
    // An empty reason means the task can be asked. QCOMPARE leaves the function on failure, so
    // stelle() is reached only with a task that passed this check.
    QCOMPARE(RechenRegeln::grundGegen(a), QString());
    const Aufgabenstellung s = RechenRegeln::stelle(a);
    // The casts bring the values to int, the type of the table columns, because QCOMPARE wants
    // both sides alike.
    QCOMPARE(int(s.fehlendesFeld), fehlend);
    QCOMPARE(int(s.erwartet), erwartet);
    QCOMPARE(s.istMalAufgabe, mal);
}

// The columns hold the task text in its normal form, its form after a wrong answer, and the
// attempt text for the answer 6. Only a free second number makes the first two differ, by one more
// blank behind the gap.
void tst_Rechenlauf::texts_data()
{
    QTest::addColumn<AufgabenSatz>("a");
    QTest::addColumn<QString>("richtig");
    QTest::addColumn<QString>("falsch");
    QTest::addColumn<QString>("versuch6");
    QTest::newRow("first missing") << task("", "*", "5", "35") << "__ *5 = 35" << "__ *5 = 35" << "6*5 = 35";
    QTest::newRow("second missing: two blanks after a wrong answer")
        << task("7", "*", "", "35") << "7* __ = 35" << "7* __  = 35" << "7*6 = 35";
    QTest::newRow("result missing") << task("48", ":", "8", "") << "48:8 = __" << "48:8 = __" << "48:8 = 6";
}

void tst_Rechenlauf::texts()
{
    QFETCH(AufgabenSatz, a);
    QFETCH(QString, richtig);
    QFETCH(QString, falsch);
    QFETCH(QString, versuch6);
    // The field comes from stelle() and not from the table, so the texts are tested with the same
    // field that the rules find.
    const FehlendesFeld f = RechenRegeln::stelle(a).fehlendesFeld;
    QCOMPARE(RechenRegeln::aufgabeText(a, f, false), richtig);
    QCOMPARE(RechenRegeln::aufgabeText(a, f, true), falsch);
    // The answer goes into the gap as typed and nothing is recalculated: for __ * 5 = 35 the text
    // is 6*5 = 35, although that is wrong.
    QCOMPARE(RechenRegeln::versuchText(a, f, QStringLiteral("6")), versuch6);
}

// The complete wording is compared, so a changed message must be changed here as well.
void tst_Rechenlauf::tasksThatCannotBeAsked_data()
{
    QTest::addColumn<AufgabenSatz>("a");
    QTest::addColumn<QString>("grund");
    QTest::newRow("no empty number") << task("6", ":", "2", "3")
                                     << "Keine Zahl ist frei gelassen, es gibt nichts auszurechnen.";
    QTest::newRow("two empty numbers") << task("6", ":", "", "") << "Mehr als eine Zahl ist frei gelassen.";
    QTest::newRow("three empty numbers") << task("", "*", "", "") << "Mehr als eine Zahl ist frei gelassen.";
    QTest::newRow("unknown operator") << task("6", "+", "2", "") << "„+“ ist kein Rechenzeichen (nur * und : sind erlaubt).";
    QTest::newRow("blank operator") << task("6", "", "2", "") << "Das Rechenzeichen fehlt.";
    QTest::newRow("6 : 0 = __") << task("6", ":", "0", "") << "Hier müsste durch 0 geteilt werden.";
    // The divisor may be hidden in the result: the free number would be 6 / 0.
    QTest::newRow("6 : __ = 0") << task("6", ":", "", "0") << "Hier müsste durch 0 geteilt werden.";
    QTest::newRow("__ * 0 = 5") << task("", "*", "0", "5") << "Hier müsste durch 0 geteilt werden.";
    // Any number would solve this task, but finding it still means 0 / 0, so it is refused like
    // the others.
    QTest::newRow("0 * __ = 0") << task("0", "*", "", "0") << "Hier müsste durch 0 geteilt werden.";
    QTest::newRow("abc * 5 = __") << task("abc", "*", "5", "") << "„abc“ ist keine Zahl.";
    QTest::newRow("1a * 5 = __") << task("1a", "*", "5", "") << "„1a“ ist keine Zahl.";
    QTest::newRow("7 * __ = 3x") << task("7", "*", "", "3x") << "„3x“ ist keine Zahl.";
    QTest::newRow("a decimal comma") << task("2,5", "*", "", "10") << "„2,5“ ist keine Zahl.";
    QTest::newRow("two full stops") << task("1..", "*", "", "10") << "„1..“ ist keine Zahl.";
    QTest::newRow("a sign alone") << task("-", "*", "", "10") << "„-“ ist keine Zahl.";
    QTest::newRow("a full stop alone") << task(".", "*", "", "10") << "„.“ ist keine Zahl.";
    // Neither abc nor x is a number; the message names the one further left.
    QTest::newRow("the first that is none is named") << task("abc", ":", "x", "") << "„abc“ ist keine Zahl.";
    // 999 * 999 = 998001 is far beyond 32767. The next row reaches the same product through a
    // division with its first number free.
    QTest::newRow("999 * 999 = __ is beyond 16 bits") << task("999", "*", "999", "")
                                                      << "Die gesuchte Zahl ist zu groß (höchstens 32767).";
    QTest::newRow("__ : 999 = 999 is beyond 16 bits") << task("", ":", "999", "999")
                                                      << "Die gesuchte Zahl ist zu groß (höchstens 32767).";
}

void tst_Rechenlauf::tasksThatCannotBeAsked()
{
    QFETCH(AufgabenSatz, a);
    QFETCH(QString, grund);
    QCOMPARE(RechenRegeln::grundGegen(a), grund);
}

// Covers the checks on the file as a whole (number of tasks, leftover bytes) and then those on the
// single tasks, whose reason is put behind the number and text of the task.
void tst_Rechenlauf::filesThatCannotBeWorkedThrough_data()
{
    QTest::addColumn<Aufgabendatei::Inhalt>("inhalt");
    QTest::addColumn<QString>("grund");   // the line between the head and the foot; "" for none
    QList<AufgabenSatz> zwanzig;
    for (int i = 0; i < 20; ++i)
        zwanzig.append(task("2", "*", "", "4"));
    QTest::newRow("good") << datei({task("7", "*", "", "35"), task("", ":", "6", "4")}) << "";
    QTest::newRow("20 tasks") << datei(zwanzig) << "";
    // The list still has 20 good records and only the count says 21, so the message has to come
    // from the count.
    QTest::newRow("21 tasks") << datei(zwanzig, 21) << "Die Datei enthält 21 Aufgaben, es dürfen höchstens 20 sein.";
    QTest::newRow("0 bytes") << datei({}) << "Die Datei enthält keine Aufgaben.";
    // There is no whole task here either, yet the leftover bytes are reported and not the missing
    // tasks. The check for an incomplete file therefore has to win over the one for an empty file.
    QTest::newRow("109 bytes") << datei({}, 0, 109) << "Die Datei ist unvollständig: Ihre Länge passt nicht zu ganzen Aufgaben.";
    // A record is 110 bytes long, so 111 bytes are one good task and one byte too many. The good
    // task does not save the file.
    QTest::newRow("111 bytes") << datei({task("7", "*", "", "35")}, 1, 1)
                               << "Die Datei ist unvollständig: Ihre Länge passt nicht zu ganzen Aufgaben.";
    // Tasks are counted from 1 in the message, so list index 2 is Aufgabe 3.
    QTest::newRow("the third task has no empty number")
        << datei({task("7", "*", "", "35"), task("", ":", "6", "4"), task("7", "*", "5", "35")})
        << "Aufgabe 3 (7 * 5 = 35): Keine Zahl ist frei gelassen, es gibt nichts auszurechnen.";
    QTest::newRow("a division by zero in the first task")
        << datei({task("6", ":", "0", ""), task("", ":", "6", "4")})
        << "Aufgabe 1 (6 : 0 = __): Hier müsste durch 0 geteilt werden.";
}

void tst_Rechenlauf::filesThatCannotBeWorkedThrough()
{
    QFETCH(Aufgabendatei::Inhalt, inhalt);
    QFETCH(QString, grund);
    const QString text = RechenRegeln::grundGegenDatei(inhalt, QStringLiteral("mal.afg"));
    // A good file gives an empty text without the head and foot, so it must not be compared with
    // the framed message below.
    if (grund.isEmpty()) {
        QCOMPARE(text, QString());
        return;
    }
    QCOMPARE(text, QStringLiteral("Die Aufgabendatei „mal.afg“ kann nicht gerechnet werden.\n\n") + grund
                       + QStringLiteral("\n\nBitte lass die Datei im Aufgabeneditor verbessern."));
}

// Exercise mode, 6 : __ = 3 with a help text: 4 is wrong, help, 2 is right.
void tst_Rechenlauf::exerciseWithHelp()
{
    Rechenlauf lauf({task("6", ":", "", "3", "Wie oft passt die 3 in die 6?")}, false, QStringLiteral("a.afg"),
                    QStringLiteral("Anna"));
    QVERIFY(lauf.hilfeMoeglich());
    QCOMPARE(lauf.antworte(QStringLiteral("4")), Rechenlauf::Antwort::ErsterFehler);
    // The reference is read again after the later answers, so it has to show the run's own line
    // and not a copy: hilfe and aufgabe change under it.
    const ProtokollZeile& z = lauf.protokoll().zeilen[0];
    QCOMPARE(z.versuch1, QStringLiteral("6:4 = 3"));
    QCOMPARE(z.hilfe, QStringLiteral("nein"));
    QCOMPARE(z.aufgabe, QStringLiteral("6: __  = 3"));
    QCOMPARE(lauf.hilfeAnfordern(), QStringLiteral("Wie oft passt die 3 in die 6?"));
    QCOMPARE(lauf.protokoll().zeilen[0].hilfe, QStringLiteral("ja"));
    QCOMPARE(lauf.antworte(QStringLiteral("2")), Rechenlauf::Antwort::Richtig);
    QCOMPARE(z.versuch2, QStringLiteral("richtig"));
    QCOMPARE(z.versuch1, QStringLiteral("6:4 = 3"));
    // The right answer takes the second blank behind the gap away again, while the wrong first
    // attempt stays recorded.
    QCOMPARE(z.aufgabe, QStringLiteral("6: __ = 3"));
    QCOMPARE(z.hilfe, QStringLiteral("ja"));
    // A task solved at the second attempt with help counts as right and as solved with help, but
    // not as wrong.
    QCOMPARE(lauf.anzMitHilfe(), qint16(1));
    QCOMPARE(lauf.anzFalsch(), qint16(0));
    QCOMPARE(lauf.zustand(), Rechenlauf::Zustand::Fertig);
    lauf.beende(QDate(2026, 12, 20));
    QCOMPARE(lauf.protokoll().richtig, QStringLiteral("1"));
    QCOMPARE(lauf.protokoll().mitHilfe, QStringLiteral("1"));
}

// The first task needs 6 * 8 = 48. Two wrong answers keep the run on the task; the third ends it
// as wrong, and the run moves on with its attempts back at 0.
void tst_Rechenlauf::exerciseThreeWrong()
{
    Rechenlauf lauf({task("", ":", "8", "6"), task("2", "*", "2", "")}, false, QStringLiteral("a.afg"), QString());
    QVERIFY(!lauf.hilfeMoeglich());   // no help text
    QCOMPARE(lauf.antworte(QStringLiteral("40")), Rechenlauf::Antwort::ErsterFehler);
    QCOMPARE(lauf.antworte(QStringLiteral("47")), Rechenlauf::Antwort::ZweiterFehler);
    QCOMPARE(lauf.versuche(), qint16(2));
    QCOMPARE(lauf.aktuelleAufgabe(), 0);
    QCOMPARE(lauf.antworte(QStringLiteral("44")), Rechenlauf::Antwort::Geloest);
    const ProtokollZeile& z = lauf.protokoll().zeilen[0];
    QCOMPARE(z.aufgabe, QStringLiteral("__ :8 = 6"));
    QCOMPARE(z.versuch1, QStringLiteral("40:8 = 6"));
    QCOMPARE(z.versuch2, QStringLiteral("47:8 = 6"));
    QCOMPARE(z.versuch3, QStringLiteral("44:8 = 6"));
    QCOMPARE(z.hilfe, QStringLiteral("nein"));
    QCOMPARE(z.zeit, QStringLiteral("0 Sek."));
    QCOMPARE(lauf.anzFalsch(), qint16(1));
    QCOMPARE(lauf.aktuelleAufgabe(), 1);
    QCOMPARE(lauf.versuche(), qint16(0));
    QCOMPARE(int(lauf.stellung().erwartet), 4);
}

// The run expects 5, 24 and 81 and gets 6, 24 and 81. A single wrong answer ends a task in this
// mode, and the help texts of the first two tasks must stay out of reach.
void tst_Rechenlauf::testMode()
{
    Rechenlauf lauf({task("7", "*", "", "35", "Tipp"), task("", ":", "6", "4", "Tipp"), task("9", "*", "9", "")},
                    true, QStringLiteral("t.afg"), QStringLiteral("Ben"));
    QVERIFY(!lauf.hilfeMoeglich());   // never in a test
    QCOMPARE(lauf.antworte(QStringLiteral("6")), Rechenlauf::Antwort::TestFalsch);
    QCOMPARE(lauf.aktuelleAufgabe(), 1);   // one answer per task
    QVERIFY(!lauf.hilfeMoeglich());
    QCOMPARE(lauf.antworte(QStringLiteral("24")), Rechenlauf::Antwort::Richtig);
    QCOMPARE(lauf.antworte(QStringLiteral("81")), Rechenlauf::Antwort::Richtig);
    const auto& p = lauf.protokoll();
    QCOMPARE(p.zeilen[0].aufgabe, QStringLiteral("7* __  = 35"));
    QCOMPARE(p.zeilen[0].versuch1, QStringLiteral("7*6 = 35"));
    QCOMPARE(p.zeilen[1].aufgabe, QStringLiteral("__ :6 = 4"));
    QCOMPARE(p.zeilen[1].versuch1, QStringLiteral("richtig"));
    // The help column stays empty in a test, whereas an exercise writes "nein" there even if the
    // task has no help text.
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(p.zeilen[k].hilfe, QString());
        QCOMPARE(p.zeilen[k].versuch2, QString());
    }
    QCOMPARE(lauf.anzFalsch(), qint16(1));
    QCOMPARE(lauf.anzMitHilfe(), qint16(0));
    lauf.beende(QDate(1997, 3, 5));
    QCOMPARE(lauf.protokoll().modus, QStringLiteral("TEST"));
    QCOMPARE(lauf.protokoll().richtig, QStringLiteral("2"));
    // Day and month have no leading zero, and the year has two digits.
    QCOMPARE(lauf.protokoll().datum, QStringLiteral("5.3.97"));
}

// An empty answer is right for 0 : 5, whose result is 0, and wrong for 3 * __ = 9, which needs 3.
void tst_Rechenlauf::emptyAnswerCountsAsZero()
{
    Rechenlauf lauf({task("0", ":", "5", ""), task("3", "*", "", "9")}, true, QStringLiteral("t.afg"), QString());
    QCOMPARE(lauf.antworte(QString()), Rechenlauf::Antwort::Richtig);
    QCOMPARE(lauf.antworte(QString()), Rechenlauf::Antwort::TestFalsch);
    // The protocol keeps the answer as it was typed, so the gap is empty and shows no 0.
    QCOMPARE(lauf.protokoll().zeilen[1].versuch1, QStringLiteral("3* = 9"));
}

// Every gap is filled by 1, so the same answer solves all three tasks and takes the run to Fertig.
// beende() is called before the head data and totals are compared.
void tst_Rechenlauf::endOfTheRun()
{
    Rechenlauf lauf({task("1", "*", "", "1"), task("2", "*", "", "2"), task("3", "*", "", "3")}, false,
                    QStringLiteral("drei.afg"), QStringLiteral("Anna"));
    for (int i = 0; i < 3; ++i)
        lauf.antworte(QStringLiteral("1"));
    QCOMPARE(lauf.zustand(), Rechenlauf::Zustand::Fertig);
    lauf.beende(QDate(2026, 12, 20));
    const ProtokollDaten& p = lauf.protokoll();
    QCOMPARE(p.aufgaben, QStringLiteral("3"));
    QCOMPARE(p.name, QStringLiteral("Anna"));
    QCOMPARE(p.aufgabendatei, QStringLiteral("drei.afg"));
    QCOMPARE(p.modus, QStringLiteral("ÜBUNG"));
    QCOMPARE(p.datum, QStringLiteral("20.12.26"));
    QCOMPARE(p.falsch, QStringLiteral("0"));
    QCOMPARE(p.richtig, QStringLiteral("3"));
}

// Ticks are passed in by hand, so no real time goes by: 12 before the wrong answer and 1 after it
// make 13 seconds for the task.
void tst_Rechenlauf::seconds()
{
    Rechenlauf lauf({task("1", "*", "", "1"), task("2", "*", "", "2")}, false, QString(), QString());
    for (int i = 0; i < 12; ++i)
        lauf.sekundeVergangen();
    lauf.antworte(QStringLiteral("5"));   // wrong: the clock runs on
    lauf.sekundeVergangen();
    lauf.antworte(QStringLiteral("1"));
    QCOMPARE(lauf.protokoll().zeilen[0].zeit, QStringLiteral("13 Sek."));
    QCOMPARE(lauf.sekunden(), qint16(0));   // the next task starts at 0
}

QTEST_APPLESS_MAIN(tst_Rechenlauf)
#include "tst_Rechenlauf.moc"
