#include "TestSupport.h"
#include "Twips.h"
#include "zHilfe4.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

// The six topic texts, character by character as the help window must show them.
const char16_t* const texte[6] = {
    u"Um eine Aufgabenart auszuwählen, klicken Sie auf eine der Grundrechenarten in der Menüleiste. Klicken Sie in dem sich öffnenden Menü auf die gewünschte Aufgabenart. Folgen Sie ggf. den Verzweigungen in Untermenüs. Haben Sie die gewünschte Aufgabenart ausgewählt, müssen Sie die Schaltfläche \"Aufgaben anzeigen\" anklicken, um das Aufgabenblatt ansehen zu können.",
    u"Sind Sie mit den angezeigten Aufgaben aus irgend einem Grund nicht zufrieden, klicken Sie einfach auf die Schaltfläche \"Aufgaben anzeigen\", um zu der gewählten Aufgabenart Aufgaben mit anderen Zahlen zu erhalten. Diesen Vorgang können Sie beliebig oft wiederholen. Sie können einzelne Aufgaben auch verändern, indem Sie, wie in Ihrer Textverarbeitung, eine beliebige Stelle des Blattes anklicken, Zahlen löschen und andere Zahlen eingeben. Sie müssen dann natürlich auch die Ergebnisse unter einem Aufgabenblock entsprechend verändern!",
    u"Wollen Sie von dem angezeigten Aufgabenblatt nur einen bestimmten Teil übernehmen, so müssen sie diesen Teil, bevor Sie ihn in die Zwischenablage kopieren, markieren. Setzen Sie dazu den Mauszeiger an die Stelle, wo die Markiereung beginnen soll. Halten Sie die linke Maustaste gedrückt und ziehen Sie den Mauszeiger über die zu markierenden Aufgaben. Sind die gewünschten Aufgaben markiert, lassen Sie die Maustaste los. Um die markierten Aufgaben in die Zwischenablage zu kopieren, drücken Sie die Schaltfläche \"markierte Aufgaben kopieren\".",
    u"Sie können das Aufgabenblatt oder Teile davon in die Zwischenablage kopieren, und sie anschließend in Ihrer Textverarbeitung beliebig bearbeiten. Um das gesamte Arbeitsblatt in die Zwischenablage zu kopieren, drücken Sie die Schaltfläche mit der Aufschrift \"Blatt kopieren\". Damit jedoch die Ausrichtung der Zahlen erhalten bleibt, müssen Sie in Ihrer Textverarbeitung als Schriftart einen Fixed Font wählen (z.B. Courier), bei dem alle Zeichen die gleiche Breite haben.",
    u"Um ein Blatt mit verschiedenen Rechenarten zu erstellen, gehen Sie wie folgt vor: Markieren Sie einen Aufgabenblock mit Lösungen und drücken anschließend die Schaltfläche \"markierte Aufgaben kopieren\". Wechseln Sie dann zu ihrer Textverarbeitung und fügen dort die Aufgaben ein. Dann wechseln Sie wieder zu FIXO! (Multitasking), wählen eine andere Rechenart und wiederholen den beschriebenen Vorgang.",
    u"Sie können für ein Kind ein ganz persönliches Arbeitsblatt erstellen, indem Sie die Schaltfläche \"Name\" anklicken. In die Dialogbox geben Sie den Namen des Kindes ein, das das Arbeitsblatt erhalten soll. Dieser Name erscheint dann in der Überschrift folgendermaßen: \"Übungen für Paulchen\". Um wieder neutrale Blätter zu erstellen, drücken Sie die Schaltfläche \"Name\" und klicken \"OK\" an, ohne einen Namen einzugeben.",
};

} // namespace

class tst_zHilfe4 : public QObject {
    Q_OBJECT
private slots:
    void fenster();
    void themen_data();
    void themen();
    void beendenSchliesst();
    void liegtRechtsBuendigUnterFixo();
};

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
    QCOMPARE(text->text(), QString());
    QVERIFY(text->frameShape() == QFrame::Box);
    QVERIFY(text->wordWrap());
    QCOMPARE(text->alignment(), Qt::Alignment(Qt::AlignCenter));
    auto* ende = control<QPushButton>(&h, QStringLiteral("btnEnde"));
    QVERIFY(ende);
    QCOMPARE(ende->text(), QStringLiteral("&beenden"));
    QCOMPARE(ende->pos(), twPoint(1020, 4410));
}

void tst_zHilfe4::themen_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("links");
    QTest::addColumn<int>("oben");
    QTest::addColumn<QString>("label");
    QTest::newRow("0 choosing a type") << 0 << 90 << 90 << "Aufgabenart wählen";
    QTest::newRow("1 other tasks") << 1 << 2070 << 90 << "andere Aufgaben";
    QTest::newRow("2 marking") << 2 << 90 << 540 << "Aufgaben markieren";
    QTest::newRow("3 copying") << 3 << 2070 << 540 << "Aufgaben kopieren";
    QTest::newRow("4 mixed sheets") << 4 << 90 << 990 << "Aufgabenblatt mit verschiedenen Rechenarten";
    QTest::newRow("5 personal sheets") << 5 << 90 << 1440 << "Persönliche Arbeitsblätter: Name eingeben";
}

void tst_zHilfe4::themen()
{
    QFETCH(int, index);
    QFETCH(int, links);
    QFETCH(int, oben);
    QFETCH(QString, label);
    TestEnv env;
    zHilfe4 h(env.shared);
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
    QVERIFY(l->geometry().intersects(QRect(0, knopf->y(), h.width(), knopf->height())));
    const QRect noetig = l->fontMetrics().boundingRect(l->contentsRect(), Qt::TextWordWrap, label);
    QVERIFY2(noetig.height() <= l->contentsRect().height(), qPrintable(label));

    // Another topic first: a click replaces the text.
    h.hilfeThemen[(index + 1) % 6]->click();
    knopf->click();
    const QString erwartet = QString::fromUtf16(texte[index]);
    QCOMPARE(h.hilfeText->text(), erwartet);
    QCOMPARE(zHilfe4::themenText(index), erwartet);

    // The whole text can be read inside the border.
    QLabel* t = h.hilfeText;
    const QRect innen = t->contentsRect().adjusted(t->margin(), t->margin(), -t->margin(), -t->margin());
    const QRect belegt = t->fontMetrics().boundingRect(innen, Qt::AlignCenter | Qt::TextWordWrap, erwartet);
    QVERIFY2(belegt.height() <= innen.height(), qPrintable(QString::number(belegt.height())));
    QVERIFY(t->font().pointSizeF() >= 6.0);
}

void tst_zHilfe4::beendenSchliesst()
{
    TestEnv env;
    auto* h = new zHilfe4(env.shared);
    QPointer<zHilfe4> guard(h);
    env.nav().openOver(nullptr, h);
    QVERIFY(h->isVisible());
    h->btnEnde->click();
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
    QCOMPARE(h->frameGeometry().right(), fixo.frameGeometry().right());
    QCOMPARE(h->frameGeometry().top(), fixo.frameGeometry().top() + tw(620));
    QVERIFY(h->isWindow());
    h->close();
}

QTEST_MAIN(tst_zHilfe4)
#include "tst_zHilfe4.moc"
