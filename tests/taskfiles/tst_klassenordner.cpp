// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The class folder: set by the school for every account (the computer's
// settings file) or by a teacher for the own account (the protocol viewer),
// every dialog for task and protocol files starts there, and protocols are
// saved there.

#include "Folders.h"
#include "AnsichtProtokolle.h"
#include "ArbeitsProtokoll.h"
#include "Aufgabeneditor.h"
#include "TaskTestSupport.h"
#include "TestSupport.h"
#include "rechnen.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

using namespace TaskTest;

namespace {

// A settings file as an administrator or the program writes it.
void setze(const QString& settingsOrdner, const QString& ordner)
{
    // QFile does not create missing folders, so the path has to exist before the open below.
    QDir().mkpath(settingsOrdner + QStringLiteral("/karubo-tumal"));
    QFile f(settingsOrdner + QStringLiteral("/karubo-tumal/karubo-tumal.conf"));
    // Truncate lets a second call replace the setting of the first instead of adding to it. A
    // QVERIFY that fails here returns from this helper only: the calling test is marked as failed
    // but runs on.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Keys in the group [General] are what QSettings reads in an INI file under a plain key, so
    // value("Klassenordner") finds this line.
    f.write("[General]\nKlassenordner=" + ordner.toUtf8() + "\n");
}

// A school with a class folder: the folder exists on the temporary share and the computer's
// settings name it before the test body runs. A test that wants the teacher's own setting writes a
// second file under user().
struct Klasse {
    TestEnv env;
    QTemporaryDir server;   // the share as a computer of the room sees it
    QString ordner() const { return server.filePath(QStringLiteral("Klasse 2b")); }
    QString system() const { return env.settingsDir.filePath(QStringLiteral("system")); }
    QString user() const { return env.settingsDir.filePath(QStringLiteral("user")); }

    Klasse()
    {
        QDir().mkpath(ordner());
        setze(system(), ordner());
    }
    // Needs at least one dialog to have been opened before, as back() on an empty list is
    // undefined.
    QString letzterDialog() const { return env.platform.fileDialogs.back().dir; }

    QWidget* fenster(const char* name, std::function<QWidget*(Shared&)> bau)
    {
        env.nav().registerWindow(QLatin1String(name), std::move(bau));
        env.nav().registerWindow(QStringLiteral("tumalStart"), [](Shared&) { return platzhalter("tumalStart"); });
        env.nav().switchTo(QLatin1String(name));
        env.settle();
        return env.nav().current();
    }
};

// A finished test run of a single task, solved at once: 1 task = 1 right + 0 with help + 0 wrong.
// The counts are text, as the protocol keeps them, and no task lines are filled in.
ProtokollDaten lauf()
{
    ProtokollDaten d;
    d.name = QStringLiteral("Anna");
    d.datum = QStringLiteral("20.12.26");
    d.modus = QStringLiteral("TEST");
    d.aufgabendatei = QStringLiteral("mal.afg");
    d.aufgaben = QStringLiteral("1");
    d.richtig = QStringLiteral("1");
    d.mitHilfe = QStringLiteral("0");
    d.falsch = QStringLiteral("0");
    return d;
}

} // namespace

class tst_klassenordner : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void withoutASettingTheUsersFolders();
    void theSchoolsSettingHolds();
    void theTeachersSettingGoesOverTheSchools();
    void everyDialogStartsInTheClassFolder();
    void theProtocolWindowSavesIntoTheClassFolder();
    void aFolderThatIsGoneIsNotMadeLocally();
    void theViewerSetsTheTeachersClassFolder();

private:
    EigenesZuhause* m_zuhause = nullptr;
};

void tst_klassenordner::initTestCase()
{
    // Made once before the first test, because the fallback folders are compared with paths below
    // its dokumente().
    m_zuhause = new EigenesZuhause;
}

void tst_klassenordner::withoutASettingTheUsersFolders()
{
    TestEnv env;
    QCOMPARE(Folders::classFolder(), QString());
    QCOMPARE(Folders::taskFolder(), m_zuhause->dokumente());
    // The two fallbacks differ: task files start in the documents folder itself, protocols in a
    // subfolder of it.
    QCOMPARE(Folders::protocolFolder(), m_zuhause->dokumente() + QStringLiteral("/KARUBO-Protokolle"));
}

void tst_klassenordner::theSchoolsSettingHolds()
{
    Klasse k;
    QCOMPARE(Folders::classFolder(), k.ordner());
    QCOMPARE(Folders::taskFolder(), k.ordner());
    // With a class folder set, protocols go straight into it. The subfolder KARUBO-Protokolle
    // belongs to the fallback only.
    QCOMPARE(Folders::protocolFolder(), k.ordner());
}

void tst_klassenordner::theTeachersSettingGoesOverTheSchools()
{
    Klasse k;
    const QString eigener = k.server.filePath(QStringLiteral("Frau Meier"));
    QDir().mkpath(eigener);
    // Both settings files exist from here on, so the next check shows which one wins and not
    // merely which one is there.
    setze(k.user(), eigener);
    QCOMPARE(Folders::protocolFolder(), eigener);
    // Removing the teacher's own brings back the school's.
    Folders::setClassFolder(QString());
    QCOMPARE(Folders::protocolFolder(), k.ordner());
}

void tst_klassenordner::everyDialogStartsInTheClassFolder()
{
    Klasse k;
    QWidget* editor = k.fenster("Aufgabeneditor", [](Shared& s) -> QWidget* { return new Aufgabeneditor(s); });
    // No file is queued for the dialogs in this test: only the start folder that each one records
    // is compared.
    control<QPushButton>(editor, QStringLiteral("cmdOpen"))->click();
    QCOMPARE(k.letzterDialog(), k.ordner());

    QWidget* runner = k.fenster("rechnen", [](Shared& s) -> QWidget* { return new rechnen(s); });
    control<QToolButton>(runner, QStringLiteral("cmdOeffnen"))->click();
    QCOMPARE(k.letzterDialog(), k.ordner());

    QWidget menue;
    auto* ansicht = new AnsichtProtokolle(k.env.shared);
    k.env.nav().openOver(&menue, ansicht);
    control<QPushButton>(ansicht, QStringLiteral("CmdProtOeffnen"))->click();
    QCOMPARE(k.letzterDialog(), k.ordner());
    // Closed before the protocol window is opened over another parent, so the two tools do not
    // overlap.
    ansicht->close();

    QWidget unten;
    auto* protokoll = new ArbeitsProtokoll(k.env.shared, lauf());
    k.env.nav().openOver(&unten, protokoll);
    control<QPushButton>(protokoll, QStringLiteral("cmdProtokollSpeichern"))->click();
    QCOMPARE(k.letzterDialog(), k.ordner());
}

void tst_klassenordner::theProtocolWindowSavesIntoTheClassFolder()
{
    Klasse k;
    // An empty protocol file gives the list below exactly one entry, and its size of 0 makes the
    // size check at the end count only what the save wrote.
    QVERIFY(writeAll(k.ordner() + QStringLiteral("/klasse2b.pkl"), QByteArray()));
    QWidget unten;
    // Set to match the one task of lauf().
    k.env.shared.anzAufgaben = 1;
    auto* w = new ArbeitsProtokoll(k.env.shared, lauf());
    k.env.nav().openOver(&unten, w);
    control<QPushButton>(w, QStringLiteral("CmdProtHinzu"))->click();
    auto* liste = control<QListWidget>(w, QStringLiteral("File1"));
    QCOMPARE(liste->count(), 1);
    QCOMPARE(liste->item(0)->text(), QStringLiteral("klasse2b.pkl"));
    // The signal is emitted by hand in place of a mouse click on the entry. CmdOK then saves into
    // the file chosen this way.
    emit liste->itemClicked(liste->item(0));
    control<QPushButton>(w, QStringLiteral("CmdOK"))->click();
    QVERIFY(w->gespeichert());
    // The file started with 0 bytes, so 51 is what saving this run adds.
    QCOMPARE(readAll(k.ordner() + QStringLiteral("/klasse2b.pkl")).size(), 51);
}

// The share is not mounted: nothing is made at its place, and a save says
// that the folder cannot be reached.
void tst_klassenordner::aFolderThatIsGoneIsNotMadeLocally()
{
    Klasse k;
    // The parent folder is missing as well, as with a share that is not mounted.
    const QString weg = k.server.filePath(QStringLiteral("nicht-verbunden/Klasse 2b"));
    setze(k.system(), weg);
    // The protocol folder keeps naming the unreachable place, so that a save can report it. The
    // task folder, checked below, falls back to the documents.
    QCOMPARE(Folders::protocolFolder(), weg);
    QVERIFY(!QFileInfo::exists(weg));
    QCOMPARE(Folders::taskFolder(), m_zuhause->dokumente());

    QWidget unten;
    auto* w = new ArbeitsProtokoll(k.env.shared, lauf());
    k.env.nav().openOver(&unten, w);
    k.env.platform.pushFile(weg + QStringLiteral("/klasse2b"));
    control<QPushButton>(w, QStringLiteral("cmdProtokollSpeichern"))->click();
    QVERIFY(!w->gespeichert());
    QCOMPARE(k.env.platform.messages.size(), size_t(1));
    QVERIFY(k.env.platform.messages[0].text.contains(QStringLiteral("nicht (mehr) erreichbar")));
    // Checked a second time, as the attempt to save must not create the folder either.
    QVERIFY(!QFileInfo::exists(weg));
    // The run's protocol is still there to be saved elsewhere.
    QVERIFY(control<QPushButton>(w, QStringLiteral("cmdProtokollSpeichern"))->isEnabled());
}

void tst_klassenordner::theViewerSetsTheTeachersClassFolder()
{
    Klasse k;
    const QString neu = k.server.filePath(QStringLiteral("Klasse 3a"));
    QDir().mkpath(neu);
    QWidget menue;
    auto* w = new AnsichtProtokolle(k.env.shared);
    k.env.nav().openOver(&menue, w);
    auto* knopf = control<QPushButton>(w, QStringLiteral("CmdKlassenordner"));
    QCOMPARE(knopf->accessibleName(), QStringLiteral("Klassenordner wählen"));

    k.env.platform.pushFile(QString());   // cancelled: nothing changes
    knopf->click();
    // The folder dialog opens at the class folder in force, here still the school's.
    QCOMPARE(k.env.platform.fileDialogs.back().dir, k.ordner());
    QCOMPARE(Folders::classFolder(), k.ordner());

    k.env.platform.pushFile(neu);
    knopf->click();
    QCOMPARE(Folders::classFolder(), neu);
    // The choice lands in the user's settings file, which did not exist before the click.
    QVERIFY(QFile::exists(k.user() + QStringLiteral("/karubo-tumal/karubo-tumal.conf")));
    // The computer's file is the administrator's: left as it was.
    QSettings system(k.system() + QStringLiteral("/karubo-tumal/karubo-tumal.conf"), QSettings::IniFormat);
    QCOMPARE(system.value(QStringLiteral("Klassenordner")).toString(), k.ordner());
    // The window that is already open has to use the new folder at once, without being opened
    // again.
    control<QPushButton>(w, QStringLiteral("CmdProtOeffnen"))->click();
    QCOMPARE(k.env.platform.fileDialogs.back().dir, neu);
}

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(tst_klassenordner)
#include "tst_klassenordner.moc"
