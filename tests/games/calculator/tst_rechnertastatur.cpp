// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The calculator from the keyboard: where the focus stands in each stage of
// a task, digits, Backspace and Enter in the task row, the four digits the
// entry takes, and the largest numbers of every task type in their boxes.

#include "RandomFractions.h"
#include "TestSupport.h"
#include "rechner2.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QtTest>

namespace {

double bruch(int z, int k)
{
    return fractionFor(z, k, 0);
}

struct Fenster {
    TestEnv env;
    rechner2* w = nullptr;

    explicit Fenster(const QString& typ, qint16 reihe = 0)
    {
        env.shared.aufgabenTyp = typ;
        env.shared.einmaleinsReihe = reihe;
        env.shared.hscDatei = QStringLiteral("RECHNER.HSC");
        env.shared.spielerName = QStringLiteral("Anna");
        w = new rechner2(env.shared);
        w->show();
    }
    ~Fenster() { delete w; }
    void start(const QList<double>& brueche)
    {
        env.platform.randomFractions.insert(env.platform.randomFractions.end(), brueche.begin(), brueche.end());
        click(w, QStringLiteral("btnStart"));
    }
    template <typename T = QWidget>
    T* c(const QString& name) const { return control<T>(w, name); }
    QString fokus() const { return w->focusWidget() ? w->focusWidget()->objectName() : QString(); }
    // Keys as the keyboard sends them, to whatever has the focus.
    void tasten(const QString& text)
    {
        for (QChar z : text)
            QTest::keyClick(w->focusWidget(), z.toLatin1());
    }
    void taste(Qt::Key k) { QTest::keyClick(w->focusWidget(), k); }
};

// Pictures of the window for a person to look at, when asked for.
void bild(QWidget* w, const QString& name)
{
    const QString ordner = qEnvironmentVariable("TUMAL_SCREENSHOT_DIR");
    if (ordner.isEmpty())
        return;
    QDir().mkpath(ordner);
    w->grab().save(QDir(ordner).filePath(name + QStringLiteral(".png")));
}

// The text fits its control whole: nothing cut off, nothing scrolled away.
bool passt(QWidget* w, const QString& text)
{
    const int breite = w->fontMetrics().horizontalAdvance(text);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // the frame, the line edit's own margin of two pixels a side, the cursor
        const int rahmen = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
        return breite + 2 * rahmen + 4 + 1 <= e->width();
    }
    return breite <= static_cast<QLabel*>(w)->contentsRect().width();
}

} // namespace

class tst_rechnertastatur : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // START hands the keyboard to the missing number, never to ENDE.
    void fokusNachStart_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QList<double>>("brueche");
        QTest::addColumn<QString>("feld");
        QTest::newRow("result missing") << "Multi1x1Typ2" << QList<double>{bruch(7, 11), bruch(7, 10)} << "labelLsg";
        QTest::newRow("first number missing")
            << "Multi1x1Typ1" << QList<double>{bruch(6, 10), bruch(4, 10)} << "labelZahl1";
    }
    void fokusNachStart()
    {
        QFETCH(QString, typ);
        QFETCH(QList<double>, brueche);
        QFETCH(QString, feld);
        Fenster f(typ);
        QCOMPARE(f.fokus(), QStringLiteral("btnStart"));
        f.start(brueche);
        QCOMPARE(f.fokus(), feld);
        f.taste(Qt::Key_Space);   // nothing: no question about ending
        QVERIFY(f.env.platform.messages.empty());
        QCOMPARE(f.w->runde().eingabe(), QString());
    }

    // 7 * 8 = __ from the keyboard alone: digits, Backspace, Enter; after a
    // right answer Enter goes on to the next task.
    void aufgabeMitDerTastatur()
    {
        Fenster f(QStringLiteral("Multi1x1Typ2"));
        f.start({bruch(7, 11), bruch(7, 10)});
        f.tasten(QStringLiteral("59"));
        QCOMPARE(f.c<QLabel>(QStringLiteral("labelLsg"))->text(), QStringLiteral("59"));
        QVERIFY(f.c(QStringLiteral("btnEingabe"))->isEnabled());
        f.taste(Qt::Key_Backspace);
        QCOMPARE(f.c<QLabel>(QStringLiteral("labelLsg"))->text(), QStringLiteral("5"));
        f.tasten(QStringLiteral("6"));
        f.taste(Qt::Key_Return);
        QCOMPARE(f.w->runde().anzahlSofort(), qint16(1));
        QCOMPARE(f.env.platform.lastWaveName().toLower(), QStringLiteral("dingwhop.wav"));
        QCOMPARE(f.fokus(), QStringLiteral("btnNextAufg"));
        f.env.platform.pushRandom({bruch(3, 11), bruch(1, 10)});   // 3 * 2
        f.taste(Qt::Key_Enter);
        QCOMPARE(f.w->runde().aufgabenNummer(), qint16(2));
        QCOMPARE(f.fokus(), QStringLiteral("labelLsg"));
        f.taste(Qt::Key_Return);   // no digit yet: OK is not open, nothing happens
        QCOMPARE(f.w->runde().zustand(), RechnerZustand::AufgabeOffen);
        QVERIFY(f.env.platform.messages.empty());
    }

    // A wrong answer from the keyboard opens the help with its focus; once
    // the help is solved the keyboard is back in the task row.
    void hilfeUndZurueck()
    {
        Fenster f(QStringLiteral("Zehner1x1MultiTyp2"));
        f.start({bruch(7, 11), bruch(4, 10)});   // 7 * 50 = __
        f.tasten(QStringLiteral("300"));
        f.taste(Qt::Key_Return);
        QCOMPARE(f.w->runde().zustand(), RechnerZustand::HilfeOffen);
        QCOMPARE(f.fokus(), QStringLiteral("hilfeLsg(4)"));
        f.tasten(QStringLiteral("35"));
        f.taste(Qt::Key_Return);
        QCOMPARE(f.fokus(), QStringLiteral("hilfeLsg(5)"));
        f.tasten(QStringLiteral("350"));
        f.taste(Qt::Key_Return);
        QCOMPARE(f.w->runde().zustand(), RechnerZustand::AufgabeOffen);
        QCOMPARE(f.fokus(), QStringLiteral("labelLsg"));
        f.taste(Qt::Key_Backspace);
        f.taste(Qt::Key_Backspace);
        f.taste(Qt::Key_Backspace);
        f.taste(Qt::Key_Backspace);   // one more than there is: nothing
        f.tasten(QStringLiteral("350"));
        f.taste(Qt::Key_Return);
        QCOMPARE(f.w->runde().anzahlMitHilfe(), qint16(1));
    }

    // A held Enter answers once: its repeats neither answer again nor run
    // through the next task.
    void gehaltenesEnter()
    {
        Fenster f(QStringLiteral("Multi1x1Typ2"));
        f.start({bruch(7, 11), bruch(7, 10)});
        f.tasten(QStringLiteral("56"));
        f.taste(Qt::Key_Return);
        QKeyEvent wiederholt(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(f.w->focusWidget(), &wiederholt);
        QCOMPARE(f.w->runde().zustand(), RechnerZustand::AufgabeFertig);
        QCOMPARE(f.w->runde().aufgabenNummer(), qint16(1));
    }

    // The entry takes four digits, as many as the largest answer (1000) has,
    // on the keypad and on the keyboard alike.
    void vierStellen()
    {
        Fenster f(QStringLiteral("Zehner1x1MultiTyp2"));
        f.start({bruch(10, 11), bruch(9, 10)});   // 10 * 100 = __
        for (int i : {1, 0, 0, 0, 0})
            click(f.w, arrayName(QStringLiteral("btnCalc"), i));
        QCOMPARE(f.c<QLabel>(QStringLiteral("labelLsg"))->text(), QStringLiteral("1000"));
        f.tasten(QStringLiteral("7"));
        QCOMPARE(f.c<QLabel>(QStringLiteral("labelLsg"))->text(), QStringLiteral("1000"));
        f.taste(Qt::Key_Return);
        QCOMPARE(f.w->runde().anzahlSofort(), qint16(1));
    }

    // The largest numbers of each of the fourteen generators fit their boxes
    // whole: the task row, every help row, and an entry of as many digits as
    // the entry boxes take.
    void groessteZahlenPassen_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<int>("reihe");
        QTest::addColumn<QList<double>>("brueche");
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("bildname");
        QTest::newRow("1000 : 100, tens division help B")
            << "Zehner1x1DiviTyp2" << 0 << QList<double>{bruch(10, 11), bruch(9, 10)} << "1000|:|100|"
            << "zehnerGeteiltB_1000";
        QTest::newRow("10 * 100, tens help B")
            << "Zehner1x1MultiTyp2" << 0 << QList<double>{bruch(10, 11), bruch(9, 10)} << "10|*|100|" << "zehnerB_1000";
        QTest::newRow("__ * 100 = 1000, tens help A")
            << "Zehner1x1MultiTyp1" << 0 << QList<double>{bruch(10, 11), bruch(9, 10)} << "|*|100|1000"
            << "zehnerA_1000";
        QTest::newRow("__ : 90 = 9, tens division help A")
            << "Zehner1x1DiviTyp1" << 0 << QList<double>{bruch(9, 10), bruch(8, 9)} << "|:|90|9" << "zehnerGeteiltA_810";
        QTest::newRow("__ * 90 = 900, row table A") << "ReiheMultiTyp1" << 90 << QList<double>{bruch(10, 11)}
                                                    << "|*|90|900" << "reihentabelleA_90";
        QTest::newRow("10 * 90, tens-and-units split")
            << "ReiheMultiTyp2" << 90 << QList<double>{bruch(10, 11)} << "10|*|90|" << "zerlegung_90";
        QTest::newRow("__ : 90 = 10, division help A")
            << "ReiheDiviTyp1" << 90 << QList<double>{bruch(10, 11)} << "|:|90|10" << "geteiltA_90";
        QTest::newRow("900 : 90, division help B")
            << "ReiheDiviTyp2" << 90 << QList<double>{bruch(10, 11)} << "900|:|90|" << "geteiltB_90";
        QTest::newRow("__ * 10 = 100, row table A")
            << "Multi1x1Typ1" << 0 << QList<double>{bruch(9, 10), bruch(9, 10)} << "|*|10|100" << "reihentabelleA_10";
        QTest::newRow("__ : 10 = 10, division help A")
            << "Divi1x1Typ1" << 0 << QList<double>{bruch(10, 11), bruch(9, 10)} << "|:|10|10" << "geteiltA_10";
        QTest::newRow("100 : 10, division help B")
            << "Divi1x1Typ2" << 0 << QList<double>{bruch(10, 11), bruch(9, 10)} << "100|:|10|" << "geteiltB_10";
        QTest::newRow("10 * 10, row table B")
            << "Multi1x1Typ2" << 0 << QList<double>{bruch(10, 11), bruch(9, 10)} << "10|*|10|" << "reihentabelleB_10";
        QTest::newRow("200 : 10, division split")
            << "Bis10x20DiviTyp2" << 0 << QList<double>{bruch(9, 10), bruch(9, 10)} << "200|:|10|"
            << "geteiltZerlegung_200";
        QTest::newRow("9 * 19, tens-and-units split")
            << "Bis10x20MultiTyp2" << 0 << QList<double>{bruch(8, 9), bruch(8, 9)} << "9|*|19|" << "zerlegung_19";
    }
    void groessteZahlenPassen()
    {
        QFETCH(QString, typ);
        QFETCH(int, reihe);
        QFETCH(QList<double>, brueche);
        QFETCH(QString, zeile);
        QFETCH(QString, bildname);
        Fenster f(typ, qint16(reihe));
        f.start(brueche);
        const QStringList felder{QStringLiteral("labelZahl1"), QStringLiteral("labelOperator"),
                                 QStringLiteral("labelZahl2"), QStringLiteral("labelLsg")};
        QStringList gezeigt;
        for (const QString& n : felder) {
            QLabel* l = f.c<QLabel>(n);
            gezeigt << l->text();
            QVERIFY2(passt(l, l->text()), qPrintable(n + u' ' + l->text()));
        }
        QCOMPARE(gezeigt.join(u'|'), zeile);
        // the entry at its longest
        f.tasten(QStringLiteral("88888"));
        QLabel* eingabe = qobject_cast<QLabel*>(f.w->focusWidget());
        QVERIFY(eingabe);
        QCOMPARE(eingabe->text(), QStringLiteral("8888"));
        QVERIFY2(passt(eingabe, eingabe->text()), qPrintable(eingabe->objectName()));
        f.taste(Qt::Key_Return);   // 8888 is no answer: the help opens
        QVERIFY(f.c(QStringLiteral("contHilfsaufgaben"))->isVisible());
        bild(f.w, QStringLiteral("rechner2_gross_") + bildname);
        for (int i = 0; i < rechner2::hilfeZeilen; ++i)
            for (const char* name : {"TBzahl1", "TBzweiteZahl", "hilfeLsg"}) {
                auto* b = f.c<QLineEdit>(arrayName(QLatin1String(name), i));
                if (!b->isVisible())
                    continue;
                QString text = b->text();
                if (b->isEnabled()) {
                    // an entry box takes as many digits as the largest answer has
                    QVERIFY2(b->maxLength() <= RechnerRunde::eingabeStellen, qPrintable(b->objectName()));
                    text = QString(b->maxLength(), u'8');
                }
                QVERIFY2(passt(b, text), qPrintable(b->objectName() + u' ' + text));
            }
    }
};

QTEST_MAIN(tst_rechnertastatur)
#include "tst_rechnertastatur.moc"
