// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "AffenSpiel.h"

#include "Platform.h"

namespace {

using F = AffenSpiel::Feld;

// The division and the multiplication: each box with the value it
// expects, where a right answer leads (without / with remainder), whether
// it rings, and what a wrong answer is told.
struct Aufgabenfeld {
    F feld;
    // A pointer to member, so that the constant table can name the expected value while leseFeld
    // reads it from whichever feeding is current.
    qint16 Fuetterung::*erwartet;
    F weiterOhneRest;
    F weiterMitRest;
    bool klingt;
    // A function and not a text, so the message is only built when an answer is wrong.
    QString (*meldungFalsch)();
};

// The rows chain through their "weiter" columns. The two kinds part twice: after TBquotient the
// harder kind inserts TBrest2, and after TBfaktor2 it inserts TBrest3. TBproduktRichtig ends the
// chain.
const Aufgabenfeld aufgabenfelder[] = {
    {F::TBdividend, &Fuetterung::bananenGesamt, F::TBdivisor, F::TBdivisor, false, AffenText::schauNachBananen},
    {F::TBdivisor, &Fuetterung::anzahlAffen, F::TBquotient, F::TBquotient, false, AffenText::schauNachAffen},
    {F::TBquotient, &Fuetterung::bananenJeAffe, F::TBfaktor1, F::TBrest2, true, AffenText::schauNachJeAffe},
    {F::TBrest2, &Fuetterung::rest, F::TBfaktor1, F::TBfaktor1, true, AffenText::schauNachRest},
    {F::TBfaktor1, &Fuetterung::bananenJeAffe, F::TBfaktor2, F::TBfaktor2, false, AffenText::schauNachJeAffe},
    {F::TBfaktor2, &Fuetterung::anzahlAffen, F::TBprodukt, F::TBrest3, false, AffenText::schauNachAffen},
    {F::TBrest3, &Fuetterung::rest, F::TBprodukt, F::TBprodukt, false, AffenText::schauNachRest},
    {F::TBprodukt, &Fuetterung::bananenGesamt, F::TBproduktRichtig, F::TBproduktRichtig, false, AffenText::schauNachZusammen},
};

// Clamps before the cast, because converting a double outside the range of qint16 is undefined in
// C++. An answer of 1000000 is kept as 32767.
qint16 als16(double v)
{
    return qint16(qBound(-32768.0, v, 32767.0));
}

// The sum is formed in int and then clamped, so a long run of deductions or points stops at the
// limit and does not change its sign.
qint16 plus16(int a, int b)
{
    return qint16(qBound(-32768, a + b, 32767));
}

} // namespace

QString AffenSpiel::feldName(Feld feld)
{
    // The switch has no default, so a compiler that checks enum switches can point out a box added
    // to Feld but not here.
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

AffenSpiel::AffenSpiel()
    : m_info(AffenText::gleichGehtsLos())
{
}

// --- what the child does -----------------------------------------------------------

void AffenSpiel::waehleArt(bool mitRest)
{
    // naechsteFuetterung brings the start screen back together with the FERTIG message, so the
    // kind can be changed from then on, although starte still waits for Zustand::Startbild.
    if (!m_startbildSichtbar)
        return;
    // Yes is stored as -1, so test m_mitRest against zero and never against 1.
    m_mitRest = mitRest ? -1 : 0;
    m_modusIndex = mitRest ? 1 : 0;
}

void AffenSpiel::starte(Platform& platform)
{
    if (m_zustand != Zustand::Startbild)
        return;
    // The panel is fixed here from the chosen kind and keeps its value until the next start, even
    // after nochEinmal.
    m_panel = m_modusIndex;
    m_startbildSichtbar = false;
    m_infoSichtbar = false;
    m_okSichtbar = true;
    m_aufgabeNr = 1;
    zeigeFuetterung(platform);
}

AffenSpiel::Schritt AffenSpiel::eingabe(Feld feld, const QString& text)
{
    // An empty optional is unequal to every Feld, so while a message is up or before START each
    // entry is dropped here.
    if (offenesFeld() != feld)
        return {};
    return leseFeld(feld, leseAntwort(text));
}

AffenSpiel::Schritt AffenSpiel::ok()
{
    Schritt s;
    if (m_zustand == Zustand::Fertig) {
        m_infoSichtbar = false;
        m_zustand = Zustand::Spielende;
        s.spielZuEnde = true;
        return s;
    }
    if (m_zustand != Zustand::Meldung)
        return s;
    m_infoSichtbar = false;
    // m_zurueckFeld, set by melde, decides both which boxes are emptied and which one opens next.
    switch (m_zurueckFeld) {
    case Feld::TBanzBananen:
        s.leeren << Feld::TBanzBananen;
        if (m_mitRest)
            s.leeren << Feld::TBrest;
        // The wrong distribution is taken back: the monkeys hold nothing and the box is full again
        // before the child retries.
        m_beiAffe.fill(0);
        fuelleKiste();
        m_zustand = Zustand::TBanzBananen;
        break;
    case Feld::TBrest:
        // A wrong remainder leads back to the first box, not to TBrest, so both answers are given
        // anew. The picture stays as verteile drew it until the next distribution.
        s.leeren << Feld::TBrest << Feld::TBanzBananen;
        m_zustand = Zustand::TBanzBananen;
        break;
    case Feld::TBproduktRichtig:
        m_zustand = Zustand::Zufrieden;
        break;
    default:
        s.leeren << m_zurueckFeld;
        // The box states follow each other in the same order as Feld, starting at TBanzBananen.
        // TBdividend is 2 in Feld, and 1 + 2 = 3 is its Zustand. Both enums have to be changed
        // together.
        m_zustand = Zustand(int(Zustand::TBanzBananen) + int(m_zurueckFeld));
        break;
    }
    return s;
}

AffenSpiel::Schritt AffenSpiel::naechsteFuetterung(Platform& platform, qint16& punkte)
{
    Schritt s;
    if (m_zustand != Zustand::Zufrieden)
        return s;
    m_aufgabeNr = qint16(m_aufgabeNr + 1);
    raeumeBildAuf();
    s.leeren = felderDerArt();

    // Twelve wrong entries add up to -120 and are cut to -100, so a feeding brings 0 points at
    // worst and never takes any away.
    if (m_abzug < hoechsterAbzug)
        m_abzug = hoechsterAbzug;
    // Three wrong entries give -30 + 100 = 70 points. m_abzug is cleared right after, so each
    // feeding starts without a deduction.
    punkte = plus16(punkte, m_abzug + punkteJeFuetterung);
    m_abzug = 0;

    // m_aufgabeNr was already raised above: after the tenth feeding it is 11 and the game ends.
    if (m_aufgabeNr <= fuetterungenJeSpiel) {
        zeigeFuetterung(platform);
        return s;
    }
    s.sound = QStringLiteral("tada.wav");
    m_auftrag.clear();
    m_info = AffenText::fertig(fuetterungenJeSpiel);
    m_infoSichtbar = true;
    m_startbildSichtbar = true;
    m_zustand = Zustand::Fertig;
    return s;
}

void AffenSpiel::nochEinmal()
{
    if (m_zustand != Zustand::Spielende)
        return;
    // Zero marks a game not yet started; zurueckVomTresor relies on it.
    m_aufgabeNr = 0;
    m_abzug = 0;
    m_auftrag.clear();
    raeumeBildAuf();
    m_zustand = Zustand::Startbild;
}

void AffenSpiel::zurueckVomTresor()
{
    // Moving to Spielende blocks START until nochEinmal is called. A game that is under way is
    // left alone.
    if (m_zustand == Zustand::Startbild && m_aufgabeNr == 0)
        m_zustand = Zustand::Spielende;
}

// --- the state ---------------------------------------------------------------------

std::optional<AffenSpiel::Feld> AffenSpiel::offenesFeld() const
{
    // The reverse of the mapping in richtig: the distance from TBanzBananen is the Feld. States
    // outside the box range, such as Meldung, have no open box.
    const int z = int(m_zustand);
    if (z < int(Zustand::TBanzBananen) || z > int(Zustand::TBprodukt))
        return std::nullopt;
    return Feld(z - int(Zustand::TBanzBananen));
}

bool AffenSpiel::feldAktiv(Feld feld) const
{
    if (offenesFeld() == feld)
        return true;
    // the wrong product's box stays enabled under its message
    return feld == Feld::TBprodukt && m_zustand == Zustand::Meldung
        && m_zurueckFeld == Feld::TBprodukt;
}

bool AffenSpiel::bananeInKiste(int platz) const
{
    return platz >= 0 && platz < bananenPlaetze && m_kiste[size_t(platz)];
}

int AffenSpiel::bananenBeiAffe(int affe) const
{
    return affe >= 0 && affe < affenMax ? m_beiAffe[size_t(affe)] : 0;
}

bool AffenSpiel::affeZufrieden(int affe) const
{
    if (!affeSichtbar(affe))
        return false;
    // with remainder the share is fair only with the right remainder: a
    // wrong one is "falsch", and nobody cheers
    if (m_mitRest && m_antwortRest != m_f.rest)
        return false;
    // One wrong share makes all monkeys wait, not just the one concerned. Before the first
    // distribution all hold 0, which is never a fair share.
    for (int i = 0; i < m_sichtbareAffen; ++i)
        if (m_beiAffe[size_t(i)] != m_f.bananenJeAffe)
            return false;
    return true;
}

// --- a feeding -----------------------------------------------------------------------

void AffenSpiel::zeigeFuetterung(Platform& platform)
{
    m_f = zieheFuetterung(platform, m_mitRest != 0);
    // Answers of the last feeding have to go, or an old remainder that happens to fit could count
    // as right in affeZufrieden.
    m_antwortJeAffe = 0;
    m_antwortRest = 0;
    m_beiAffe.fill(0);
    fuelleKiste();
    m_sichtbareAffen = m_f.anzahlAffen;
    m_auftrag = AffenText::auftrag(m_f.bananenGesamt, m_f.anzahlAffen);
    m_zustand = Zustand::TBanzBananen;
}

void AffenSpiel::raeumeBildAuf()
{
    m_kiste.fill(false);
    m_beiAffe.fill(0);
    m_sichtbareAffen = 0;
}

void AffenSpiel::fuelleKiste()
{
    // The first N place numbers are filled; kistenPlatz is what scatters them over the picture.
    for (int i = 0; i < bananenPlaetze; ++i)
        m_kiste[size_t(i)] = i < m_f.bananenGesamt;
}

void AffenSpiel::verteile()
{
    // The picture is drawn afresh from the full box each time, so that it
    // always shows the answer just given, whatever was tried before.
    const int n = m_f.bananenGesamt;
    // Example for the branches below: N = 23, M = 4, k = 5, r = 3. An answer of 4 gives each
    // monkey 4 and leaves 7 in the box; an answer of 7 gives three monkeys 7 and the fourth the
    // last 2.
    const int m = m_f.anzahlAffen;
    const int a = m_antwortJeAffe;
    m_beiAffe.fill(0);
    if (a <= m_f.bananenJeAffe) {
        for (int i = 0; i < m; ++i)
            m_beiAffe[size_t(i)] = qMax(a, 0);
    } else {
        // a is above k here and so above zero, which keeps the division valid. As a * M then
        // exceeds N, fewer than M monkeys are served in full and the one with the rest is visible.
        const int voll = n / a;
        for (int i = 0; i < voll && i < affenMax; ++i)
            m_beiAffe[size_t(i)] = a;
        if (voll < affenMax)
            m_beiAffe[size_t(voll)] = n % a;
    }
    fuelleKiste();
    // a * m may exceed N, as 7 * 4 = 28 does with 23 bananas; the box is then simply empty. A
    // negative answer takes nothing out.
    for (int i = 0; i < a * m && i < bananenPlaetze; ++i)
        m_kiste[size_t(i)] = false;
}

void AffenSpiel::richtig(Feld naechstes)
{
    m_zustand = Zustand(int(Zustand::TBanzBananen) + int(naechstes));
}

// The only place where the deduction grows. Messages that cost nothing call melde directly.
void AffenSpiel::falsch(Feld zurueck, const QString& meldung)
{
    m_abzug = plus16(m_abzug, fehlerAbzug);
    melde(zurueck, meldung);
}

void AffenSpiel::melde(Feld zurueck, const QString& meldung)
{
    m_zurueckFeld = zurueck;
    m_info = meldung;
    m_infoSichtbar = true;
    m_zustand = Zustand::Meldung;
}

AffenSpiel::Schritt AffenSpiel::leseFeld(Feld feld, double a)
{
    if (feld == Feld::TBanzBananen)
        return schritt1(a);
    if (feld == Feld::TBrest)
        return schritt2(a);
    Schritt s;
    for (const Aufgabenfeld& z : aufgabenfelder) {
        if (z.feld != feld)
            continue;
        // The double is compared, not a narrowed copy: 65559 would wrap to 23 in 16 bits and pass
        // for the right answer.
        if (a != m_f.*z.erwartet) {
            falsch(feld, z.meldungFalsch());
            return s;
        }
        const Feld weiter = m_mitRest ? z.weiterMitRest : z.weiterOhneRest;
        // The right product opens no further box. It raises a message without deduction, and its
        // OK leads to Zufrieden.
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

AffenSpiel::Schritt AffenSpiel::schritt1(double a)
{
    Schritt s;
    m_antwortJeAffe = als16(a);
    // More than the whole box is answered with a message but without deduction. This test has to
    // come before the next one: with N = 12 an answer of 15 gets the message, with N = 20 it is
    // only cleared.
    if (a > m_f.bananenGesamt) {
        melde(Feld::TBanzBananen, AffenText::reichtNichtFuerEinen());
        return s;
    }
    // A monkey box has 8 places, so 9 or more cannot be drawn. The entry is emptied without
    // message or deduction, and the same box stays open.
    if (a >= 9) {
        s.leeren << Feld::TBanzBananen;
        return s;
    }
    // With a remainder nothing is judged or drawn yet; schritt2 looks at both answers together.
    if (m_mitRest) {
        m_zustand = Zustand::TBrest;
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

AffenSpiel::Schritt AffenSpiel::schritt2(double b)
{
    Schritt s;
    m_zurueckFeld = Feld::TBanzBananen;
    m_antwortRest = als16(b);
    verteile();
    const int k = m_f.bananenJeAffe;
    const int r = m_f.rest;
    // The remainder is compared as the double typed, while the share can be taken from its 16-bit
    // copy because schritt1 lets no value of 9 or more through.
    if (m_antwortJeAffe == k && b == r) {
        s.sound = QStringLiteral("dingwhop.wav");
        richtig(Feld::TBdividend);
        return s;
    }
    s.sound = QStringLiteral("drgnet.wav");
    // With the right share only the remainder is at fault: for r = 3 an answer of 2 says that more
    // are left over, an answer of 4 that the remainder is wrong.
    if (m_antwortJeAffe == k)
        falsch(Feld::TBrest, b < r ? AffenText::mehrUebrig() : AffenText::restFalsch());
    else if (m_antwortJeAffe < k)
        falsch(Feld::TBanzBananen, AffenText::fuerJedenNochUebrig());
    else
        falsch(Feld::TBanzBananen, AffenText::reichenSieNicht(m_antwortJeAffe));
    return s;
}

QList<AffenSpiel::Feld> AffenSpiel::felderDerArt() const
{
    QList<Feld> felder = {Feld::TBanzBananen, Feld::TBdividend, Feld::TBdivisor, Feld::TBquotient,
                          Feld::TBfaktor1, Feld::TBfaktor2, Feld::TBprodukt};
    if (m_mitRest)
        felder << Feld::TBrest << Feld::TBrest2 << Feld::TBrest3;
    return felder;
}

