// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "tumalhelp.h"

#include "ActivityCatalogue.h"
#include "Look.h"
#include "Shared.h"
#include "Ui.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>

#include <algorithm>

namespace {
// Used for both the top edge and the height of the closing button, so the button ends exactly at
// the window's lower edge.
constexpr double buttonHeight = 495;
} // namespace

tumalhelp::tumalhelp(Shared& shared, QWidget* parent)
    : QWidget(parent)
    , m_shared(shared)
{
    // Must come before the layout below, which takes width() and height() from the size fixed
    // here.
    setupFixedWindow(this, QStringLiteral("tumalhelp"), QStringLiteral("Hilfe zu KARUBO Tumal"),
                     7575, 6405, WindowFrame::FixedDialog);
    setBackground(this, Colour::windowGrey);

    menuLeiste = new QMenuBar(this);
    menuLeiste->setObjectName(QStringLiteral("menuLeiste"));
    // Keeps the bar inside the window even on platforms with a global menu bar; the text field is
    // placed below it by its height.
    menuLeiste->setNativeMenuBar(false);
    HMwahl = menuLeiste->addMenu(QStringLiteral("Hilfe&thema auswählen"));
    HMwahl->setObjectName(QStringLiteral("HMwahl"));
    // one item for every help text of the catalogue, and the protocols' text,
    // which belongs to no activity and is reached only through the menu
    struct Topic {
        ActivityMenuItem item;
        QString file;
    };
    // The 9 is a sort key like the place of the catalogue's items, not an index: an item with
    // place 8 comes before the protocols, one with 10 after them.
    QList<Topic> topics = {{{QStringLiteral("UMprotokolle"), QStringLiteral("Protokolle"), 9},
                            QStringLiteral("protok.txt")}};
    for (const Activity* a : ActivityCatalogue::inMenu(&Activity::helpItem))
        topics.append({a->helpItem, a->helpFile});
    // Stable, so topics with the same place keep the order in which they were added; the
    // protocols' topic, added first, would lead such a group.
    std::stable_sort(topics.begin(), topics.end(),
                     [](const Topic& a, const Topic& b) { return a.item.place < b.item.place; });
    for (const Topic& t : topics)
        addTopic(t.item.control, t.item.text, t.file);
    // Measured once the menu has been added. The bar is in no layout, so its geometry is set by
    // hand.
    const int menuHeight = menuLeiste->sizeHint().height();
    menuLeiste->setGeometry(0, 0, width(), menuHeight);

    const int buttonTop = height() - tw(buttonHeight);
    hilfe = new QPlainTextEdit(this);
    hilfe->setObjectName(QStringLiteral("hilfe"));
    hilfe->setAccessibleName(QStringLiteral("Hilfetext"));
    hilfe->setGeometry(0, menuHeight, width(), buttonTop - menuHeight);
    hilfe->setReadOnly(true);
    hilfe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    hilfe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hilfe->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    hilfe->setFont(msSansSerif(8.25, true));
    hilfe->document()->setDocumentMargin(8);
    setBackground(hilfe, Colour::windowGrey);
    setBackground(hilfe->viewport(), Colour::windowGrey);

    btnEnde = makeButton(this, QStringLiteral("btnEnde"), QStringLiteral("&Hilfe beenden"),
                         QRect(0, buttonTop, width(), tw(buttonHeight)));
    connect(btnEnde, &QPushButton::clicked, this, &tumalhelp::btnEnde_Click);

    Shared::zentriereFenster(this);
    // The key is read only here, so a later change of modulKennung does not switch the text. A key
    // without a help file leaves the field blank, without the keineHilfe() text, until a topic is
    // chosen from the menu.
    const QString file = hilfeDatei(m_shared.modulKennung);
    if (!file.isEmpty())
        ladeHilfe(file);
}

QString tumalhelp::hilfeDatei(const QString& modulKennung)
{
    return ActivityCatalogue::helpFile(modulKennung);
}

QString tumalhelp::keineHilfe()
{
    return QStringLiteral("Zu diesem Thema gibt es leider noch keine Hilfe.");
}

// A file that can't be opened leaves bytes empty and so ends in the same keineHilfe() text as an
// empty one.
void tumalhelp::ladeHilfe(const QString& fileName)
{
    hilfe->clear();
    QByteArray bytes;
    QFile f(m_shared.dataFile(fileName));
    if (f.open(QIODevice::ReadOnly))
        bytes = f.readAll();
    // Does nothing on an empty array. With "a", CR, LF, "b", CR, LF the final LF goes here and the
    // CR left over is removed below, which gives "a", LF, "b".
    bytes.chop(1);   // the text is every byte but the last

    QStringDecoder decoder("windows-1252");
    QString text = decoder.decode(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.remove(QLatin1Char('\r'));   // a CR without its LF, such as the last line's
    if (text.isEmpty())
        text = keineHilfe();
    hilfe->setPlainText(text);
}

void tumalhelp::addTopic(const QString& objectName, const QString& text, const QString& file)
{
    QAction* a = HMwahl->addAction(text);
    a->setObjectName(objectName);
    // The file name is captured by value because the caller's list of topics is gone by the time
    // an item is chosen.
    connect(a, &QAction::triggered, this, [this, file] { ladeHilfe(file); });
}

void tumalhelp::btnEnde_Click()
{
    hilfe->clear();
    close();
}
