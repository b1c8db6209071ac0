// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "TestSupport.h"
#include "Twips.h"
#include "zHilfe4.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

// Each test builds its own TestEnv and its own zHilfe4 window, so nothing carries over and the
// tests may run in any order. Qt Test pairs themen with themen_data by the "_data" suffix and runs
// themen once for every row, that is, once per topic button.
class tst_zHilfe4 : public QObject {
    Q_OBJECT
private slots:
    void fenster();
    void themen_data();
    void themen();
    void beendenSchliesst();
    void liegtRechtsBuendigUnterFixo();
};

// The window is never shown here, so everything compared must already be set when the constructor
// returns.
void tst_zHilfe4::fenster()
{
    TestEnv env;
    zHilfe4 h(env.shared);
    QCOMPARE(h.objectName(), QStringLiteral("zHilfe4"));
    QCOMPARE(h.windowTitle(), QStringLiteral("FIXO! Hilfefenster"));
    QCOMPARE(h.size(), twSize(3810, 4770));
    QCOMPARE(h.palette().color(QPalette::Window), QColor(192, 192, 192));
    auto* text = control<QLabel>(&h, QStringLiteral("hilfeText"));
    QVERIFY(text);
    QCOMPARE(text->geometry(), twRect(0, 1890, 3795, 2475));
    // No topic is preselected: the text stays empty until one of the buttons is clicked.
    QCOMPARE(text->text(), QString());
    QVERIFY(text->frameShape() == QFrame::Box);
    QVERIFY(text->wordWrap());
    QCOMPARE(text->alignment(), Qt::Alignment(Qt::AlignCenter));
    auto* ende = control<QPushButton>(&h, QStringLiteral("btnEnde"));
    QVERIFY(ende);
    QCOMPARE(ende->text(), QStringLiteral("&beenden"));
    QCOMPARE(ende->pos(), twPoint(1020, 4410));
}

// Every row must stream its values in the order of the addColumn calls, and QFETCH in themen needs
// the same names and types. links and oben are the button position in the units that twPoint
// takes. Topics 4 and 5, with the longest captions, each have a row of buttons to themselves.
void tst_zHilfe4::themen_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("links");
    QTest::addColumn<int>("oben");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("erwaehnt");   // what the topic's text must speak of
    QTest::newRow("0 choosing a type") << 0 << 90 << 90 << "Aufgabenart wählen" << "Menüleiste";
    QTest::newRow("1 other tasks") << 1 << 2070 << 90 << "andere Aufgaben" << "mit anderen Zahlen";
    QTest::newRow("2 marking") << 2 << 90 << 540 << "Aufgaben markieren" << "Maustaste gedrückt";
    QTest::newRow("3 copying") << 3 << 2070 << 540 << "Aufgaben kopieren" << "\"Blatt kopieren\"";
    QTest::newRow("4 mixed sheets") << 4 << 90 << 990 << "Aufgabenblatt mit verschiedenen Rechenarten"
                                    << "andere Rechenart";
    QTest::newRow("5 personal sheets") << 5 << 90 << 1440 << "Persönliche Arbeitsblätter: Name eingeben"
                                       << "\"Übungen für Paulchen\"";
}

void tst_zHilfe4::themen()
{
    QFETCH(int, index);
    QFETCH(int, links);
    QFETCH(int, oben);
    QFETCH(QString, label);
    QFETCH(QString, erwaehnt);
    TestEnv env;
    zHilfe4 h(env.shared);
    // Shown before measuring, so that the positions and fonts read below are those of a visible
    // window.
    h.show();
    auto* knopf = control<QPushButton>(&h, QStringLiteral("hilfeThemen(%1)").arg(index));
    QVERIFY(knopf);
    QCOMPARE(knopf->text(), QStringLiteral(">"));
    QCOMPARE(knopf->pos(), twPoint(links, oben));

    // Its caption stands to its right, whole.
    auto* l = control<QLabel>(&h, QStringLiteral("themenLabel(%1)").arg(index));
    QVERIFY(l);
    QCOMPARE(l->text(), label);
    QVERIFY(l->x() > knopf->geometry().right());
    // The strip spans the full window width at the height of the button. A caption of several
    // lines may reach above or below the button, but has to overlap it vertically.
    QVERIFY(l->geometry().intersects(QRect(0, knopf->y(), h.width(), knopf->height())));
    // Wraps the caption at the label's own width and in its own font. If the lines need more
    // height than the label has, part of the caption would be cut off.
    const QRect noetig = l->fontMetrics().boundingRect(l->contentsRect(), Qt::TextWordWrap, label);
    QVERIFY2(noetig.height() <= l->contentsRect().height(), qPrintable(label));

    // Another topic first: a click replaces the text.
    h.hilfeThemen[(index + 1) % 6]->click();
    knopf->click();
    const QString erwartet = zHilfe4::themenText(index);
    QCOMPARE(h.hilfeText->text(), erwartet);
    QVERIFY2(erwartet.contains(erwaehnt), qPrintable(erwartet));
    // Without this loop, two topics that returned the same text would both pass the comparison
    // above.
    for (int anderes = 0; anderes < zHilfe4::anzahlThemen; ++anderes)
        QVERIFY(anderes == index || zHilfe4::themenText(anderes) != erwartet);

    // The whole text can be read inside the border.
    QLabel* t = h.hilfeText;
    // contentsRect() already leaves out the frame; QLabel also keeps its margin free on each side,
    // so that comes off too.
    const QRect innen = t->contentsRect().adjusted(t->margin(), t->margin(), -t->margin(), -t->margin());
    const QRect belegt = t->fontMetrics().boundingRect(innen, Qt::AlignCenter | Qt::TextWordWrap, erwartet);
    QVERIFY2(belegt.height() <= innen.height(), qPrintable(QString::number(belegt.height())));
    // A lower limit for the font size, so that a long text cannot pass the height check merely by
    // being set in tiny print.
    QVERIFY(t->font().pointSizeF() >= 6.0);
}

void tst_zHilfe4::beendenSchliesst()
{
    TestEnv env;
    // Created on the heap because closing has to delete the window; the QPointer turns null when
    // that happens.
    auto* h = new zHilfe4(env.shared);
    QPointer<zHilfe4> guard(h);
    env.nav().openOver(nullptr, h);
    QVERIFY(h->isVisible());
    h->btnEnde->click();
    // No event loop runs inside a test function, so the deferred deletion has to be delivered by
    // hand before the guard is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
    QVERIFY(env.nav().openTools().isEmpty());
}

void tst_zHilfe4::liegtRechtsBuendigUnterFixo()
{
    TestEnv env;
    QWidget fixo;
    fixo.setFixedSize(twSize(8355, 5430));
    fixo.move(200, 150);
    fixo.show();
    auto* h = new zHilfe4(env.shared, &fixo);
    env.nav().openOver(&fixo, h);
    // Both edges are compared with the window frames included, not just the client areas.
    QCOMPARE(h->frameGeometry().right(), fixo.frameGeometry().right());
    QCOMPARE(h->frameGeometry().top(), fixo.frameGeometry().top() + tw(620));
    // Although built with fixo, it must be a window of its own; a plain child would be positioned
    // inside fixo and clipped to it.
    QVERIFY(h->isWindow());
    h->close();
}

QTEST_MAIN(tst_zHilfe4)
#include "tst_zHilfe4.moc"
