// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "QtPlatform.h"
#include "Shared.h"
#include "WorksheetSheets.h"
#include "tumalFixo.h"

#include <QAction>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

namespace {

// The real platform, but message boxes answer at once and there is no music.
class OhneDialogePlatform : public QtPlatform {
public:
    MsgAnswer messageBox(QWidget*, const QString& text, const QString&, MsgButtons, MsgIcon,
                         std::optional<MsgAnswer> = std::nullopt) override
    {
        meldungen << text;
        return MsgAnswer::Ok;
    }
    int audioOutputCount() override { return 0; }
    QStringList meldungen;
};

// What another program gets from the clipboard while this one owns it.
QByteArray xclipLiest()
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                          QStringLiteral("clipboard")});
    // The program must keep answering the X server while xclip asks.
    if (!QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, 10000))
        xclip.kill();
    return xclip.readAllStandardOutput();
}

} // namespace

class tst_clipboard_xvfb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != u"xcb")
            QSKIP("needs an X server (run under xvfb-run with QT_QPA_PLATFORM=xcb)");
        if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
            QSKIP("xclip is not installed");
    }

    void kopierenLandetMitCrLfInDerZwischenablage_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::newRow("whole sheet") << "btnKopieren";
        QTest::newRow("marked lines") << "btnMarkKopieren";
        QTest::newRow("marked lines, Ctrl+C in the sheet") << "Ctrl+C";
    }

    void kopierenLandetMitCrLfInDerZwischenablage()
    {
        QFETCH(QString, knopf);
        OhneDialogePlatform platform;
        QTemporaryDir dir;
        Shared shared(platform, QStringLiteral(TUMAL_DATA_DIR), dir.path());
        tumalFixo w(shared);
        w.show();
        w.findChild<QAction*>(QStringLiteral("UUMschrDivi_2"))->trigger();
        w.btnAnzeigen->click();
        const QString blatt = w.blattText();
        QVERIFY(blatt.contains(QLatin1String("\r\n")));

        QString erwartet = blatt;
        if (knopf != u"btnKopieren") {
            // From the heading's first letter to the end of the first task row.
            const QString plain = w.aufg->toPlainText();
            const int anfang = plain.indexOf(QStringLiteral("Übungen"));
            const int ende = plain.indexOf(QLatin1Char('\n'), plain.indexOf(QStringLiteral(" = ____")));
            QTextCursor c(w.aufg->document());
            c.setPosition(anfang);
            c.setPosition(ende, QTextCursor::KeepAnchor);
            w.aufg->setTextCursor(c);
            erwartet = plain.mid(anfang, ende - anfang).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        }
        if (knopf == u"Ctrl+C") {
            w.aufg->setFocus();
            QTest::keySequence(w.aufg, QKeySequence::Copy);
            QVERIFY(platform.meldungen.isEmpty());   // the text box's own copy warns of nothing
        } else {
            w.findChild<QPushButton*>(knopf)->click();
            QCOMPARE(platform.meldungen.size(), 1);   // the font warning
        }

        const QByteArray gelesen = xclipLiest();
        QCOMPARE(gelesen, erwartet.toUtf8());
        QVERIFY(gelesen.contains("\r\n"));
        QVERIFY(!gelesen.contains("\xe2\x80\xa9"));   // no paragraph separators
    }
};

QTEST_MAIN(tst_clipboard_xvfb)
#include "tst_clipboard_xvfb.moc"
