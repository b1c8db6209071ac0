// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "TestSupport.h"
#include "Ui.h"
#include "tumalInfo.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// Goes through QImage because it compares pixel by pixel with ==, which QPixmap does not offer;
// the wing pictures are told apart that way.
QImage imageOf(QLabel* l)
{
    return l->pixmap().toImage();
}
} // namespace

// Each test builds its own TestEnv and tumalInfo, so no picture or position carries over. The
// flight is driven by calling Timer1_Timer() by hand: a QTimer fires only from a running event
// loop, so the 200 ms timer adds no ticks between two such calls.
class tst_tumalInfo : public QObject {
    Q_OBJECT
private slots:
    void window();
    void timerTickMovesAndFlaps();
    void flightHasNoBound();
    void openedOverTheMenuItIsMaximisedAndCloses();
};

void tst_tumalInfo::window()
{
    TestEnv env;
    tumalInfo w(env.shared);
    QCOMPARE(w.windowTitle(), QStringLiteral("INFO"));
    // The maximised state must be set by the constructor itself, as the window is not shown in
    // this test.
    QVERIFY(w.windowState() & Qt::WindowMaximized);
    QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
    QCOMPARE(w.palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(control<QPushButton>(&w, QStringLiteral("btnBeenden"))->text(),
             QStringLiteral("&beenden"));

    for (const auto& [name, caption] : {std::pair{"lblKarubo", "KARUBO"},
                                        std::pair{"lblVersion", "Tumal V4.0"}}) {
        auto* l = control<QLabel>(&w, QString::fromLatin1(name));
        QCOMPARE(l->text(), QString::fromLatin1(caption));
        QCOMPARE(l->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(l->font().pointSizeF(), 24.75);
        QVERIFY(l->font().bold());
        QCOMPARE(l->palette().color(QPalette::WindowText), QColor(0, 0, 0xc0));
        // Both rectangles are relative to their own parents, so this comparison needs the frame
        // and the label to share one; the next line pins the label's.
        QVERIFY(control<QWidget>(&w, QStringLiteral("Rahmen"))->geometry().contains(l->geometry()));
        QCOMPARE(l->parentWidget(), control<QWidget>(&w, QStringLiteral("Inhalt")));
    }
    QVERIFY(!control<QLabel>(&w, QStringLiteral("lblProdukte"))->text().isEmpty());
    // No made-up address: no street, postcode, mail or web address.
    const QRegularExpression adresse(QStringLiteral("@|www\\.|https?:|stra(ss|ß)e|\\b\\d{5}\\b"),
                                     QRegularExpression::CaseInsensitiveOption);
    // The street pattern also matches inside longer words, while five digits count only when they
    // stand alone, so "4.0" passes.
    for (QLabel* l : control<QWidget>(&w, QStringLiteral("Inhalt"))->findChildren<QLabel*>())
        QVERIFY2(!adresse.match(l->text()).hasMatch(), qPrintable(l->text()));
    const QString versionUndHilfe = control<QLabel>(&w, QStringLiteral("lblVertrieb"))->text();
    QVERIFY(versionUndHilfe.contains(QStringLiteral("4.0")));
    QVERIFY(versionUndHilfe.contains(QStringLiteral("„Hilfe“")));

    auto* main = control<QLabel>(&w, QStringLiteral("Main"));
    QCOMPARE(main->geometry(), QRect(tw(360), tw(2640), tw(1155), tw(1155)));
    // isVisible() would be false for all children of a window that is not shown; isHidden() tells
    // which ones were hidden on their own account.
    QVERIFY(!main->isHidden());
    QVERIFY(control<QLabel>(&w, QStringLiteral("OpenWings"))->isHidden());
    QVERIFY(control<QLabel>(&w, QStringLiteral("CloseWings"))->isHidden());
    // Left of the labels, also on a large screen where the texts stand in the middle.
    for (const QSize screen : {w.size(), QSize(1920, 1080)}) {
        w.resize(screen);
        // These labels lie inside Inhalt, so mapTo() brings their left edge into window
        // coordinates first.
        for (QLabel* l : control<QWidget>(&w, QStringLiteral("Inhalt"))->findChildren<QLabel*>())
            QVERIFY2(main->geometry().right() < l->mapTo(&w, QPoint()).x(), qPrintable(l->objectName()));
    }
    QCOMPARE(w.Timer1.interval(), 200);
    QVERIFY(w.Timer1.isActive());
}

void tst_tumalInfo::timerTickMovesAndFlaps()
{
    TestEnv env;
    tumalInfo w(env.shared);
    auto* main = control<QLabel>(&w, QStringLiteral("Main"));
    const QImage open = imageOf(control<QLabel>(&w, QStringLiteral("OpenWings")));
    const QImage closed = imageOf(control<QLabel>(&w, QStringLiteral("CloseWings")));
    QVERIFY(!open.isNull());
    QVERIFY(open != closed);

    const QPoint start = main->pos();
    // The first tick shows the closed wings. Four ticks make two full beats, so a picture that
    // changes just once would fail.
    const QList<QImage> expected = {closed, open, closed, open};
    for (int tick = 1; tick <= expected.size(); ++tick) {
        w.Timer1_Timer();
        // Measured from the start and not from the last tick: tick 3 expects 60 to the right and
        // 15 up.
        QCOMPARE(main->pos(), start + QPoint(20 * tick, -5 * tick));
        QVERIFY2(imageOf(main) == expected[tick - 1], qPrintable(QString::number(tick)));
    }
}

void tst_tumalInfo::flightHasNoBound()
{
    TestEnv env;
    tumalInfo w(env.shared);
    w.resize(800, 600);
    auto* main = control<QLabel>(&w, QStringLiteral("Main"));
    const QPoint start = main->pos();
    // 200 ticks of 20 and -5 pixels give 4000 and -1000, far outside the 800 x 600 window. The
    // timer must still be running afterwards.
    for (int i = 0; i < 200; ++i)
        w.Timer1_Timer();
    QCOMPARE(main->pos(), start + QPoint(4000, -1000));
    QVERIFY(!QRect(QPoint(), w.size()).intersects(main->geometry()));
    QVERIFY(w.Timer1.isActive());
}

void tst_tumalInfo::openedOverTheMenuItIsMaximisedAndCloses()
{
    TestEnv env;
    QWidget menu;
    menu.show();
    bool closed = false;
    QWidget* info = new tumalInfo(env.shared);
    env.nav().openOver(&menu, info, [&closed] { closed = true; });
    QVERIFY(info->isVisible());
    QVERIFY(info->isMaximized());
    click(info, QStringLiteral("btnBeenden"));
    // No event loop runs here, so pending deferred deletions are delivered by hand before the
    // callback and the tool list are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed);
    QVERIFY(env.nav().openTools().isEmpty());
}

QTEST_MAIN(tst_tumalInfo)
#include "tst_tumalInfo.moc"
