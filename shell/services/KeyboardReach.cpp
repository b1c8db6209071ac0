// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "KeyboardReach.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

QString withoutMnemonic(QString text)
{
    // "&Hilfe" reads "Hilfe"; "&&" stands for one "&".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // The pairs have to be parked before this line, or it would take both halves of "&&": "Plus &&
    // &Minus" ends as "Plus & Minus".
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    // Line breaks and runs of blanks in a caption become single blanks, so a name is always one
    // line.
    return text.simplified();
}

QString plain(const QString& text)
{
    // Labels may hold rich text; the reader wants the words.
    if (Qt::mightBeRichText(text)) {
        QString t = text;
        t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        return withoutMnemonic(t);
    }
    return withoutMnemonic(text);
}

// Goes by the focus policy alone, not by whether the control is visible or enabled: one that is
// hidden or disabled while prepare() runs still gets its place in the chain and a name. A control
// with a focus proxy is left out because the proxy takes the focus in its place.
bool takesTab(const QWidget* w)
{
    if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
        return false;
    // The line edit inside a spin box or combo box is part of that control.
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p))
            return false;
    return true;
}

// Measured from the window's corner, so that controls inside different frames can be compared. w
// must lie below window, as mapTo() requires.
QRect placeIn(const QWidget* window, const QWidget* w)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// The caption of the label that stands left of the control on its line, or
// right above it.
QString neighbourLabel(const QWidget* control)
{
    const QWidget* window = control->window();
    const QRect c = placeIn(window, control);
    QString best;
    int bestDistance = 1 << 30;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // A sign between two boxes ("*", "=") names neither of them.
        if (label == control || !label->text().contains(QRegularExpression(QStringLiteral("[[:alpha:]]"))))
            continue;
        const QRect l = placeIn(window, label);
        int distance = -1;
        // Sharing a single pixel row is enough to count as the same line.
        const bool sameLine = l.bottom() >= c.top() && l.top() <= c.bottom();
        if (sameLine && l.right() <= c.left() + 2)
            distance = c.left() - l.right();
        else if (l.bottom() <= c.top() + 2 && l.right() >= c.left() && l.left() <= c.right())
            distance = c.top() - l.bottom();
        // A label neither beside nor above still has -1 and drops out. One that ends at 95 before
        // a box starting at 100 counts 5 and beats one 20 pixels above; from 60 on none counts,
        // and of equal distances the first found stays.
        if (distance >= 0 && distance < 60 && distance < bestDistance) {
            bestDistance = distance;
            best = plain(label->text());
        }
    }
    return best;
}

} // namespace

namespace KeyboardReach {

QString nameFor(const QWidget* control)
{
    // A name set by an earlier prepare() counts as given too, so preparing a window again keeps
    // it.
    if (!control->accessibleName().isEmpty())
        return control->accessibleName();
    QString name;
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        name = withoutMnemonic(button->text());
    else if (const auto* label = qobject_cast<const QLabel*>(control))
        name = plain(label->text());
    else if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        name = edit->placeholderText();
    if (name.isEmpty())
        name = plain(control->toolTip());
    // A button without caption and tool tip stays nameless: a label nearby is not taken for its
    // caption.
    if (name.isEmpty() && !qobject_cast<const QAbstractButton*>(control))
        name = neighbourLabel(control);
    return name;
}

const char* const orderProperty = "keyboardReachOrder";

// Call it before prepare(), which reads the list through readingOrder(). The property holds plain
// pointers, so the widgets must still exist then; a second call replaces the first list.
void setOrder(QWidget* window, const QList<QWidget*>& first)
{
    QVariantList list;
    for (QWidget* w : first)
        list.append(QVariant::fromValue<QObject*>(w));
    window->setProperty(orderProperty, list);
}

QList<QWidget*> readingOrder(QWidget* window)
{
    QList<QWidget*> first;
    // Entries that Tab cannot reach, or that were named twice, are dropped here, so each control
    // stands in the chain once.
    for (const QVariant& v : window->property(orderProperty).toList())
        if (auto* w = qobject_cast<QWidget*>(v.value<QObject*>()); w && takesTab(w) && !first.contains(w))
            first.append(w);
    QList<QWidget*> controls;
    // findChildren() also returns the controls of dialogs that belong to this window;
    // setTabOrder() only links widgets of the same window.
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window && takesTab(w) && !first.contains(w))
            controls.append(w);
    // Lines first: a control belongs to the line of the control above it
    // when their tops are closer than half the smaller height.
    std::stable_sort(controls.begin(), controls.end(), [window](QWidget* a, QWidget* b) {
        const QRect ra = placeIn(window, a), rb = placeIn(window, b);
        // Heights 20 and 30 give 10: tops at 100 and 109 are one line, where the left edge
        // decides, while 110 starts the next.
        const int tolerance = std::max(4, std::min(ra.height(), rb.height()) / 2);
        if (std::abs(ra.top() - rb.top()) >= tolerance)
            return ra.top() < rb.top();
        return ra.left() < rb.left();
    });
    return first + controls;
}

void prepare(QWidget* window)
{
    if (!window)
        return;
    const QList<QWidget*> order = readingOrder(window);
    // Each call puts the second widget behind the first, so the chain must be built from the
    // front: a to b, then b to c.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    for (QWidget* w : order)
        if (w->accessibleName().isEmpty()) {
            const QString name = nameFor(w);
            if (!name.isEmpty())
                w->setAccessibleName(name);
        }
}

} // namespace KeyboardReach
