// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "rechnen.h"

#include "Folders.h"
#include "ActivityCatalogue.h"
#include "ArbeitsProtokoll.h"
#include "Aufgabendatei.h"
#include "KeyboardReach.h"
#include "ClickLabel.h"
#include "Look.h"
#include "Navigator.h"
#include "Platform.h"
#include "RechenlaufFakten.h"
#include "Shared.h"
#include "Ui.h"
#include "Aufgabenzeilen.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace {

// Row layout, in the units twRect takes. Row k of a column starts at 945 + (k % 10) * 420, so the
// tenth row runs from 4725 to 5055 and stays clear of the command buttons at 5460.
constexpr double zeileOben = 945;
constexpr double zeilenAbstand = 420;
constexpr double zeilenHoehe = 330;
constexpr double rechteSpalte = 6240;   // left edge of tasks 11 to 20

const QString titelAchtung = QStringLiteral("Achtung!");

// A boxed, centred, bold label. The operator and the equals sign of each row share it, so that
// they look alike.
QLabel* rahmenLabel(QWidget* parent, const QString& name, const QString& text, const QRect& r)
{
    QLabel* l = makeLabel(parent, name, text, r);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(msSansSerif(9.75, true));
    return l;
}

} // namespace

rechnen::rechnen(Shared& shared, QWidget* parent)
    : GameWindow(shared, QStringLiteral("testuebung"), parent)
{
    // The widgets have to exist before anything below, because the member pointers are null until
    // this call has filled them.
    baueFenster();

    // The load step: data folder, centred, modulKennung "testuebung"; the
    // child's name.
    loadStep();
    askNameIfUnknown();
    cmdProtokollZeigen->setEnabled(false);
    cmdHilfeAnfordern->setEnabled(false);
    // All 60 number boxes start locked. From here on oeffneAntwortfeld unlocks the one box that is
    // to be answered, and antwortEnter locks it again.
    for (int k = 0; k < 20; ++k) {
        for (QLineEdit* e : {TBersteZahl[k], TBzweiteZahl[k], TextLoesung[k]}) {
            e->setEnabled(false);
            e->setReadOnly(true);
        }
    }
    // setChecked does not emit clicked, so the handler that stores the mode does not run here and
    // m_testModus is set by hand.
    OptionUebung->setChecked(true);
    m_testModus = 0;
    m_protokollGezeigt = 0;
    ::faerbeNummern(m_nummern, -1);
}

rechnen::~rechnen() = default;

void rechnen::baueFenster()
{
    setupFixedWindow(this, QStringLiteral("rechnen"), QStringLiteral("AUFGABEN"), 9450, 6705, WindowFrame::FixedDialog);
    setBackground(this, Colour::windowGrey);
    setFont(msSansSerif());

    LblKommentar = makePanel3D(this, QStringLiteral("LblKommentar"), QString(), twRect(120, 120, 9210, 690));
    LblKommentar->setWordWrap(true);
    LblKommentar->setFont(msSansSerif(9.75, true));
    setBackground(LblKommentar, Colour::infoLineYellow);
    setForeground(LblKommentar, Colour::navy);

    for (int k = 0; k < 20; ++k)
        baueZeile(k);

    // Between the columns: the child's name with LÖSUNGSHILFE, and the mode.
    QLabel* SSPanel2 = makePanel3D(this, QStringLiteral("SSPanel2"), QString(), twRect(3420, 945, 2640, 2220));
    QLabel* Label2 = makeLabel(SSPanel2, QStringLiteral("Label2"), QStringLiteral("NAME"), twRect(120, 120, 2400, 300));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(msSansSerif(9.75, true));
    Label1 = makeLabel(SSPanel2, QStringLiteral("Label1"), QString(), twRect(120, 480, 2400, 480));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label1->setFont(msSansSerif(12, true));
    setBackground(Label1, Qt::white);
    setForeground(Label1, Colour::navy);
    usePlayerDisplay(Label1);
    cmdHilfeAnfordern = makeButton(SSPanel2, QStringLiteral("cmdHilfeAnfordern"), QStringLiteral("LÖSUNGSHILFE"),
                                   twRect(120, 1260, 2400, 780));
    cmdHilfeAnfordern->setFont(msSansSerif(9.75, true));
    cmdHilfeAnfordern->setIcon(pictureIcon(QStringLiteral("lampe_an"), QSize(28, 28)));
    cmdHilfeAnfordern->setIconSize(QSize(28, 28));

    QLabel* SSPanel1 = makePanel3D(this, QStringLiteral("SSPanel1"), QString(), twRect(3420, 3300, 2640, 1275));
    OptionUebung = new QRadioButton(QStringLiteral("Übung"), SSPanel1);
    OptionUebung->setObjectName(QStringLiteral("OptionUebung"));
    OptionUebung->setGeometry(twRect(480, 180, 1800, 400));
    OptionUebung->setFont(msSansSerif(9.75, true));
    OptionTest = new QRadioButton(QStringLiteral("Test"), SSPanel1);
    OptionTest->setObjectName(QStringLiteral("OptionTest"));
    OptionTest->setGeometry(twRect(480, 690, 1800, 400));
    OptionTest->setFont(msSansSerif(9.75, true));
    // -1 stands for test and 0 for exercise. The value is read once, when cmdOeffnen_Click makes
    // the run; after that both radio buttons are disabled.
    connect(OptionTest, &QRadioButton::clicked, this, [this] { m_testModus = -1; });
    connect(OptionUebung, &QRadioButton::clicked, this, [this] { m_testModus = 0; });

    // The four commands along the bottom.
    const double oben = 5460;
    const double hoehe = 1020;
    // The four buttons share top, height and a width of 2190. Their left edges are 2340 apart, so
    // the last one ends at 7140 + 2190 = 9330, flush with the comment line (120 + 9210).
    auto knopf = [&](const char* name, const QString& caption, double links, const char* bild) {
        QToolButton* b = makePictureButton(this, QLatin1String(name), caption, QLatin1String(bild),
                                           twRect(links, oben, 2190, hoehe));
        b->setFont(msSansSerif(8.25, true));
        return b;
    };
    cmdOeffnen = knopf("cmdOeffnen", QStringLiteral("AUFGABEN AUSWÄHLEN"), 120, "aufgaben_waehlen");
    cmdProtokollZeigen = knopf("cmdProtokollZeigen", QStringLiteral("PROTOKOLL ANSEHEN"), 2460, "protokoll");
    CmdHelp = knopf("CmdHelp", QStringLiteral("HILFE"), 4800, "hilfe_frage");
    cmdEnde = knopf("cmdEnde", QStringLiteral("ENDE"), 7140, "elefant_ende");

    connect(cmdOeffnen, &QToolButton::clicked, this, &rechnen::cmdOeffnen_Click);
    connect(cmdHilfeAnfordern, &QPushButton::clicked, this, &rechnen::cmdHilfeAnfordern_Click);
    connect(cmdProtokollZeigen, &QToolButton::clicked, this, &rechnen::cmdProtokollZeigen_Click);
    connect(cmdEnde, &QToolButton::clicked, this, &rechnen::cmdEnde_Click);
    useHelpButton(CmdHelp);

    // The timer is created but not started; oeffneAntwortfeld starts it with each task.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &rechnen::Timer1_Timer);
}

void rechnen::baueZeile(int k)
{
    // k counts from 0: 0 to 9 fill the left column, 10 to 19 the right. For k = 13 the row starts
    // at 6240, its top is 945 + 3 * 420 = 2205 and its label reads "14".
    const double links = (k < 10 ? 120 : rechteSpalte);
    const double oben = zeileOben + (k % 10) * zeilenAbstand;

    auto* nummer = new ClickLabel(QString::number(k + 1), this);
    nummer->setObjectName(arrayName(QStringLiteral("LBaufgabenNummer"), k));
    nummer->setGeometry(twRect(links, oben, 420, zeilenHoehe));
    nummer->setAlignment(Qt::AlignCenter);
    nummer->setFrameStyle(QFrame::Box | QFrame::Plain);
    nummer->setFont(msSansSerif(8.25, true));
    // The same label is kept under two types, because an array of ClickLabel pointers does not
    // convert to the array of QLabel pointers that faerbeNummern is given.
    LBaufgabenNummer[k] = nummer;
    m_nummern[k] = nummer;

    TBersteZahl[k] = macheZahlfeld(this, QStringLiteral("TBersteZahl"), k, 3, twRect(links + 480, oben, 540, zeilenHoehe));
    LblOperator[k] = rahmenLabel(this, arrayName(QStringLiteral("LblOperator"), k), QString(),
                                 twRect(links + 1080, oben, 330, zeilenHoehe));
    TBzweiteZahl[k] = macheZahlfeld(this, QStringLiteral("TBzweiteZahl"), k, 3, twRect(links + 1470, oben, 540, zeilenHoehe));
    // The box between the second number and the result holds the equals sign.
    LblGleich[k] = rahmenLabel(this, arrayName(QStringLiteral("LblGleich"), k), QStringLiteral("="),
                               twRect(links + 2070, oben, 300, zeilenHoehe));
    TextLoesung[k] = macheZahlfeld(this, QStringLiteral("TextLoesung"), k, 0, twRect(links + 2430, oben, 660, zeilenHoehe));
    QPalette weiss = TextLoesung[k]->palette();
    weiss.setColor(QPalette::Base, Qt::white);   // the result boxes are white, locked or not
    TextLoesung[k]->setPalette(weiss);

    // The missing number can be in any of the three places, so Enter is connected for each box;
    // antwortEnter drops it for a box that is not being asked for.
    for (QLineEdit* e : {TBersteZahl[k], TBzweiteZahl[k], TextLoesung[k]})
        connect(e, &QLineEdit::returnPressed, this, [this, e] { antwortEnter(e); });

    const QString aufgabe = QStringLiteral("Aufgabe %1").arg(k + 1);
    nummer->setAccessibleName(aufgabe);
    TBersteZahl[k]->setAccessibleName(aufgabe + QStringLiteral(": erste Zahl"));
    TBzweiteZahl[k]->setAccessibleName(aufgabe + QStringLiteral(": zweite Zahl"));
    TextLoesung[k]->setAccessibleName(aufgabe + QStringLiteral(": Ergebnis"));
    // Tab goes through the tasks by their numbers, down the left column first.
    QList<QWidget*> reihenfolge;
    // The list is gathered anew from row 0 to row k, so the rows must be built in ascending order:
    // a later row's pointers would still be null. The call for k = 19 hands over all 80 widgets.
    for (int i = 0; i <= k; ++i)
        reihenfolge << LBaufgabenNummer[i] << TBersteZahl[i] << TBzweiteZahl[i] << TextLoesung[i];
    KeyboardReach::setOrder(this, reihenfolge);
}

rechnen::Zustand rechnen::zustand() const
{
    // The window's state is derived from the run and not stored, so the two cannot disagree. A run
    // in any state other than Fertig counts as Laeuft.
    if (!m_lauf)
        return Zustand::Bereit;
    return m_lauf->zustand() == Rechenlauf::Zustand::Fertig ? Zustand::Fertig : Zustand::Laeuft;
}

// --- AUFGABEN AUSWÄHLEN ------------------------------------------------------------

void rechnen::cmdOeffnen_Click()
{
    // m_lauf is set only after a file has been accepted, so a cancelled or refused choice does not
    // use up the one opening.
    if (m_lauf)
        return;   // one file per opening of the window
    cmdProtokollZeigen->setEnabled(false);
    ::faerbeNummern(m_nummern, -1);
    Platform& p = shared().platform();
    const QString datei = p.openFileName(this, QStringLiteral("Aufgaben auswählen"),
                                         QStringLiteral("Aufgabendateien (*.afg)"), Folders::taskFolder());
    if (datei.isEmpty())
        return;
    // fehler carries the reason from both checks: reading the file, and then the rules for its
    // contents. When nothing could be read it must hold a text, because the code after the check
    // dereferences inhalt.
    QString fehler;
    const auto inhalt = Aufgabendatei::lese(datei, &fehler);
    const QString name = QFileInfo(datei).fileName();
    if (inhalt)
        fehler = RechenRegeln::grundGegenDatei(*inhalt, name);
    if (!fehler.isEmpty()) {
        // The button stays: another file can be chosen.
        meldung(fehler);
        return;
    }

    shared().anzAufgaben = qint16(inhalt->aufgaben.size());
    // Mode, file name and child's name are handed over here; a later change of m_testModus would
    // not reach this run.
    m_lauf = std::make_unique<Rechenlauf>(inhalt->aufgaben, m_testModus != 0, name, shared().spielerName);
    // The row arrays hold 20 entries, so the run may have at most 20 tasks. With fewer, the
    // remaining rows stay blank and locked.
    for (int k = 0; k < m_lauf->anzAufgaben(); ++k) {
        const AufgabenSatz& a = m_lauf->aufgabe(k);
        TBersteZahl[k]->setText(a.ersteZahl);
        TBzweiteZahl[k]->setText(a.zweiteZahl);
        LblOperator[k]->setText(a.rechenzeichen);
        TextLoesung[k]->setText(a.loesung);
    }
    // The run now has its file and its mode, so the controls that choose them are locked for the
    // rest of the window's life.
    cmdOeffnen->setEnabled(false);
    OptionTest->setEnabled(false);
    OptionUebung->setEnabled(false);
    starteAufgabe();
}

// --- a task ----------------------------------------------------------------------------

void rechnen::starteAufgabe()
{
    // Used for the first task and again after each finished one. The index comes from the run, and
    // the window keeps no counter of its own.
    const int k = m_lauf->aktuelleAufgabe();
    // Forget the previous task's wrong answer. If it was 12 and the child has now typed 12 here,
    // asking for help would otherwise select that new input as if it had been refused already.
    m_falscheAntwort.clear();
    ::faerbeNummern(m_nummern, k);
    cmdHilfeAnfordern->setEnabled(m_lauf->hilfeMoeglich());
    oeffneAntwortfeld();
}

QLineEdit* rechnen::antwortfeld() const
{
    // Finds the one box the child may answer in. The result is nullptr without a run, after its
    // end, or when the task has no missing field, so callers have to test it.
    if (!m_lauf || m_lauf->zustand() != Rechenlauf::Zustand::Laeuft)
        return nullptr;
    const int k = m_lauf->aktuelleAufgabe();
    switch (m_lauf->stellung().fehlendesFeld) {
    case FehlendesFeld::ErsteZahl:
        return TBersteZahl[k];
    case FehlendesFeld::ZweiteZahl:
        return TBzweiteZahl[k];
    case FehlendesFeld::Loesung:
        return TextLoesung[k];
    case FehlendesFeld::Keines:
        break;
    }
    return nullptr;
}

void rechnen::oeffneAntwortfeld()
{
    if (QLineEdit* e = antwortfeld()) {
        // Enabling comes before setFocus, because a disabled widget does not take the focus.
        e->setEnabled(true);
        e->setReadOnly(false);
        e->setFocus();
    }
    // start also restarts a timer that is already running, so the first tick comes a full second
    // after the task opens.
    Timer1->start(1000);
}

void rechnen::Timer1_Timer()
{
    // The window keeps no time itself; it passes each tick to the run. The slot is public and may
    // be called before a file is open, hence the test.
    if (m_lauf)
        m_lauf->sekundeVergangen();
}

void rechnen::antwortEnter(QLineEdit* box)
{
    // This also guards m_lauf: antwortfeld returns nullptr without a running run, and box is never
    // null, so past this line a running run is certain.
    if (box != antwortfeld())
        return;
    LblKommentar->clear();
    shared().platform().beep();
    // Everything about the current task is read before antworte, which may move the run on.
    // Afterwards stellung, versuche and hilfeAngefordert could already describe the next task.
    const qint16 erwartet = m_lauf->stellung().erwartet;
    const std::optional<EinmaleinsFakt> fakt =
        RechenlaufFakten::fakt(m_lauf->aufgabe(m_lauf->aktuelleAufgabe()), m_lauf->stellung());
    const qint16 versuche = m_lauf->versuche();
    const bool hilfe = m_lauf->hilfeAngefordert();
    const Rechenlauf::Antwort antwort = m_lauf->antworte(box->text());
    // A fact is recorded only if the task yields one and the answer counts as an outcome for it.
    // The number of tries and the help flag are those from before this answer.
    if (fakt)
        if (const std::optional<FaktAusgang> a = RechenlaufFakten::ausgang(antwort, versuche, hilfe))
            shared().merkeFakt(*fakt, *a);
    switch (antwort) {
    // After a first or second mistake the method returns early: the box stays open, the task stays
    // current and Timer1 keeps running.
    case Rechenlauf::Antwort::ErsterFehler:
        LblKommentar->setText(RechenRegeln::meldungErsterFehler());
        markiereAntwort(box);
        return;
    case Rechenlauf::Antwort::ZweiterFehler:
        LblKommentar->setText(RechenRegeln::meldungZweiterFehler());
        markiereAntwort(box);
        return;
    case Rechenlauf::Antwort::Geloest:
        // The wrong answer is replaced by the solution. It comes from the saved value, since the
        // run may already be at another task.
        box->setText(QString::number(erwartet));
        LblKommentar->setText(RechenRegeln::meldungGeloest());
        break;
    // Neither case shows a message, and the child's own text stays in the box. A wrong answer in a
    // test closes the task just as a right one does.
    case Rechenlauf::Antwort::Richtig:
    case Rechenlauf::Antwort::TestFalsch:
        break;
    }
    // The task is finished. box still points to its field, even if antwortfeld would now return
    // the next one, so the right field gets locked.
    Timer1->stop();
    box->setReadOnly(true);
    box->setEnabled(false);
    if (m_lauf->zustand() == Rechenlauf::Zustand::Fertig)
        beendeLauf();
    else
        starteAufgabe();
}

void rechnen::cmdHilfeAnfordern_Click()
{
    // The button is updated when a task starts and when the run ends, not in between, so the run
    // is asked again at the moment of the click.
    if (!m_lauf || !m_lauf->hilfeMoeglich())
        return;
    LblKommentar->setText(m_lauf->hilfeAnfordern());
    if (QLineEdit* e = antwortfeld()) {
        // The click has taken the focus from the box. If it still holds the refused answer, say
        // 54, that is selected again to be overwritten; if the child has typed a new 5, the box
        // just gets the focus back.
        if (!m_falscheAntwort.isEmpty() && e->text() == m_falscheAntwort)
            markiereAntwort(e);
        else
            e->setFocus();   // what the child has begun to type stays as it is
    }
}

void rechnen::markiereAntwort(QLineEdit* box)
{
    // The wrong answer stays in view, selected, so that the next try
    // replaces it instead of being appended to it.
    m_falscheAntwort = box->text();
    box->setFocus();
    box->selectAll();
}

// --- the end of the run --------------------------------------------------------------

void rechnen::beendeLauf()
{
    Timer1->stop();
    // The date comes from the platform's clock, not from the system directly. The run is closed
    // before the protocol button is enabled.
    m_lauf->beende(shared().platform().now().date());
    cmdProtokollZeigen->setEnabled(true);
    cmdHilfeAnfordern->setEnabled(false);
    cmdOeffnen->setEnabled(false);
    // This comes last and replaces the message antwortEnter may have set for the final task.
    LblKommentar->setText(RechenRegeln::meldungFertig());
}

void rechnen::cmdProtokollZeigen_Click()
{
    zeigeProtokoll();
}

void rechnen::zeigeProtokoll()
{
    // The protocol opens once per run, and only after the run's end. m_protokollGezeigt is not set
    // back, and cmdEnde_Click relies on it to leave without asking again.
    if (!m_lauf || m_lauf->zustand() != Rechenlauf::Zustand::Fertig || m_protokollGezeigt)
        return;
    m_protokollGezeigt = -1;
    cmdOeffnen->setEnabled(false);
    cmdProtokollZeigen->setEnabled(false);
    shared().navigator().openOver(this, new ArbeitsProtokoll(shared(), m_lauf->protokoll()));
}

void rechnen::cmdEnde_Click()
{
    // The cases are tested in order: no run, run still going, protocol already shown, and last a
    // finished run whose protocol has not been opened.
    if (!m_lauf) {
        // Nothing done yet: nothing to ask and nothing to save.
        endGame();
        return;
    }
    Platform& p = shared().platform();
    if (m_lauf->zustand() == Rechenlauf::Zustand::Laeuft) {
        // No is the default: a stray Enter must not throw the run away
        const MsgAnswer a = p.messageBox(
            this, QStringLiteral("Du hast noch nicht alle Aufgaben gerechnet. Möchtest du trotzdem aufhören?"),
            titelAchtung, MsgButtons::YesNo, MsgIcon::Question, MsgAnswer::No);
        // Any answer but Yes leaves the run as it is; Timer1 has not been stopped for the
        // question.
        if (a == MsgAnswer::Yes)
            endGame();
        return;
    }
    // The protocol window has already been opened for this run, so the question about saving is
    // skipped.
    if (m_protokollGezeigt) {
        endGame();
        return;
    }
    const MsgAnswer a = p.messageBox(this, QStringLiteral("Soll das Protokoll der Übung gespeichert werden?"),
                                     titelAchtung, MsgButtons::YesNo, MsgIcon::Question);
    // Yes saves nothing here but opens the protocol, and this window stays. The next press of ENDE
    // then finds m_protokollGezeigt set and leaves at once.
    if (a == MsgAnswer::Yes)
        zeigeProtokoll();
    else
        endGame();
}

void rechnen::closeBoxPressed()
{
    // Closing by the title bar takes the same path as ENDE, so a run in progress is not lost
    // without the question.
    cmdEnde_Click();
}

void rechnen::endGame()
{
    // The protocol of the run goes with the window; the next child gives
    // its own name.
    Timer1->stop();
    // From here zustand() reports Bereit again, and a pointer obtained earlier from lauf() is no
    // longer valid.
    m_lauf.reset();
    GameWindow::endGame();
}

void rechnen::meldung(const QString& text)
{
    shared().platform().messageBox(this, text, titelAchtung, MsgButtons::Ok, MsgIcon::Exclamation);
}
