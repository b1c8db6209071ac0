// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "tumalStart.h"

#include "ActivityCatalogue.h"
#include "AuswahlPanel.h"
#include "GameWindow.h"
#include "KeyboardReach.h"
#include "Look.h"
#include "Navigator.h"
#include "Platform.h"
#include "Shared.h"
#include "TitledFrame.h"
#include "TypedNumbers.h"
#include "Ui.h"

#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

namespace {

// Layout in twips.
constexpr double fensterBreite = 9480;
constexpr double fensterHoehe = 6870;
constexpr double katerBreite = 3255;
constexpr double katerHoehe = 3075;
// Centres the tomcat: (9480 - 3255) / 2 = 3112.5. The two button blocks are measured from it, so
// moving it moves them too.
constexpr double katerLinks = (fensterBreite - katerBreite) / 2;
constexpr double rand_ = 90;
constexpr double knopfBreite = 1470;
constexpr double knopfHoehe = 1890;
constexpr double knopfAbstand = 60;
constexpr double blockAbstand = 60;   // between a block and the tomcat
// The left block starts at 3112.5 - 60 - 2940 - 60 = 52.5. The right one starts at 6427.5 and ends
// at 9427.5, so the margin is 52.5 on both sides.
constexpr double linkerBlock = katerLinks - blockAbstand - 2 * knopfBreite - knopfAbstand;
constexpr double rechterBlock = katerLinks + katerBreite + blockAbstand;
constexpr double kopfHoehe = 330;
constexpr double ersteReihe = rand_ + kopfHoehe + 75;
constexpr double reihenAbstand = 75;
// The third row ends at 495 + 2 * 1965 + 1890 = 6315, so 60 twips remain above the tool buttons;
// these end at 6780, one rand_ above the window's lower edge.
constexpr double untereKnoepfe = 6375;
constexpr double untereKnopfHoehe = 405;

// Rows and columns count from 0: row 1 starts at 495 + 1965 = 2460.
double reiheOben(int r) { return ersteReihe + r * (knopfHoehe + reihenAbstand); }
double spalteLinks(double block, int c) { return block + c * (knopfBreite + knopfAbstand); }

const QString CR = QStringLiteral("\r");
} // namespace

tumalStart::tumalStart(Shared& shared, QWidget* parent)
    : QWidget(parent)
    , m_shared(shared)
{
    setupFixedWindow(this, QStringLiteral("tumalStart"),
                     QStringLiteral("KARUBO  TUMAL  4.0  Multiplizieren und Dividieren lernen und üben"),
                     fensterBreite, fensterHoehe, WindowFrame::FixedDialog);
    // Must come before the build steps: baueWerkzeugKnoepfe measures its captions with font().
    setFont(msSansSerif(8.25, true));
    setBackground(this, Colour::windowGrey);
    // Without tracking, mouseMoveEvent would come only while a mouse button is held, and the info
    // text would not clear.
    setMouseTracking(true);

    baueBildKnoepfe();
    baueInfo();
    baueWerkzeugKnoepfe();
    // Must follow the three build steps, since it connects the buttons they create.
    verbinde();
    startSequenz();
}

void tumalStart::startSequenz()
{
    // Changes the working folder of the whole process: relative paths lead into the data folder
    // from here on.
    QDir::setCurrent(m_shared.dataFolder());
    Shared::zentriereFenster(this);
}

// Counting the audio outputs loads the sound library and asks the audio
// server. The menu itself plays no sound, so it is done when the menu hands
// over to a window (every game and the worksheets read soundKarteDa when
// they load): the menu shows without those libraries.
void tumalStart::zaehleSoundKarten()
{
    if (m_soundGezaehlt)
        return;
    m_soundGezaehlt = true;
    // -1 means at least one output, 0 means none. The flag set above makes the count happen once
    // for this menu.
    m_shared.soundKarteDa = m_shared.platform().audioOutputCount() > 0 ? -1 : 0;
}

void tumalStart::baueBildKnoepfe()
{
    const QRect kopfLinks = twRect(linkerBlock, rand_, 2 * knopfBreite + knopfAbstand, kopfHoehe);
    const QRect kopfRechts = twRect(rechterBlock, rand_, 2 * knopfBreite + knopfAbstand, kopfHoehe);
    SSPanel1 = makePanel3D(this, QStringLiteral("SSPanel1"), QStringLiteral("MULTIPLIZIEREN"), kopfLinks);
    SSPanel2 = makePanel3D(this, QStringLiteral("SSPanel2"), QStringLiteral("DIVIDIEREN"), kopfRechts);
    for (QLabel* p : {SSPanel1, SSPanel2}) {
        p->setFont(msSansSerif(12, true));
        setBackground(p, Colour::windowGrey);
        setForeground(p, Colour::navy);
    }

    // Makes one picture button and registers its info text. The name matters beyond this method:
    // verbindeAktivitaeten looks buttons up by object name, so it must match the catalogue's
    // menuButton where an activity belongs to the button.
    auto knopf = [this](const char* name, const QString& caption, const char* bild, double block,
                        int reihe, int spalte, const QString& infoText) {
        QToolButton* b = makePictureButton(this, QLatin1String(name), caption, QLatin1String(bild),
                                           twRect(spalteLinks(block, spalte), reiheOben(reihe),
                                                  knopfBreite, knopfHoehe));
        b->setMouseTracking(true);
        // Mouse moves and enters then pass through eventFilter, which finds the text by the
        // button's pointer in m_infoTexte.
        b->installEventFilter(this);
        b->setCursor(Qt::PointingHandCursor);
        m_infoTexte.insert(b, infoText);
        return b;
    };

    // After the picture name come block, row and column. The members must be set here, because
    // verbinde and menuFreigeben use them without a null check.
    btnRechner = knopf("btnRechner", QStringLiteral("1X1 Rechner"), "btn_rechner", linkerBlock, 0, 0,
                       QStringLiteral("Wenn du diesen Knopf drückst, kannst du das Einmaleins üben. Es gibt Aufgaben wie ")
                           + CR + QStringLiteral("7 * 5 = __  oder  __ * 5 = 35") + CR
                           + QStringLiteral("Wenn du willst, sind auch Geteiltaufgaben dabei."));
    btnReiheAusw = knopf("btnReiheAusw", QStringLiteral("Reihe?"), "btn_reihe", linkerBlock, 0, 1,
                         QStringLiteral("Wenn du eine ganz bestimmte 1x1-Reihe üben möchtest, dann drücke diesen Knopf. "
                                        "Hast du Probleme, so bekommst du Hilfe."));
    btnElefant = knopf("btnElefant", QStringLiteral("Elefanten füttern"), "btn_elefant", linkerBlock, 1, 0,
                       QStringLiteral("Mit diesem Spiel kannst du das Malnehmen lernen. Du mußt Elefanten füttern und "
                                      "anschließend ausrechnen, wie viele Äpfel du den Elefanten gegeben hast."));
    btnMal10 = knopf("btnMal10", QStringLiteral("Zehnerzahlen"), "btn_mal10", linkerBlock, 1, 1,
                     QStringLiteral("Wenn du diesen Knopf drückst, kannst du das Malnehmen mit Zehnerzahlen üben. "
                                    "Es gibt Aufgaben wie: ")
                         + CR + QStringLiteral("7 * 50 = __ oder __ * 50 = 350") + CR
                         + QStringLiteral("Wenn du willst, sind auch Geteiltaufgaben dabei."));
    btnMemory = knopf("btnMemory", QStringLiteral("Memory"), "btn_memory", linkerBlock, 2, 0,
                      QStringLiteral("Allein oder zu zweit, multiplizieren, dividieren oder mit einer bestimmten "
                                     "1X1-Reihe: Was du mit diesem Memoryspiel üben möchtest, suchst du dir selber aus!"));
    btnTest = knopf("btnTest", QStringLiteral("Tests / Übungen"), "btn_test", linkerBlock, 2, 1,
                    QStringLiteral("Hier findest du Tests oder Übungen, die dein Lehrer oder deine Eltern für dich "
                                   "vorbereitet haben."));
    btnAffen = knopf("btnAffen", QStringLiteral("Affen füttern"), "btn_affen", rechterBlock, 0, 0,
                     QStringLiteral("Mit diesem Spiel kannst du dividieren lernen. Du bist ein Wärter im Zoo und mußt "
                                    "Bananen an die Affen verteilen. Achte darauf, daß du die Bananen gerecht verteilst!"));
    btnDivi = knopf("btnDivi", QStringLiteral("1:1 Rechner"), "btn_divi", rechterBlock, 0, 1,
                    QStringLiteral("Wenn du diesen Knopf drückst, kannst du Geteiltaufgaben üben. Es gibt Aufgaben wie ")
                        + CR + QStringLiteral("35 : 7 = __  oder  __ : 7 = 5") + CR
                        + QStringLiteral("Wenn du willst, sind auch Malaufgaben dabei."));
    btnDiv10 = knopf("btnDiv10", QStringLiteral("Zehnerzahlen"), "btn_div10", rechterBlock, 1, 0,
                     QStringLiteral("Wenn du diesen Knopf drückst, kannst du das Dividieren durch Zehnerzahlen üben. "
                                    "Es gibt Aufgaben wie: ")
                         + CR + QStringLiteral("350 : 50 = __ oder __ : 50 = 7") + CR
                         + QStringLiteral("Wenn du willst, sind auch Malaufgaben dabei."));
    btnTeilerwald = knopf("btnTeilerwald", QStringLiteral("Im Teilerwald"), "btn_teilerwald", rechterBlock, 1, 1,
                          QStringLiteral("Im Teilerwald mußt du die Teiler von bestimmten Zahlen finden. Außerdem "
                                         "lernst du etwas über Primzahlen."));
    btnDivi200 = knopf("btnDivi200", QStringLiteral("bis 200"), "btn_divi200", rechterBlock, 2, 0,
                       QStringLiteral("Hier erwarten dich schwierige Aufgaben wie zum Beispiel ") + CR + CR
                           + QStringLiteral("117 : 9 = __") + CR + CR
                           + QStringLiteral("Doch keine Angst, du bekommst Hilfe."));

    // The free place beside btnDivi200 carries a small picture.
    const double bildSeite = 1200;
    // Centred in the cell of row 2, column 1: (1470 - 1200) / 2 = 135 twips in from the side and
    // (1890 - 1200) / 2 = 345 from the top.
    const QRect bildRect = twRect(spalteLinks(rechterBlock, 1) + (knopfBreite - bildSeite) / 2,
                                  reiheOben(2) + (knopfHoehe - bildSeite) / 2, bildSeite, bildSeite);
    Image1 = makeLabel(this, QStringLiteral("Image1"), QString(), bildRect);
    Image1->setPixmap(picture(QStringLiteral("divi200_extra"), bildRect.size()));
    Image1->setAlignment(Qt::AlignCenter);
}

void tumalStart::baueInfo()
{
    Anzeige1 = makeLabel(this, QStringLiteral("Anzeige1"), QString(),
                         twRect(katerLinks, rand_, katerBreite, katerHoehe));
    Anzeige1->setPixmap(picture(QStringLiteral("kater"), Anzeige1->size()));
    Anzeige1->setAlignment(Qt::AlignCenter);
    Anzeige1->setMouseTracking(true);
    Anzeige1->installEventFilter(this);
    m_infoTexte.insert(Anzeige1, QStringLiteral("Das ist der Kater KARUBO."));

    const double rahmenOben = rand_ + katerHoehe + 30;
    Rahmen1 = new TitledFrame(QStringLiteral("INFOFENSTER"), this);
    Rahmen1->setObjectName(QStringLiteral("Rahmen1"));
    // The height is reckoned back from the third row's lower edge, so frame and picture buttons
    // end level: 6315 - 3195 = 3120 twips.
    Rahmen1->setGeometry(twRect(katerLinks, rahmenOben, katerBreite, reiheOben(2) + knopfHoehe - rahmenOben));
    Rahmen1->setFont(msSansSerif(18, true));
    Rahmen1->setAlignment(Qt::AlignHCenter);

    // Placed relative to Rahmen1, whose geometry must be set first. 480 twips stay free above for
    // the frame's title, 90 on the other sides.
    info = makeLabel(Rahmen1, QStringLiteral("info"), QString(),
                     QRect(tw(90), tw(480), Rahmen1->width() - 2 * tw(90), Rahmen1->height() - tw(480) - tw(90)));
    info->setFont(msSansSerif(8.25, true));
    info->setAlignment(Qt::AlignCenter);
    // Plain text keeps the line breaks zeigeInfo puts in; as rich text they would shrink to
    // blanks.
    info->setTextFormat(Qt::PlainText);
    info->setWordWrap(true);
    info->setMargin(tw(60));
    info->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setBackground(info, Colour::infoFrameYellow);
    setForeground(info, Colour::navy);
}

void tumalStart::baueWerkzeugKnoepfe()
{
    // knopf points to the member pointer, so one loop can create the buttons and store each in its
    // member.
    struct Def {
        QPushButton** knopf;
        const char* name;
        QString caption;
    };
    const Def defs[] = {
        {&btnHighscore, "btnHighscore", QStringLiteral("&Highs&core")},
        {&btnHelp1, "btnHelp1", QStringLiteral("&Hilfe")},
        {&btnHilfe, "btnHilfe", QStringLiteral("&Info")},
        {&btnProtokolleAnsehen, "btnProtokolleAnsehen", QStringLiteral("Protokolle ansehen")},
        {&btnAufgabenEditor, "btnAufgabenEditor", QStringLiteral("A&ufgabeneditor")},
        {&Command1, "Command1", QStringLiteral("&Aufgabenblätter")},
        {&btnEnde, "btnEnde", QStringLiteral("&Ende")},
    };
    // Widths follow the captions; the space left over is shared out evenly.
    const QFontMetrics fm(font());
    const int links = tw(rand_);
    const int verfuegbar = tw(fensterBreite) - 2 * links;
    const int abstand = 4;
    QVector<int> breiten;
    int summe = 0;
    for (const Def& d : defs) {
        // An & marks the shortcut letter and takes no room, so it is left out of the measuring.
        // The 16 pixels are for the space around the text.
        const int b = fm.horizontalAdvance(QString(d.caption).remove(QLatin1Char('&'))) + 16;
        breiten.append(b);
        summe += b;
    }
    const int n = int(breiten.size());
    // What is left after the captions and the n - 1 gaps. The sharing below expects zero or more,
    // so the captions must fit the row.
    const int rest = verfuegbar - summe - (n - 1) * abstand;
    int x = links;
    for (int i = 0; i < n; ++i) {
        // Whole-number division leaves a remainder, which goes out pixel by pixel from the left:
        // with rest = 45 and n = 7, each button gets 6 and the first three one more, 42 + 3 = 45.
        // So the row ends exactly at the right margin.
        const int b = breiten[i] + rest / n + (i < rest % n ? 1 : 0);
        *defs[i].knopf = makeButton(this, QLatin1String(defs[i].name), defs[i].caption,
                                    QRect(x, tw(untereKnoepfe), b, tw(untereKnopfHoehe)));
        x += b + abstand;
    }
}

// Called once for the menu and once for the selection panel. The first pass runs before the panel
// exists and skips the panel's entries; the second searches the panel alone, so no button is
// connected twice.
void tumalStart::verbindeAktivitaeten(QWidget* bereich)
{
    // Every control that starts an activity is tied to it by the activity's
    // line in the catalogue (the selection panel's, once it is built).
    for (const Activity& a : ActivityCatalogue::all()) {
        // A null name would make findChild match any button.
        if (a.menuButton.isEmpty())
            continue;
        // No match means that the control is not in this area. a is captured by reference, so the
        // catalogue's entries must outlive the menu.
        if (auto* b = bereich->findChild<QAbstractButton*>(a.menuButton))
            connect(b, &QAbstractButton::clicked, this, [this, b, &a] { starte(a, b); });
    }
}

void tumalStart::verbinde()
{
    verbindeAktivitaeten(this);

    // The calculator's buttons choose its highscore file and open the
    // selection panel, whose "OK" starts it.
    auto rechner = [this](QToolButton* b, int spalte, bool sperren) {
        // hscDatei is set on the click, not at build time, because other code changes it in
        // between, as hscTumal does.
        connect(b, &QToolButton::clicked, this, [this, spalte, sperren] {
            m_shared.hscDatei = rechnerAktivitaet().highscoreFile;
            oeffneAuswahl(spalte, sperren);
        });
    };
    // The flag tells whether the menu's buttons are locked while the panel is open; the two
    // Zehnerzahlen buttons leave them usable.
    rechner(btnRechner, AuswahlPanel::Multi1x1, true);
    rechner(btnDivi, AuswahlPanel::Multi1x1, true);
    rechner(btnMal10, AuswahlPanel::Zehnerzahlen, false);
    rechner(btnDiv10, AuswahlPanel::Zehnerzahlen, false);
    rechner(btnDivi200, AuswahlPanel::Bis200, true);
    // Not done through the helper above, since a row number must be asked for before the panel may
    // open.
    connect(btnReiheAusw, &QToolButton::clicked, this, [this] {
        m_shared.hscDatei = rechnerAktivitaet().highscoreFile;
        reiheAuswaehlen();
    });

    auto werkzeug = [this](QAbstractButton* b, const char* fenster) {
        // fenster is kept as a bare pointer, so pass string literals, which last as long as the
        // program.
        connect(b, &QAbstractButton::clicked, this, [this, fenster] { oeffneUeber(QLatin1String(fenster)); });
    };
    werkzeug(btnProtokolleAnsehen, "AnsichtProtokolle");
    werkzeug(Command1, "tumalFixo");
    werkzeug(btnHighscore, "hscTumal");
    werkzeug(btnHelp1, "tumalhelp");
    werkzeug(btnHilfe, "tumalInfo");
    connect(btnEnde, &QPushButton::clicked, this, &tumalStart::endeFrage);
}

AuswahlPanel* tumalStart::auswahl()
{
    // Built when it first opens: most starts never open it.
    if (PBauswahl)
        return PBauswahl;
    PBauswahl = new AuswahlPanel(this);
    // Centres the panel, taken as 8430 x 6525 twips, over the menu: 525 from the left and 172.5
    // from the top. Another panel size needs new numbers here.
    PBauswahl->move(tw((fensterBreite - 8430) / 2), tw((fensterHoehe - 6525) / 2));
    // Connects the panel's own starters, such as cmdAuswahlOK, which verbinde could not find yet.
    verbindeAktivitaeten(PBauswahl);
    connect(PBauswahl, &AuswahlPanel::boxGeklickt, this, &tumalStart::boxGeklickt);
    connect(PBauswahl->cmdAbbrechen, &QPushButton::clicked, this, &tumalStart::nichtsAuswaehlen);
    // Tab and the screen reader reach its controls like the menu's own.
    KeyboardReach::prepare(this);
    return PBauswahl;
}

QList<QToolButton*> tumalStart::bildKnoepfe() const
{
    return {btnRechner, btnReiheAusw, btnElefant, btnMal10, btnMemory, btnTest,
            btnAffen, btnDivi, btnDiv10, btnTeilerwald, btnDivi200};
}

QList<QWidget*> tumalStart::menuSteuerelemente() const
{
    QList<QWidget*> liste;
    for (QToolButton* b : bildKnoepfe())
        liste.append(b);
    // btnEnde is in the list too, so a locked menu also blocks leaving by that button. PBauswahl
    // is not, so the panel stays usable.
    liste << btnHilfe << btnHighscore << Command1 << btnHelp1 << btnEnde << btnAufgabenEditor
          << btnProtokolleAnsehen;
    return liste;
}

void tumalStart::zeigeInfo(const QString& text)
{
    // CR breaks the line in the label.
    info->setText(QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

bool tumalStart::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        const auto it = m_infoTexte.constFind(watched);
        // The lookup comes first: m_infoTexte holds widgets only, so a hit makes the cast valid.
        // Disabled buttons leave the text alone, as when the panel has locked the menu.
        if (it != m_infoTexte.constEnd() && static_cast<QWidget*>(watched)->isEnabled())
            zeigeInfo(it.value());
    }
    // Passes the event on, so the buttons still react to the mouse.
    return QWidget::eventFilter(watched, event);
}

void tumalStart::mouseMoveEvent(QMouseEvent* event)
{
    // Moves that a child passes on are not over the bare background.
    if (!childAt(event->position().toPoint()))
        info->clear();
    QWidget::mouseMoveEvent(event);
}

void tumalStart::closeEvent(QCloseEvent* event)
{
    event->accept();
    m_shared.navigator().endProgram();
}

void tumalStart::menuFreigeben(bool an)
{
    for (QWidget* w : menuSteuerelemente())
        w->setEnabled(an);
}

void tumalStart::oeffneAuswahl(int spalte, bool menuSperren)
{
    if (menuSperren)
        menuFreigeben(false);
    // auswahl() builds the panel if needed, so this line must come before PBauswahl is used.
    auswahl()->oeffneSpalte(spalte);
    m_shared.modulKennung = panelAktivitaet(PBauswahl->btnAuswahlHilfe).key;
}

void tumalStart::boxGeklickt(int spalte, int index)
{
    auswahlIndex = qint16(index);
    // PBauswahl can't be null here: the signal comes from the panel itself.
    PBauswahl->markiereBox(spalte, index);
    m_shared.aufgabenTyp = AuswahlPanel::schluessel(spalte, index);
}

void tumalStart::starte(const Activity& aktivitaet, QAbstractButton* knopf)
{
    // a line without a window is a help topic of the menu
    if (aktivitaet.window.isEmpty()) {
        // Comes before the check for a task type, so a help button in the panel works with nothing
        // chosen.
        oeffneUeber(WindowNames::help());
        return;
    }
    // the selection panel's "OK" without a task type is "nichts auswählen"
    if (PBauswahl && PBauswahl->isAncestorOf(knopf) && m_shared.aufgabenTyp.isEmpty()) {
        nichtsAuswaehlen();
        return;
    }
    // An activity without a highscore file leaves the previous choice in place.
    if (!aktivitaet.highscoreFile.isEmpty())
        m_shared.hscDatei = aktivitaet.highscoreFile;
    wechsleZu(aktivitaet.window);
}

const Activity& tumalStart::panelAktivitaet(const QAbstractButton* knopf)
{
    return panelAktivitaet(knopf->objectName());
}

const Activity& tumalStart::panelAktivitaet(const QString& knopf)
{
    // The returned reference must point to something that outlives the call, so an unknown button
    // gets this shared blank entry, and callers see default fields instead of a null pointer.
    static const Activity keine;
    const Activity* a = ActivityCatalogue::byMenuButton(knopf);
    return a ? *a : keine;
}

const Activity& tumalStart::rechnerAktivitaet()
{
    // the activity the selection panel's "OK" starts, also before the panel is built
    return panelAktivitaet(QStringLiteral("cmdAuswahlOK"));
}

void tumalStart::nichtsAuswaehlen()
{
    // Otherwise the old task type would still count at the next opening, and OK would start
    // without a choice.
    m_shared.aufgabenTyp.clear();
    if (PBauswahl)
        PBauswahl->hide();
    // Also runs when the menu was not locked, as after Zehnerzahlen; enabling an enabled button
    // changes nothing.
    menuFreigeben(true);
}

void tumalStart::reiheAuswaehlen()
{
    const QString antwort = m_shared.platform().inputBox(
        this,
        QStringLiteral("Welche Einmaleinsreihe?\r\nGib die entsprechende Zahl ein!\r\n"
                       "Du kannst alle Zahlen von 2 bis 90 eingeben."),
        QStringLiteral("Einmaleinsreihe auswählen"));
    if (antwort.isEmpty())
        return;
    // Compared as a double, so that numbers far outside 16 bits are refused too.
    const double reihe = roundHalfEven(parseNumber(antwort));
    // Both bounds are allowed. Narrowing before this test would let wrong input in: 65540 as a
    // 16-bit number is 4.
    if (reihe >= 2 && reihe <= 90) {
        m_shared.einmaleinsReihe = qint16(reihe);
        menuFreigeben(false);
        auswahl()->oeffneSpalte(AuswahlPanel::Reihen);
        m_shared.modulKennung = panelAktivitaet(PBauswahl->btnAuswahlHilfe).key;
    } else {
        m_shared.platform().messageBox(this, QStringLiteral("Nur Zahlen von 2 bis 90 eingeben"),
                                       QStringLiteral("Info"), MsgButtons::Ok, MsgIcon::Information);
    }
}

void tumalStart::endeFrage()
{
    if (GameWindow::confirmEnd(m_shared, this))
        m_shared.navigator().endProgram();
}

bool tumalStart::fensterVorhanden(const QString& name)
{
    // Callers go on to open the window only after true; on false the message has already been
    // shown.
    if (m_shared.navigator().has(name))
        return true;
    m_shared.platform().messageBox(this, QStringLiteral("Dieser Teil von KARUBO TUMAL ist noch nicht fertig."),
                                   QStringLiteral("Info"), MsgButtons::Ok, MsgIcon::Information);
    return false;
}

void tumalStart::wechsleZu(const QString& name)
{
    // Comes before the switch, because the new window reads soundKarteDa while it loads.
    zaehleSoundKarten();
    if (fensterVorhanden(name))
        m_shared.navigator().switchTo(name);
}

void tumalStart::oeffneUeber(const QString& name)
{
    zaehleSoundKarten();
    if (!fensterVorhanden(name))
        return;
    Navigator& nav = m_shared.navigator();
    // A null result from create() opens nothing, and the menu stays as it is.
    if (QWidget* w = nav.create(name))
        nav.openOver(this, w);
}
