#include "AffenRegeln.h"

#include "Platform.h"
#include "TypedNumbers.h"
#include "Zufall.h"

namespace {

// The banana box's places by row and column; the fifth row holds the places
// that only a feeding of more than 48 bananas fills, spread over the row.
constexpr int kistenOrdnung[kistenZeilen + 1][kistenSpalten] = {
    {35, 1, 2, 36, 19, 13, 9, 15, 30, 14, 42, 46},
    {5, 33, 39, 7, 16, 37, 18, 6, 10, 26, 41, 45},
    {8, 38, 0, 4, 32, 21, 22, 12, 17, 11, 43, 47},
    {24, 25, 27, 23, 34, 29, 20, 31, 3, 28, 40, 44},
    {51, -1, 48, -1, -1, 50, -1, 52, -1, 49, -1, -1},
};

// The division and the multiplication: each box with the value it
// expects, where a right answer leads (without / with remainder), whether
// it rings, and what a wrong answer is told.
struct Aufgabenfeld {
    Feld feld;
    qint16 Fuetterung::*erwartet;
    Feld weiterOhneRest;
    Feld weiterMitRest;
    bool klingt;
    QString (*meldungFalsch)();
};

const Aufgabenfeld aufgabenfelder[] = {
    {Feld::TBdividend, &Fuetterung::bananenGesamt, Feld::TBdivisor, Feld::TBdivisor, false,
     AffenText::schauNachBananen},
    {Feld::TBdivisor, &Fuetterung::anzahlAffen, Feld::TBquotient, Feld::TBquotient, false,
     AffenText::schauNachAffen},
    {Feld::TBquotient, &Fuetterung::bananenJeAffe, Feld::TBfaktor1, Feld::TBrest2, true,
     AffenText::schauNachJeAffe},
    {Feld::TBrest2, &Fuetterung::rest, Feld::TBfaktor1, Feld::TBfaktor1, true, AffenText::schauNachRest},
    {Feld::TBfaktor1, &Fuetterung::bananenJeAffe, Feld::TBfaktor2, Feld::TBfaktor2, false,
     AffenText::schauNachJeAffe},
    {Feld::TBfaktor2, &Fuetterung::anzahlAffen, Feld::TBprodukt, Feld::TBrest3, false,
     AffenText::schauNachAffen},
    {Feld::TBrest3, &Fuetterung::rest, Feld::TBprodukt, Feld::TBprodukt, false, AffenText::schauNachRest},
    {Feld::TBprodukt, &Fuetterung::bananenGesamt, Feld::TBproduktRichtig, Feld::TBproduktRichtig, false,
     AffenText::schauNachZusammen},
};

qint16 als16(double v)
{
    return qint16(qBound(-32768.0, v, 32767.0));
}

qint16 plus16(int a, int b)
{
    return qint16(qBound(-32768, a + b, 32767));
}

} // namespace

int kistenPlatz(int zeile, int spalte)
{
    if (zeile < 0 || zeile > kistenZeilen || spalte < 0 || spalte >= kistenSpalten)
        return -1;
    return kistenOrdnung[zeile][spalte];
}

double leseAntwort(const QString& text)
{
    return rundeGerade(leseZahl(text));
}

Fuetterung zieheFuetterung(Platform& platform, bool mitRest)
{
    platform.randomize();
    Fuetterung f;
    f.bananenJeAffe = qint16(zufallZahl(7, platform) + 2);
    if (mitRest) {
        f.anzahlAffen = qint16(zufallZahl(5, platform) + 2);
        f.rest = qint16(zufallZahl(f.anzahlAffen - 1, platform) + 1);
    } else {
        f.anzahlAffen = qint16(zufallZahl(6, platform) + 1);
        f.rest = 0;
    }
    f.bananenGesamt = qint16(f.rest + f.anzahlAffen * f.bananenJeAffe);
    return f;
}

QString feldName(Feld feld)
{
    switch (feld) {
    case Feld::TBanzBananen: return QStringLiteral("TBanzBananen");
    case Feld::TBrest: return QStringLiteral("TBrest");
    case Feld::TBdividend: return QStringLiteral("TBdividend");
    case Feld::TBdivisor: return QStringLiteral("TBdivisor");
    case Feld::TBquotient: return QStringLiteral("TBquotient");
    case Feld::TBrest2: return QStringLiteral("TBrest2");
    case Feld::TBfaktor1: return QStringLiteral("TBfaktor1");
    case Feld::TBfaktor2: return QStringLiteral("TBfaktor2");
    case Feld::TBrest3: return QStringLiteral("TBrest3");
    case Feld::TBprodukt: return QStringLiteral("TBprodukt");
    case Feld::TBproduktRichtig: return QStringLiteral("TBproduktRichtig");
    }
    return QString();
}

// --- the load step -------------------------------------------------------------

AffenRegeln::AffenRegeln()
    : m_info(AffenText::gleichGehtsLos())
{
}

// --- what the child does -----------------------------------------------------------

void AffenRegeln::waehleArt(bool mitRest)
{
    if (!m_startbildSichtbar)
        return;
    m_mitRest = mitRest ? -1 : 0;
    m_modusIndex = mitRest ? 1 : 0;
}

void AffenRegeln::starte(Platform& platform)
{
    if (m_zustand != AffenZustand::Startbild)
        return;
    m_panel = m_modusIndex;
    m_startbildSichtbar = false;
    m_infoSichtbar = false;
    m_okSichtbar = true;
    m_aufgabeNr = 1;
    zeigeFuetterung(platform);
}

AffenSchritt AffenRegeln::eingabe(Feld feld, const QString& text)
{
    if (offenesFeld() != feld)
        return {};
    return leseFeld(feld, leseAntwort(text));
}

AffenSchritt AffenRegeln::ok()
{
    AffenSchritt s;
    if (m_zustand == AffenZustand::Fertig) {
        m_infoSichtbar = false;
        m_zustand = AffenZustand::Spielende;
        s.spielZuEnde = true;
        return s;
    }
    if (m_zustand != AffenZustand::Meldung)
        return s;
    m_infoSichtbar = false;
    switch (m_zurueckFeld) {
    case Feld::TBanzBananen:
        s.leeren << Feld::TBanzBananen;
        if (m_mitRest)
            s.leeren << Feld::TBrest;
        m_beiAffe.fill(0);
        fuelleKiste();
        m_zustand = AffenZustand::TBanzBananen;
        break;
    case Feld::TBrest:
        s.leeren << Feld::TBrest << Feld::TBanzBananen;
        m_zustand = AffenZustand::TBanzBananen;
        break;
    case Feld::TBproduktRichtig:
        m_zustand = AffenZustand::Zufrieden;
        break;
    default:
        s.leeren << m_zurueckFeld;
        m_zustand = AffenZustand(int(AffenZustand::TBanzBananen) + int(m_zurueckFeld));
        break;
    }
    return s;
}

AffenSchritt AffenRegeln::naechsteFuetterung(Platform& platform, qint16& punkte)
{
    AffenSchritt s;
    if (m_zustand != AffenZustand::Zufrieden)
        return s;
    m_aufgabeNr = qint16(m_aufgabeNr + 1);
    raeumeBildAuf();
    s.leeren = felderDerArt();

    if (m_abzug < hoechsterAbzug)
        m_abzug = hoechsterAbzug;
    punkte = plus16(punkte, m_abzug + punkteJeFuetterung);
    m_abzug = 0;

    if (m_aufgabeNr <= fuetterungenJeSpiel) {
        zeigeFuetterung(platform);
        return s;
    }
    s.sound = QStringLiteral("tada.wav");
    m_auftrag.clear();
    m_info = AffenText::fertig(fuetterungenJeSpiel);
    m_infoSichtbar = true;
    m_startbildSichtbar = true;
    m_zustand = AffenZustand::Fertig;
    return s;
}

void AffenRegeln::nochEinmal()
{
    if (m_zustand != AffenZustand::Spielende)
        return;
    m_aufgabeNr = 0;
    m_abzug = 0;
    m_auftrag.clear();
    raeumeBildAuf();
    m_zustand = AffenZustand::Startbild;
}

void AffenRegeln::zurueckVomTresor()
{
    if (m_zustand == AffenZustand::Startbild && m_aufgabeNr == 0)
        m_zustand = AffenZustand::Spielende;
}

// --- the state ---------------------------------------------------------------------

std::optional<Feld> AffenRegeln::offenesFeld() const
{
    const int z = int(m_zustand);
    if (z < int(AffenZustand::TBanzBananen) || z > int(AffenZustand::TBprodukt))
        return std::nullopt;
    return Feld(z - int(AffenZustand::TBanzBananen));
}

bool AffenRegeln::feldAktiv(Feld feld) const
{
    if (offenesFeld() == feld)
        return true;
    // the wrong product's box stays enabled under its message
    return feld == Feld::TBprodukt && m_zustand == AffenZustand::Meldung
        && m_zurueckFeld == Feld::TBprodukt;
}

bool AffenRegeln::bananeInKiste(int platz) const
{
    return platz >= 0 && platz < bananenPlaetze && m_kiste[size_t(platz)];
}

int AffenRegeln::bananenBeiAffe(int affe) const
{
    return affe >= 0 && affe < affenMax ? m_beiAffe[size_t(affe)] : 0;
}

bool AffenRegeln::affeZufrieden(int affe) const
{
    if (!affeSichtbar(affe))
        return false;
    for (int i = 0; i < m_sichtbareAffen; ++i)
        if (m_beiAffe[size_t(i)] != m_f.bananenJeAffe)
            return false;
    return true;
}

// --- a feeding -----------------------------------------------------------------------

void AffenRegeln::zeigeFuetterung(Platform& platform)
{
    m_f = zieheFuetterung(platform, m_mitRest != 0);
    m_antwortJeAffe = 0;
    m_antwortRest = 0;
    m_beiAffe.fill(0);
    fuelleKiste();
    m_sichtbareAffen = m_f.anzahlAffen;
    m_auftrag = AffenText::auftrag(m_f.bananenGesamt, m_f.anzahlAffen);
    m_zustand = AffenZustand::TBanzBananen;
}

void AffenRegeln::raeumeBildAuf()
{
    m_kiste.fill(false);
    m_beiAffe.fill(0);
    m_sichtbareAffen = 0;
}

void AffenRegeln::fuelleKiste()
{
    for (int i = 0; i < bananenPlaetze; ++i)
        m_kiste[size_t(i)] = i < m_f.bananenGesamt;
}

void AffenRegeln::verteile()
{
    // The picture is drawn afresh from the full box each time, so that it
    // always shows the answer just given, whatever was tried before.
    const int n = m_f.bananenGesamt;
    const int m = m_f.anzahlAffen;
    const int a = m_antwortJeAffe;
    m_beiAffe.fill(0);
    if (a <= m_f.bananenJeAffe) {
        for (int i = 0; i < m; ++i)
            m_beiAffe[size_t(i)] = qMax(a, 0);
    } else {
        const int voll = n / a;
        for (int i = 0; i < voll && i < affenMax; ++i)
            m_beiAffe[size_t(i)] = a;
        if (voll < affenMax)
            m_beiAffe[size_t(voll)] = n % a;
    }
    fuelleKiste();
    for (int i = 0; i < a * m && i < bananenPlaetze; ++i)
        m_kiste[size_t(i)] = false;
}

void AffenRegeln::richtig(Feld naechstes)
{
    m_zustand = AffenZustand(int(AffenZustand::TBanzBananen) + int(naechstes));
}

void AffenRegeln::falsch(Feld zurueck, const QString& meldung)
{
    m_abzug = plus16(m_abzug, fehlerAbzug);
    melde(zurueck, meldung);
}

void AffenRegeln::melde(Feld zurueck, const QString& meldung)
{
    m_zurueckFeld = zurueck;
    m_info = meldung;
    m_infoSichtbar = true;
    m_zustand = AffenZustand::Meldung;
}

AffenSchritt AffenRegeln::leseFeld(Feld feld, double a)
{
    if (feld == Feld::TBanzBananen)
        return schritt1(a);
    if (feld == Feld::TBrest)
        return schritt2(a);
    AffenSchritt s;
    for (const Aufgabenfeld& z : aufgabenfelder) {
        if (z.feld != feld)
            continue;
        if (a != m_f.*z.erwartet) {
            falsch(feld, z.meldungFalsch());
            return s;
        }
        const Feld weiter = m_mitRest ? z.weiterMitRest : z.weiterOhneRest;
        if (weiter == Feld::TBproduktRichtig) {
            s.sound = QStringLiteral("nowin.wav");
            melde(Feld::TBproduktRichtig, AffenText::super());
            return s;
        }
        if (z.klingt)
            s.sound = QStringLiteral("dingwhop.wav");
        richtig(weiter);
        return s;
    }
    return s;
}

AffenSchritt AffenRegeln::schritt1(double a)
{
    AffenSchritt s;
    m_antwortJeAffe = als16(a);
    if (a > m_f.bananenGesamt) {
        melde(Feld::TBanzBananen, AffenText::reichtNichtFuerEinen());
        return s;
    }
    if (a >= 9) {
        s.leeren << Feld::TBanzBananen;
        return s;
    }
    if (m_mitRest) {
        m_zustand = AffenZustand::TBrest;
        return s;
    }
    verteile();
    const int k = m_f.bananenJeAffe;
    if (a == k) {
        s.sound = QStringLiteral("dingwhop.wav");
        richtig(Feld::TBdividend);
        return s;
    }
    s.sound = QStringLiteral("drgnet.wav");
    if (a < k)
        falsch(Feld::TBanzBananen, AffenText::nochBananenUebrig());
    else
        falsch(Feld::TBanzBananen, AffenText::reichenNicht(m_antwortJeAffe));
    return s;
}

AffenSchritt AffenRegeln::schritt2(double b)
{
    AffenSchritt s;
    m_zurueckFeld = Feld::TBanzBananen;
    m_antwortRest = als16(b);
    verteile();
    const int k = m_f.bananenJeAffe;
    const int r = m_f.rest;
    if (m_antwortJeAffe == k && b == r) {
        s.sound = QStringLiteral("dingwhop.wav");
        richtig(Feld::TBdividend);
        return s;
    }
    s.sound = QStringLiteral("drgnet.wav");
    if (m_antwortJeAffe == k)
        falsch(Feld::TBrest, b < r ? AffenText::mehrUebrig() : AffenText::restFalsch());
    else if (m_antwortJeAffe < k)
        falsch(Feld::TBanzBananen, AffenText::fuerJedenNochUebrig());
    else
        falsch(Feld::TBanzBananen, AffenText::reichenSieNicht(m_antwortJeAffe));
    return s;
}

QList<Feld> AffenRegeln::felderDerArt() const
{
    QList<Feld> felder = {Feld::TBanzBananen, Feld::TBdividend, Feld::TBdivisor, Feld::TBquotient,
                          Feld::TBfaktor1, Feld::TBfaktor2, Feld::TBprodukt};
    if (m_mitRest)
        felder << Feld::TBrest << Feld::TBrest2 << Feld::TBrest3;
    return felder;
}

// --- the game's messages -------------------------------------------------------------

namespace AffenText {
namespace {
const QString CR = QStringLiteral("\r");
}

QString gleichGehtsLos() { return QStringLiteral("   Gleich geht´s los!"); }

QString auftrag(int bananen, int affen)
{
    return QStringLiteral("Verteile ") + QString::number(bananen) + QStringLiteral(" Bananen an ")
        + QString::number(affen) + QStringLiteral(" Affen!");
}

QString reichtNichtFuerEinen() { return QStringLiteral("   Das reicht ja nicht einmal für einen Affen!"); }
QString nochBananenUebrig() { return QStringLiteral("   Es sind noch Bananen übrig. Verteile noch einmal."); }

QString reichenNicht(int jeAffe)
{
    return QStringLiteral("   Wenn du jedem Affen ") + QString::number(jeAffe)
        + QStringLiteral(" Bananen geben willst, reichen die Bananen nicht.");
}

QString mehrUebrig() { return QStringLiteral("   Es bleiben mehr Bananen übrig. Verteile noch einmal."); }
QString restFalsch() { return QStringLiteral("     Dein Rest ist falsch. Verteile noch einmal."); }

QString fuerJedenNochUebrig()
{
    return QStringLiteral("   Es sind noch für jeden Affen Bananen übrig. Verteile noch einmal.");
}

QString reichenSieNicht(int jeAffe)
{
    return QStringLiteral("   Wenn du jedem Affen ") + QString::number(jeAffe)
        + QStringLiteral(" Bananen geben willst, reichen sie nicht.");
}

QString schauNachBananen() { return QStringLiteral("   Schau nach!") + CR + QStringLiteral("Wie viele Bananen waren es?"); }
QString schauNachAffen() { return QStringLiteral("   Schau nach! Wie viele Affen hast du gefüttert?"); }
QString schauNachJeAffe() { return QStringLiteral("   Schau nach! Wie viele Bananen bekommt jeder Affe?"); }
QString schauNachRest() { return QStringLiteral("   Schau nach! Wie viele Bananen bleiben übrig?"); }
QString schauNachZusammen() { return QStringLiteral("   Schau nach! Wie viele Bananen sind es zusammen?"); }
QString super() { return QStringLiteral("   SUPER! Alle Affen sind zufrieden."); }

QString fertig(int aufgaben)
{
    return QStringLiteral("FERTIG!") + CR + QStringLiteral("Du hast ") + QString::number(aufgaben)
        + QStringLiteral(" Aufgaben gelöst.");
}
} // namespace AffenText
