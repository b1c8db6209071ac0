#include "AnsichtProtokolle.h"

#include "Ablage.h"
#include "Druckausgabe.h"
#include "KeyboardReach.h"
#include "Look.h"
#include "Platform.h"
#include "ProtokollDruck.h"
#include "Protokolldatei.h"
#include "Shared.h"
#include "Ui.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace {


constexpr double tabelleOben = 1020;
constexpr double zeilenAbstand = 420;
constexpr double zeilenHoehe = 315;

QLabel* feld(QWidget* parent, const QString& name, int i, double links, double breite, double oben)
{
    QLabel* l = makeLabel(parent, arrayName(name, i), QString(), twRect(links, oben, breite, zeilenHoehe));
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(msSansSerif(8.25, false));
    setBackground(l, Qt::white);
    return l;
}

} // namespace

AnsichtProtokolle::AnsichtProtokolle(Shared& shared, QWidget* parent)
    : QWidget(parent)
    , m_shared(shared)
{
    baueFenster();
    Shared::zentriereFenster(this);
}

void AnsichtProtokolle::baueFenster()
{
    setupFixedWindow(this, QStringLiteral("AnsichtProtokolle"), QStringLiteral("Protokollansicht"), 7710, 6030,
                     WindowFrame::FixedDialog);
    setBackground(this, Colour::windowGrey);
    setFont(msSansSerif());

    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Protokolldatei:"), twRect(240, 210, 1300, 300));
    LblDateiName = makeLabel(this, QStringLiteral("LblDateiName"), QString(), twRect(1560, 180, 3600, 330));
    LblDateiName->setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackground(LblDateiName, Qt::white);

    // Columns from left to right: Datum, Name, Datei, Modus, then the counts.
    struct Spalte {
        const char* kopf;
        const char* caption;
        std::array<QLabel*, zeilen>* felder;
        const char* name;
        double links;
        double breite;
    };
    const Spalte spalten[] = {
        {"Label2", "Datum", &LblDatum, "LblDatum", 120, 1020},
        {"Label8", "Name", &LblName, "LblName", 1170, 1080},
        {"Label7", "Datei", &LblDatei, "LblDatei", 2280, 1800},
        {"Label9", "Modus", &LblModus, "LblModus", 4110, 780},
        {"Label3", "Aufgaben", &LblAnzAufgaben, "LblAnzAufgaben", 4920, 720},
        {"Label4", "richtig", &LblRichtig, "LblRichtig", 5670, 600},
        {"Label5", "mit Hilfe", &LblMitHilfe, "LblMitHilfe", 6300, 660},
        {"Label6", "falsch", &LblFalsch, "LblFalsch", 6990, 600},
    };
    for (const Spalte& s : spalten) {
        QLabel* kopf = makeLabel(this, QLatin1String(s.kopf), QString::fromUtf8(s.caption),
                                 twRect(s.links, tabelleOben - 330, s.breite, 300));
        kopf->setAlignment(Qt::AlignCenter);
        kopf->setFont(msSansSerif(7.5, true));
        for (int i = 0; i < zeilen; ++i)
            (*s.felder)[i] = feld(this, QLatin1String(s.name), i, s.links, s.breite, tabelleOben + i * zeilenAbstand);
    }

    // Beside the file's name: where the teacher keeps the class's files.
    CmdKlassenordner = makeButton(this, QStringLiteral("CmdKlassenordner"), QStringLiteral("Klassenordner …"),
                                  twRect(5400, 150, 2070, 390));
    CmdKlassenordner->setAccessibleName(QStringLiteral("Klassenordner wählen"));
    zeigeKlassenordner();
    connect(CmdKlassenordner, &QPushButton::clicked, this, &AnsichtProtokolle::CmdKlassenordner_Click);

    const double knopfOben = 5340;
    CmdProtOeffnen = makeButton(this, QStringLiteral("CmdProtOeffnen"), QStringLiteral("Protokolldatei öffnen"),
                                twRect(240, knopfOben, 2640, 450));
    CmdDrucken = makeButton(this, QStringLiteral("CmdDrucken"), QStringLiteral("drucken"),
                            twRect(3300, knopfOben, 1800, 450));
    CmdEnde = makeButton(this, QStringLiteral("CmdEnde"), QStringLiteral("beenden"), twRect(5520, knopfOben, 1800, 450));
    connect(CmdProtOeffnen, &QPushButton::clicked, this, &AnsichtProtokolle::CmdProtOeffnen_Click);
    connect(CmdDrucken, &QPushButton::clicked, this, &AnsichtProtokolle::CmdDrucken_Click);
    connect(CmdEnde, &QPushButton::clicked, this, &QWidget::close);
    // The file first: the class folder is set once, files are opened often.
    KeyboardReach::setOrder(this, {CmdProtOeffnen, CmdDrucken, CmdEnde, CmdKlassenordner});
}

void AnsichtProtokolle::CmdProtOeffnen_Click()
{
    const QString datei =
        m_shared.platform().openFileName(this, QStringLiteral("Protokolldatei öffnen"), QStringLiteral("Protokolle (*.pkl)"),
                                         Ablage::startOrdner(m_letzteDatei, Ablage::protokollOrdner()));
    if (datei.isEmpty())
        return;
    QString fehler;
    const auto inhalt = Protokolldatei::lese(datei, zeilen, &fehler);
    if (!inhalt) {
        m_shared.platform().messageBox(this, fehler, QStringLiteral("Achtung!"), MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    m_letzteDatei = datei;
    LblDateiName->setText(QFileInfo(datei).fileName());
    zeige(inhalt->saetze);
    if (inhalt->restBytes > 0 && inhalt->anzahl <= zeilen)
        m_shared.platform().messageBox(
            this,
            QStringLiteral("Das Ende der Datei „%1“ ist beschädigt: Die letzten %2 Bytes sind kein ganzer Eintrag "
                           "und werden nicht angezeigt. Beim nächsten Speichern in diese Datei werden sie "
                           "überschrieben; alle ganzen Einträge bleiben erhalten.")
                .arg(QFileInfo(datei).fileName())
                .arg(inhalt->restBytes),
            QStringLiteral("Achtung!"), MsgButtons::Ok, MsgIcon::Exclamation);
}

void AnsichtProtokolle::CmdKlassenordner_Click()
{
    const QString gewaehlt = m_shared.platform().folderName(this, QStringLiteral("Klassenordner wählen"),
                                                            Ablage::protokollOrdner());
    if (gewaehlt.isEmpty())
        return;
    Ablage::setzeKlassenordner(gewaehlt);
    zeigeKlassenordner();
    m_shared.platform().messageBox(
        this,
        QStringLiteral("Protokolle und Aufgabendateien werden jetzt im Klassenordner „%1“ gesucht und gespeichert.")
            .arg(QDir::toNativeSeparators(Ablage::klassenordner())),
        QStringLiteral("Klassenordner"), MsgButtons::Ok, MsgIcon::Information);
}

void AnsichtProtokolle::zeigeKlassenordner()
{
    const QString ordner = Ablage::klassenordner();
    CmdKlassenordner->setToolTip(
        ordner.isEmpty() ? QStringLiteral("Noch kein Klassenordner gewählt: Protokolle liegen in „%1“.")
                               .arg(QDir::toNativeSeparators(Ablage::protokollOrdner()))
                         : QStringLiteral("Klassenordner: „%1“").arg(QDir::toNativeSeparators(ordner)));
}

void AnsichtProtokolle::zeige(const QList<ProtokollSatz>& saetze)
{
    m_gezeigt = saetze.mid(0, zeilen);
    for (int i = 0; i < zeilen; ++i) {
        const bool da = i < m_gezeigt.size();
        const ProtokollSatz s = da ? m_gezeigt[i] : ProtokollSatz();
        LblDatum[i]->setText(da ? s.datum : QString());
        LblName[i]->setText(da ? s.name : QString());
        LblDatei[i]->setText(da ? s.aufgabendatei : QString());
        LblModus[i]->setText(da ? s.modus : QString());
        LblAnzAufgaben[i]->setText(da ? QString::number(s.aufgaben) : QString());
        LblRichtig[i]->setText(da ? QString::number(s.richtig) : QString());
        LblMitHilfe[i]->setText(da ? QString::number(s.mitHilfe) : QString());
        LblFalsch[i]->setText(da ? QString::number(s.falsch) : QString());
    }
}

void AnsichtProtokolle::CmdDrucken_Click()
{
    Druckausgabe::drucke(m_shared.platform(), this, ProtokollDruck::protokollListe(m_gezeigt),
                         {QStringLiteral("Protokollliste"), QStringLiteral("die Protokollliste")});
}
