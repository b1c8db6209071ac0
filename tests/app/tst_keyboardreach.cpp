// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// Every window of the program can be used without a mouse: Tab walks its
// controls in reading order and every control it reaches has a name that a
// screen reader can say.

#include "KeyboardReach.h"
#include "ClickLabel.h"
#include "TestSupport.h"
#include "WindowRegistry.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>

class tst_keyboardreach : public QObject {
    Q_OBJECT
private slots:
    void everyWindow_data();
    void everyWindow();
    void readingOrder();
    void spaceClicksABox();
};

// Of a group of option buttons Tab reaches the chosen one; the arrow keys
// move between them.
static bool arrowKeysOnly(const QWidget* w)
{
    const auto* option = qobject_cast<const QRadioButton*>(w);
    if (!option || !option->autoExclusive() || option->isChecked())
        return false;
    for (const QRadioButton* other : option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (other != option && other->autoExclusive() && other->isChecked())
            return true;
    return false;
}

void tst_keyboardreach::everyWindow_data()
{
    QTest::addColumn<QString>("name");
    TestEnv env;
    registerWindows(env.nav());
    for (const QString& name : env.nav().names())
        QTest::newRow(qPrintable(name)) << name;
}

void tst_keyboardreach::everyWindow()
{
    QFETCH(QString, name);
    TestEnv env;
    registerWindows(env.nav());
    env.nav().switchTo(name);
    env.settle();
    QWidget* window = env.nav().current();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));

    QList<QWidget*> reachable;
    QStringList unnamed;
    for (QWidget* w : KeyboardReach::readingOrder(window)) {
        if (w->isVisibleTo(window) && w->isEnabled() && !arrowKeysOnly(w))
            reachable.append(w);
        if (w->accessibleName().isEmpty())
            unnamed << w->objectName() + QStringLiteral(" (")
                    + QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(')');
    }
    QVERIFY2(unnamed.isEmpty(),
             qPrintable(name + QStringLiteral(": no accessible name for ") + unnamed.join(QStringLiteral(", "))));
    if (reachable.size() < 2)
        return;
    // Tab from the first control visits the others in reading order and
    // comes back round to the first.
    reachable.first()->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), reachable.first());
    for (qsizetype i = 1; i <= reachable.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* expected = reachable[i % reachable.size()];
        QWidget* got = QApplication::focusWidget();
        QVERIFY2(got == expected,
                 qPrintable(QStringLiteral("%1: Tab %2 reached %3 instead of %4")
                                .arg(name)
                                .arg(i)
                                .arg(got ? got->objectName() : QStringLiteral("nothing"),
                                     expected->objectName())));
    }
}

void tst_keyboardreach::readingOrder()
{
    // Lines from the top, left to right within a line; a control a little
    // lower than its neighbour is still on its line.
    QWidget w;
    w.resize(400, 300);
    auto* b = new QPushButton(QStringLiteral("&B"), &w);
    b->setGeometry(200, 10, 80, 30);
    auto* a = new QPushButton(QStringLiteral("A"), &w);
    a->setGeometry(10, 14, 80, 30);
    auto* label = new QLabel(QStringLiteral("Deine Zahl:"), &w);
    label->setGeometry(10, 100, 80, 20);
    auto* edit = new QLineEdit(&w);
    edit->setGeometry(100, 100, 80, 20);
    auto* box = new ClickLabel(&w);
    box->setGeometry(10, 200, 50, 50);
    box->setToolTip(QStringLiteral("Tresor"));
    KeyboardReach::prepare(&w);
    QCOMPARE(KeyboardReach::readingOrder(&w), (QList<QWidget*>{a, b, edit, box}));
    QCOMPARE(b->accessibleName(), QStringLiteral("B"));
    QCOMPARE(edit->accessibleName(), QStringLiteral("Deine Zahl:"));
    QCOMPARE(box->accessibleName(), QStringLiteral("Tresor"));
}

void tst_keyboardreach::spaceClicksABox()
{
    ClickLabel box;
    QSignalSpy clicked(&box, &ClickLabel::clicked);
    QTest::keyClick(&box, Qt::Key_Space);
    QCOMPARE(clicked.count(), 1);
    QTest::keyClick(&box, Qt::Key_Return);   // other keys only where a game gives them
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(tst_keyboardreach)
#include "tst_keyboardreach.moc"
