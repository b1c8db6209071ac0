// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "tumalFixo.h"

#include "Look.h"
#include "Navigator.h"
#include "Platform.h"
#include "SheetPrinter.h"
#include "Shared.h"
#include "Ui.h"
#include "zHilfe4.h"

#include <QAction>
#include <QCloseEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>

namespace {

// Runs the window in which a worksheet type is chosen from menus, built as editable text, and then
// copied or printed. A menu entry only fills felder; btnAnzeigen_Click or btnName_Click then
// reaches zeigeAufgabenblatt, which has the sheet built and puts it into aufg. From there on the
// text in aufg is the sheet: copying and printing read it back through crlf, so the user's edits
// are included. Music runs alongside, started in the constructor and stopped once on leaving, with
// soundKarteDa in Shared telling whether there is an output device. Positions and sizes are given
// in twips.
constexpr double knopfHoehe = 405;
constexpr double rechteSpalte = 7290;
constexpr double rechteBreite = 975;

// Works in two stages: all kinds of break first become a plain LF, then each LF becomes CR LF. It
// expects raw editor text; text that already has CR LF would come out as CR CR LF, so it must run
// once only.
QString crlf(QString text)
{
    // The text box keeps paragraphs; the sheet's lines end with CR LF.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    // A non-breaking space becomes an ordinary one, still one column wide, so the number columns
    // keep their places.
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

// The sheet's text box. What leaves it by the keyboard or by dragging
// (Ctrl+C, Ctrl+X) carries the sheet's CR LF line ends as well, like the
// copy buttons.
class BlattFeld : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    // Qt calls this for copy, cut and drag, and takes ownership of the returned object. Only plain
    // text is offered, so the target program gets no formatting from the box.
    QMimeData* createMimeDataFromSelection() const override
    {
        auto* daten = new QMimeData;
        daten->setText(crlf(textCursor().selectedText()));
        return daten;
    }
};

} // namespace

// The order of the steps matters: the menus are filled before the bar is measured, the bar's
// height sets the window's size, and that size gives flaeche its place. The controls come next,
// and the music last.
tumalFixo::tumalFixo(Shared& shared, QWidget* parent)
    : QWidget(parent)
    , m_shared(shared)
{
    setBackground(this, Colour::windowGrey);
    setFont(msSansSerif(8.25, true));

    menuLeiste = new QMenuBar(this);
    menuLeiste->setObjectName(QStringLiteral("menuLeiste"));
    // Keeps the bar inside the window on platforms that would move it to the system's own menu
    // bar; the height added below counts on it being here.
    menuLeiste->setNativeMenuBar(false);
    baueMenues();
    // The size hint depends on the entries, so baueMenues must have run before this.
    const int menuHoehe = menuLeiste->sizeHint().height();
    // The bar is measured in pixels but the window height is given in twips. At 15 twips per
    // pixel, for example, a bar of 21 pixels adds 315 twips, making 5745.
    setupFixedWindow(this, QStringLiteral("tumalFixo"), QStringLiteral("FIXO!  "), 8355,
                     5430 + menuHoehe * twipsPerPixel, WindowFrame::FixedDialog);
    menuLeiste->setGeometry(0, 0, width(), menuHoehe);

    // Its origin lies just below the menu bar, so the positions of the picture, text box and
    // buttons don't depend on the bar's height.
    flaeche = new QWidget(this);
    flaeche->setObjectName(QStringLiteral("flaeche"));
    flaeche->setGeometry(0, menuHoehe, width(), height() - menuHoehe);

    // Picture and text box share almost the same place. The picture shows at first because aufg
    // starts hidden; the first click on btnAnzeigen with a type chosen, or on btnName, hides it,
    // and nothing in this class shows it again.
    Bild1 = makeLabel(flaeche, QStringLiteral("Bild1"), QString(), twRect(90, 0, 7125, 4875));
    setBackground(Bild1, Colour::navy);
    Bild1->setAlignment(Qt::AlignCenter);
    Bild1->setPixmap(picture(QStringLiteral("fixo_titel"), Bild1->size()));

    aufg = new BlattFeld(flaeche);
    aufg->setObjectName(QStringLiteral("aufg"));
    aufg->setAccessibleName(QStringLiteral("Aufgabenblatt"));
    aufg->setGeometry(twRect(90, 90, 7035, 4785));
    // A text box is white like a sheet of paper, not grey like the window.
    QPalette papier = aufg->palette();
    papier.setColor(QPalette::Base, Qt::white);
    papier.setColor(QPalette::Text, Qt::black);
    aufg->setPalette(papier);
    QFont courier = uiFont(FontFamily::courierNew, 8.25, true);
    // If Courier New is not installed, these two hints steer the font matching to another
    // fixed-pitch font, without which the columns would not line up.
    courier.setStyleHint(QFont::TypeWriter);
    courier.setFixedPitch(true);
    aufg->setFont(courier);
    aufg->setLineWrapMode(QPlainTextEdit::NoWrap);   // the columns must stay straight
    aufg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    aufg->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Tab moves on to the next control instead of putting a tab character into the sheet, so the
    // box can be left by keyboard.
    aufg->setTabChangesFocus(true);
    aufg->hide();

    // The button pointer is taken by reference, so the call sets the member itself; the connects
    // below rely on all eight being set.
    auto knopf = [this](QPushButton*& b, const char* name, const QString& text, double links,
                        double oben, double breite) {
        b = makeButton(flaeche, QLatin1String(name), text, twRect(links, oben, breite, knopfHoehe));
    };
    // The bottom row keeps gaps of 90 twips: this button ends at 90 + 1890 = 1980 and the next
    // starts at 2070. A changed width means moving the buttons to its right.
    knopf(btnAnzeigen, "btnAnzeigen", QStringLiteral("&Aufgaben anzeigen"), 90, 4950, 1890);
    knopf(btnKopieren, "btnKopieren", QStringLiteral("&Blatt kopieren"), 2070, 4950, 1350);
    knopf(btnMarkKopieren, "btnMarkKopieren", QStringLiteral("&markierte Aufgaben kopieren"), 3510,
          4950, 2610);
    knopf(btnDrucken, "btnDrucken", QStringLiteral("&drucken"), 6210, 4950, rechteBreite);
    knopf(btnName, "btnName", QStringLiteral("&Name"), rechteSpalte, 1260, rechteBreite);
    // The caption names what a click will do, and btnMusik_Click reads it as the state. It must
    // start as "Musik aus" because the music is started at the end of this constructor.
    knopf(btnMusik, "btnMusik", QStringLiteral("Musik aus"), rechteSpalte, 2880, rechteBreite);
    knopf(btnHilfe, "btnHilfe", QStringLiteral("&Hilfe"), rechteSpalte, 3480, rechteBreite);
    knopf(btnEnde, "btnEnde", QStringLiteral("&Ende"), rechteSpalte, 4050, rechteBreite);

    connect(btnAnzeigen, &QPushButton::clicked, this, &tumalFixo::btnAnzeigen_Click);
    connect(btnKopieren, &QPushButton::clicked, this, &tumalFixo::btnKopieren_Click);
    connect(btnMarkKopieren, &QPushButton::clicked, this, &tumalFixo::btnMarkKopieren_Click);
    connect(btnDrucken, &QPushButton::clicked, this, &tumalFixo::btnDrucken_Click);
    connect(btnName, &QPushButton::clicked, this, &tumalFixo::btnName_Click);
    connect(btnMusik, &QPushButton::clicked, this, &tumalFixo::btnMusik_Click);
    connect(btnHilfe, &QPushButton::clicked, this, &tumalFixo::btnHilfe_Click);
    connect(btnEnde, &QPushButton::clicked, this, &tumalFixo::btnEnde_Click);

    // Load: centred, the sound device counted, the music started.
    Shared::zentriereFenster(this);
    Platform& platform = m_shared.platform();
    // -1 stands for a device being present and 0 for none. stoppeMusik compares with exactly -1,
    // so another non-zero value would leave the music without its stop command.
    m_shared.soundKarteDa = platform.audioOutputCount() > 0 ? qint16(-1) : qint16(0);
    if (m_shared.soundKarteDa == 0)
        btnMusik->setEnabled(false);
    else
        platform.midiCommand(musikAn());
}

tumalFixo::~tumalFixo()
{
    // Also when the window goes without being closed (the program ends).
    stoppeMusik();
}

void tumalFixo::baueMenues()
{
    // Maps object names to members, so that a catalogue entry can set its QAction pointer. An
    // entry missing from this table still gets into the menu and works, but no member points to
    // it.
    static const QHash<QString, QAction* tumalFixo::*> eintraege = {
        {QStringLiteral("UM1x1"), &tumalFixo::UM1x1},
        {QStringLiteral("UM1x1_2"), &tumalFixo::UM1x1_2},
        {QStringLiteral("UMausw"), &tumalFixo::UMausw},
        {QStringLiteral("UM10er"), &tumalFixo::UM10er},
        {QStringLiteral("UM10er2"), &tumalFixo::UM10er2},
        {QStringLiteral("UM100er"), &tumalFixo::UM100er},
        {QStringLiteral("UUMeinst"), &tumalFixo::UUMeinst},
        {QStringLiteral("UUMzweist"), &tumalFixo::UUMzweist},
        {QStringLiteral("UUMdreist"), &tumalFixo::UUMdreist},
        {QStringLiteral("UMdivi100"), &tumalFixo::UMdivi100},
        {QStringLiteral("UMdivi200"), &tumalFixo::UMdivi200},
        {QStringLiteral("UMdivityp1"), &tumalFixo::UMdivityp1},
        {QStringLiteral("UMdivityp2"), &tumalFixo::UMdivityp2},
        {QStringLiteral("UMdivityp3"), &tumalFixo::UMdivityp3},
        {QStringLiteral("UMdivityp4"), &tumalFixo::UMdivityp4},
        {QStringLiteral("UUMschrDivi_1"), &tumalFixo::UUMschrDivi_1},
        {QStringLiteral("UUMschrDivi_2"), &tumalFixo::UUMschrDivi_2},
    };
    static const QHash<QString, QMenu* tumalFixo::*> menues = {
        {QStringLiteral("HMmulti"), &tumalFixo::HMmulti},
        {QStringLiteral("UMschrMulti"), &tumalFixo::UMschrMulti},
        {QStringLiteral("HMdivi"), &tumalFixo::HMdivi},
        {QStringLiteral("UMschrDivi"), &tumalFixo::UMschrDivi},
    };

    QHash<QString, QMenu*> menuNachName;
    QHash<QString, QString> elternVon;
    for (const BlattMenue& m : blattMenues()) {
        // Only menus without a parent go onto the bar now. A submenu is created in the loop over
        // the catalogue, so its position follows the order of the entries.
        if (m.elternName.isEmpty()) {
            QMenu* menu = menuLeiste->addMenu(m.caption);
            menu->setObjectName(m.objectName);
            menuNachName.insert(m.objectName, menu);
        } else {
            elternVon.insert(m.objectName, m.elternName);
        }
        if (auto it = menues.constFind(m.objectName); it != menues.constEnd() && m.elternName.isEmpty())
            this->*(it.value()) = menuNachName.value(m.objectName);
    }

    for (const BlattEintrag& e : blattKatalog()) {
        QMenu* ziel = menuNachName.value(e.menueName);
        if (!e.untermenueName.isEmpty()) {
            // A submenu stands where its first entry stands.
            QMenu* unter = menuNachName.value(e.untermenueName);
            // The submenu is created once, at its first entry; later entries find it in
            // menuNachName. If the parent menu is unknown, both stay null and the entry is skipped
            // below.
            if (!unter && ziel) {
                QString caption;
                for (const BlattMenue& m : blattMenues())
                    if (m.objectName == e.untermenueName)
                        caption = m.caption;
                unter = ziel->addMenu(caption);
                unter->setObjectName(e.untermenueName);
                menuNachName.insert(e.untermenueName, unter);
                if (auto it = menues.constFind(e.untermenueName); it != menues.constEnd())
                    this->*(it.value()) = unter;
            }
            ziel = unter;
        }
        if (!ziel)
            continue;
        QAction* a = ziel->addAction(e.caption);
        a->setObjectName(e.objectName);
        if (auto it = eintraege.constFind(e.objectName); it != eintraege.constEnd())
            this->*(it.value()) = a;
        // The lambda below keeps its own copy of the key, since it runs long after this loop has
        // ended.
        const QString typ = e.felder.blattTyp;
        // This type needs a row number from the user before its fields can be set, so it gets its
        // own slot.
        if (typ == u"1x1ausw")
            connect(a, &QAction::triggered, this, &tumalFixo::UMausw_Click);
        else
            connect(a, &QAction::triggered, this, [this, typ] { waehleBlattTyp(typ); });
    }
}

// --- choosing a type and showing a sheet ------------------------------------------

void tumalFixo::waehleBlattTyp(const QString& blattTyp)
{
    // Hiding does not clear the box: until a new sheet is set, blattText still returns the
    // previous text.
    aufg->hide();
    // The row number held so far is read before felder is overwritten, and is handed on to the new
    // fields.
    felder = blattFelder(blattTyp, felder.blattReihe);
}

// The sheet is hidden before the question is asked. An empty or out-of-range answer leaves felder
// as it was, so the type chosen earlier stays in force and btnAnzeigen shows it again with new
// numbers.
void tumalFixo::UMausw_Click()
{
    aufg->hide();
    const QString antwort = m_shared.platform().inputBox(
        this,
        QStringLiteral("Zu welcher Einmaleinsreihe möchten Sie Aufgaben drucken? Geben Sie die "
                       "entsprechende Zahl ein!"),
        QStringLiteral("Einmaleinsreihen"));
    qint16 reihe = 0;
    switch (leseBlattReihe(antwort, &reihe)) {
    case ReihenEingabe::Leer:
        return;
    case ReihenEingabe::Ausserhalb:
        m_shared.platform().messageBox(this, QStringLiteral("Nur Zahlen von 2 bis 99 eingeben!"),
                                       QStringLiteral("Info"), MsgButtons::Ok, MsgIcon::Information);
        return;
    case ReihenEingabe::Gueltig:
        felder = blattFelder(QStringLiteral("1x1ausw"), reihe);
        return;
    }
}

void tumalFixo::btnAnzeigen_Click()
{
    // blattTyp is empty until a menu entry has set felder.
    if (felder.blattTyp.isEmpty()) {
        achtung(QStringLiteral("Zuerst müssen Sie Aufgaben auswählen!"));
        return;
    }
    Bild1->hide();
    aufg->hide();
    zeigeAufgabenblatt();
}

void tumalFixo::zeigeAufgabenblatt()
{
    // Each call builds the sheet anew, so pressing the button again gives other numbers for the
    // same type.
    const QString blatt =
        baueAufgabenblatt(felder, kindName, namensUeberschrift, m_shared.platform());
    // Null means there is no sheet. btnName_Click comes here without checking for a chosen type,
    // so this case ends quietly, with the box still hidden and its text unchanged.
    if (blatt.isNull())
        return;
    // Replaces the whole text, including the user's edits, and clears the undo history.
    aufg->setPlainText(blatt);
    aufg->moveCursor(QTextCursor::Start);
    aufg->verticalScrollBar()->setValue(0);
    aufg->horizontalScrollBar()->setValue(0);
    aufg->show();
}

// --- output ----------------------------------------------------------------------

QString tumalFixo::blattText() const
{
    return crlf(aufg->toPlainText());
}

QString tumalFixo::markierterText() const
{
    // selectedText marks line breaks with the Unicode paragraph separator instead of LF, which
    // crlf turns into proper line ends.
    return crlf(aufg->textCursor().selectedText());
}

// The hint about fixed-pitch fonts is shown at each copy, before the clipboard is set. The text
// was read before the hint appears.
void tumalFixo::kopiere(const QString& text)
{
    achtung(QStringLiteral("Bevor Sie die Aufgaben in Ihre Textverarbeitung einfügen, sollten Sie "
                           "eine Schriftart wählen, bei der alle Zeichen die selbe Breite haben "
                           "(z.B. Courier), ansonsten geht die Ausrichtung der Zahlen verloren!"));
    m_shared.platform().setClipboardText(text);
}

void tumalFixo::btnKopieren_Click()
{
    const QString text = blattText();
    if (text.isEmpty()) {
        achtung(QStringLiteral("Es gibt nix zu kopieren!"));
        return;
    }
    kopiere(text);
}

void tumalFixo::btnMarkKopieren_Click()
{
    const QString text = markierterText();
    if (text.isEmpty()) {
        achtung(QStringLiteral("Zuerst müssen Sie Aufgaben markieren!"));
        return;
    }
    kopiere(text);
}

void tumalFixo::btnDrucken_Click()
{
    const QString text = blattText();
    if (text.isEmpty()) {
        achtung(QStringLiteral("Es gibt nix zu drucken!"));
        return;
    }
    SheetPrinter::printSheet(m_shared.platform(), this, text);
}

// The answer replaces kindName in any case, so an empty one removes the earlier name. The sheet is
// then rebuilt at once with new tasks, which discards edits made in the old one.
void tumalFixo::btnName_Click()
{
    kindName = m_shared.platform().inputBox(this, QStringLiteral("Dieses Arbeitsblatt ist für:"),
                                            QStringLiteral("Name eingeben"));
    namensUeberschrift = namensUeberschriftFuer(kindName);
    Bild1->hide();
    aufg->hide();
    zeigeAufgabenblatt();
}

// --- music, help and the end -------------------------------------------------------

void tumalFixo::btnMusik_Click()
{
    // The button is disabled without a device, but the slot is public and can be called directly,
    // so it checks again.
    if (m_shared.soundKarteDa == 0) {
        achtung(QStringLiteral("Es ist keine Soundkarte verfügbar."));
        return;
    }
    // The caption is the only record of whether music plays. Its wording must match here, in the
    // else branch and in the constructor, or the toggle gets out of step.
    if (btnMusik->text() == u"Musik aus") {
        btnMusik->setText(QStringLiteral("Musik an"));
        m_shared.platform().midiCommand(musikAus());
    } else {
        btnMusik->setText(QStringLiteral("Musik aus"));
        m_shared.platform().midiCommand(musikAn());
    }
}

void tumalFixo::btnHilfe_Click()
{
    // The help window receives this window as parent and uses it to work out its own position.
    m_shared.navigator().openOver(this, new zHilfe4(m_shared, this));
}

void tumalFixo::btnEnde_Click()
{
    close();
}

void tumalFixo::stoppeMusik()
{
    // Both closeEvent and the destructor come here; the flag lets the stop command go out once. It
    // is sent even if the user has already switched the music off by the button.
    if (m_musikGestoppt)
        return;
    m_musikGestoppt = true;
    if (m_shared.soundKarteDa == -1)
        m_shared.platform().midiCommand(musikAus());
}

void tumalFixo::keyPressEvent(QKeyEvent* event)
{
    // Plain Escape presses btnEnde, so it takes the same way out as a mouse click. With a modifier
    // key held, the event goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        btnEnde->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void tumalFixo::closeEvent(QCloseEvent* event)
{
    stoppeMusik();
    event->accept();
}

void tumalFixo::achtung(const QString& text)
{
    m_shared.platform().messageBox(this, text, QStringLiteral("Achtung!"), MsgButtons::Ok,
                                   MsgIcon::Exclamation);
}
