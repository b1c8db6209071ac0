/*
 * Drives the worksheet window through every catalogue entry, then the help window through its six
 * topics and three of the menus, and saves a PNG of each state. Input answers and random fractions
 * are queued before the click or trigger that may use them. The pictures are not compared with
 * anything; the one check is that a tool window is open after the help button was clicked.
 */
#include "TestSupport.h"
#include "tumalFixo.h"
#include "zHilfe4.h"
#include <QPlainTextEdit>
#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QAction>
class tst_zzscratchshots : public QObject {
    Q_OBJECT
private slots:
    void shots()
    {
        // Substitutions and the application font come first, because widgets take over the font
        // while they are built.
        QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans"}); QFont::insertSubstitutions("Courier New", {"Liberation Mono"}); {QFont f("MS Sans Serif"); f.setPointSizeF(8.25); f.setBold(true); QApplication::setFont(f);}
        TestEnv env;
        env.platform.randomFractions.clear();
        tumalFixo w(env.shared);
        w.show();
        QCoreApplication::processEvents();
        w.grab().save("/tmp/ws2shots/leer.png");
        for (const BlattEintrag& e : blattKatalog()) {
            if (e.felder.blattTyp == u"1x1ausw") { env.platform.pushInput("7"); }
            // Queues the fractional parts of i * 0.618..., for example 0, 0.618, 0.236, 0.854.
            // They are spread over 0 to 1 and are the same in every run, so the sheets repeat.
            for (int i = 0; i < 400; ++i) env.platform.pushRandom({ (i * 0.6180339887) - int(i * 0.6180339887) });
            w.findChild<QAction*>(e.objectName)->trigger();
            w.btnAnzeigen->click();
            QCoreApplication::processEvents();
            w.grab().save("/tmp/ws2shots/" + e.felder.blattTyp + ".png");
        }
        w.btnHilfe->click();
        QCoreApplication::processEvents();
        auto tools = env.nav().openTools();
        QVERIFY(!tools.isEmpty());
        auto* h = qobject_cast<zHilfe4*>(tools.last());
        for (int i = 0; i < 6; ++i) { h->hilfeThemen[i]->click(); QCoreApplication::processEvents(); h->grab().save(QString("/tmp/ws2shots/hilfe%1.png").arg(i)); qDebug() << i << h->hilfeText->font().pointSizeF(); }
        qDebug() << w.frameGeometry() << w.geometry() << h->frameGeometry() << h->geometry();
        // popup() returns at once, unlike exec(), so pending events are processed before the menu
        // is grabbed.
        QMenu* m = w.HMmulti; m->popup(QPoint(0,0)); QCoreApplication::processEvents(); m->grab().save("/tmp/ws2shots/menu1.png");
        w.UMschrMulti->popup(QPoint(0,0)); QCoreApplication::processEvents(); w.UMschrMulti->grab().save("/tmp/ws2shots/menu1b.png");
        w.HMdivi->popup(QPoint(0,0)); QCoreApplication::processEvents(); w.HMdivi->grab().save("/tmp/ws2shots/menu2.png");
        h->close();
    }
};
QTEST_MAIN(tst_zzscratchshots)
#include "tst_zzscratchshots.moc"
