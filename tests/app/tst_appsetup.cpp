// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "AppSetup.h"
#include "ChildTest.h"
#include "Highscore.h"
#include "TestSupport.h"
#include "WindowRegistry.h"

#include <QDialogButtonBox>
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
