// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "TestSupport.h"

#include "AuswahlPanel.h"
#include "Ui.h"
#include "tumalStart.h"

#include <QDir>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>

namespace {
// In the selection panel hellgelb marks the boxes of the open column, rot the chosen box and the
// open column's headings, and gelb the text on those headings. Closed columns use hellgrau with
// grau text. The last two also serve as the backgrounds of the menu and of the panel.
const QColor hellgelb(0xFF, 0xFF, 0x80);
const QColor hellgrau(0xC0, 0xC0, 0xC0);
const QColor grau(0x80, 0x80, 0x80);
const QColor rot(0xFF, 0x00, 0x00);
const QColor gelb(0xFF, 0xFF, 0x00);

// Compared word for word in windowsNotYetThere(), where the menu is asked for windows that the
// navigator has no registration for.
const QString nochNichtFertig = QStringLiteral("Dieser Teil von KARUBO TUMAL ist noch nicht fertig.");

// Stands in for a window that the menu switches to or opens; remembers the
// shared state it found when it loaded.
class Stellvertreter : public QWidget {
public:
    // The values are copied here and not read later, so a test sees what the shared state held at
    // the moment of the hand-over, even if it changes afterwards. Whatever the menu wants to pass
    // on must therefore be set before this constructor runs.
    Stellvertreter(Shared& s, const QString& name)
        : hscDatei(s.hscDatei)
        , modulKennung(s.modulKennung)
        , aufgabenTyp(s.aufgabenTyp)
        , einmaleinsReihe(s.einmaleinsReihe)
    {
        // Tests recognise the window by this name, which is the one it was registered under.
        setObjectName(name);
    }
    QString hscDatei, modulKennung, aufgabenTyp;
    qint16 einmaleinsReihe;
};

// The factory runs later, when the navigator needs the window, so the lambda holds its own copy of
// the name; a captured reference could outlive the string it refers to.
void registriere(TestEnv& env, const QString& name)
{
    env.nav().registerWindow(name, [name](Shared& s) { return new Stellvertreter(s, name); });
}

// The menu as the program opens it: through the navigator.
tumalStart* oeffneMenu(TestEnv& env)
{
    env.nav().registerWindow(QStringLiteral("tumalStart"), [](Shared& s) { return new tumalStart(s); });
    env.nav().switchTo(QStringLiteral("tumalStart"));
    // The switch is not complete when switchTo() returns. Without settle() the menu would not yet
    // be the current window, and the cast below would give null.
    env.settle();
    return qobject_cast<tumalStart*>(env.nav().current());
}

// Reads the palette and not the screen, so nothing has to be painted. QWidget::palette() picks the
// colour group that fits the widget's present state, so for a disabled widget these two helpers
// return the disabled colours.
QColor hintergrund(const QWidget* w) { return w->palette().color(QPalette::Window); }
QColor schrift(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

// Sends the move straight to the widget without touching the real pointer. As no button is held,
// QApplication passes the event on only if the widget has mouse tracking switched on, so the tests
// fail when that setting is lost.
void bewegeMausUeber(QWidget* w, QPoint pos = QPoint(5, 5))
{
    QMouseEvent e(QEvent::MouseMove, QPointF(pos), QPointF(w->mapToGlobal(pos)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// What "disable the menu" reaches: the picture buttons and the seven tools.
const QStringList menuNamen = {
    QStringLiteral("btnRechner"), QStringLiteral("btnReiheAusw"), QStringLiteral("btnElefant"),
    QStringLiteral("btnMal10"), QStringLiteral("btnMemory"), QStringLiteral("btnTest"),
    QStringLiteral("btnAffen"), QStringLiteral("btnDivi"), QStringLiteral("btnDiv10"),
    QStringLiteral("btnTeilerwald"), QStringLiteral("btnDivi200"), QStringLiteral("btnHilfe"),
    QStringLiteral("btnHighscore"), QStringLiteral("Command1"), QStringLiteral("btnHelp1"),
    QStringLiteral("btnEnde"), QStringLiteral("btnAufgabenEditor"), QStringLiteral("btnProtokolleAnsehen")};

// Succeeds only if all controls in menuNamen are in the expected state. menuFrei(w, false) thus
// demands that each one is disabled and is not the opposite of menuFrei(w, true): a half-disabled
// menu fails both. The warning names the first control that deviates, with -1 for one that was not
// found.
bool menuFrei(tumalStart* w, bool erwartet)
{
    for (const QString& n : menuNamen) {
        auto* c = control<QWidget>(w, n);
        if (!c || c->isEnabled() != erwartet) {
            qWarning("%s enabled is %d", qPrintable(n), c ? int(c->isEnabled()) : -1);
            return false;
        }
    }
    return true;
}

// Column names: boxes, first lines, heading labels and shape.
struct SpaltenNamen {
    // box and zeile are base names that arrayName() completes with an index, as in "multi(6)". The
    // other three are full object names.
    QString box, zeile, titel, frage, shape;
};
// The position in this table is the column number used as "spalte" throughout: 0 for 1 x 1, 1 for
// tens, 2 for rows, 3 for up to 200. boxAnzahl and spaltenKnopf follow the same order, so the
// three must be changed together.
const SpaltenNamen spaltenNamen[4] = {
    {QStringLiteral("PBmulti1x1"), QStringLiteral("multi"), QStringLiteral("LBmulti2"), QStringLiteral("LBmulti1"), QStringLiteral("Shape1")},
    {QStringLiteral("zehn"), QStringLiteral("zehner"), QStringLiteral("Label1"), QStringLiteral("Label2"), QStringLiteral("Shape2")},
    {QStringLiteral("reihen"), QStringLiteral("reihe"), QStringLiteral("Label3"), QStringLiteral("Label4"), QStringLiteral("Shape3")},
    {QStringLiteral("bis20x20"), QStringLiteral("bis20"), QStringLiteral("Label5"), QStringLiteral("Label6"), QStringLiteral("Shape4")},
};
// The last column has just three boxes; loops over a column have to take their limit from here, or
// they would look for controls such as "bis20x20(3)".
const int boxAnzahl[4] = {7, 7, 7, 3};
// The button that opens the panel on each column (the rows column asks first).
const char* spaltenKnopf[4] = {"btnRechner", "btnMal10", "btnReiheAusw", "btnDivi200"};

// Opens the panel on the given column as a user would. For the rows column the answer is queued
// before the click, because the question is asked while the click is being handled; 7 lies within
// the accepted range of 2 to 90.
void oeffneSpalte(TestEnv& env, tumalStart* w, int spalte)
{
    if (spalte == AuswahlPanel::Reihen)
        env.platform.pushInput(QStringLiteral("7"));
    click(w, QLatin1String(spaltenKnopf[spalte]));
}

// A null point stands for the middle of the line. As QPoint(0, 0) is null too, a click on the very
// corner cannot be asked for through this helper.
void klickeZeile(QWidget* zeile, QPoint pos = QPoint())
{
    QTest::mouseClick(zeile, Qt::LeftButton, Qt::NoModifier, pos.isNull() ? zeile->rect().center() : pos);
}
} // namespace

// Tests of the main menu and its selection panel. Some build tumalStart directly on the stack,
// others get it through oeffneMenu() so that the navigator owns it and can replace it. Answers to
// questions are queued in env.platform before the click that asks them, and the messages shown are
// read back from there. Whether a click leads to a window or to the "not ready" message depends on
// what the test registered beforehand.
class tst_tumalStart : public QObject {
    Q_OBJECT
private slots:
    void window();
    void startSequence_data();
    void startSequence();
    void picturesComePrerendered();
    void greyedSampleLinesAreReadable();
    void captions_data();
    void captions();
    void arrangement();
    void picturesAndFonts();
    void textsFitTheirControls();
    void infoTexts_data();
    void infoTexts();
    void infoEmptiedOnlyOverBareBackground();
    void panelOpens_data();
    void panelOpens();
    void boxes_data();
    void boxes();
    void clickAnywhereInBoxChoosesIt();
    void leavingPanelWithoutChoice_data();
    void leavingPanelWithoutChoice();
    void okWithChoiceSwitchesToCalculator();
    void calculatorKeepsItsOwnHighscoreFile();
    void rowInput_data();
    void rowInput();
    void switches_data();
    void switches();
    void toolsOpenOver_data();
    void toolsOpenOver();
    void windowsNotYetThere_data();
    void windowsNotYetThere();
    void endQuestion_data();
    void endQuestion();
    void closeBoxEndsWithoutQuestion();
};

void tst_tumalStart::window()
{
    TestEnv env;
    tumalStart* w = oeffneMenu(env);
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("tumalStart"));
    QCOMPARE(w->windowTitle(), QStringLiteral("KARUBO  TUMAL  4.0  Multiplizieren und Dividieren lernen und üben"));
    // Equal minimum and maximum sizes mean that the window cannot be resized, which fits the
    // missing maximise button below.
    QCOMPARE(w->minimumSize(), QSize(tw(9480), tw(6870)));
    QCOMPARE(w->maximumSize(), QSize(tw(9480), tw(6870)));
    QCOMPARE(hintergrund(w), hellgrau);
    QVERIFY(w->font().bold());
    QCOMPARE(w->font().pointSizeF(), 8.25);
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    // The selection panel is built when it first opens.
    QVERIFY(!w->PBauswahl);
}

void tst_tumalStart::startSequence_data()
{
    // soundKarteDa is the expected flag, with -1 for yes and 0 for no: two outputs give -1, none
    // gives 0.
    QTest::addColumn<int>("devices");
    QTest::addColumn<int>("soundKarteDa");
    QTest::newRow("a wave device") << 2 << -1;
    QTest::newRow("no wave device") << 0 << 0;
}

// The main menu unpacks pictures drawn at build time and parses no SVG.
void tst_tumalStart::picturesComePrerendered()
{
    TestEnv env;
    // The counter is compared with its value just before and not with zero, so drawings made
    // earlier in the same process do not matter. Only the constructor is measured; the panel and
    // its tomcat do not exist yet at that point.
    const int before = picturesDrawnFromSvg();
    tumalStart w(env.shared);
    QCOMPARE(picturesDrawnFromSvg(), before);
}

// The sample lines of the columns that are not open are greyed, but stay
// readable: the darkest pixel of each is well off the box's grey.
void tst_tumalStart::greyedSampleLinesAreReadable()
{
    TestEnv env;
    tumalStart w(env.shared);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Opens column 0, which leaves the other three closed. That is why the sample lines below are
    // taken from columns 1, 2 and 3.
    click(&w, QStringLiteral("btnRechner"));
    for (const char* name : {"zehner(0)", "reihe(0)", "bis20(0)"}) {
        auto* zeile = control<QLabel>(&w, QLatin1String(name));
        QVERIFY(zeile && !zeile->isEnabled());
        const QImage bild = zeile->grab().toImage();
        // Starts at white and keeps the lowest grey value found, from 0 for black to 255 for
        // white. The limit 0x90 is 144 and the grey of a closed box 0xC0 is 192, so the text has
        // to be at least 48 steps darker than its background.
        int dunkelste = 255;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                dunkelste = qMin(dunkelste, qGray(bild.pixel(x, y)));
        QVERIFY2(dunkelste <= 0x90, name);
    }
}

void tst_tumalStart::startSequence()
{
    QFETCH(int, devices);
    QFETCH(int, soundKarteDa);
    TestEnv env;
    env.platform.audioOutputs = devices;
    // -1 - x swaps the two flag values: an expected -1 starts as 0, and an expected 0 starts as
    // -1. The flag thus always begins wrong, and the test passes only if the menu really writes
    // it.
    env.shared.soundKarteDa = qint16(-1 - soundKarteDa);   // the other value
    // Starts from another folder, so that the change to the data folder can be seen further down.
    QDir::setCurrent(QDir::tempPath());
    // With a window registered under this name the click leads to a hand-over and not to the "not
    // ready" message.
    env.nav().registerWindow(QStringLiteral("elefanten"), [](Shared&) { return platzhalter("elefanten"); });
    tumalStart w(env.shared);
    // the outputs are counted when the menu hands over to a window
    QCOMPARE(int(env.shared.soundKarteDa), -1 - soundKarteDa);
    click(&w, QStringLiteral("btnElefant"));
    QCOMPARE(int(env.shared.soundKarteDa), soundKarteDa);
    // Canonical paths resolve symbolic links and relative parts, so two spellings of the same
    // folder compare equal.
    QCOMPARE(QDir::current().canonicalPath(), QDir(env.shared.dataFolder()).canonicalPath());
    const QRect area = w.screen()->availableGeometry();
    // One pixel of play is needed because halves are rounded to whole pixels. For an area 1920
    // pixels wide starting at 0, center().x() is 959, while a window centred on 960 is just as
    // right.
    QVERIFY(qAbs(w.x() + w.width() / 2 - area.center().x()) <= 1);
    QVERIFY(qAbs(w.y() + w.height() / 2 - area.center().y()) <= 1);
}

void tst_tumalStart::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    const char* rows[][2] = {
        {"SSPanel1", "MULTIPLIZIEREN"}, {"SSPanel2", "DIVIDIEREN"},
        {"btnRechner", "1X1 Rechner"}, {"btnReiheAusw", "Reihe?"}, {"btnElefant", "Elefanten füttern"},
        {"btnMal10", "Zehnerzahlen"}, {"btnMemory", "Memory"}, {"btnTest", "Tests / Übungen"},
        {"btnAffen", "Affen füttern"}, {"btnDivi", "1:1 Rechner"}, {"btnDiv10", "Zehnerzahlen"},
        {"btnTeilerwald", "Im Teilerwald"}, {"btnDivi200", "bis 200"},
        {"btnHighscore", "&Highs&core"}, {"btnHelp1", "&Hilfe"}, {"btnHilfe", "&Info"},
        {"btnProtokolleAnsehen", "Protokolle ansehen"}, {"btnAufgabenEditor", "A&ufgabeneditor"},
        {"Command1", "&Aufgabenblätter"}, {"btnEnde", "&Ende"},
        {"cmdAuswahlOK", "OK"}, {"cmdAbbrechen", "nichts auswählen"}, {"btnAuswahlHilfe", "Hilfe"},
        {"LBmulti2", "1 X 1 und 1 : 1"}, {"Label1", "Zehnerzahlen"}, {"Label3", "1 X 1 Reihen"}, {"Label5", "bis 200"},
        {"LBmulti1", "Welche Aufgabenarten sollen vorkommen?"}, {"Label2", "Welche Aufgabenarten sollen vorkommen?"},
        {"Label4", "Welche Aufgabenarten sollen vorkommen?"}, {"Label6", "Welche Aufgabenarten sollen vorkommen?"},
    };
    // The captions hold umlauts, as in "Elefanten füttern", so they are read as UTF-8. The object
    // name also serves as the row name, which makes it possible to run a single control.
    for (const auto& r : rows)
        QTest::newRow(r[0]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1]);
}

void tst_tumalStart::captions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    TestEnv env;
    tumalStart w(env.shared);
    click(&w, QStringLiteral("btnRechner"));   // the selection panel's controls too
    auto* c = control<QWidget>(&w, name);
    QVERIFY(c);
    // Buttons and labels share no common text() function, so the type decides how the caption is
    // read. The ampersands that mark shortcut letters are part of the comparison.
    if (auto* b = qobject_cast<QAbstractButton*>(c))
        QCOMPARE(b->text(), caption);
    else
        QCOMPARE(qobject_cast<QLabel*>(c)->text(), caption);
}

void tst_tumalStart::arrangement()
{
    TestEnv env;
    tumalStart w(env.shared);
    // geometry() is relative to the parent, so the comparisons below mean something only between
    // controls that have the same parent.
    auto geo = [&](const char* n) { return control<QWidget>(&w, QLatin1String(n))->geometry(); };

    QCOMPARE(geo("Anzeige1").size(), QSize(tw(3255), tw(3075)));
    QVERIFY(qAbs(geo("Anzeige1").center().x() - w.width() / 2) <= 1);
    QVERIFY(geo("Anzeige1").top() < tw(200));
    auto* rahmen = control<QGroupBox>(&w, QStringLiteral("Rahmen1"));
    QCOMPARE(rahmen->title(), QStringLiteral("INFOFENSTER"));
    QVERIFY(rahmen->font().bold());
    QCOMPARE(rahmen->font().pointSizeF(), 18.0);
    QVERIFY(rahmen->geometry().top() >= geo("Anzeige1").bottom());
    QCOMPARE(control<QLabel>(&w, QStringLiteral("info"))->parentWidget(), rahmen);
    QVERIFY(control<QLabel>(&w, QStringLiteral("info"))->alignment() & Qt::AlignHCenter);

    // Blocks: rows of two, the left block left of the tomcat, the right one right of it.
    const char* links[3][2] = {{"btnRechner", "btnReiheAusw"}, {"btnElefant", "btnMal10"}, {"btnMemory", "btnTest"}};
    const char* rechts[3][2] = {{"btnAffen", "btnDivi"}, {"btnDiv10", "btnTeilerwald"}, {"btnDivi200", "Image1"}};
    // Both arrays decay to pointers in this list, so "block == links" further down compares
    // addresses and tells which block is being checked.
    for (auto* block : {links, rechts}) {
        for (int r = 0; r < 3; ++r) {
            // Asks for evenly spaced rows. Rows 0 and 1 fulfil the formula by definition; the
            // third is the real check: with tops at 40 and 120 it must start at 200.
            QCOMPARE(geo(block[r][0]).top(), geo(block[0][0]).top() + r * (geo(block[1][0]).top() - geo(block[0][0]).top()));
            QVERIFY(geo(block[r][0]).right() < geo(block[r][1]).left());
            if (r > 0)
                QVERIFY(geo(block[r][0]).top() > geo(block[r - 1][0]).bottom());
            // Only the column next to the tomcat is compared with him: the right column of the
            // left block and the left column of the right block. The check of the two columns
            // against each other covers the outer one.
            if (block == links)
                QVERIFY(geo(block[r][1]).right() < geo("Anzeige1").left());
            else
                QVERIFY(geo(block[r][0]).left() > geo("Anzeige1").right());
        }
    }
    QVERIFY(geo("SSPanel1").bottom() < geo("btnRechner").top());
    QVERIFY(geo("SSPanel2").bottom() < geo("btnAffen").top());
    // Image1 takes the place of a twelfth button. Its centre is compared and not its top, so it
    // may be taller or lower than the button beside it.
    QVERIFY(geo("Image1").center().y() == geo("btnDivi200").center().y());

    // The tools: one row along the bottom, in this order.
    const char* unten[] = {"btnHighscore", "btnHelp1", "btnHilfe", "btnProtokolleAnsehen",
                           "btnAufgabenEditor", "Command1", "btnEnde"};
    // Beyond sharing one top edge, each tool must start right of where the one before it ends, so
    // the row can neither overlap nor change its order.
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(geo(unten[i]).top(), geo(unten[0]).top());
        QVERIFY(geo(unten[i]).top() > geo("btnMemory").bottom());
        QVERIFY(geo(unten[i]).bottom() < w.height());
        if (i > 0)
            QVERIFY(geo(unten[i]).left() > geo(unten[i - 1]).right());
    }

    // The selection panel covers nearly the whole menu.
    click(&w, QStringLiteral("btnRechner"));
    // Must come before the lines that follow, since they use the pointer, which is null until the
    // panel has been opened.
    QVERIFY(w.PBauswahl);
    QCOMPARE(w.PBauswahl->objectName(), QStringLiteral("PBauswahl"));
    QCOMPARE(w.PBauswahl->size(), QSize(tw(8430), tw(6525)));
    QCOMPARE(hintergrund(w.PBauswahl), grau);
    QVERIFY(w.rect().contains(w.PBauswahl->geometry()));
}

void tst_tumalStart::picturesAndFonts()
{
    TestEnv env;
    tumalStart w(env.shared);
    // Naming the button in the message shows which picture is missing, as the bare condition would
    // read the same for all of them.
    for (QToolButton* b : w.bildKnoepfe())
        QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));
    QVERIFY(!w.Anzeige1->pixmap().isNull());
    // The columns' names in bold, size 12.
    click(&w, QStringLiteral("btnRechner"));
    for (const SpaltenNamen& n : spaltenNamen) {
        const QFont f = control<QLabel>(&w, n.titel)->font();
        QVERIFY(f.bold());
        QCOMPARE(f.pointSizeF(), 12.0);
    }
}

// Every caption and sample line can be read whole in its control, in the font
// that the program shows for "MS Sans Serif".
void tst_tumalStart::textsFitTheirControls()
{
    TestEnv env;   // maps the fonts as the program does
    tumalStart w(env.shared);
    click(&w, QStringLiteral("btnRechner"));   // the selection panel's lines too
    // findChildren() searches all levels, so the controls inside the frame and the boxes of the
    // panel are measured as well as the direct children.
    for (QWidget* c : w.findChildren<QWidget*>()) {
        // Stays empty for widgets that are neither button nor label and for labels that wrap their
        // words, as those may spread over several lines. Both are skipped below.
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(c))
            text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(c); l && !l->wordWrap())
            text = l->text();
        // The ampersand only marks the shortcut letter and takes no room: "&Highs&core" is
        // measured as "Highscore".
        text.remove(QLatin1Char('&'));
        if (text.isEmpty())
            continue;
        // Leaves a margin for the edges: 6 pixels off the full width of a tool button, 4 off the
        // inner area of the others. A tool button 80 pixels wide may thus hold a text of up to 74.
        const int room = qobject_cast<QToolButton*>(c) ? c->width() - 6 : c->contentsRect().width() - 4;
        const int needed = c->fontMetrics().horizontalAdvance(text);
        QVERIFY2(needed <= room, qPrintable(QStringLiteral("%1: \"%2\" needs %3 pixels, has %4")
                                                .arg(c->objectName(), text).arg(needed).arg(room)));
    }
}

void tst_tumalStart::infoTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Separates the lines of the expected texts; infoTexts() turns it into a line feed before
    // comparing. Two in a row, as for btnDivi200, leave an empty line.
    const QString CR = QStringLiteral("\r");
    QTest::newRow("Anzeige1") << QStringLiteral("Anzeige1") << QStringLiteral("Das ist der Kater KARUBO.");
    QTest::newRow("btnRechner") << QStringLiteral("btnRechner")
        << QStringLiteral("Wenn du diesen Knopf drückst, kannst du das Einmaleins üben. Es gibt Aufgaben wie ") + CR
            + QStringLiteral("7 * 5 = __  oder  __ * 5 = 35") + CR + QStringLiteral("Wenn du willst, sind auch Geteiltaufgaben dabei.");
    QTest::newRow("btnReiheAusw") << QStringLiteral("btnReiheAusw")
        << QStringLiteral("Wenn du eine ganz bestimmte 1x1-Reihe üben möchtest, dann drücke diesen Knopf. Hast du Probleme, so bekommst du Hilfe.");
    QTest::newRow("btnElefant") << QStringLiteral("btnElefant")
        << QStringLiteral("Mit diesem Spiel kannst du das Malnehmen lernen. Du mußt Elefanten füttern und anschließend ausrechnen, wie viele Äpfel du den Elefanten gegeben hast.");
    QTest::newRow("btnMal10") << QStringLiteral("btnMal10")
        << QStringLiteral("Wenn du diesen Knopf drückst, kannst du das Malnehmen mit Zehnerzahlen üben. Es gibt Aufgaben wie: ") + CR
            + QStringLiteral("7 * 50 = __ oder __ * 50 = 350") + CR + QStringLiteral("Wenn du willst, sind auch Geteiltaufgaben dabei.");
    QTest::newRow("btnMemory") << QStringLiteral("btnMemory")
        << QStringLiteral("Allein oder zu zweit, multiplizieren, dividieren oder mit einer bestimmten 1X1-Reihe: Was du mit diesem Memoryspiel üben möchtest, suchst du dir selber aus!");
    QTest::newRow("btnTest") << QStringLiteral("btnTest")
        << QStringLiteral("Hier findest du Tests oder Übungen, die dein Lehrer oder deine Eltern für dich vorbereitet haben.");
    QTest::newRow("btnAffen") << QStringLiteral("btnAffen")
        << QStringLiteral("Mit diesem Spiel kannst du dividieren lernen. Du bist ein Wärter im Zoo und mußt Bananen an die Affen verteilen. Achte darauf, daß du die Bananen gerecht verteilst!");
    QTest::newRow("btnDivi") << QStringLiteral("btnDivi")
        << QStringLiteral("Wenn du diesen Knopf drückst, kannst du Geteiltaufgaben üben. Es gibt Aufgaben wie ") + CR
            + QStringLiteral("35 : 7 = __  oder  __ : 7 = 5") + CR + QStringLiteral("Wenn du willst, sind auch Malaufgaben dabei.");
    QTest::newRow("btnDiv10") << QStringLiteral("btnDiv10")
        << QStringLiteral("Wenn du diesen Knopf drückst, kannst du das Dividieren durch Zehnerzahlen üben. Es gibt Aufgaben wie: ") + CR
            + QStringLiteral("350 : 50 = __ oder __ : 50 = 7") + CR + QStringLiteral("Wenn du willst, sind auch Malaufgaben dabei.");
    QTest::newRow("btnTeilerwald") << QStringLiteral("btnTeilerwald")
        << QStringLiteral("Im Teilerwald mußt du die Teiler von bestimmten Zahlen finden. Außerdem lernst du etwas über Primzahlen.");
    QTest::newRow("btnDivi200") << QStringLiteral("btnDivi200")
        << QStringLiteral("Hier erwarten dich schwierige Aufgaben wie zum Beispiel ") + CR + CR + QStringLiteral("117 : 9 = __") + CR + CR
            + QStringLiteral("Doch keine Angst, du bekommst Hilfe.");
}

void tst_tumalStart::infoTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    TestEnv env;
    tumalStart* w = oeffneMenu(env);
    auto* info = control<QLabel>(w, QStringLiteral("info"));
    // The label has to start empty, so that the text found afterwards can come only from the mouse
    // move.
    QCOMPARE(info->text(), QString());
    bewegeMausUeber(control<QWidget>(w, name));
    // A carriage return breaks the line in the label.
    QCOMPARE(info->text(), QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

void tst_tumalStart::infoEmptiedOnlyOverBareBackground()
{
    TestEnv env;
    tumalStart* w = oeffneMenu(env);
    auto* info = control<QLabel>(w, QStringLiteral("info"));
    // Uses an enter event where infoTexts() sends a move to the same picture, so both ways of
    // arriving over a control are covered.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(w->Anzeige1->mapToGlobal(QPoint(5, 5))));
    QCoreApplication::sendEvent(w->Anzeige1, &enter);
    QCOMPARE(info->text(), QStringLiteral("Das ist der Kater KARUBO."));

    // Plain buttons, headings and the info frame leave the text standing.
    for (const char* n : {"btnHighscore", "btnEnde", "SSPanel1", "Rahmen1", "info"}) {
        // Checked after each move, so the control that wrongly empties or replaces the text is the
        // one at which the test stops.
        bewegeMausUeber(control<QWidget>(w, QLatin1String(n)));
        QCOMPARE(info->text(), QStringLiteral("Das ist der Kater KARUBO."));
    }
    const QPoint bare(1, 1);
    // Makes sure that no child lies at this point. Otherwise the position would not stand for bare
    // background, and the check below would prove nothing about it.
    QVERIFY(!w->childAt(bare));
    bewegeMausUeber(w, bare);
    QCOMPARE(info->text(), QString());
}

void tst_tumalStart::panelOpens_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("spalte");
    // True where the menu beneath must be disabled. The two buttons for tens are the exception,
    // and calculatorKeepsItsOwnHighscoreFile() depends on that case.
    QTest::addColumn<bool>("menuGesperrt");
    QTest::newRow("btnRechner: 1 X 1 und 1 : 1, menu disabled") << QStringLiteral("btnRechner") << 0 << true;
    QTest::newRow("btnDivi: 1 X 1 und 1 : 1, menu disabled") << QStringLiteral("btnDivi") << 0 << true;
    QTest::newRow("btnMal10: Zehnerzahlen, menu stays enabled") << QStringLiteral("btnMal10") << 1 << false;
    QTest::newRow("btnDiv10: Zehnerzahlen, menu stays enabled") << QStringLiteral("btnDiv10") << 1 << false;
    QTest::newRow("btnReiheAusw: 1 X 1 Reihen, menu disabled") << QStringLiteral("btnReiheAusw") << 2 << true;
    QTest::newRow("btnDivi200: bis 200, menu disabled") << QStringLiteral("btnDivi200") << 3 << true;
}

void tst_tumalStart::panelOpens()
{
    QFETCH(QString, button);
    QFETCH(int, spalte);
    QFETCH(bool, menuGesperrt);
    TestEnv env;
    tumalStart* w = oeffneMenu(env);
    // Both values are set to something recognisable: hscDatei must be replaced by opening the
    // panel, while aufgabenTyp must survive it.
    env.shared.hscDatei = QStringLiteral("ELEFANT.HSC");
    env.shared.aufgabenTyp = QStringLiteral("Multi1x1Typ1");
    // Only btnReiheAusw asks for a number; for the other buttons this answer stays unread.
    env.platform.pushInput(QStringLiteral("7"));
    QVERIFY(!w->PBauswahl);   // built, and its tomcat drawn, when it first opens
    click(w, button);

    QVERIFY(w->PBauswahl->isVisible());
    auto* kater = control<QLabel>(w, QStringLiteral("katerKlein"));
    QVERIFY(kater);
    QVERIFY(!kater->pixmap().isNull());
    // The size is compared in device-independent pixels, so the check also holds on a scaled
    // screen: at a ratio of 2 a label of 100 x 80 needs a pixmap of 200 x 160.
    QCOMPARE(kater->pixmap().deviceIndependentSize().toSize(), kater->size());
    QCOMPARE(env.shared.hscDatei, QStringLiteral("RECHNER.HSC"));
    QCOMPARE(env.shared.modulKennung, QStringLiteral("auswahlhilfe"));
    QCOMPARE(env.shared.aufgabenTyp, QStringLiteral("Multi1x1Typ1"));   // not touched
    QVERIFY(menuFrei(w, !menuGesperrt));
    for (int s = 0; s < 4; ++s) {
        // All four columns are checked for each opener, so the test also shows that the three
        // others are closed and not merely that the right one is open.
        const bool offen = s == spalte;
        for (int i = 0; i < boxAnzahl[s]; ++i) {
            auto* box = control<QWidget>(w, arrayName(spaltenNamen[s].box, i));
            QCOMPARE(box->isEnabled(), offen);
            QCOMPARE(hintergrund(box), offen ? hellgelb : hellgrau);
        }
        for (const QString& n : {spaltenNamen[s].titel, spaltenNamen[s].frage}) {
            auto* l = control<QLabel>(w, n);
            QCOMPARE(hintergrund(l), offen ? rot : hellgrau);
            QCOMPARE(schrift(l), offen ? gelb : grau);
        }
        QCOMPARE(hintergrund(control<QWidget>(w, spaltenNamen[s].shape)), offen ? gelb : grau);
    }
}

void tst_tumalStart::boxes_data()
{
    QTest::addColumn<int>("spalte");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("zeilen");
    // Box height in the units that tw() takes: 375 for one line, 735 or 780 for two and 1500 for
    // four.
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<QString>("schluessel");
    struct Row {
        int s, i;
        QStringList zeilen;
        int hoehe;
        const char* key;
    };
    // The lines are compared character by character, blanks included, so the leading blanks and
    // the double blank in "__ : 5 =  7" are part of what is expected. The key is the value that a
    // click on the box must store in aufgabenTyp.
    const QList<Row> rows = {
        {0, 0, {QStringLiteral(" 7 * 5 = __")}, 375, "Multi1x1Typ2"},
        {0, 1, {QStringLiteral("__* 5 = 35")}, 375, "Multi1x1Typ1"},
        {0, 2, {QStringLiteral(" 7 * 5 = __"), QStringLiteral("__* 5 = 35")}, 735, "Multi1x1Gemischt"},
        {0, 3, {QStringLiteral(" 35 : 5 = __")}, 375, "Divi1x1Typ2"},
        {0, 4, {QStringLiteral("__ : 5 = 35")}, 375, "Divi1x1Typ1"},
        {0, 5, {QStringLiteral(" 35 : 5 = __"), QStringLiteral("__ : 5 =  7")}, 780, "Divi1x1Gemischt"},
        {0, 6, {QStringLiteral(" 7 * 5 = __"), QStringLiteral("__* 5 = 35"), QStringLiteral(" 35 : 5 = __"), QStringLiteral("__ : 5 =  7")}, 1500, "1x1AllesGemischt"},
        {1, 0, {QStringLiteral(" 7 * 50 = __")}, 375, "Zehner1x1MultiTyp2"},
        {1, 1, {QStringLiteral("__* 50 = 350")}, 375, "Zehner1x1MultiTyp1"},
        {1, 2, {QStringLiteral(" 7 * 50 = __"), QStringLiteral("__* 5 = 350")}, 735, "Zehner1x1MultiGemischt"},
        {1, 3, {QStringLiteral(" 350 : 50 = __")}, 375, "Zehner1x1DiviTyp2"},
        {1, 4, {QStringLiteral("___ : 50 = 7")}, 375, "Zehner1x1DiviTyp1"},
        {1, 5, {QStringLiteral(" 350 : 50 = __"), QStringLiteral("___ : 50 =  7")}, 780, "Zehner1x1DiviGemischt"},
        {1, 6, {QStringLiteral("   7 * 50 = __"), QStringLiteral("___* 50 = 350"), QStringLiteral(" 350 : 50 = __"), QStringLiteral("___ : 50 =  7")}, 1500, "Zehner1x1AllesGemischt"},
        {2, 0, {QStringLiteral(" 7 * 5 = __")}, 375, "ReiheMultiTyp2"},
        {2, 1, {QStringLiteral("__* 5 = 35")}, 375, "ReiheMultiTyp1"},
        {2, 2, {QStringLiteral(" 7 * 5 = __"), QStringLiteral("__* 5 = 35")}, 735, "ReiheMultiGemischt"},
        {2, 3, {QStringLiteral(" 35 : 5 = __")}, 375, "ReiheDiviTyp2"},
        {2, 4, {QStringLiteral("__ : 5 = 35")}, 375, "ReiheDiviTyp1"},
        {2, 5, {QStringLiteral(" 35 : 5 = __"), QStringLiteral("__ : 5 =  7")}, 780, "ReiheDiviGemischt"},
        {2, 6, {QStringLiteral(" 7 * 5 = __"), QStringLiteral("__* 5 = 35"), QStringLiteral(" 35 : 5 = __"), QStringLiteral("__ : 5 = 35")}, 1500, "ReiheAllesGemischt"},
        {3, 0, {QStringLiteral(" 17 * 5 = __")}, 375, "Bis10x20MultiTyp2"},
        {3, 1, {QStringLiteral(" 85 : 5 = __")}, 375, "Bis10x20DiviTyp2"},
        {3, 2, {QStringLiteral(" 17 * 5 = __"), QStringLiteral(" 85 : 5 = __")}, 735, "Bis10x20Gemischt"},
    };
    // There is one row for each box, 7 + 7 + 7 + 3 = 24 in all, named after the box and its key,
    // such as "PBmulti1x1(0) Multi1x1Typ2".
    for (const Row& r : rows)
        QTest::addRow("%s(%d) %s", qPrintable(spaltenNamen[r.s].box), r.i, r.key)
            << r.s << r.i << r.zeilen << r.hoehe << QString::fromLatin1(r.key);
}

// Each box shows its lines, and a click on it (after a click on another box
// of the column) leaves only it red and stores only its key.
void tst_tumalStart::boxes()
{
    QFETCH(int, spalte);
    QFETCH(int, index);
    QFETCH(QStringList, zeilen);
    QFETCH(int, hoehe);
    QFETCH(QString, schluessel);
    TestEnv env;
    tumalStart* w = oeffneMenu(env);
    const SpaltenNamen& n = spaltenNamen[spalte];
    oeffneSpalte(env, w, spalte);   // the panel is built when it first opens
    click(w, QStringLiteral("cmdAbbrechen"));
    // Fetched while the panel is closed again: cmdAbbrechen hides it but keeps its controls, so
    // they can still be found and measured.
    auto* box = control<QWidget>(w, arrayName(n.box, index));
    auto* erste = control<QLabel>(w, arrayName(n.zeile, index));
    QVERIFY(box && erste);
    QCOMPARE(erste->parentWidget(), box);
    QCOMPARE(box->height(), tw(hoehe));
    QStringList gezeigt;
    // Children come in the order in which they were added to the box, so this also checks that the
    // lines were created from top to bottom.
    for (QLabel* l : box->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        gezeigt << l->text();
    QCOMPARE(gezeigt, zeilen);

    // The second opening must reuse the same panel, because erste was looked up before it and is
    // clicked after it.
    oeffneSpalte(env, w, spalte);
    // Takes the next box and wraps at the end of the column: box 6 of 7 pairs with box 0, and so
    // does box 2 of 3. As each column has more than one box, this is never the box under test.
    const int andere = (index + 1) % boxAnzahl[spalte];
    klickeZeile(control<QWidget>(w, arrayName(n.zeile, andere)));
    QCOMPARE(int(w->auswahlIndex), andere);
    klickeZeile(erste);

    QCOMPARE(int(w->auswahlIndex), index);
    QCOMPARE(env.shared.aufgabenTyp, schluessel);
    // Going through the whole column shows that the box clicked first has gone back to light
    // yellow.
    for (int i = 0; i < boxAnzahl[spalte]; ++i)
        QCOMPARE(hintergrund(control<QWidget>(w, arrayName(n.box, i))), i == index ? rot : hellgelb);
    // Choosing a box does not close the panel; that is left to the buttons cmdAuswahlOK and
    // cmdAbbrechen.
    QVERIFY(w->PBauswahl->isVisible());
}

void tst_tumalStart::clickAnywhereInBoxChoosesIt()
{
    TestEnv env;
    tumalStart* w = oeffneMenu(env);
    click(w, QStringLiteral("btnRechner"));
    // The last line of the four-line box lies over the first line's label.
    auto* box = control<QWidget>(w, QStringLiteral("PBmulti1x1(6)"));
    // Five pixels above the lower edge, which is where the last of the four lines is shown.
    const QPoint untenInDerBox(box->width() / 2, box->height() - 5);
    // childAt() gives the widget that would take a mouse click at this point. It must be the label
    // of the first line, so a click on the lower lines reaches multi(6) as well. The point is then
    // converted from box to label coordinates for the click itself.
    QWidget* getroffen = box->childAt(untenInDerBox);
    QCOMPARE(getroffen, control<QWidget>(w, QStringLiteral("multi(6)")));
    klickeZeile(getroffen, getroffen->mapFrom(box, untenInDerBox));
    QCOMPARE(env.shared.aufgabenTyp, QStringLiteral("1x1AllesGemischt"));

    // Boxes of the other columns do not react.
    auto* zu = control<QWidget>(w, QStringLiteral("zehner(0)"));
    QVERIFY(!zu->isEnabled());
    // The line is disabled, so the click must change nothing: both the key and the index 6 of the
    // earlier choice have to remain.
    klickeZeile(zu);
    QCOMPARE(env.shared.aufgabenTyp, QStringLiteral("1x1AllesGemischt"));
    QCOMPARE(int(w->auswahlIndex), 6);
}

void tst_tumalStart::leavingPanelWithoutChoice_data()
{
    QTest::addColumn<QString>("opener");
    // An empty value means that no box is clicked before the panel is left.
    QTest::addColumn<QString>("boxLine");
    QTest::addColumn<QString>("button");
    QTest::newRow("OK right after opening acts as nichts auswählen")
        << QStringLiteral("btnRechner") << QString() << QStringLiteral("cmdAuswahlOK");
    QTest::newRow("nichts auswählen after a box forgets the choice")
        << QStringLiteral("btnDivi200") << QStringLiteral("bis20(1)") << QStringLiteral("cmdAbbrechen");
    QTest::newRow("nichts auswählen over the enabled menu")
        << QStringLiteral("btnDiv10") << QStringLiteral("zehner(3)") << QStringLiteral("cmdAbbrechen");
}

void tst_tumalStart::leavingPanelWithoutChoice()
{
    QFETCH(QString, opener);
    QFETCH(QString, boxLine);
    QFETCH(QString, button);
    TestEnv env;
    registriere(env, QStringLiteral("tumalhelp"));
    // The calculator is registered on purpose: if the menu wrongly switched to it, currentName()
    // would show it further down.
    registriere(env, QStringLiteral("rechner2"));
    tumalStart* w = oeffneMenu(env);
    click(w, opener);
    if (!boxLine.isEmpty()) {
        klickeZeile(control<QWidget>(w, boxLine));
        // Confirms that a key was stored, so the empty value found later is the result of leaving
        // the panel and not of a click that missed.
        QVERIFY(!env.shared.aufgabenTyp.isEmpty());
    }
    click(w, button);
    QVERIFY(w->PBauswahl->isHidden());
    QVERIFY(menuFrei(w, true));
    QCOMPARE(env.shared.aufgabenTyp, QString());
    // A switch takes effect only after the handler has returned, so a wrong one would show up only
    // after this.
    env.settle();
    QCOMPARE(env.nav().currentName(), QStringLiteral("tumalStart"));

    // The menu's own help now shows the help on choosing task types.
    QCOMPARE(env.shared.modulKennung, QStringLiteral("auswahlhilfe"));
    click(w, QStringLiteral("btnHelp1"));
    QCOMPARE(env.nav().openTools().size(), 1);
    // Stellvertreter has no Q_OBJECT macro, so qobject_cast cannot be used on it. The static_cast
    // is valid because registriere() supplied the window under this name.
    auto* hilfe = static_cast<Stellvertreter*>(env.nav().openTools().first());
    QCOMPARE(hilfe->objectName(), QStringLiteral("tumalhelp"));
    QCOMPARE(hilfe->modulKennung, QStringLiteral("auswahlhilfe"));
}

void tst_tumalStart::okWithChoiceSwitchesToCalculator()
{
    TestEnv env;
    registriere(env, QStringLiteral("rechner2"));
    // A QPointer turns null when its widget is destroyed. The menu is deleted during the switch,
    // so a plain pointer would be left dangling and could not be checked.
    QPointer<tumalStart> w = oeffneMenu(env);
    env.platform.pushInput(QStringLiteral("12"));
    click(w, QStringLiteral("btnReiheAusw"));
    // By the table in boxes_data(), box 5 of the rows column stands for "ReiheDiviGemischt".
    klickeZeile(control<QWidget>(w, QStringLiteral("reihe(5)")));
    click(w, QStringLiteral("cmdAuswahlOK"));
    env.settle();
    QVERIFY(w.isNull());
    QCOMPARE(env.nav().currentName(), QStringLiteral("rechner2"));
    auto* rechner = static_cast<Stellvertreter*>(env.nav().current());
    QCOMPARE(rechner->aufgabenTyp, QStringLiteral("ReiheDiviGemischt"));
    QCOMPARE(int(rechner->einmaleinsReihe), 12);
    QCOMPARE(rechner->hscDatei, QStringLiteral("RECHNER.HSC"));
    QVERIFY(env.platform.messages.empty());
}

// With the panel opened by "Zehnerzahlen" the menu stays usable beneath it:
// a game chosen in the highscore list meanwhile does not become the file
// the calculator enters its score into.
void tst_tumalStart::calculatorKeepsItsOwnHighscoreFile()
{
    TestEnv env;
    registriere(env, QStringLiteral("rechner2"));
    QPointer<tumalStart> w = oeffneMenu(env);
    click(w, QStringLiteral("btnMal10"));
    QCOMPARE(env.shared.hscDatei, QStringLiteral("RECHNER.HSC"));
    env.shared.hscDatei = QStringLiteral("AFFEN.HSC");   // as the highscore list's "Affen füttern" does
    klickeZeile(control<QWidget>(w, QStringLiteral("zehner(0)")));
    // The file name goes from RECHNER.HSC to AFFEN.HSC and has to be back at RECHNER.HSC before
    // the calculator is built. Setting it just once, when the panel opens, would not be enough.
    click(w, QStringLiteral("cmdAuswahlOK"));
    env.settle();
    QCOMPARE(env.nav().currentName(), QStringLiteral("rechner2"));
    QCOMPARE(static_cast<Stellvertreter*>(env.nav().current())->hscDatei, QStringLiteral("RECHNER.HSC"));
}

void tst_tumalStart::rowInput_data()
{
    QTest::addColumn<bool>("antworten");   // false: the box is cancelled
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<int>("reihe");        // 0: refused with the message, -1: nothing happens
    QTest::newRow("cancelled: nothing") << false << QString() << -1;
    // Empty input counts as cancelling and stays silent, whereas blanks alone, further down, are
    // refused with the message.
    QTest::newRow("empty: nothing") << true << QString() << -1;
    QTest::newRow("2 accepted") << true << QStringLiteral("2") << 2;
    QTest::newRow("90 accepted") << true << QStringLiteral("90") << 90;
    // Halves are rounded to the even neighbour: 2.5 goes down to 2, 1.5 goes up to 2, and 90.5
    // goes down to 90. The range is applied to the rounded number, which is why 1.5 and 90.5 are
    // both accepted.
    QTest::newRow("2.5 reads as 2") << true << QStringLiteral("2.5") << 2;
    QTest::newRow("1.5 reads as 2") << true << QStringLiteral("1.5") << 2;
    QTest::newRow("90.5 reads as 90") << true << QStringLiteral("90.5") << 90;
    QTest::newRow("leading blank skipped") << true << QStringLiteral(" 7") << 7;
    QTest::newRow("letters after the number ignored") << true << QStringLiteral("7abc") << 7;
    QTest::newRow("91 refused") << true << QStringLiteral("91") << 0;
    QTest::newRow("1 refused") << true << QStringLiteral("1") << 0;
    QTest::newRow("letters refused") << true << QStringLiteral("abc") << 0;
    QTest::newRow("blanks only refused") << true << QStringLiteral("   ") << 0;
    QTest::newRow("negative refused") << true << QStringLiteral("-3") << 0;
    // Too long for the usual integer types, so it must end in the ordinary refusal and not in an
    // overflow.
    QTest::newRow("40 digits refused") << true << QStringLiteral("1234567890123456789012345678901234567890") << 0;
    // 65538 is 65536 + 2, and einmaleinsReihe has 16 bits. Cut down to that size before the range
    // check, the number would become 2 and be accepted.
    QTest::newRow("65538 refused, not wrapped to 2") << true << QStringLiteral("65538") << 0;
}

void tst_tumalStart::rowInput()
{
    QFETCH(bool, antworten);
    QFETCH(QString, antwort);
    QFETCH(int, reihe);
    TestEnv env;
    tumalStart* w = oeffneMenu(env);
    // 33 and "elefanten" are markers: refused or cancelled input must leave both as they are,
    // accepted input must replace both.
    env.shared.einmaleinsReihe = 33;
    env.shared.modulKennung = QStringLiteral("elefanten");
    // With no answer queued the input box behaves as if it had been cancelled.
    if (antworten)
        env.platform.pushInput(antwort);
    click(w, QStringLiteral("btnReiheAusw"));

    // Exactly one question, also after a refused number: the menu shows its message and does not
    // ask again by itself.
    QCOMPARE(env.platform.inputs.size(), size_t(1));
    QCOMPARE(env.platform.inputs[0].title, QStringLiteral("Einmaleinsreihe auswählen"));
    QCOMPARE(env.platform.inputs[0].prompt,
             QStringLiteral("Welche Einmaleinsreihe?\r\nGib die entsprechende Zahl ein!\r\n"
                            "Du kannst alle Zahlen von 2 bis 90 eingeben."));
    // Checked before the cases part, because the score file is set whatever the outcome of the
    // question, even when it is cancelled.
    QCOMPARE(env.shared.hscDatei, QStringLiteral("RECHNER.HSC"));
    // Accepted input ends here with the panel open. Refused and cancelled input differ only in the
    // message and share the checks at the end.
    if (reihe > 0) {
        QCOMPARE(int(env.shared.einmaleinsReihe), reihe);
        QVERIFY(w->PBauswahl->isVisible());
        QVERIFY(control<QWidget>(w, QStringLiteral("reihen(0)"))->isEnabled());
        QVERIFY(!control<QWidget>(w, QStringLiteral("PBmulti1x1(0)"))->isEnabled());
        QVERIFY(menuFrei(w, false));
        QCOMPARE(env.shared.modulKennung, QStringLiteral("auswahlhilfe"));
        QVERIFY(env.platform.messages.empty());
        return;
    }
    if (reihe == 0) {
        QCOMPARE(env.platform.messages.size(), size_t(1));
        QCOMPARE(env.platform.messages[0].text, QStringLiteral("Nur Zahlen von 2 bis 90 eingeben"));
        QCOMPARE(env.platform.messages[0].title, QStringLiteral("Info"));
        QCOMPARE(env.platform.messages[0].buttons, MsgButtons::Ok);
        QCOMPARE(env.platform.messages[0].icon, MsgIcon::Information);
    } else {
        QVERIFY(env.platform.messages.empty());
    }
    QCOMPARE(int(env.shared.einmaleinsReihe), 33);
    QVERIFY(!w->PBauswahl);   // never opened
    QVERIFY(menuFrei(w, true));
    QCOMPARE(env.shared.modulKennung, QStringLiteral("elefanten"));
}

void tst_tumalStart::switches_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("fenster");
    // The score file the new window must find when it is built. ALT.HSC is the value set before
    // the click, so it stands for "left unchanged".
    QTest::addColumn<QString>("hscDatei");
    QTest::newRow("btnElefant") << QStringLiteral("btnElefant") << QStringLiteral("elefanten") << QStringLiteral("ELEFANT.HSC");
    QTest::newRow("btnAffen") << QStringLiteral("btnAffen") << QStringLiteral("Affen2") << QStringLiteral("AFFEN.HSC");
    QTest::newRow("btnMemory") << QStringLiteral("btnMemory") << QStringLiteral("mathememory") << QStringLiteral("MEMORY.HSC");
    QTest::newRow("btnTeilerwald") << QStringLiteral("btnTeilerwald") << QStringLiteral("teilerSuchen") << QStringLiteral("TEILER.HSC");
    QTest::newRow("btnTest keeps hscDatei") << QStringLiteral("btnTest") << QStringLiteral("rechnen") << QStringLiteral("ALT.HSC");
    QTest::newRow("btnAufgabenEditor keeps hscDatei") << QStringLiteral("btnAufgabenEditor") << QStringLiteral("Aufgabeneditor") << QStringLiteral("ALT.HSC");
}

void tst_tumalStart::switches()
{
    QFETCH(QString, button);
    QFETCH(QString, fenster);
    QFETCH(QString, hscDatei);
    TestEnv env;
    registriere(env, fenster);
    QPointer<tumalStart> w = oeffneMenu(env);
    // Set after the menu has opened, so that anything opening it may have written does not cover
    // up these markers.
    env.shared.hscDatei = QStringLiteral("ALT.HSC");
    env.shared.modulKennung = QStringLiteral("vorher");
    click(w, button);
    QCOMPARE(env.nav().current(), w.data());   // the menu's handler returns first
    env.settle();
    // The menu must really be destroyed by the switch, not just hidden behind the new window.
    QVERIFY(w.isNull());
    QCOMPARE(env.nav().currentName(), fenster);
    auto* neu = static_cast<Stellvertreter*>(env.nav().current());
    QCOMPARE(neu->hscDatei, hscDatei);
    QCOMPARE(neu->modulKennung, QStringLiteral("vorher"));   // the activity sets its own
    QVERIFY(env.platform.messages.empty());
}

void tst_tumalStart::toolsOpenOver_data()
{
    // The clicks are made in order and the last one opens the tool. btnAuswahlHilfe belongs to the
    // panel, so btnRechner has to come first there.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("fenster");
    QTest::newRow("btnHighscore") << QStringList{QStringLiteral("btnHighscore")} << QStringLiteral("hscTumal");
    QTest::newRow("btnHelp1") << QStringList{QStringLiteral("btnHelp1")} << QStringLiteral("tumalhelp");
    QTest::newRow("btnHilfe") << QStringList{QStringLiteral("btnHilfe")} << QStringLiteral("tumalInfo");
    QTest::newRow("btnProtokolleAnsehen") << QStringList{QStringLiteral("btnProtokolleAnsehen")} << QStringLiteral("AnsichtProtokolle");
    QTest::newRow("Command1") << QStringList{QStringLiteral("Command1")} << QStringLiteral("tumalFixo");
    QTest::newRow("btnAuswahlHilfe") << QStringList{QStringLiteral("btnRechner"), QStringLiteral("btnAuswahlHilfe")} << QStringLiteral("tumalhelp");
}

void tst_tumalStart::toolsOpenOver()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, fenster);
    TestEnv env;
    registriere(env, fenster);
    QPointer<tumalStart> w = oeffneMenu(env);
    for (const QString& c : clicks)
        click(w, c);
    env.settle();
    // Unlike a switch, opening a tool leaves the menu as the current window, still alive and
    // visible, with the tool listed separately.
    QCOMPARE(env.nav().currentName(), QStringLiteral("tumalStart"));
    QVERIFY(w && w->isVisible());
    const QList<QWidget*> tools = env.nav().openTools();
    QCOMPARE(tools.size(), 1);
    QCOMPARE(tools.first()->objectName(), fenster);
    QCOMPARE(tools.first()->windowModality(), Qt::ApplicationModal);
    // tumalhelp is reached in two ways, from the menu and from the panel. More than one click
    // tells the second case, where the help must find the topic on choosing task types.
    if (fenster == QStringLiteral("tumalhelp") && clicks.size() > 1)
        QCOMPARE(static_cast<Stellvertreter*>(tools.first())->modulKennung, QStringLiteral("auswahlhilfe"));
    QVERIFY(env.platform.messages.empty());
}

void tst_tumalStart::windowsNotYetThere_data()
{
    QTest::addColumn<QStringList>("clicks");
    // The menu sets the score file before it finds that the window is missing, so games still
    // change it here. The rows that go through the panel end with RECHNER.HSC from opening it.
    QTest::addColumn<QString>("hscDatei");
    QTest::newRow("btnElefant") << QStringList{QStringLiteral("btnElefant")} << QStringLiteral("ELEFANT.HSC");
    QTest::newRow("btnAffen") << QStringList{QStringLiteral("btnAffen")} << QStringLiteral("AFFEN.HSC");
    QTest::newRow("btnMemory") << QStringList{QStringLiteral("btnMemory")} << QStringLiteral("MEMORY.HSC");
    QTest::newRow("btnTeilerwald") << QStringList{QStringLiteral("btnTeilerwald")} << QStringLiteral("TEILER.HSC");
    QTest::newRow("btnTest") << QStringList{QStringLiteral("btnTest")} << QStringLiteral("ALT.HSC");
    QTest::newRow("btnAufgabenEditor") << QStringList{QStringLiteral("btnAufgabenEditor")} << QStringLiteral("ALT.HSC");
    QTest::newRow("btnHighscore") << QStringList{QStringLiteral("btnHighscore")} << QStringLiteral("ALT.HSC");
    QTest::newRow("btnHelp1") << QStringList{QStringLiteral("btnHelp1")} << QStringLiteral("ALT.HSC");
    QTest::newRow("btnHilfe") << QStringList{QStringLiteral("btnHilfe")} << QStringLiteral("ALT.HSC");
    QTest::newRow("btnProtokolleAnsehen") << QStringList{QStringLiteral("btnProtokolleAnsehen")} << QStringLiteral("ALT.HSC");
    QTest::newRow("Command1") << QStringList{QStringLiteral("Command1")} << QStringLiteral("ALT.HSC");
    QTest::newRow("btnAuswahlHilfe") << QStringList{QStringLiteral("btnMal10"), QStringLiteral("btnAuswahlHilfe")} << QStringLiteral("RECHNER.HSC");
    QTest::newRow("OK with a key")
        << QStringList{QStringLiteral("btnDivi"), QStringLiteral("multi(3)"), QStringLiteral("cmdAuswahlOK")} << QStringLiteral("RECHNER.HSC");
}

void tst_tumalStart::windowsNotYetThere()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, hscDatei);
    TestEnv env;
    // Nothing but the menu itself is registered in this test, so each target below is unknown to
    // the navigator.
    QPointer<tumalStart> w = oeffneMenu(env);
    env.shared.hscDatei = QStringLiteral("ALT.HSC");
    for (const QString& c : clicks) {
        // The sample lines of the panel are ClickLabels and need a mouse click at a position; the
        // other names are buttons and go through click().
        if (auto* zeile = qobject_cast<ClickLabel*>(control<QWidget>(w, c)))
            klickeZeile(zeile);
        else
            click(w, c);
    }
    QCOMPARE(env.shared.hscDatei, hscDatei);
    // Exactly one message for the whole sequence: opening the panel and choosing a box must stay
    // silent, and only the last click may report.
    QCOMPARE(env.platform.messages.size(), size_t(1));
    QCOMPARE(env.platform.messages[0].text, nochNichtFertig);
    QCOMPARE(env.platform.messages[0].title, QStringLiteral("Info"));
    QCOMPARE(env.platform.messages[0].buttons, MsgButtons::Ok);
    QCOMPARE(env.platform.messages[0].icon, MsgIcon::Information);
    // Gives a wrongly scheduled switch the chance to happen before the menu is checked to be still
    // in place.
    env.settle();
    QCOMPARE(env.nav().current(), w.data());
    QVERIFY(env.nav().openTools().isEmpty());
}

void tst_tumalStart::endQuestion_data()
{
    QTest::addColumn<MsgAnswer>("answer");
    QTest::newRow("Yes ends the program") << MsgAnswer::Yes;
    QTest::newRow("No keeps the menu") << MsgAnswer::No;
}

void tst_tumalStart::endQuestion()
{
    QFETCH(MsgAnswer, answer);
    TestEnv env;
    QPointer<tumalStart> w = oeffneMenu(env);
    QSignalSpy ended(&env.nav(), &Navigator::programEnded);
    // The answer has to be queued before the click, since the question is asked and answered while
    // the click is being handled.
    env.platform.pushMessageAnswer(answer);
    click(w, QStringLiteral("btnEnde"));
    QCOMPARE(env.platform.messages.size(), size_t(1));
    QCOMPARE(env.platform.messages[0].text, QStringLiteral("Willst du das Spiel wirklich beenden?"));
    QCOMPARE(env.platform.messages[0].title, QStringLiteral("ACHTUNG!"));
    QCOMPARE(env.platform.messages[0].buttons, MsgButtons::YesNo);
    QCOMPARE(env.platform.messages[0].icon, MsgIcon::Question);
    // Checked without settle(): the signal must already have been sent by the time the click
    // returns.
    QCOMPARE(ended.size(), answer == MsgAnswer::Yes ? 1 : 0);
    // The "&& w" matters after Yes: both sides of the comparison may then be null and hence equal,
    // and only the null QPointer makes the result false.
    QCOMPARE(env.nav().current() == w.data() && w, answer == MsgAnswer::No);
}

void tst_tumalStart::closeBoxEndsWithoutQuestion()
{
    TestEnv env;
    QPointer<tumalStart> w = oeffneMenu(env);
    QSignalSpy ended(&env.nav(), &Navigator::programEnded);
    // Closing the window itself takes another path than btnEnde: the close must be accepted and
    // the program end at once, with no question shown.
    QVERIFY(w->close());
    QCOMPARE(ended.size(), 1);
    QVERIFY(env.platform.messages.empty());
    // Without settle(), so the navigator must have let go of the menu by the time close() returns.
    QVERIFY(!env.nav().current());
}

QTEST_MAIN(tst_tumalStart)
#include "tst_tumalStart.moc"
