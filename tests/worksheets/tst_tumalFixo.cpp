// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "ExpectedCatalogue.h"
#include "SheetPrinter.h"
#include "Twips.h"
#include "TestSupport.h"
#include "WorksheetSheets.h"
#include "tumalFixo.h"
#include "zHilfe4.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QTest>

namespace {

// These four texts are compared with what the scripted platform records: the first two with
// message boxes, the last two with the list of MIDI commands. A changed blank or letter in the
// window's own text makes the comparing tests fail.
const QString Achtung = QStringLiteral("Achtung!");
const QString Warnung = QStringLiteral(
    "Bevor Sie die Aufgaben in Ihre Textverarbeitung einfügen, sollten Sie eine Schriftart wählen, "
    "bei der alle Zeichen die selbe Breite haben (z.B. Courier), ansonsten geht die Ausrichtung "
    "der Zahlen verloren!");
const QString Play = QStringLiteral("Play enterrag.mid");
const QString Stop = QStringLiteral("stop enterrag.mid");

// Reproducible fractions spread over [0, 1), enough for any sheet.
std::vector<double> brueche(int seed)
{
    // The generator gets a fixed seed, so two calls with the same number give equal vectors. The
    // tests rely on this when they feed brueche(11) to the window and again to erwartetesBlatt and
    // expect the same sheet.
    std::vector<double> b;
    QRandomGenerator gen{quint32(seed)};
    for (int i = 0; i < 400; ++i)
        b.push_back(gen.generateDouble());
    return b;
}

// Appends behind whatever the platform already holds and clears nothing. A caller that wants the
// next sheet to begin with b[0] must empty randomFractions first, as zeige and name do.
void schiebe(ScriptedPlatform& p, const std::vector<double>& b)
{
    p.randomFractions.insert(p.randomFractions.end(), b.begin(), b.end());
}

// The sheet the core builds from the same fractions.
QString erwartetesBlatt(const QString& key, qint16 reihe, const std::vector<double>& b,
                        const QString& kindName = QString())
{
    // A platform of its own keeps the message, input and random counters of the window under test
    // untouched. Without a child's name the heading is passed empty as well, so the sheet gets the
    // heading of its type.
    ScriptedPlatform p;
    schiebe(p, b);
    return baueAufgabenblatt(key, reihe, kindName,
                             kindName.isEmpty() ? QString() : namensUeberschriftFuer(kindName), p);
}

// Remembers what the clipboard held when each message box came up, to show
// that the font warning comes before the copy.
class ReihenfolgePlatform : public ScriptedPlatform {
public:
    MsgAnswer messageBox(QWidget* parent, const QString& text, const QString& title,
                         MsgButtons buttons, MsgIcon icon,
                         std::optional<MsgAnswer> defaultButton = std::nullopt) override
    {
        // The snapshot is taken before the base class answers, so entry n belongs to message n and
        // shows the clipboard as it was before the caller could go on to copy.
        clipboardBeiMeldung << clipboard;
        return ScriptedPlatform::messageBox(parent, text, title, buttons, icon, defaultButton);
    }
    QStringList clipboardBeiMeldung;
};

// The member order matters: shared refers to platform and takes the path of userDir, and the
// window refers to shared, so each must be built before its user and outlive it.
struct Fixo {
    ReihenfolgePlatform platform;
    QTemporaryDir userDir;
    Shared shared{platform, QStringLiteral(TUMAL_DATA_DIR), userDir.path()};
    std::unique_ptr<tumalFixo> w;

    explicit Fixo(int audioOutputs = 1)
    {
        // The number of outputs has to be set before the window is built, because the constructor
        // looks for a device and starts the music, as musikBeimLaden shows.
        platform.audioOutputs = audioOutputs;
        w = std::make_unique<tumalFixo>(shared);
        w->show();
    }
    // Destroys the window while platform, userDir and shared are still alive. A test may already
    // have called w.reset(); a second reset on an empty pointer does nothing.
    ~Fixo() { w.reset(); }

    // Triggers the menu entry as a user would. UMausw asks for a number during the trigger, so the
    // answer must be queued before it; for other entries nothing is queued, as an unused answer
    // would wait for a later question. objectName must belong to an existing QAction, since the
    // result of findChild is used unchecked.
    void waehle(const QString& objectName, const QString& reihe = QStringLiteral("7"))
    {
        if (objectName == u"UMausw")
            platform.pushInput(reihe);
        w->findChild<QAction*>(objectName)->trigger();
    }
    // Presses the display button with b as the fractions to draw from and returns the resulting
    // text. Fractions left from an earlier sheet are dropped first, otherwise the text could not
    // be compared with erwartetesBlatt for the same b.
    QString zeige(const std::vector<double>& b)
    {
        platform.randomFractions.clear();
        schiebe(platform, b);
        w->btnAnzeigen->click();
        return w->blattText();
    }
    // Joins title and text of the recorded boxes as "title | text", so that one comparison with a
    // list checks wording, number and order together.
    QStringList meldungen() const
    {
        QStringList m;
        for (const auto& c : platform.messages)
            m << c.title + QStringLiteral(" | ") + c.text;
        return m;
    }
};

// Builds the form that meldungen gives to a box titled "Achtung!".
QString achtung(const QString& text) { return Achtung + QStringLiteral(" | ") + text; }

} // namespace

// Drives the worksheet window through its menus, buttons and keys, and checks the text, the
// visibility and the calls recorded by the scripted platform. Sheets are compared with those the
// core builds from equal fractions, menu entries with the expected catalogue. A slot with a
// partner ending in _data runs once per row of that table, and the tests build their own window,
// so no state passes from one to the next.
class tst_tumalFixo : public QObject {
    Q_OBJECT
private slots:
    void fensterBeimLaden();
    void steuerelemente_data();
    void steuerelemente();
    void menues();
    void menueWahlSetztFelder_data();
    void menueWahlSetztFelder();
    void anzeigenZeigtBlattDesKerns_data();
    void anzeigenZeigtBlattDesKerns();
    void anzeigenOhneTypWarntNur();
    void reihenEingabe_data();
    void reihenEingabe();
    void kopieren_data();
    void kopieren();
    void markiertKopieren_data();
    void markiertKopieren();
    void verweigerungen_data();
    void verweigerungen();
    void druckenDrucktDenText();
    void druckenOhneDrucker();
    void name_data();
    void name();
    void nameOhneTypZeigtNichtsUndGiltSpaeter();
    void musikBeimLaden_data();
    void musikBeimLaden();
    void musikZweiKlicks();
    void musikOhneSoundkarte();
    void ende_data();
    void ende();
    void endeOhneSoundkarteSchweigt();
    void hilfeOeffnetUeberFixo();
};

// Checks the state before any choice: the picture shows, the text box is hidden and empty, and
// blattTyp is empty. The tests for refusals start from this state.
void tst_tumalFixo::fensterBeimLaden()
{
    Fixo f;
    tumalFixo& w = *f.w;
    QCOMPARE(w.objectName(), QStringLiteral("tumalFixo"));
    QCOMPARE(w.windowTitle(), QStringLiteral("FIXO!  "));
    QCOMPARE(w.flaeche->size(), twSize(8355, 5430));
    QVERIFY(w.flaeche->geometry().top() >= w.menuLeiste->height());
    QCOMPARE(w.palette().color(QPalette::Window), QColor(192, 192, 192));

    // isVisibleTo asks whether the widget would show if the window did, so the answer does not
    // depend on the window being on screen.
    QVERIFY(!w.aufg->isVisibleTo(&w));
    QVERIFY(w.Bild1->isVisibleTo(&w));
    QVERIFY(!w.Bild1->pixmap().isNull());
    QCOMPARE(w.Bild1->palette().color(QPalette::Window).blue() > 100, true);
    QCOMPARE(w.aufg->toPlainText(), QString());

    QVERIFY(!w.aufg->isReadOnly());
    QCOMPARE(w.aufg->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(w.aufg->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // QFontInfo describes the font actually found on the system, while QFont would just repeat the
    // request. The columns of numbers line up only with a fixed width.
    QVERIFY(QFontInfo(w.aufg->font()).fixedPitch());
    QVERIFY(w.aufg->font().bold());
    QCOMPARE(w.aufg->font().pointSizeF(), 8.25);
    QCOMPARE(w.aufg->palette().color(QPalette::Base), QColor(Qt::white));   // not the window's grey
    QVERIFY(w.felder.blattTyp.isEmpty());
}

// Positions are in twips, relative to flaeche. The empty captions of aufg and Bild1 are
// placeholders, because the test compares captions for push buttons alone.
void tst_tumalFixo::steuerelemente_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("links");
    QTest::addColumn<int>("oben");
    QTest::newRow("aufg") << "aufg" << "" << 90 << 90;
    QTest::newRow("Bild1") << "Bild1" << "" << 90 << 0;
    QTest::newRow("btnAnzeigen") << "btnAnzeigen" << "&Aufgaben anzeigen" << 90 << 4950;
    QTest::newRow("btnKopieren") << "btnKopieren" << "&Blatt kopieren" << 2070 << 4950;
    QTest::newRow("btnMarkKopieren") << "btnMarkKopieren" << "&markierte Aufgaben kopieren" << 3510 << 4950;
    QTest::newRow("btnDrucken") << "btnDrucken" << "&drucken" << 6210 << 4950;
    QTest::newRow("btnName") << "btnName" << "&Name" << 7290 << 1260;
    QTest::newRow("btnMusik") << "btnMusik" << "Musik aus" << 7290 << 2880;
    QTest::newRow("btnHilfe") << "btnHilfe" << "&Hilfe" << 7290 << 3480;
    QTest::newRow("btnEnde") << "btnEnde" << "&Ende" << 7290 << 4050;
}

void tst_tumalFixo::steuerelemente()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, links);
    QFETCH(int, oben);
    Fixo f;
    auto* c = control<QWidget>(f.w.get(), name);
    QVERIFY(c);
    // pos() counts from the parent, so the parent is checked before the position.
    QCOMPARE(c->parentWidget(), f.w->flaeche);
    QCOMPARE(c->pos(), twPoint(links, oben));
    if (auto* b = qobject_cast<QPushButton*>(c))
        QCOMPARE(b->text(), caption);
    // Text box and picture share the left edge 90 and the bottom edge: 90 + 4785 and 0 + 4875 both
    // give 4875, which leaves 75 twips above the lower row of buttons at 4950.
    if (name == u"aufg")
        QCOMPARE(c->size(), twSize(7035, 4785));
    if (name == u"Bild1")
        QCOMPARE(c->size(), twSize(7125, 4875));
}

// Flattens the real menus and the catalogue into two lists of strings and compares them whole, so
// a missing, extra, renamed or moved entry shows up. An entry directly in a menu reads
// "HMmulti//name: caption"; one in a submenu has the submenu's name between the slashes, and the
// submenu itself gives a line with its name in brackets.
void tst_tumalFixo::menues()
{
    Fixo f;
    const QList<QAction*> leiste = f.w->menuLeiste->actions();
    QCOMPARE(leiste.size(), 2);
    QCOMPARE(leiste[0]->menu()->objectName(), QStringLiteral("HMmulti"));
    QCOMPARE(leiste[0]->text(), QStringLiteral("Multiplizieren"));
    QCOMPARE(leiste[1]->menu()->objectName(), QStringLiteral("HMdivi"));
    QCOMPARE(leiste[1]->text(), QStringLiteral("Dividieren"));

    // Walk the tree in order: every entry where the expected catalogue has it.
    QStringList gefunden;
    for (QAction* m : leiste) {
        for (QAction* a : m->menu()->actions()) {
            if (QMenu* unter = a->menu()) {
                gefunden << QStringLiteral("[") + unter->objectName() + QStringLiteral("] ") + a->text();
                for (QAction* u : unter->actions())
                    gefunden << m->menu()->objectName() + QLatin1Char('/') + unter->objectName()
                            + QLatin1Char('/') + u->objectName() + QStringLiteral(": ") + u->text();
            } else {
                gefunden << m->menu()->objectName() + QStringLiteral("//") + a->objectName()
                        + QStringLiteral(": ") + a->text();
            }
        }
    }
    QStringList erwartet;
    QString offenesUntermenue;
    for (const Erwartet& e : erwarteterKatalog()) {
        // The catalogue has no row for a submenu itself, so its line is added when a new submenu
        // name first turns up. The rows of one submenu must stand together: going from A to B and
        // back to A would add a second line for A.
        if (!e.untermenue.isEmpty() && e.untermenue != offenesUntermenue) {
            // The caption is chosen here by name; any submenu other than UMschrMulti is expected
            // to carry the division caption.
            erwartet << QStringLiteral("[") + e.untermenue + QStringLiteral("] ")
                    + (e.untermenue == u"UMschrMulti" ? QStringLiteral("schriftl. Multiplikation ...")
                                                      : QStringLiteral("schriftl. Division ..."));
            offenesUntermenue = e.untermenue;
        }
        erwartet << e.menue + QLatin1Char('/') + e.untermenue + QLatin1Char('/') + e.objectName
                + QStringLiteral(": ") + e.caption;
    }
    QCOMPARE(gefunden, erwartet);
    QCOMPARE(f.w->UMdivityp1->text(), QStringLiteral("Typ 480 :   6 = __"));
    QCOMPARE(f.w->UMschrMulti->objectName(), QStringLiteral("UMschrMulti"));
    QCOMPARE(f.w->UMschrDivi->objectName(), QStringLiteral("UMschrDivi"));
}

void tst_tumalFixo::menueWahlSetztFelder_data()
{
    QTest::addColumn<QString>("objectName");
    for (const Erwartet& e : erwarteterKatalog())
        QTest::newRow(qPrintable(e.objectName)) << e.objectName;
}

void tst_tumalFixo::menueWahlSetztFelder()
{
    QFETCH(QString, objectName);
    // The result is used without a check for end(), which holds because the row names come from
    // the same catalogue. The two calls must also yield the same lasting container, as the
    // iterators are compared and e stays a reference into it.
    const Erwartet& e = *std::find_if(erwarteterKatalog().begin(), erwarteterKatalog().end(),
                                      [&](const Erwartet& x) { return x.objectName == objectName; });
    Fixo f;
    // A sheet of another type is on show first.
    f.waehle(objectName == u"UM1x1" ? QStringLiteral("UMdivi100") : QStringLiteral("UM1x1"));
    const QString altesBlatt = f.zeige(brueche(1));
    QVERIFY(f.w->aufg->isVisibleTo(f.w.get()));
    // Counted after the first sheet is drawn, so that any rise later on would come from the menu
    // choice.
    const int randomBefore = f.platform.randomCalls;

    f.waehle(objectName, QStringLiteral("7"));

    const BlattFelder& fe = f.w->felder;
    QCOMPARE(fe.blattTyp, e.key);
    // This one heading depends on the answer: the queued 7 gives "7er - Reihe". The other types
    // have a fixed heading in the catalogue.
    QCOMPARE(fe.ueberschrift, e.key == u"1x1ausw" ? QStringLiteral("Übungen zur 7er - Reihe") : e.ueberschrift);
    // The catalogue states indents, gaps and the rule as lengths, while the window keeps finished
    // strings. Each length is therefore expanded, to blanks here and to underscores for
    // rechenstrich.
    QCOMPARE(fe.einzugUeberschrift, QString(e.einzugUeberschrift, QLatin1Char(' ')));
    QCOMPARE(fe.einzugAufgabe, QString(e.einzugAufgabe, QLatin1Char(' ')));
    QCOMPARE(fe.breite1, e.breite1);
    QCOMPARE(fe.breite2, e.breite2);
    QCOMPARE(fe.breite3, e.breite3);
    QCOMPARE(fe.rechenzeichen, e.rechenzeichen);
    QCOMPARE(fe.einzugLoesungen, QString(e.einzugLoesungen, QLatin1Char(' ')));
    QCOMPARE(fe.abstandLoesungen, QString(e.abstandLoesungen, QLatin1Char(' ')));
    QCOMPARE(fe.rechenstrich, QString(e.rechenstrich, QLatin1Char('_')));
    if (e.key == u"1x1ausw")
        QCOMPARE(fe.blattReihe, qint16(7));

    // The old sheet is hidden, not deleted; no new sheet is drawn; Bild1 stays hidden.
    QVERIFY(!f.w->aufg->isVisibleTo(f.w.get()));
    QCOMPARE(f.w->blattText(), altesBlatt);
    QCOMPARE(f.platform.randomCalls, randomBefore);
    QVERIFY(!f.w->Bild1->isVisibleTo(f.w.get()));
}

void tst_tumalFixo::anzeigenZeigtBlattDesKerns_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("key");
    for (const Erwartet& e : erwarteterKatalog())
        QTest::newRow(qPrintable(e.key)) << e.objectName << e.key;
}

void tst_tumalFixo::anzeigenZeigtBlattDesKerns()
{
    QFETCH(QString, objectName);
    QFETCH(QString, key);
    Fixo f;
    f.waehle(objectName, QStringLiteral("7"));
    // Must equal the answer queued by waehle above, or the expected heading would name another
    // series. For the other types no series is chosen and 0 is passed.
    const qint16 reihe = key == u"1x1ausw" ? 7 : 0;

    const QString blatt = f.zeige(brueche(11));
    QCOMPARE(blatt, erwartetesBlatt(key, reihe, brueche(11)));
    // A text edit hands out its plain text with single line feeds, so blattText has to supply the
    // CR LF that the core's sheets use.
    QVERIFY(blatt.contains(QLatin1String("\r\n")));
    QVERIFY(f.w->aufg->isVisibleTo(f.w.get()));
    QVERIFY(!f.w->Bild1->isVisibleTo(f.w.get()));
    // The cursor stands at the top, not behind the inserted text.
    QCOMPARE(f.w->aufg->textCursor().position(), 0);
    QVERIFY(f.platform.messages.empty());

    // A second press draws anew and replaces the text, own edits included.
    f.w->aufg->appendPlainText(QStringLiteral("eigene Zeile"));
    const QString zweites = f.zeige(brueche(12));
    QCOMPARE(zweites, erwartetesBlatt(key, reihe, brueche(12)));
    QVERIFY(zweites != blatt);
    // The first line is the heading. It does not depend on the fractions and must stay the same
    // while the exercises change.
    QCOMPARE(zweites.section(QLatin1String("\r\n"), 0, 0), blatt.section(QLatin1String("\r\n"), 0, 0));
}

void tst_tumalFixo::anzeigenOhneTypWarntNur()
{
    Fixo f;
    f.w->btnAnzeigen->click();
    // A failed QCOMPARE leaves the function at once. This makes the access to messages.back()
    // below valid, since the list is known to hold one entry by then.
    QCOMPARE(f.meldungen(), QStringList{achtung(QStringLiteral("Zuerst müssen Sie Aufgaben auswählen!"))});
    QCOMPARE(f.platform.messages.back().buttons, MsgButtons::Ok);
    QVERIFY(f.w->Bild1->isVisibleTo(f.w.get()));
    QVERIFY(!f.w->aufg->isVisibleTo(f.w.get()));
    QCOMPARE(f.platform.randomCalls, 0);

    // zeigeAufgabenblatt itself does nothing for an unknown key.
    f.w->felder.blattTyp = QStringLiteral("diviTyp4");
    // Called directly, because the button's handler has its own warning for a missing type. Here
    // the sheet must stay hidden and the text empty without one being needed.
    f.w->zeigeAufgabenblatt();
    QVERIFY(!f.w->aufg->isVisibleTo(f.w.get()));
    QCOMPARE(f.w->blattText(), QString());
}

// The rows mark the limits of the accepted range 2 to 99 and the way an answer is read: leading
// blanks are skipped, the number ends at the first character that does not fit, and a fraction is
// rounded before the range check.
void tst_tumalFixo::reihenEingabe_data()
{
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<int>("reihe");      // 0: refused with the message, -1: nothing happens
    QTest::newRow("seven") << "7" << 7;
    QTest::newRow("lowest 2") << "2" << 2;
    QTest::newRow("highest 99") << "99" << 99;
    QTest::newRow("100 refused") << "100" << 0;
    QTest::newRow("1 refused") << "1" << 0;
    // The comma is not taken as a decimal sign. Reading stops at it and leaves 2, so no rounding
    // happens.
    QTest::newRow("comma ends the number") << "2,5" << 2;
    // A half goes to the even neighbour: 98.5 becomes 98 and, in the next row, 3.5 becomes 4.
    // Rounding halves up would give 99 here, cutting them off would give 3 there, so the two rows
    // together settle the rule.
    QTest::newRow("98.5 to even") << "98.5" << 98;
    QTest::newRow("3.5 to even") << "3.5" << 4;
    QTest::newRow("leading blanks, trailing letters") << "  7a" << 7;
    QTest::newRow("no number refused") << "abc" << 0;
    // An empty answer counts as cancelling and is passed over in silence, unlike "abc", which
    // brings the message.
    QTest::newRow("cancel") << "" << -1;
}

void tst_tumalFixo::reihenEingabe()
{
    QFETCH(QString, antwort);
    QFETCH(int, reihe);
    Fixo f;
    f.waehle(QStringLiteral("UM10er"));
    f.zeige(brueche(3));
    // The fields of the earlier choice are kept, so that a refused or cancelled answer can be
    // shown to leave them as they were.
    const BlattFelder vorher = f.w->felder;

    f.platform.pushInput(antwort);
    f.w->UMausw->trigger();

    QCOMPARE(f.platform.inputs.size(), size_t(1));
    QCOMPARE(f.platform.inputs[0].prompt,
             QStringLiteral("Zu welcher Einmaleinsreihe möchten Sie Aufgaben drucken? Geben Sie die "
                            "entsprechende Zahl ein!"));
    QCOMPARE(f.platform.inputs[0].title, QStringLiteral("Einmaleinsreihen"));
    QCOMPARE(f.platform.inputs[0].defaultText, QString());
    QVERIFY(!f.w->aufg->isVisibleTo(f.w.get()));   // hidden before the question, whatever the answer

    if (reihe > 0) {
        QVERIFY(f.platform.messages.empty());
        QCOMPARE(f.w->felder, blattFelder(QStringLiteral("1x1ausw"), qint16(reihe)));
        QCOMPARE(f.w->felder.ueberschrift,
                 QStringLiteral("Übungen zur ") + QString::number(reihe) + QStringLiteral("er - Reihe"));
        const QString blatt = f.zeige(brueche(4));
        // The heading of this type is indented by 18 blanks, and the accepted number must reach
        // the printed sheet, not just the fields.
        QVERIFY(blatt.startsWith(QString(18, QLatin1Char(' ')) + f.w->felder.ueberschrift + QLatin1String("\r\n")));
    } else {
        // Refusal and cancelling both leave the former type chosen, although its sheet has already
        // been hidden.
        QCOMPARE(f.w->felder, vorher);
        if (reihe == 0) {
            QCOMPARE(f.meldungen(), QStringList{QStringLiteral("Info | Nur Zahlen von 2 bis 99 eingeben!")});
            QCOMPARE(f.platform.messages[0].buttons, MsgButtons::Ok);
        } else {
            QVERIFY(f.platform.messages.empty());
        }
    }
}

void tst_tumalFixo::kopieren_data()
{
    QTest::addColumn<QString>("fall");
    QTest::newRow("sheet on show") << "blatt";
    QTest::newRow("hidden old sheet after a new menu choice") << "versteckt";
    QTest::newRow("own typed text") << "eigenerText";
    QTest::newRow("edited sheet") << "bearbeitet";
}

void tst_tumalFixo::kopieren()
{
    QFETCH(QString, fall);
    Fixo f;
    // The empty lines at the end would reveal a copy that trims the text.
    f.waehle(QStringLiteral("UUMschrDivi_1"));   // ends with empty lines
    QString erwartet = f.zeige(brueche(5));
    QCOMPARE(erwartet, erwartetesBlatt(QStringLiteral("schrDivi_1"), 0, brueche(5)));
    QVERIFY(erwartet.endsWith(QLatin1String("\r\n\r\n\r\n")));

    if (fall == u"versteckt") {
        f.waehle(QStringLiteral("UM1x1"));
        QVERIFY(!f.w->aufg->isVisibleTo(f.w.get()));
    } else if (fall == u"eigenerText") {
        f.w->aufg->selectAll();
        // Deletes and types through key events, so the text takes the path of real user input. The
        // two Return keys after "Hallo" must come out as two CR LF pairs, that is, one empty line
        // in between.
        QTest::keyClick(f.w->aufg, Qt::Key_Delete);
        QTest::keyClicks(f.w->aufg, QStringLiteral("Hallo"));
        QTest::keyClick(f.w->aufg, Qt::Key_Return);
        QTest::keyClick(f.w->aufg, Qt::Key_Return);
        QTest::keyClicks(f.w->aufg, QStringLiteral("  3 * 4 = ____"));
        erwartet = QStringLiteral("Hallo\r\n\r\n  3 * 4 = ____");
    } else if (fall == u"bearbeitet") {
        QTextCursor c(f.w->aufg->document());
        c.movePosition(QTextCursor::End);
        f.w->aufg->setTextCursor(c);
        QTest::keyClicks(f.w->aufg, QStringLiteral("Ende"));
        // The word lands behind the closing empty lines, so it is simply added to the expected
        // text, line breaks included.
        erwartet += QStringLiteral("Ende");
    }

    f.w->btnKopieren->click();
    QCOMPARE(f.meldungen(), QStringList{achtung(Warnung)});
    QCOMPARE(f.platform.messages[0].buttons, MsgButtons::Ok);
    // One entry holding an empty string: there was a single box, and nothing had been copied when
    // it appeared.
    QCOMPARE(f.platform.clipboardBeiMeldung, QStringList{QString()});   // warning first
    QCOMPARE(f.platform.clipboard.toUtf8(), erwartet.toUtf8());

    // The warning comes again before every copy.
    f.platform.clipboard.clear();
    // The clipboard was emptied just before, so the text compared below can come only from this
    // second copy.
    f.w->btnKopieren->click();
    QCOMPARE(f.platform.messages.size(), size_t(2));
    QCOMPARE(f.platform.messages[1].text, Warnung);
    QCOMPARE(f.platform.clipboard, erwartet);
}

void tst_tumalFixo::markiertKopieren_data()
{
    QTest::addColumn<int>("von");    // line and column in the sheet, -1: nothing marked
    QTest::addColumn<int>("bis");
    QTest::addColumn<QString>("erwartet");   // from the sheet's text with CR LF; "" = refusal
    QTest::newRow("a block over several lines") << 3 << 9 << "lines 3..8";
    // Even one blank counts as marked text. The test recognises this row by its expected text and
    // takes the positions 0 and 1.
    QTest::newRow("a single blank") << 0 << 1 << " ";
    QTest::newRow("nothing marked") << -1 << -1 << "";
}

void tst_tumalFixo::markiertKopieren()
{
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(QString, erwartet);
    Fixo f;
    f.waehle(QStringLiteral("UM1x1"));
    const QString blatt = f.zeige(brueche(6));
    const QStringList zeilen = blatt.split(QLatin1String("\r\n"));

    if (von >= 0) {
        int anfang = 0, ende = 0;
        if (erwartet == u" ") {
            anfang = 0;   // the heading line starts with blanks
            ende = 1;
        } else {
            // From the start of line von to the start of line bis (a whole block of lines).
            for (int i = 0; i < von; ++i)
                anfang += zeilen[i].size() + 1;
            ende = anfang;
            for (int i = von; i < bis; ++i)
                ende += zeilen[i].size() + 1;
            // The selection ends at the start of line bis, so it includes the break after the last
            // line. For 3 to 9, join puts five breaks between six lines and the sixth is added
            // behind them.
            erwartet = zeilen.mid(von, bis - von).join(QLatin1String("\r\n")) + QLatin1String("\r\n");
        }
        QTextCursor c(f.w->aufg->document());
        c.setPosition(anfang);
        // The first setPosition moves anchor and cursor together; KeepAnchor leaves the anchor
        // there, and the range in between becomes the selection.
        c.setPosition(ende, QTextCursor::KeepAnchor);
        f.w->aufg->setTextCursor(c);
    }

    f.w->btnMarkKopieren->click();
    // By now the label has been replaced, so this is empty only for the row in which nothing is
    // marked.
    if (erwartet.isEmpty()) {
        QCOMPARE(f.meldungen(), QStringList{achtung(QStringLiteral("Zuerst müssen Sie Aufgaben markieren!"))});
        QCOMPARE(f.platform.clipboard, QString());
        return;
    }
    QCOMPARE(f.meldungen(), QStringList{achtung(Warnung)});
    QCOMPARE(f.platform.clipboardBeiMeldung, QStringList{QString()});
    QCOMPARE(f.platform.clipboard.toUtf8(), erwartet.toUtf8());
    // Qt separates the lines of a cursor's selected text with this character instead of a line
    // feed. It must have been turned into CR LF before the copy.
    QVERIFY(!f.platform.clipboard.contains(QChar::ParagraphSeparator));

    f.w->btnMarkKopieren->click();   // the warning again, also the second time
    QCOMPARE(f.meldungen(), (QStringList{achtung(Warnung), achtung(Warnung)}));
}

void tst_tumalFixo::verweigerungen_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("copy") << "btnKopieren" << "Es gibt nix zu kopieren!";
    QTest::newRow("copy marked") << "btnMarkKopieren" << "Zuerst müssen Sie Aufgaben markieren!";
    QTest::newRow("print") << "btnDrucken" << "Es gibt nix zu drucken!";
}

void tst_tumalFixo::verweigerungen()
{
    QFETCH(QString, knopf);
    QFETCH(QString, meldung);
    // Before any sheet, and after the user has deleted the whole sheet.
    for (bool geloescht : {false, true}) {
        // A new window for each pass, so that messages and printer counts start from nothing.
        Fixo f;
        // Provides a printer, so that the refusal to print must come from the missing text and not
        // from a missing device.
        f.platform.printerPdfPath = f.userDir.filePath(QStringLiteral("x.pdf"));
        if (geloescht) {
            f.waehle(QStringLiteral("UM1x1"));
            f.zeige(brueche(7));
            f.w->aufg->selectAll();
            // The type stays chosen and the text box stays on show after this. The refusal
            // therefore has to depend on the text, not on blattTyp or visibility.
            QTest::keyClick(f.w->aufg, Qt::Key_Delete);
        }
        click(f.w.get(), knopf);
        QCOMPARE(f.meldungen(), QStringList{achtung(meldung)});
        QCOMPARE(f.platform.messages[0].buttons, MsgButtons::Ok);
        QCOMPARE(f.platform.clipboard, QString());
        QCOMPARE(f.platform.printersHandedOut, 0);
        QVERIFY(!QFileInfo::exists(f.platform.printerPdfPath));
    }
}

void tst_tumalFixo::druckenDrucktDenText()
{
    Fixo f;
    // With this path set the platform has a printer to hand out, and its output lands in the file.
    // No file dialog may then appear, in contrast to druckenOhneDrucker.
    f.platform.printerPdfPath = f.userDir.filePath(QStringLiteral("blatt.pdf"));
    f.waehle(QStringLiteral("UM1x1"));
    f.zeige(brueche(8));
    f.waehle(QStringLiteral("UMdivi100"));   // the old sheet is hidden, and printed
    f.w->btnDrucken->click();
    QVERIFY(f.platform.messages.empty());
    QCOMPARE(f.platform.printersHandedOut, 1);
    QVERIFY(QFileInfo(f.platform.printerPdfPath).size() > 0);
    QVERIFY(f.platform.fileDialogs.empty());
}

void tst_tumalFixo::druckenOhneDrucker()
{
    // No printer: the user is told, and a PDF is offered.
    Fixo f;
    f.waehle(QStringLiteral("UM1x1"));
    f.zeige(brueche(9));
    // The name is given without an ending on purpose; the file is looked for below with ".pdf"
    // added.
    const QString pdf = f.userDir.filePath(QStringLiteral("Blatt"));
    f.platform.pushFile(pdf);
    f.w->btnDrucken->click();
    QCOMPARE(f.meldungen(), QStringList{achtung(PrintService::noPrinterQuestion(SheetPrinter::sheet()))});
    QCOMPARE(f.platform.messages[0].buttons, MsgButtons::YesNo);
    QCOMPARE(f.platform.fileDialogs.size(), size_t(1));
    QVERIFY(f.platform.fileDialogs[0].save);
    QCOMPARE(f.platform.fileDialogs[0].filter, QStringLiteral("PDF-Dateien (*.pdf)"));
    QVERIFY(QFileInfo(pdf + QStringLiteral(".pdf")).size() > 0);
}

void tst_tumalFixo::name_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("kopfzeile");
    QTest::newRow("a name") << "Paulchen" << "                     Übungen für Paulchen";
    // The three blanks are kept, so the line ends in four together with the one after "für".
    // Trimming the input would turn this name into an empty one and bring back the neutral
    // heading.
    QTest::newRow("a name of blanks is a name") << "   " << "                     Übungen für    ";
    QTest::newRow("empty: neutral again") << "" << "                     Übungen zum 1x1";
}

void tst_tumalFixo::name()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, kopfzeile);
    Fixo f;
    f.waehle(QStringLiteral("UM1x1"));
    f.platform.pushInput(QStringLiteral("Erst"));
    f.w->btnName->click();   // a first name, so that the empty one must undo it
    QVERIFY(f.w->blattText().startsWith(QString(21, QLatin1Char(' ')) + QStringLiteral("Übungen für Erst\r\n")));

    f.platform.pushInput(eingabe);
    // The first click has already drawn a sheet, so the fractions are set afresh for the second
    // one, to match brueche(10) in the comparison below.
    f.platform.randomFractions.clear();
    schiebe(f.platform, brueche(10));
    f.w->btnName->click();

    QCOMPARE(f.platform.inputs.size(), size_t(2));
    QCOMPARE(f.platform.inputs[1].prompt, QStringLiteral("Dieses Arbeitsblatt ist für:"));
    QCOMPARE(f.platform.inputs[1].title, QStringLiteral("Name eingeben"));
    QCOMPARE(f.platform.inputs[1].defaultText, QString());   // the previous name is not offered
    QCOMPARE(f.w->kindName, eingabe);
    // For an empty name this still holds "Übungen für ", yet the sheet shows its neutral heading.
    // What decides is therefore whether kindName is empty, not this string.
    QCOMPARE(f.w->namensUeberschrift, QStringLiteral("Übungen für ") + eingabe);
    const QString blatt = f.w->blattText();
    QCOMPARE(blatt, erwartetesBlatt(QStringLiteral("1x1"), 0, brueche(10), eingabe));
    QCOMPARE(blatt.section(QLatin1String("\r\n"), 0, 0), kopfzeile);
    QVERIFY(f.w->aufg->isVisibleTo(f.w.get()));
    QVERIFY(!f.w->Bild1->isVisibleTo(f.w.get()));
    QVERIFY(f.platform.messages.empty());
}

// Without a type the name button hides the picture but shows no sheet and gives no warning, unlike
// the display button. The name is kept and appears in the first sheet drawn later, at the indent
// of that type: 10 blanks here, 21 for 1x1.
void tst_tumalFixo::nameOhneTypZeigtNichtsUndGiltSpaeter()
{
    Fixo f;
    f.platform.pushInput(QStringLiteral("Paulchen"));
    f.w->btnName->click();
    QVERIFY(!f.w->Bild1->isVisibleTo(f.w.get()));
    QVERIFY(!f.w->aufg->isVisibleTo(f.w.get()));
    QVERIFY(f.platform.messages.empty());
    QCOMPARE(f.platform.randomCalls, 0);

    f.waehle(QStringLiteral("UUMdreist"));
    const QString blatt = f.zeige(brueche(13));
    QVERIFY(blatt.startsWith(QString(10, QLatin1Char(' ')) + QStringLiteral("Übungen für Paulchen\r\n")));
}

// Both flags use -1 for yes and 0 for no. The second row shows that switching the effects off does
// not silence the music.
void tst_tumalFixo::musikBeimLaden_data()
{
    QTest::addColumn<int>("geraete");
    QTest::addColumn<int>("soundAn");
    QTest::newRow("device, effects on") << 1 << -1;
    QTest::newRow("device, effects off: music all the same") << 2 << 0;
    QTest::newRow("no device") << 0 << -1;
}

void tst_tumalFixo::musikBeimLaden()
{
    QFETCH(int, geraete);
    QFETCH(int, soundAn);
    // Built by hand instead of with Fixo, because the flags in shared must be changed before the
    // window's constructor runs.
    ScriptedPlatform p;
    p.audioOutputs = geraete;
    QTemporaryDir dir;
    Shared shared(p, QStringLiteral(TUMAL_DATA_DIR), dir.path());
    shared.soundAn = qint16(soundAn);
    shared.soundKarteDa = geraete ? 0 : -1;   // the load sets it, whatever it was
    tumalFixo w(shared);
    QCOMPARE(shared.soundKarteDa, qint16(geraete ? -1 : 0));
    QCOMPARE(p.midiCommands, geraete ? QStringList{Play} : QStringList{});
    QCOMPARE(w.btnMusik->isEnabled(), geraete > 0);
    // The caption names what the next click does, not the current state, and it stays the same
    // without a device.
    QCOMPARE(w.btnMusik->text(), QStringLiteral("Musik aus"));
}

void tst_tumalFixo::musikZweiKlicks()
{
    Fixo f;
    f.w->btnMusik->click();
    QCOMPARE(f.w->btnMusik->text(), QStringLiteral("Musik an"));
    f.w->btnMusik->click();
    QCOMPARE(f.w->btnMusik->text(), QStringLiteral("Musik aus"));
    // The first entry comes from loading the window, the other two from the clicks.
    QCOMPARE(f.platform.midiCommands, (QStringList{Play, Stop, Play}));
    QVERIFY(f.platform.messages.empty());
}

void tst_tumalFixo::musikOhneSoundkarte()
{
    Fixo f(0);
    // Called as a function, because click() on a disabled button has no effect.
    f.w->btnMusik_Click();   // the button is disabled; the handler refuses all the same
    QCOMPARE(f.meldungen(), QStringList{achtung(QStringLiteral("Es ist keine Soundkarte verfügbar."))});
    QCOMPARE(f.platform.midiCommands, QStringList{});
    QCOMPARE(f.w->btnMusik->text(), QStringLiteral("Musik aus"));
}

void tst_tumalFixo::ende_data()
{
    QTest::addColumn<QString>("wie");
    QTest::addColumn<bool>("musikVorherAus");
    QTest::newRow("btnEnde") << "btnEnde" << false;
    QTest::newRow("btnEnde, music already off") << "btnEnde" << true;
    QTest::newRow("Esc on the window") << "Esc" << false;
    QTest::newRow("Esc in the sheet") << "EscAufg" << false;
    QTest::newRow("close box") << "close" << false;
}

void tst_tumalFixo::ende()
{
    QFETCH(QString, wie);
    QFETCH(bool, musikVorherAus);
    TestEnv env;
    // Not held by a smart pointer: WA_DeleteOnClose lets the window delete itself, and an owner
    // would delete it a second time. The guard turns null when that happens.
    auto* w = new tumalFixo(env.shared);
    w->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<tumalFixo> guard(w);
    w->show();
    if (musikVorherAus)
        w->btnMusik->click();
    w->waehleBlattTyp(QStringLiteral("1x1"));
    // Puts the text box on show, so that Esc can be sent to it and must still close the window.
    w->btnAnzeigen->click();

    if (wie == u"btnEnde")
        w->btnEnde->click();
    else if (wie == u"Esc")
        QTest::keyClick(w, Qt::Key_Escape);
    else if (wie == u"EscAufg")
        QTest::keyClick(w->aufg, Qt::Key_Escape);
    else
        w->close();
    // Closing only schedules the deletion. No event loop runs here, so the pending event is
    // delivered by hand; otherwise guard would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(guard.isNull());
    // Closing sends the stop command even if the music is already off, which gives two in that
    // row: one from the click, one from the end. In the other rows exactly one is allowed.
    const QStringList erwartet = musikVorherAus ? QStringList{Play, Stop, Stop} : QStringList{Play, Stop};
    QCOMPARE(env.platform.midiCommands, erwartet);
    QVERIFY(env.platform.messages.empty());
}

void tst_tumalFixo::endeOhneSoundkarteSchweigt()
{
    Fixo f(0);
    f.w->btnEnde->click();
    // Destroys the window before the check, so that a command sent on destruction would be
    // recorded too.
    f.w.reset();
    QCOMPARE(f.platform.midiCommands, QStringList{});
}

void tst_tumalFixo::hilfeOeffnetUeberFixo()
{
    TestEnv env;
    tumalFixo w(env.shared);
    w.show();
    w.btnHilfe->click();
    const QList<QWidget*> tools = env.nav().openTools();
    QCOMPARE(tools.size(), 1);
    auto* h = qobject_cast<zHilfe4*>(tools[0]);
    QVERIFY(h);
    QVERIFY(h->isVisible());
    QCOMPARE(h->windowModality(), Qt::ApplicationModal);
    // The help window lines up with the right edge of its caller and sits 620 twips below its top,
    // frames included.
    QCOMPARE(h->frameGeometry().right(), w.frameGeometry().right());
    QCOMPARE(h->frameGeometry().top(), w.frameGeometry().top() + tw(620));
    QPointer<zHilfe4> guard(h);
    h->btnEnde->click();
    // Delivers the scheduled deletion, as in ende, so that guard can show that the help window is
    // really gone and not just hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
    QVERIFY(w.isVisible());
    QVERIFY(env.platform.midiCommands == QStringList{Play});   // the music goes on
}

// Supplies main() with the application object that widgets need. The test class is declared in
// this source file, so its meta-object code has to be included below it.
QTEST_MAIN(tst_tumalFixo)
#include "tst_tumalFixo.moc"
