// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "AppSetup.h"
#include "ChildTest.h"
#include "Highscore.h"
#include "Look.h"
#include "TestSupport.h"
#include "WindowRegistry.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <sys/resource.h>

class tst_appsetup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installTranslationsAndFonts(*qApp); }
    void dialogsSpeakGerman();
    void windowsFontsHaveSubstitutes();
    void windowsFontsAreDrawnWithTheFirstSubstitute();
    void everyBuiltWindowIsRegistered();
    void dataFolderFromEnvironment();
    void fileSizeLimitFailsTheWriteOnly();
};

void tst_appsetup::dialogsSpeakGerman()
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Ja"));
    QCOMPARE(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Nein"));
    QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Abbrechen"));
}

void tst_appsetup::windowsFontsHaveSubstitutes()
{
    for (const char* family : {"MS Sans Serif", "Times New Roman", "Courier New"})
        QVERIFY2(!QFont::substitutes(QString::fromLatin1(family)).isEmpty(), family);
    QFont courier(QStringLiteral("Courier New"));
    QVERIFY(QFontInfo(courier).fixedPitch());
}

// The Windows names are aliases of the first substitute the machine has
// (the program depends on fonts-liberation2): a window is drawn with that
// face, in every size and weight, and still asks for the Windows name.
void tst_appsetup::windowsFontsAreDrawnWithTheFirstSubstitute()
{
    const QStringList known = QFontDatabase::families();
    int checked = 0;
    for (const char* name : {"MS Sans Serif", "Arial", "Times New Roman", "Courier New"}) {
        const QString family = QString::fromLatin1(name);
        if (known.contains(family, Qt::CaseInsensitive))
            continue;   // a machine that has the Windows font itself
        QString substitute;
        for (const QString& s : QFont::substitutes(family))
            if (known.contains(s, Qt::CaseInsensitive)) {
                substitute = s;
                break;
            }
        QVERIFY2(!substitute.isEmpty(), name);
        for (const auto& [size, bold] : {std::pair{8.25, true}, {12.0, true}, {18.0, true}, {10.0, false}}) {
            QFont f(family);
            f.setPointSizeF(size);
            f.setBold(bold);
            const QFontInfo drawn(f);
            QCOMPARE(f.family(), family);
            QVERIFY2(drawn.family().compare(substitute, Qt::CaseInsensitive) == 0, qPrintable(drawn.family()));
            QCOMPARE(drawn.bold(), bold);
        }
        ++checked;
    }
    QVERIFY(checked > 0 || known.contains(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive));

    // Found at once: Qt's font matching is asked for the Windows name only,
    // not afterwards for a fallback family (which costs a sorted fontconfig
    // list at every size).
    static QStringList requests;
    requests.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("qt.text.font.match.debug=true"));
    const QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& c, const QString& m) {
        if (qstrcmp(c.category, "qt.text.font.match") == 0)
            for (const QString& line : m.split(QLatin1Char('\n')))
                if (line.trimmed().startsWith(QLatin1String("family:")))
                    requests << line.trimmed();
    });
    QFont unusual(FontFamily::msSansSerif);
    unusual.setPointSizeF(23.5);   // a size nothing has loaded yet
    QFontMetrics(unusual).height();
    qInstallMessageHandler(before);
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(!requests.isEmpty());
    for (const QString& r : std::as_const(requests))
        QVERIFY2(r.startsWith(QLatin1String("family: MS Sans Serif")), qPrintable(r));
}

void tst_appsetup::everyBuiltWindowIsRegistered()
{
    TestEnv env;
    registerWindows(env.nav());
    for (const char* name : {"tumalStart", "hscTumal", "tumalhelp", "tumalInfo", "tumalFixo"})
        QVERIFY2(env.nav().has(QString::fromLatin1(name)), name);
}

void tst_appsetup::dataFolderFromEnvironment()
{
    qputenv("TUMAL_DATA_DIR", "/tmp/somewhere");
    QCOMPARE(findDataFolder(), QStringLiteral("/tmp/somewhere"));
    qunsetenv("TUMAL_DATA_DIR");
    QVERIFY(!findDataFolder().isEmpty());
}

// Under a file-size limit smaller than a highscore list, saving a score
// fails and the old list stays; the program goes on. The limit binds the
// whole process, so this runs in a child process of its own.
void tst_appsetup::fileSizeLimitFailsTheWriteOnly()
{
    if (ChildTest::isChild("TUMAL_DATEIGRENZE_KIND")) {
        ignoreFileSizeLimitSignal();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ELEFANT.HSC"));
        QVERIFY(highscoreEintragen(path, QStringLiteral("Anna"), 100));
        rlimit limit{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &limit) == 0);
        limit.rlim_cur = 40;   // fewer bytes than a list (and than its lock)
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot (lock|write).*ELEFANT.HSC")));
        QVERIFY(!highscoreEintragen(path, QStringLiteral("Ben"), 200));
        QCOMPARE(highscoreLesen(path).first().name, QStringLiteral("ANNA      "));
        return;
    }
    ChildTest::runInChild("TUMAL_DATEIGRENZE_KIND");
}

QTEST_MAIN(tst_appsetup)
#include "tst_appsetup.moc"
