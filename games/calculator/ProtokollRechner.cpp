// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "ProtokollRechner.h"

#include "GermanDate.h"
#include "PrintService.h"
#include "Look.h"
#include "Platform.h"
#include "RechnerDruck.h"
#include "Shared.h"
#include "Ui.h"

#include <QLabel>
#include <QPushButton>

// Shows the exercise protocol of the calculator in a fixed window and prints it on request. The
// constructor lays out everything once: name, date and kind of task at the top, the counts below,
// then a table with one line per task and the two buttons. The labels are filled from the protocol
// here and not updated afterwards. Printing does not read the labels but builds its document from
// the protocol itself.
ProtokollRechner::ProtokollRechner(Shared& shared, const RechnerProtokoll& protokoll, QWidget* parent)
    : QWidget(parent)
    , m_shared(shared)
    , m_protokoll(protokoll)
{
    setupFixedWindow(this, QStringLiteral("ProtokollRechner"), QStringLiteral("Übungsprotokoll"), 8040, 6225,
                     WindowFrame::FixedDialog);
    // Changing window flags hides a widget that is already on screen, so this belongs in the
    // constructor, before the window is first shown.
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setBackground(this, Colour::windowGrey);
    setFont(msSansSerif(8.25, true));

    // Makes one label and returns it. With rand set it becomes a framed white field for a value;
    // without it the label stays plain, as for captions and the head lines. The caller's alignment
    // is horizontal only, since vertical centring is added to each.
    auto text = [this](const QString& name, const QString& t, const QRect& r, bool rand,
                       Qt::Alignment a = Qt::AlignLeft) {
        QLabel* l = makeLabel(this, name, t, r);
        l->setAlignment(a | Qt::AlignVCenter);
        if (rand) {
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
            l->setMargin(2);
            setBackground(l, Qt::white);
        }
        return l;
    };
    const RechnerProtokoll& p = m_protokoll;
    text(QStringLiteral("Bezeichnung1"), QStringLiteral("Name:"), twRect(240, 240, 1260, 300), false);
    text(QStringLiteral("feldName"), p.feldName, twRect(1560, 240, 2760, 300), false);
    text(QStringLiteral("Bezeichnung2"), QStringLiteral("Datum:"), twRect(4560, 240, 900, 300), false);
    text(QStringLiteral("feldDatum"), p.feldDatum, twRect(5460, 240, 2340, 300), false);
    text(QStringLiteral("Bezeichnung3"), QStringLiteral("Aufgabenart:"), twRect(240, 660, 1260, 300), false);
    text(QStringLiteral("feldAufgabenart"), p.feldAufgabenart, twRect(1560, 660, 6240, 300), false);

    text(QStringLiteral("Bezeichnung5"), QStringLiteral("Aufgaben:"), twRect(240, 1140, 1500, 300), false);
    // Despite its caption-like name this is a value, the number shown in the box beside
    // "Aufgaben:".
    text(QStringLiteral("Bezeichnung6"), p.Bezeichnung6, twRect(1800, 1140, 600, 300), true, Qt::AlignCenter);
    text(QStringLiteral("Bezeichnung7"), QStringLiteral("sofort gelöst:"), twRect(3000, 1140, 1620, 300), false);
    text(QStringLiteral("feldSofortGelöst"), p.feldSofortGeloest, twRect(4680, 1140, 600, 300), true,
         Qt::AlignCenter);
    text(QStringLiteral("Bezeichnung8"), QStringLiteral("mit Hilfe gelöst:"), twRect(240, 1560, 1560, 300), false);
    text(QStringLiteral("feldMitHilfe"), p.feldMitHilfe, twRect(1800, 1560, 600, 300), true, Qt::AlignCenter);
    text(QStringLiteral("Bezeichnung9"), QStringLiteral("nicht gelöst:"), twRect(3000, 1560, 1620, 300), false);
    text(QStringLiteral("feldNichtGelöst"), p.feldNichtGeloest, twRect(4680, 1560, 600, 300), true,
         Qt::AlignCenter);

    // The columns leave gaps of 60: 240 + 2520 ends at 2760 and the next starts at 2820. The last
    // ends at 5400 + 2400 = 7800, level with the date and task fields above and 240 short of the
    // window's width of 8040.
    constexpr double spalteA = 240, spalteG = 2820, spalteH = 5400, breite = 2520, breiteH = 2400;
    text(QStringLiteral("Label1"), QStringLiteral("Aufgabe"), twRect(spalteA, 2040, breite, 285), false);
    text(QStringLiteral("Label2"), QStringLiteral("gerechnet"), twRect(spalteG, 2040, breite, 285), false);
    text(QStringLiteral("Label3"), QStringLiteral("mit Hilfe gelöst"), twRect(spalteH, 2040, breiteH, 285), false,
         Qt::AlignCenter);
    for (int i = 0; i < RechnerProtokoll::zeilenAnzahl; ++i) {
        // Lines are 300 apart and 285 high, which leaves 15 between the frames. The tenth ends at
        // 2340 + 2700 + 285 = 5325, above the buttons at 5520; an eleventh would run into them, so
        // more lines need a taller window and lower buttons.
        const double oben = 2340 + 300.0 * i;
        const size_t k = size_t(i);
        // The same index picks the task, the child's calculation and the help mark, so the three
        // arrays must stay in step.
        text(arrayName(QStringLiteral("LblAufgabe"), i), p.LblAufgabe[k], twRect(spalteA, oben, breite, 285), true);
        text(arrayName(QStringLiteral("LblGerechnet"), i), p.LblGerechnet[k], twRect(spalteG, oben, breite, 285), true);
        text(arrayName(QStringLiteral("LblMitHilfe"), i), p.LblMitHilfe[k], twRect(spalteH, oben, breiteH, 285), true,
             Qt::AlignCenter);
    }

    QPushButton* drucken = makeButton(this, QStringLiteral("btnDrucken"), QStringLiteral("&Protokoll drucken"),
                                      twRect(1320, 5520, 2520, 450));
    connect(drucken, &QPushButton::clicked, this, &ProtokollRechner::btnDrucken_Click);
    QPushButton* ende = makeButton(this, QStringLiteral("btnEnde"), QStringLiteral("&Ende"),
                                   twRect(4200, 5520, 2520, 450));
    // The rows live with the calculator: closing loses nothing.
    connect(ende, &QPushButton::clicked, this, &QWidget::close);
    Shared::zentriereFenster(this);
}

// The printout takes the date of printing; the window shows the one of opening.
void ProtokollRechner::btnDrucken_Click()
{
    // The date is taken from the platform object, not from the system clock directly, so whichever
    // platform the program was given decides what day it is.
    const QString heute = GermanDate::longDate(m_shared.platform().now().date());
    // The document is built anew at each click, so a window left open past midnight prints the new
    // date.
    PrintService::print(m_shared.platform(), this, RechnerDruck::dokument(m_protokoll, heute),
                         {QStringLiteral("Übungsprotokoll"), QStringLiteral("das Übungsprotokoll"),
                          PrintService::Salutation::Informal});
}
