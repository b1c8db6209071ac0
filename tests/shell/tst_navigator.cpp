// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "TestSupport.h"

#include <QLabel>
#include <QMessageBox>
#include <QPixmapCache>
#include <QTimer>
#include <QPointer>
#include <QSignalSpy>
#include <fstream>
#include <string>

namespace {
// A window that switches to the other one when asked, as the activities do.
class Station : public QLabel {
public:
    Station(Shared& shared, QString next)
        : m_shared(shared)
        , m_next(std::move(next))
    {
        ++alive;
    }
    ~Station() override { --alive; }
    void leave() { m_shared.navigator().switchTo(m_next); }
    static int alive;

private:
    Shared& m_shared;
    QString m_next;
};
int Station::alive = 0;

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}
} // namespace

class tst_navigator : public QObject {
    Q_OBJECT
private slots:
    void switchReplacesWindowAfterCallerReturns();
    void afterLoadRunsBeforeShow();
    void thousandSwitchesDoNotGrow();
    void pixmapCacheKeepsNothing();
    void toolOpensOverWithoutBlocking();
    void switchClosesOpenTools();
    void switchWaitsForOpenBox();
    void endProgram();
};

void tst_navigator::switchReplacesWindowAfterCallerReturns()
{
    TestEnv env;
    env.nav().registerWindow(QStringLiteral("a"), [](Shared& s) { return new Station(s, QStringLiteral("b")); });
    env.nav().registerWindow(QStringLiteral("b"), [](Shared& s) { return new Station(s, QStringLiteral("a")); });
    env.nav().switchTo(QStringLiteral("a"));
    QVERIFY(!env.nav().current());   // queued: nothing happens inside the caller
    env.settle();
    QPointer<QWidget> first = env.nav().current();
    QVERIFY(first);
    QCOMPARE(env.nav().currentName(), QStringLiteral("a"));
    static_cast<Station*>(first.data())->leave();
    QCOMPARE(env.nav().current(), first.data());   // the caller returns first
    env.settle();
    QVERIFY(first.isNull());
    QCOMPARE(env.nav().currentName(), QStringLiteral("b"));
    QVERIFY(env.nav().current()->isVisible());
    QCOMPARE(Station::alive, 1);
}

void tst_navigator::afterLoadRunsBeforeShow()
{
    TestEnv env;
    env.nav().registerWindow(QStringLiteral("a"), [](Shared& s) { return new Station(s, QString()); });
    bool visibleInAfterLoad = true;
    env.nav().switchTo(QStringLiteral("a"), [&](QWidget* w) { visibleInAfterLoad = w->isVisible(); });
    env.settle();
    QVERIFY(!visibleInAfterLoad);
    QVERIFY(env.nav().current()->isVisible());
}

void tst_navigator::thousandSwitchesDoNotGrow()
{
    TestEnv env;
    for (const char* name : {"menu", "game", "safe"})
        env.nav().registerWindow(QString::fromLatin1(name), [](Shared& s) { return new Station(s, QString()); });
    const QStringList walk = {QStringLiteral("game"), QStringLiteral("safe"), QStringLiteral("game"),
                              QStringLiteral("menu")};
    env.nav().switchTo(QStringLiteral("menu"));
    env.settle();
    // warm up, so that caches of the window system are filled
    for (int i = 0; i < 50; ++i)
        for (const QString& n : walk) {
            env.nav().switchTo(n);
            env.settle();
        }
    const long before = residentKiB();
    const int objectsBefore = env.nav().children().size();
    for (int i = 0; i < 1000; ++i)
        for (const QString& n : walk) {
            env.nav().switchTo(n);
            env.settle();
        }
    QCOMPARE(Station::alive, 1);
    QCOMPARE(env.nav().children().size(), objectsBefore);
    QCOMPARE(QApplication::topLevelWidgets().size(), 1);
#if !defined(__SANITIZE_ADDRESS__)   // AddressSanitizer holds freed memory back on purpose
    // 4000 windows of a few KiB each would add megabytes if any were kept
    QVERIFY2(residentKiB() - before < 2048,
             qPrintable(QStringLiteral("grew by %1 KiB").arg(residentKiB() - before)));
#else
    Q_UNUSED(before);
#endif
}

void tst_navigator::pixmapCacheKeepsNothing()
{
    // The style files the faces it draws under names from each widget's own
    // palette, new with every window built; Qt keeps such a name even after
    // its pixmap is cleared. The shared cache therefore takes nothing in, not
    // even a pixmap of a few pixels, as the style's are.
    TestEnv env;
    const QString name = QStringLiteral("tst_navigator probe");
    QPixmap probe(4, 4);
    probe.fill(Qt::red);
    QVERIFY(!QPixmapCache::insert(name, probe));
    QPixmap found;
    QVERIFY(!QPixmapCache::find(name, &found));
}

void tst_navigator::toolOpensOverWithoutBlocking()
{
    TestEnv env;
    env.nav().registerWindow(QStringLiteral("menu"), [](Shared& s) { return new Station(s, QString()); });
    env.nav().registerWindow(QStringLiteral("tool"), [](Shared&) { return new QLabel(QStringLiteral("tool")); });
    env.nav().switchTo(QStringLiteral("menu"));
    env.settle();
    QVERIFY(!env.nav().create(QStringLiteral("unknown")));
    QWidget* tool = env.nav().create(QStringLiteral("tool"));
    bool closed = false;
    env.nav().openOver(env.nav().current(), tool, [&] { closed = true; });
    QVERIFY(tool->isVisible());
    QCOMPARE(tool->windowModality(), Qt::ApplicationModal);
    QCOMPARE(env.nav().openTools(), QList<QWidget*>{tool});
    tool->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed);
    QVERIFY(env.nav().openTools().isEmpty());
}

void tst_navigator::switchClosesOpenTools()
{
    TestEnv env;
    env.nav().registerWindow(QStringLiteral("menu"), [](Shared& s) { return new Station(s, QString()); });
    env.nav().switchTo(QStringLiteral("menu"));
    env.settle();
    QPointer<QWidget> tool = new QLabel;
    bool afterCloseRan = false;
    env.nav().openOver(env.nav().current(), tool, [&] { afterCloseRan = true; });
    env.nav().switchTo(QStringLiteral("menu"));
    env.settle();
    QVERIFY(tool.isNull());
    QVERIFY(!afterCloseRan);   // the window it belonged to is gone
}

// A timer of the window asks for the switch while one of the window's own
// boxes still waits (the end question of a game during its animation): the
// box is answered as closed, its caller returns, and only then the window goes.
void tst_navigator::switchWaitsForOpenBox()
{
    TestEnv env;
    env.nav().registerWindow(QStringLiteral("game"), [](Shared& s) { return new Station(s, QStringLiteral("safe")); });
    env.nav().registerWindow(QStringLiteral("safe"), [](Shared& s) { return new Station(s, QString()); });
    env.nav().switchTo(QStringLiteral("game"));
    env.settle();
    QPointer<QWidget> game = env.nav().current();
    QTimer::singleShot(0, game, [&] { static_cast<Station*>(game.data())->leave(); });
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("ACHTUNG!"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No, game);
        QCOMPARE(box.exec(), int(QDialog::Rejected));
        QVERIFY(game);   // still there while its caller runs
    }
    env.settle();
    QVERIFY(game.isNull());
    QCOMPARE(env.nav().currentName(), QStringLiteral("safe"));
    QCOMPARE(Station::alive, 1);
}

void tst_navigator::endProgram()
{
    TestEnv env;
    env.nav().registerWindow(QStringLiteral("menu"), [](Shared& s) { return new Station(s, QString()); });
    env.nav().switchTo(QStringLiteral("menu"));
    env.settle();
    QSignalSpy ended(&env.nav(), &Navigator::programEnded);
    env.nav().endProgram();
    QCOMPARE(ended.size(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(Station::alive, 0);
}

QTEST_MAIN(tst_navigator)
#include "tst_navigator.moc"
