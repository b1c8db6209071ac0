// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The calculator window driven through its controls: the keypad, the help
// panel in each layout, the result boxes, the round's end, the protocol
// window and its printout, and the whole road from the main menu through
// the safe and home again.

#include "RandomFractions.h"
#include "BeispielProtokoll.h"
#include "PrintService.h"
#include "EchterDruck.h"
#include "HighscoreBytes.h"
#include "ClickLabel.h"
#include "ProtokollRechner.h"
#include "QtPlatform.h"
#include "RechnerDruck.h"
#include "TestSupport.h"
#include "Tresor.h"
#include "rechner2.h"
#include "tumalStart.h"

#include <QDir>
#include <QPrinter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

const QColor grau(192, 192, 192);

// The fraction that makes Int(k * r) give z.
double bruch(int z, int k)
{
    return fractionFor(z, k, 0);
}

// Pictures of the window for a person to look at, when asked for.
void bild(QWidget* w, const QString& name)
{
    const QString ordner = qEnvironmentVariable("TUMAL_SCREENSHOT_DIR");
    if (ordner.isEmpty())
        return;
    QDir().mkpath(ordner);
    w->grab().save(QDir(ordner).filePath(name + QStringLiteral(".png")));
}

QColor hintergrund(QWidget* w)
{
    // Asks the widget for its own background role instead of naming one, so it works for widgets
    // that paint with different roles. It reads the palette, not the pixels.
    return w->palette().color(w->backgroundRole());
}

QLabel* label(QWidget* w, const QString& name)
{
    return control<QLabel>(w, name);
}

QLineEdit* box(QWidget* w, const char* name, int i)
{
    return control<QLineEdit>(w, arrayName(QLatin1String(name), i));
}

void tippe(QWidget* w, const QString& ziffern)
{
    // The digits go in through the keypad buttons and are added behind what the display already
    // holds. Each character must be a digit, as digitValue() gives -1 for anything else.
    for (QChar c : ziffern)
        click(w, arrayName(QStringLiteral("btnCalc"), c.digitValue()));
}

void antworte(QWidget* w, const QString& ziffern)
{
    // The digits come first because OK is locked until one has been typed.
    tippe(w, ziffern);
    click(w, QStringLiteral("btnEingabe"));
}

void hilfe(QLineEdit* b, const QString& text)
{
    // This check returns from the helper only. The failure is recorded, but the calling test goes
    // on with its next line.
    QVERIFY(b && b->isVisible() && b->isEnabled());
    // setText() replaces the whole content at once, as pasting would, so entries that no one would
    // type key by key can be tried too. Return then starts the check of that box.
    b->setText(text);
    QTest::keyClick(b, Qt::Key_Return);
}

// Holds the test environment and the window under test. env is declared first and w is deleted in
// the destructor's body, so the window is gone before the shared data and the platform it works
// with. A copy would delete the same window twice.
struct Fenster {
    TestEnv env;
    rechner2* w = nullptr;

    explicit Fenster(const QString& typ, qint16 reihe = 0)
    {
        // Task type, row and name are set before the window is built, because the constructor
        // already gets the shared data. With a name present, START asks for none.
        env.shared.aufgabenTyp = typ;
        env.shared.einmaleinsReihe = reihe;
        env.shared.hscDatei = QStringLiteral("RECHNER.HSC");
        env.shared.spielerName = QStringLiteral("Anna");
        w = new rechner2(env.shared);
        w->show();
    }
    ~Fenster() { delete w; }
    void start(const QList<double>& brueche)
    {
        // The fractions must be queued before the click, since the task is drawn during it.
        env.platform.randomFractions.insert(env.platform.randomFractions.end(), brueche.begin(), brueche.end());
        click(w, QStringLiteral("btnStart"));
    }
    void weiter(const QList<double>& brueche)
    {
        env.platform.randomFractions.insert(env.platform.randomFractions.end(), brueche.begin(), brueche.end());
        click(w, QStringLiteral("btnNextAufg"));
    }
    QString info() const { return label(w, QStringLiteral("labelInfo"))->text(); }
    QString zeile() const
    {
        // Joins the four parts of the task line with "|". The place of the number asked for is
        // empty until digits are typed: "7|*|8|" becomes "7|*|8|54".
        return label(w, QStringLiteral("labelZahl1"))->text() + u'|' + label(w, QStringLiteral("labelOperator"))->text()
            + u'|' + label(w, QStringLiteral("labelZahl2"))->text() + u'|' + label(w, QStringLiteral("labelLsg"))->text();
    }
    bool an(const char* name) const { return control<QWidget>(w, QLatin1String(name))->isEnabled(); }
    // isVisible() is true only while the window itself is shown, which is why the constructor
    // calls show().
    bool sichtbar(const char* name) const { return control<QWidget>(w, QLatin1String(name))->isVisible(); }
};

// malTypB a * b
QList<double> mal(int a, int b)
{
    // The first number comes from 0 to 10, so its slot is a itself; the second comes from 1 to 10,
    // so its slot is b - 1. mal(7, 8) uses slot 7 of 11 and slot 7 of 10.
    return {bruch(a, 11), bruch(b - 1, 10)};
}

} // namespace

class tst_rechner2 : public QObject {
    Q_OBJECT

private slots:
    // Keeps conversions that go through the default QLocale independent of the language settings
    // of the machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void laden()
    {
        Fenster f(QStringLiteral("Multi1x1Typ2"));
        QCOMPARE(f.w->windowTitle(), QStringLiteral("1X1 RECHNER"));
        QCOMPARE(f.env.shared.modulKennung, QStringLiteral("rechner2"));
        // -1 is the value for sound on and 0 the one for off, as sound() below shows after a press
        // of the button.
        QCOMPARE(f.env.shared.soundAn, qint16(-1));
        QVERIFY(f.an("btnStart"));
        for (const char* n : {"btnNocheinmal", "btnNext", "btnProtokoll", "btnEingabe", "btnErase", "btnNextAufg"})
            QVERIFY2(!f.an(n), n);
        QVERIFY(!control<QWidget>(f.w, QStringLiteral("btnCalc(5)"))->isEnabled());
        QVERIFY(f.an("btnEnd") && f.an("btnSound") && f.an("btnHilfe"));
        QVERIFY(!f.sichtbar("contHilfsaufgaben"));
        QCOMPARE(f.zeile(), QStringLiteral("|||"));
        QCOMPARE(label(f.w, QStringLiteral("LabelAnzAufg"))->text(), QString());
        QCOMPARE(hintergrund(label(f.w, QStringLiteral("LPrichtig(0)"))), grau);
        bild(f.w, QStringLiteral("rechner2_geladen"));
    }

    // Greyed buttons must stay readable on the window's grey button face.
    void graueBeschriftungLesbar()
    {
        Fenster f(QStringLiteral("Multi1x1Typ2"));
        for (const char* n : {"btnNocheinmal", "btnNext", "btnCalc(5)", "btnEingabe"}) {
            auto* b = control<QWidget>(f.w, QLatin1String(n));
            QVERIFY2(b && !b->isEnabled(), n);
            const QPalette& p = b->palette();
            // lightness() runs from 0 to 255. On a face of 192 the text must be at most 144 or at
            // least 240 to pass.
            const int text = p.color(QPalette::Disabled, QPalette::ButtonText).lightness();
            const int flaeche = p.color(QPalette::Disabled, QPalette::Button).lightness();
            QVERIFY2(qAbs(flaeche - text) >= 48, n);
        }
    }

    void ohneSoundkarte()
    {
        TestEnv env;
        // Set before the window is built, as the button's state is checked right after
        // construction. The window is not shown, since isEnabled() does not need that. w is
        // declared after env and so is destroyed first.
        env.shared.soundKarteDa = 0;
        rechner2 w(env.shared);
        QVERIFY(!control<QWidget>(&w, QStringLiteral("btnSound"))->isEnabled());
    }

    // START asks for a name only when none is known; the task row and the
    // keypad open; OK waits for the first digit.
    void start()
    {
        Fenster f(QStringLiteral("Multi1x1Typ1"));
        // Cleared after the window was built, so the name is unknown when START looks for it. The
        // entry "maximilian" is then shown in capitals and cut to eight characters, MAXIMILI.
        f.env.shared.spielerName.clear();
        f.env.platform.pushInput(QStringLiteral("maximilian"));
        f.start({bruch(6, 10), bruch(4, 10)});   // __ * 5 = 35
        QCOMPARE(f.env.platform.inputs.size(), size_t(1));
        QCOMPARE(label(f.w, QStringLiteral("labelSpielerName"))->text(), QStringLiteral("MAXIMILI"));
        QVERIFY(!f.an("btnStart"));
        QCOMPARE(f.zeile(), QStringLiteral("|*|5|35"));
        QCOMPARE(label(f.w, QStringLiteral("LabelAnzAufg"))->text(), QStringLiteral("1"));
        QCOMPARE(label(f.w, QStringLiteral("labelPunkte"))->text(), QString());
        // LinieA and the red colour belong to the number asked for, here the first factor, since
        // the task has the form __*5 = 35.
        QVERIFY(f.sichtbar("LinieA"));
        QVERIFY(!f.sichtbar("LinieB"));
        QCOMPARE(label(f.w, QStringLiteral("labelZahl1"))->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(label(f.w, QStringLiteral("labelLsg"))->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(f.an("btnErase") && !f.an("btnEingabe") && !f.an("btnNextAufg"));
        tippe(f.w, QStringLiteral("7"));
        QCOMPARE(f.zeile(), QStringLiteral("7|*|5|35"));
        QVERIFY(f.an("btnEingabe"));
        bild(f.w, QStringLiteral("rechner2_aufgabe_offen"));
        click(f.w, QStringLiteral("btnEingabe"));
        QCOMPARE(f.env.platform.lastWaveName().toLower(), QStringLiteral("dingwhop.wav"));
        QCOMPARE(hintergrund(label(f.w, QStringLiteral("LPrichtig(0)"))), QColor(Qt::green));
        QCOMPARE(label(f.w, QStringLiteral("labelPunkte"))->text(), QStringLiteral("100"));
        QVERIFY(f.an("btnNextAufg") && !f.an("btnEingabe") && !f.an("btnCalc(1)"));
        bild(f.w, QStringLiteral("rechner2_richtig"));
    }

    void lOhneEingabe()
    {
        Fenster f(QStringLiteral("Multi1x1Typ2"));
        f.start(mal(3, 3));
        // Erasing with no digit typed brings a message and leaves the task as it is. With 12 typed
        // it clears the answer, and the message count staying at 1 shows that no second box came.
        click(f.w, QStringLiteral("btnErase"));
        QCOMPARE(f.env.platform.messages.size(), size_t(1));
        QCOMPARE(f.env.platform.lastMessage()->text, QStringLiteral("Zuerst mußt du die Lösung eingeben!"));
        QCOMPARE(f.env.platform.lastMessage()->title, QStringLiteral("Hallo Rechnerin, hallo Rechner!"));
        QCOMPARE(f.env.platform.lastMessage()->buttons, MsgButtons::Ok);
        tippe(f.w, QStringLiteral("12"));
        click(f.w, QStringLiteral("btnErase"));
        QCOMPARE(f.zeile(), QStringLiteral("3|*|3|"));
        QCOMPARE(f.env.platform.messages.size(), size_t(1));
    }

    // 7 * 8 answered 54, through the window.
    void siebenMalAcht()
    {
        Fenster f(QStringLiteral("Multi1x1Typ2"));
        f.start(mal(7, 8));
        // 7 * 8 is 56, so 54 opens the help panel. The keypad, OK and the erase button are locked
        // until the help is solved.
        antworte(f.w, QStringLiteral("54"));
        QCOMPARE(f.env.platform.lastWaveName().toLower(), QStringLiteral("drgnet.wav"));
        QVERIFY(f.sichtbar("contHilfsaufgaben"));
        QVERIFY(!f.sichtbar("Trennlinie"));
        QCOMPARE(f.info(), QStringLiteral("Welche Aufgabe kannst du lösen? Klicke auf das Lösungsfeld."));
        QVERIFY(!f.an("btnCalc(1)") && !f.an("btnEingabe") && !f.an("btnErase"));
        // The table shows 0 * 8 to 10 * 8. Only the result boxes take an entry, and row 7, the
        // task itself, is grey in its first and its result box.
        for (int i = 0; i <= 10; ++i) {
            QCOMPARE(box(f.w, "TBzahl1", i)->text(), QString::number(i));
            QCOMPARE(box(f.w, "TBzweiteZahl", i)->text(), QStringLiteral("8"));
            QVERIFY(box(f.w, "hilfeLsg", i)->isEnabled());
            QVERIFY(!box(f.w, "TBzahl1", i)->isEnabled());
            const QColor erwartet = i == 7 ? grau : QColor(Qt::white);
            QCOMPARE(box(f.w, "hilfeLsg", i)->palette().color(QPalette::Base), erwartet);
            QCOMPARE(box(f.w, "TBzahl1", i)->palette().color(QPalette::Base), erwartet);
        }
        bild(f.w, QStringLiteral("rechner2_hilfe_reihentabelleB"));
        // 40 solves row 5, which is not the task's row: the box is locked and the info line
        // emptied, but the panel stays open for another row.
        hilfe(box(f.w, "hilfeLsg", 5), QStringLiteral("40"));
        QVERIFY(!box(f.w, "hilfeLsg", 5)->isEnabled());
        QCOMPARE(f.env.platform.lastWaveName().toLower(), QStringLiteral("dingwhop.wav"));
        QCOMPARE(f.info(), QString());
        hilfe(box(f.w, "hilfeLsg", 6), QStringLiteral("47"));
        QCOMPARE(f.info(), QStringLiteral("Das war leider falsch. Versuche es noch einmal, oder nimm eine andere Hilfsaufgabe!"));
        QCOMPARE(box(f.w, "hilfeLsg", 6)->text(), QString());
        // Row 7 is the task itself, so its solution closes the panel at once, without the rows
        // left unsolved.
        hilfe(box(f.w, "hilfeLsg", 7), QStringLiteral("56"));
        QCOMPARE(f.env.platform.lastWaveName().toLower(), QStringLiteral("dingding.wav"));
        QVERIFY(!f.sichtbar("contHilfsaufgaben"));
        QCOMPARE(f.info(), QStringLiteral("Nun löse die Aufgabe auf dem Taschenrechner!"));
        QVERIFY(f.an("btnCalc(5)") && !f.an("btnEingabe"));
        // The wrong 54 is still in the display, so new digits are added behind it and give 5456.
        // It has to be erased first; without that even the right digits would make a wrong number.
        tippe(f.w, QStringLiteral("56"));
        QCOMPARE(f.zeile(), QStringLiteral("7|*|8|5456"));
        click(f.w, QStringLiteral("btnErase"));
        antworte(f.w, QStringLiteral("56"));
        // A right answer after help fills the yellow box and brings 50 points, half of what a
        // right answer at the first try gets.
        QCOMPARE(hintergrund(label(f.w, QStringLiteral("LPmitHilfe(0)"))), QColor(Qt::yellow));
        QCOMPARE(label(f.w, QStringLiteral("labelPunkte"))->text(), QStringLiteral("50"));
        QCOMPARE(f.w->runde().protokoll().LblAufgabe[0], QStringLiteral("7*8 = __"));
        // The protocol keeps the first wrong answer, 54, and not the 56 that followed.
        QCOMPARE(f.w->runde().protokoll().LblGerechnet[0], QStringLiteral("7*8 = 54"));
        QCOMPARE(f.w->runde().protokoll().LblMitHilfe[0], QStringLiteral("ja"));
    }

    // After the help is solved a wrong answer brings a message box, not a
    // second protocol row, and the same layout again, empty.
    void falschNachGeloesterHilfe()
    {
        Fenster f(QStringLiteral("Divi1x1Typ1"));
        f.start({bruch(7, 11), bruch(4, 10)});   // __ : 5 = 7
        antworte(f.w, QStringLiteral("30"));
        // The two rows are solved in order: 7 * 5 = 35, then __ : 5 = 7 with 35, which comes back
        // padded to three characters and closes the panel.
        hilfe(box(f.w, "hilfeLsg", 4), QStringLiteral("35"));
        hilfe(box(f.w, "TBzahl1", 5), QStringLiteral("35"));
        QCOMPARE(box(f.w, "TBzahl1", 5)->text(), QStringLiteral(" 35"));
        QVERIFY(!f.sichtbar("contHilfsaufgaben"));
        // The display still holds the wrong 30, so this one digit makes 301, which is wrong again.
        antworte(f.w, QStringLiteral("1"));   // 301
        QCOMPARE(f.env.platform.lastMessage()->text,
                 QStringLiteral("Die Hilfsaufgabe hast du gelöst. Merke dir die Lösung der Hilfsaufgabe und gib sie "
                                "dann am Taschenrechner ein."));
        QCOMPARE(f.env.platform.lastMessage()->title, QStringLiteral("Achtung!"));
        // The counter stays at 1 and the row keeps the 30, so a second wrong answer to the same
        // task adds nothing to the protocol.
        QCOMPARE(f.w->runde().fehlerZeile(), qint16(1));
        QCOMPARE(f.w->runde().protokoll().LblGerechnet[0], QStringLiteral("30:5 = 7"));
        QVERIFY(f.sichtbar("contHilfsaufgaben"));
        QCOMPARE(box(f.w, "hilfeLsg", 4)->text(), QString());
        QVERIFY(box(f.w, "hilfeLsg", 4)->isEnabled());
        QCOMPARE(box(f.w, "TBzahl1", 5)->text(), QString());
    }

    // Four wrong help entries over two panels: solved for the child.
    void vierFalscheHilfeEintraege()
    {
        Fenster f(QStringLiteral("Zehner1x1MultiTyp2"));
        f.start({bruch(7, 11), bruch(4, 10)});   // 7 * 50 = __
        antworte(f.w, QStringLiteral("300"));
        QCOMPARE(f.w->focusWidget(), box(f.w, "hilfeLsg", 4));
        // These are the first and second wrong help entries. The right ones that follow do not set
        // the count back.
        hilfe(box(f.w, "hilfeLsg", 4), QStringLiteral("30"));
        hilfe(box(f.w, "hilfeLsg", 4), QStringLiteral("36"));
        QCOMPARE(f.info(), QStringLiteral("Das war leider falsch. Versuche es noch einmal!"));
        hilfe(box(f.w, "hilfeLsg", 4), QStringLiteral("35"));
        QCOMPARE(f.w->focusWidget(), box(f.w, "hilfeLsg", 5));
        hilfe(box(f.w, "hilfeLsg", 5), QStringLiteral("350"));
        click(f.w, QStringLiteral("btnErase"));
        antworte(f.w, QStringLiteral("1"));
        // These are the third and fourth wrong help entries. The count runs over both panels, so
        // the fourth ends the task: the solution 350 is put into the line, the red box is filled
        // and there are no points.
        hilfe(box(f.w, "hilfeLsg", 4), QStringLiteral("1"));
        hilfe(box(f.w, "hilfeLsg", 4), QStringLiteral("1"));
        QCOMPARE(f.info(), QStringLiteral("Die Aufgaben wurde für dich gelöst. Drücke die Taste >NÄCHSTE AUFGABE<."));
        QVERIFY(!f.sichtbar("contHilfsaufgaben"));
        QVERIFY(!f.sichtbar("Trennlinie"));
        QCOMPARE(f.zeile(), QStringLiteral("7|*|50|350"));
        QCOMPARE(hintergrund(label(f.w, QStringLiteral("LPfalsch(0)"))), QColor(Qt::red));
        QCOMPARE(label(f.w, QStringLiteral("labelPunkte"))->text(), QStringLiteral("0"));
        QVERIFY(f.an("btnNextAufg") && !f.an("btnCalc(1)") && !f.an("btnEingabe"));
        // "nein" although the help was used, because the task was not solved by the child in the
        // end.
        QCOMPARE(f.w->runde().protokoll().LblMitHilfe[0], QStringLiteral("nein"));
    }

    // Every help layout: its rows, its separator line, the focus.
    void layouts_data()
    {
        // The answer 6 is wrong for each task in this table, so the same text opens the panel in
        // all rows. An empty zeilen marks a row table, for which layouts() checks the separator
        // line but not the rows.
        QTest::addColumn<QString>("typ");
        QTest::addColumn<int>("reihe");
        QTest::addColumn<QList<double>>("brueche");
        QTest::addColumn<QString>("falsch");
        QTest::addColumn<QString>("bildname");
        QTest::addColumn<QStringList>("zeilen");   // visible rows "i:first|sign|second|result"
        QTest::addColumn<QString>("fokus");
        QTest::newRow("row table A") << "Multi1x1Typ1" << 0 << QList<double>{bruch(6, 10), bruch(4, 10)} << "6"
                                     << "reihentabelleA" << QStringList{} << "";
        QTest::newRow("tens help A") << "Zehner1x1MultiTyp1" << 0 << QList<double>{bruch(7, 11), bruch(4, 10)} << "6"
                                     << "zehnerA" << QStringList{"4:|*|5|35", "5:|*|50|350"} << "TBzahl1(4)";
        QTest::newRow("tens help B") << "Zehner1x1MultiTyp2" << 0 << QList<double>{bruch(7, 11), bruch(4, 10)} << "6"
                                     << "zehnerB" << QStringList{"4:7|*|5|", "5:7|*|50|"} << "hilfeLsg(4)";
        QTest::newRow("division help A") << "Divi1x1Typ1" << 0 << QList<double>{bruch(7, 11), bruch(4, 10)} << "6"
                                         << "geteiltA" << QStringList{"4:  7|*|  5|", "5:|:|  5|  7"} << "hilfeLsg(4)";
        QTest::newRow("division help B") << "Divi1x1Typ2" << 0 << QList<double>{bruch(7, 11), bruch(4, 10)} << "6"
                                         << "geteiltB" << QStringList{"4:|*|5|35", "5:35|:|5|"} << "TBzahl1(4)";
        QTest::newRow("tens division help A")
            << "Zehner1x1DiviTyp1" << 0 << QList<double>{bruch(7, 10), bruch(4, 9)} << "6" << "zehnerGeteiltA"
            << QStringList{"3:7|*|5|", "4:7|*|50|", "5:|:|50|7"} << "hilfeLsg(3)";
        QTest::newRow("tens division help B")
            << "Zehner1x1DiviTyp2" << 0 << QList<double>{bruch(7, 11), bruch(4, 10)} << "6" << "zehnerGeteiltB"
            << QStringList{"3:|*|5|35", "4:|*|50|350", "5:350|:|50|"} << "TBzahl1(3)";
        // Int(4 * 0.3) is 1 and picks the second of four generators. Then slot 6 gives the first
        // number 6, while 14 comes from the row and splits into 10 and 4.
        QTest::newRow("tens-and-units split, row 14")
            << "ReiheAllesGemischt" << 14 << QList<double>{0.3, bruch(6, 11)} << "6" << "zerlegung"
            << QStringList{"3:6|*|10|", "4:6|*|4|", "5:6|*|14|"} << "hilfeLsg(3)";
        QTest::newRow("division split")
            << "Bis10x20DiviTyp2" << 0 << QList<double>{bruch(2, 10), bruch(3, 10)} << "6" << "geteiltZerlegung"
            << QStringList{"3: 30|:|3|", "4: 12|:|3|", "5:42|:|3|"} << "hilfeLsg(3)";
    }
    void layouts()
    {
        QFETCH(QString, typ);
        QFETCH(int, reihe);
        QFETCH(QList<double>, brueche);
        QFETCH(QString, falsch);
        QFETCH(QString, bildname);
        QFETCH(QStringList, zeilen);
        QFETCH(QString, fokus);
        Fenster f(typ, qint16(reihe));
        for (double b : brueche)
            f.env.platform.randomFractions.push_back(b);
        click(f.w, QStringLiteral("btnStart"));
        antworte(f.w, falsch);
        QVERIFY(f.sichtbar("contHilfsaufgaben"));
        const bool tabelle = zeilen.isEmpty();
        QCOMPARE(f.sichtbar("Trennlinie"), !tabelle);
        if (!tabelle) {
            QStringList gezeigt;
            for (int i = 0; i < rechner2::hilfeZeilen; ++i) {
                // Boxes exist for the rows a layout does not use, but they are hidden and skipped
                // here. The row number goes into the text because the place of a row is checked
                // too.
                if (!box(f.w, "TBzahl1", i)->isVisible())
                    continue;
                gezeigt << QString::number(i) + u':' + box(f.w, "TBzahl1", i)->text() + u'|'
                        + label(f.w, arrayName(QStringLiteral("Lop"), i))->text() + u'|'
                        + box(f.w, "TBzweiteZahl", i)->text() + u'|' + box(f.w, "hilfeLsg", i)->text();
                // the boxes with a number are locked, the empty one takes the entry
                QCOMPARE(box(f.w, "TBzahl1", i)->isEnabled(), box(f.w, "TBzahl1", i)->text().isEmpty());
                QCOMPARE(box(f.w, "hilfeLsg", i)->isEnabled(), box(f.w, "hilfeLsg", i)->text().isEmpty());
                QVERIFY(!box(f.w, "TBzweiteZahl", i)->isEnabled());
            }
            QCOMPARE(gezeigt, zeilen);
            QVERIFY(f.w->focusWidget());
            QCOMPARE(f.w->focusWidget()->objectName(), fokus);
        }
        bild(f.w, QStringLiteral("rechner2_hilfe_") + bildname);
    }

    // The tens-and-units split through the window: 10, 4, 14 for row 14.
    void zehnerEinerZerlegung()
    {
        Fenster f(QStringLiteral("ReiheMultiTyp2"), 14);
        f.start({bruch(6, 11)});   // 6 * 14 = __
        antworte(f.w, QStringLiteral("80"));
        hilfe(box(f.w, "hilfeLsg", 3), QStringLiteral("60"));
        QCOMPARE(f.w->focusWidget(), box(f.w, "hilfeLsg", 4));
        hilfe(box(f.w, "hilfeLsg", 4), QStringLiteral("24"));
        // 64 is not 60 + 24. A wrong sum in the last row gets the hint to add, not the general
        // message.
        hilfe(box(f.w, "hilfeLsg", 5), QStringLiteral("64"));
        QCOMPARE(f.info(), QStringLiteral("Du musst die Ergebnisse der beiden Hilfsaufgaben addieren!"));
        hilfe(box(f.w, "hilfeLsg", 5), QStringLiteral("84"));
        QCOMPARE(f.info(), QStringLiteral("Nun löse die Aufgabe auf dem Taschenrechner!"));
    }

    // Pasted text, letters, long runs of digits: read as numbers are read,
    // never right by accident, never a crash.
    void schlechteEingaben()
    {
        Fenster f(QStringLiteral("ReiheMultiTyp1"), 9);
        f.start({bruch(3, 11)});   // __ * 9 = 27; row table A, row 3 grey
        antworte(f.w, QString(40, u'9'));   // far beyond 16 bits: wrong
        QCOMPARE(f.w->runde().fehlerZeile(), qint16(1));
        QVERIFY(f.sichtbar("contHilfsaufgaben"));
        // Row 0 has the answer 0, so a number too large for 16 bits must not end up as 0 here.
        // This is the first wrong help entry.
        hilfe(box(f.w, "TBzahl1", 0), QString(20000, u'9'));
        QCOMPARE(f.info(), QStringLiteral("Das war leider falsch. Versuche es noch einmal, oder nimm eine andere Hilfsaufgabe!"));
        hilfe(box(f.w, "TBzahl1", 0), QStringLiteral("abc"));   // reads as 0: right in row 0
        QVERIFY(!box(f.w, "TBzahl1", 0)->isEnabled());
        // An empty box is read as 0 as well; in row 1 that is wrong and makes the second wrong
        // help entry. The "abc" before it was right and is not counted.
        hilfe(box(f.w, "TBzahl1", 1), QString());                 // reads as 0: wrong in row 1
        QCOMPARE(f.w->runde().hilfeFehler(), qint16(2));
        // Leading blanks are skipped and reading stops at the first letter, so this is 3.4,
        // rounded to 3. That solves the task's own row, which ends the help.
        hilfe(box(f.w, "TBzahl1", 3), QStringLiteral(" 3.4xyz"));
        QCOMPARE(f.info(), QStringLiteral("Nun löse die Aufgabe auf dem Taschenrechner!"));
    }

    // Ten tasks: the counter's quirk, the round's end, the highscore entry
    // and the safe offer; No leaves the round-over buttons.
    void rundeZuEnde()
    {
        Fenster f(QStringLiteral("Multi1x1Typ2"));
        // The answer is queued now and used by the safe offer after the tenth task. A question
        // asked before that would take it away.
        f.env.platform.pushMessageAnswer(MsgAnswer::No);
        f.start(mal(2, 3));
        QStringList zaehler{label(f.w, QStringLiteral("LabelAnzAufg"))->text()};
        for (int i = 1; i <= 10; ++i) {
            // In the fourth task the wrong 99 opens the help, row 2 is solved as the task's own
            // row, and the display is cleared. The 6 that follows then counts as right with help,
            // so the round ends with 9 * 100 + 50 = 950 points.
            if (i == 4) {
                antworte(f.w, QStringLiteral("99"));
                hilfe(box(f.w, "hilfeLsg", 2), QStringLiteral("6"));
                click(f.w, QStringLiteral("btnErase"));
            }
            antworte(f.w, QStringLiteral("6"));
            zaehler << label(f.w, QStringLiteral("LabelAnzAufg"))->text();
            if (i < 10)
                f.weiter(mal(2, 3));
            else
                click(f.w, QStringLiteral("btnNextAufg"));
            zaehler << label(f.w, QStringLiteral("LabelAnzAufg"))->text();
        }
        // The list has one value after START, then two per task: after the answer and after the
        // button for the next task. The display still shows 1 during the second task and from then
        // on is one behind the task number, reaching 10 only when the round ends.
        QCOMPARE(zaehler.join(u','), QStringLiteral("1,1,1,1,2,2,3,3,4,4,5,5,6,6,7,7,8,8,9,9,10"));
        QCOMPARE(f.info(), QStringLiteral("Du hast 10 Aufgaben bearbeitet. Spielrunde zu Ende."));
        QCOMPARE(f.env.platform.lastMessage()->text, QStringLiteral("Möchtest du nun den Tresor knacken?"));
        QCOMPARE(f.env.platform.lastMessage()->title, QStringLiteral("Ein Spielchen zur Entspannung"));
        QCOMPARE(f.env.shared.punkte, qint16(950));
        QCOMPARE(HighscoreBytes::read(f.env.shared.userFile(QStringLiteral("RECHNER.HSC"))),
                 HighscoreBytes::firstEntry("ANNA", 950));
        QVERIFY(f.an("btnNocheinmal") && f.an("btnNext") && f.an("btnProtokoll") && f.an("btnEnd"));
        QVERIFY(!f.an("btnStart") && !f.an("btnNextAufg") && !f.an("btnCalc(0)"));
        for (int i = 0; i < 10; ++i) {
            const QColor soll = i == 3 ? grau : QColor(Qt::green);
            // The boxes fill by count, not by task number: the fourth task went to the yellow
            // boxes, yet the nine green ones stand without a gap and the last stays grey.
            QCOMPARE(hintergrund(label(f.w, arrayName(QStringLiteral("LPrichtig"), i))), i < 9 ? QColor(Qt::green) : grau);
            Q_UNUSED(soll);
        }
        QCOMPARE(hintergrund(label(f.w, QStringLiteral("LPmitHilfe(0)"))), QColor(Qt::yellow));
        bild(f.w, QStringLiteral("rechner2_runde_zu_ende"));

        // the protocol window
        click(f.w, QStringLiteral("btnProtokoll"));
        const QList<QWidget*> tools = f.env.nav().openTools();
        QCOMPARE(tools.size(), 1);
        auto* p = qobject_cast<ProtokollRechner*>(tools[0]);
        QVERIFY(p);
        QCOMPARE(p->windowTitle(), QStringLiteral("Übungsprotokoll"));
        QCOMPARE(label(p, QStringLiteral("feldDatum"))->text(), QStringLiteral("20.Dezember 2026"));
        QCOMPARE(label(p, QStringLiteral("feldName"))->text(), QStringLiteral("Anna"));
        QCOMPARE(label(p, QStringLiteral("feldAufgabenart"))->text(), QStringLiteral("Kleines Einmaleins, multiplizieren"));
        QCOMPARE(label(p, QStringLiteral("Bezeichnung6"))->text(), QStringLiteral("10"));
        QCOMPARE(label(p, QStringLiteral("feldSofortGelöst"))->text(), QStringLiteral("9"));
        QCOMPARE(label(p, QStringLiteral("feldMitHilfe"))->text(), QStringLiteral("1"));
        QCOMPARE(label(p, QStringLiteral("feldNichtGelöst"))->text(), QStringLiteral("0"));
        QCOMPARE(label(p, QStringLiteral("LblAufgabe(0)"))->text(), QStringLiteral("2*3 = __"));
        QCOMPARE(label(p, QStringLiteral("LblGerechnet(0)"))->text(), QStringLiteral("2*3 = 99"));
        QCOMPARE(label(p, QStringLiteral("LblMitHilfe(0)"))->text(), QStringLiteral("ja"));
        // Only a task with a wrong answer gets a row, and there was one such task, so row 1 is
        // empty.
        QCOMPARE(label(p, QStringLiteral("LblAufgabe(1)"))->text(), QString());
        bild(p, QStringLiteral("protokollrechner"));

        // printing without a printer: the message and the PDF offer, no crash
        const size_t vorher = f.env.platform.messages.size();
        f.env.platform.pushMessageAnswer(MsgAnswer::No);
        click(p, QStringLiteral("btnDrucken"));
        QCOMPARE(f.env.platform.messages.size(), vorher + 1);
        QVERIFY(f.env.platform.lastMessage()->text.startsWith(QStringLiteral("Es ist kein Drucker bereit.")));
        click(p, QStringLiteral("btnEnde"));
        // Lets the events of the closing window run before the list of open tool windows is
        // checked.
        QCoreApplication::processEvents();
        QVERIFY(f.env.nav().openTools().isEmpty());

        // "noch einmal": the protocol shows 10 tasks, zero counts and no rows
        click(f.w, QStringLiteral("btnNocheinmal"));
        QVERIFY(f.an("btnStart") && f.an("btnProtokoll") && !f.an("btnNocheinmal") && !f.an("btnNext"));
        QCOMPARE(f.zeile(), QStringLiteral("|||"));
        QCOMPARE(label(f.w, QStringLiteral("labelPunkte"))->text(), QString());
        QCOMPARE(label(f.w, QStringLiteral("LabelAnzAufg"))->text(), QString());
        QCOMPARE(hintergrund(label(f.w, QStringLiteral("LPmitHilfe(0)"))), grau);
        QCOMPARE(f.env.shared.punkte, qint16(0));
        click(f.w, QStringLiteral("btnProtokoll"));
        // value(0) gives a null pointer for an empty list, which the next check reports instead of
        // reading past the end.
        p = qobject_cast<ProtokollRechner*>(f.env.nav().openTools().value(0));
        QVERIFY(p);
        QCOMPARE(label(p, QStringLiteral("Bezeichnung6"))->text(), QStringLiteral("10"));
        QCOMPARE(label(p, QStringLiteral("feldSofortGelöst"))->text(), QStringLiteral("0"));
        QCOMPARE(label(p, QStringLiteral("feldMitHilfe"))->text(), QStringLiteral("0"));
        QCOMPARE(label(p, QStringLiteral("feldNichtGelöst"))->text(), QStringLiteral("0"));
        QCOMPARE(label(p, QStringLiteral("LblAufgabe(0)"))->text(), QString());
        QCOMPARE(label(p, QStringLiteral("LblMitHilfe(0)"))->text(), QString());
        p->close();
        QCoreApplication::processEvents();
    }

    void naechsterSpieler()
    {
        Fenster f(QStringLiteral("Multi1x1Typ2"));
        // Coming back from the safe opens the button for the next player, while START stays locked
        // until a name has been entered. The protocol button stays locked even after that.
        f.w->backFromSafe();
        QVERIFY(f.an("btnNext") && !f.an("btnProtokoll") && !f.an("btnStart"));
        f.env.platform.pushInput(QStringLiteral("Ben"));
        click(f.w, QStringLiteral("btnNext"));
        QCOMPARE(f.env.shared.spielerName, QStringLiteral("Ben"));
        QCOMPARE(label(f.w, QStringLiteral("labelSpielerName"))->text(), QStringLiteral("BEN"));
        QVERIFY(f.an("btnStart") && !f.an("btnNext"));
        QVERIFY(!f.an("btnProtokoll"));
    }

    // The title bar's close box asks like ENDE; Yes forgets the player,
    // the score and the task type, No changes nothing.
    void schliessfeld()
    {
        Fenster f(QStringLiteral("Multi1x1Typ2"));
        f.env.nav().registerWindow(QStringLiteral("tumalStart"), [](Shared&) -> QWidget* { return new QWidget; });
        f.start(mal(2, 2));
        antworte(f.w, QStringLiteral("4"));
        // Each answer must be queued before close(), because the question is asked during the
        // call.
        f.env.platform.pushMessageAnswer(MsgAnswer::No);
        f.w->close();
        QCOMPARE(f.env.platform.lastMessage()->text, QStringLiteral("Willst du das Spiel wirklich beenden?"));
        QCOMPARE(f.env.shared.aufgabenTyp, QStringLiteral("Multi1x1Typ2"));
        QCOMPARE(f.env.shared.punkte, qint16(100));
        f.env.platform.pushMessageAnswer(MsgAnswer::Yes);
        // With Yes the shared task type, name and points are cleared, but the window object has to
        // live on: the test still reads runde() from it, and Fenster deletes it later.
        f.w->close();
        QCOMPARE(f.env.shared.aufgabenTyp, QString());
        QCOMPARE(f.env.shared.spielerName, QString());
        QCOMPARE(f.env.shared.punkte, qint16(0));
        QCOMPARE(f.w->runde().zustand(), RechnerZustand::WartetAufStart);
    }

    void sound()
    {
        Fenster f(QStringLiteral("Multi1x1Typ2"));
        auto* s = control<QToolButton>(f.w, QStringLiteral("btnSound"));
        QCOMPARE(s->text(), QStringLiteral("Sound ist an"));
        s->click();
        QCOMPARE(s->text(), QStringLiteral("Sound ist aus"));
        QCOMPARE(f.env.shared.soundAn, qint16(0));
        f.start(mal(2, 2));
        // The answer is right, so a wave would be played here if the sound were on.
        antworte(f.w, QStringLiteral("4"));
        QVERIFY(f.env.platform.wavesPlayed.isEmpty());
    }

    // "Protokoll drucken" prints the window's protocol on the default
    // printer (here one that writes a PDF file), dated the day of printing.
    void druckenAusDemFenster()
    {
        if (!EchterDruck::pdftotextDa())
            QSKIP("pdftotext (poppler-utils) is not installed");
        TestEnv env;
        QTemporaryDir dir;
        env.platform.printerPdfPath = dir.filePath(QStringLiteral("protokoll.pdf"));
        // The clock is one day after the date in the protocol, so the first printed line shows
        // which of the two was used: it must be 1.März.
        env.platform.clock = QDateTime(QDate(2027, 3, 1), QTime(8, 0));
        RechnerProtokoll p = beispielProtokoll();
        p.feldDatum = QStringLiteral("28.Februar 2027");
        ProtokollRechner w(env.shared, p);
        click(&w, QStringLiteral("btnDrucken"));
        QVERIFY(env.platform.messages.empty());
        QCOMPARE(env.platform.printersHandedOut, 1);
        const QStringList z = EchterDruck::nichtLeereZeilen(EchterDruck::pdfText(env.platform.printerPdfPath));
        QVERIFY2(!z.isEmpty(), "nothing printed");
        QCOMPARE(z[0], QStringLiteral("Name: Jörg Datum: 1.März 2027"));
        QVERIFY(z.contains(QStringLiteral("Aufgaben: 10")));
        QVERIFY(z.contains(QStringLiteral("Aufgabe gerechnet wurde mit Hilfe gelöst")));
        QCOMPARE(z.count(QString(80, u'_')), 11);
    }

    // The printout through the real CUPS queue, read back from its PDF.
    void echterDruck()
    {
        if (EchterDruck::warteschlange().isEmpty() || !EchterDruck::pdftotextDa())
            QSKIP("no test printer (TUMAL_TEST_PRINTER) or no pdftotext");
        const RechnerProtokoll p = beispielProtokoll();
        QtPlatform echt;
        // The same title goes to the printer and to the search for the PDF, so that the search
        // looks for this job.
        const QString titel = EchterDruck::neuerTitel(QStringLiteral("rechnerprotokoll"));
        std::unique_ptr<QPagedPaintDevice> printer = echt.defaultPrinter(titel);
        QVERIFY2(printer, "the real platform has no default printer");
        QCOMPARE(PrintService::printDocument(*printer, RechnerDruck::dokument(p, QStringLiteral("5.März 2026"))), 1);
        const QString pdf = EchterDruck::warteAufPdf(titel);
        QVERIFY2(!pdf.isEmpty(), "no PDF came from the queue");
        const QStringList z = EchterDruck::nichtLeereZeilen(EchterDruck::pdfText(pdf));
        QVERIFY2(z.size() >= 10, qPrintable(z.join(u'\n')));
        QCOMPARE(z[0], QStringLiteral("Name: Jörg Datum: 5.März 2026"));
        QVERIFY(z.contains(QStringLiteral("Aufgabenart: Division im ZR bis 200")));
        QVERIFY(z.contains(QStringLiteral("mit Hilfe gelöst: 1")));
        QVERIFY(z.contains(QStringLiteral("42:3 = __ 42:3 = 12 ja")));
        QVERIFY(z.contains(QStringLiteral("__:5 = 7 3:5 = 7 nein")));
        QCOMPARE(z.count(QString(80, u'_')), 11);
        // Reached only when every check above has passed, so after a failed comparison the PDF is
        // still there to look at.
        QFile::remove(pdf);
    }
};

// QTEST_MAIN creates the application object that widgets need before the first test function runs.
QTEST_MAIN(tst_rechner2)
#include "tst_rechner2.moc"
