// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "Rechenlauf.h"

#include "TypedNumbers.h"

#include <QRegularExpression>

#include <cmath>

namespace RechenRegeln {

namespace {

// Looks at the three numbers only; grundGegen checks the operator by itself.
int anzahlLeer(const AufgabenSatz& a)
{
    return int(a.ersteZahl.isEmpty()) + int(a.zweiteZahl.isEmpty()) + int(a.loesung.isEmpty());
}

// The task as the teacher wrote it, for the messages: "7 * __ = 35".
QString wieGeschrieben(const AufgabenSatz& a)
{
    // The text also describes refused tasks, where several numbers and the operator can be empty
    // at once, so each part has a placeholder.
    auto zahl = [](const QString& s) { return s.isEmpty() ? QStringLiteral("__") : s; };
    const QString op = a.rechenzeichen.isEmpty() ? QStringLiteral("?") : a.rechenzeichen;
    return zahl(a.ersteZahl) + QLatin1Char(' ') + op + QLatin1Char(' ') + zahl(a.zweiteZahl)
        + QStringLiteral(" = ") + zahl(a.loesung);
}

// The value of the missing number before rounding; NaN for a division by zero.
double rohwert(const AufgabenSatz& a, FehlendesFeld f, bool mal)
{
    const double erste = parseNumber(a.ersteZahl);
    const double zweite = parseNumber(a.zweiteZahl);
    const double ergebnis = parseNumber(a.loesung);
    // A double divided by 0 would give infinity, or NaN for 0 / 0; one NaN for both lets
    // grundGegen find the case with isnan.
    auto geteilt = [](double x, double y) { return y == 0 ? std::nan("") : x / y; };
    // Each formula solves for the gap: 7 * __ = 35 gives 35 / 7 = 5, __ : 4 = 3 gives 3 * 4 = 12,
    // and 12 : __ = 3 gives 12 / 3 = 4.
    switch (f) {
    case FehlendesFeld::ErsteZahl:
        return mal ? geteilt(ergebnis, zweite) : ergebnis * zweite;
    case FehlendesFeld::ZweiteZahl:
        return mal ? geteilt(ergebnis, erste) : geteilt(erste, ergebnis);
    case FehlendesFeld::Loesung:
        return mal ? erste * zweite : geteilt(erste, zweite);
    case FehlendesFeld::Keines:
        break;
    }
    // Reached for Keines; grundGegen refuses a task without a gap before it asks for a value.
    return 0;
}

// A number as a teacher writes one: an optional sign, digits with at most
// one full stop, blanks around it. Anything else ("abc", "1a", "2,5") would
// be read as its leading number or as 0 and then scored.
bool istZahl(const QString& text)
{
    // Static, so the pattern is set up once. A digit is needed on at least one side of the stop:
    // "5." and ".5" match, "." alone does not.
    static const QRegularExpression zahl(QStringLiteral("^ *[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+) *$"));
    return zahl.match(text).hasMatch();
}

// The first of the task's numbers that is not empty and no number; "" when there is none.
QString ersteUnzahl(const AufgabenSatz& a)
{
    // Empty fields are skipped because one of them is the gap to be worked out.
    for (const QString* feld : {&a.ersteZahl, &a.zweiteZahl, &a.loesung})
        if (!feld->isEmpty() && !istZahl(*feld))
            return *feld;
    return QString();
}

// The first gap wins, so the answer is only meaningful for a task with exactly one, which
// grundGegen makes sure of.
FehlendesFeld fehlendes(const AufgabenSatz& a)
{
    if (a.ersteZahl.isEmpty())
        return FehlendesFeld::ErsteZahl;
    if (a.zweiteZahl.isEmpty())
        return FehlendesFeld::ZweiteZahl;
    if (a.loesung.isEmpty())
        return FehlendesFeld::Loesung;
    return FehlendesFeld::Keines;
}

} // namespace

// An empty result means that the task can be set. The order matters: rohwert is asked only once
// there is exactly one gap, a known operator and readable numbers.
QString grundGegen(const AufgabenSatz& a)
{
    const int leer = anzahlLeer(a);
    if (leer == 0)
        return QStringLiteral("Keine Zahl ist frei gelassen, es gibt nichts auszurechnen.");
    if (leer > 1)
        return QStringLiteral("Mehr als eine Zahl ist frei gelassen.");
    if (a.rechenzeichen.isEmpty())
        return QStringLiteral("Das Rechenzeichen fehlt.");
    if (a.rechenzeichen != QLatin1String("*") && a.rechenzeichen != QLatin1String(":"))
        return QStringLiteral("„%1“ ist kein Rechenzeichen (nur * und : sind erlaubt).").arg(a.rechenzeichen);
    if (const QString unzahl = ersteUnzahl(a); !unzahl.isEmpty())
        return QStringLiteral("„%1“ ist keine Zahl.").arg(unzahl);
    const double wert = rohwert(a, fehlendes(a), a.rechenzeichen == QLatin1String("*"));
    if (std::isnan(wert))
        return QStringLiteral("Hier müsste durch 0 geteilt werden.");
    // The range is tested after rounding because erwartet is a qint16: 32767.4 still fits, while
    // 32767.6 becomes 32768 and is refused.
    const double gerundet = roundHalfEven(wert);
    if (gerundet > 32767 || gerundet < -32768)
        return QStringLiteral("Die gesuchte Zahl ist zu groß (höchstens 32767).");
    return QString();
}

Aufgabenstellung stelle(const AufgabenSatz& a)
{
    Aufgabenstellung s;
    s.istMalAufgabe = a.rechenzeichen == QLatin1String("*");
    s.fehlendesFeld = fehlendes(a);
    // The cast relies on grundGegen having accepted the task, which rules out NaN and values
    // beyond 16 bits. Halves go to the even neighbour: 10 : 4 = 2.5 expects 2.
    s.erwartet = qint16(roundHalfEven(rohwert(a, s.fehlendesFeld, s.istMalAufgabe)));
    return s;
}

QString aufgabeText(const AufgabenSatz& a, FehlendesFeld fehlend, bool nachFalscherAntwort)
{
    const QString& op = a.rechenzeichen;
    switch (fehlend) {
    case FehlendesFeld::ErsteZahl:
        return QStringLiteral("__ ") + op + a.zweiteZahl + QStringLiteral(" = ") + a.loesung;
    // The only case that depends on nachFalscherAntwort: after a wrong answer two blanks stand
    // before the equals sign instead of one.
    case FehlendesFeld::ZweiteZahl:
        return a.ersteZahl + op + (nachFalscherAntwort ? QStringLiteral(" __ ") : QStringLiteral(" __"))
            + QStringLiteral(" = ") + a.loesung;
    case FehlendesFeld::Loesung:
    case FehlendesFeld::Keines:
        break;
    }
    return a.ersteZahl + op + a.zweiteZahl + QStringLiteral(" = ") + QStringLiteral("__");
}

// Puts the typed text into the gap as it is, without parsing it: 34 typed for 7 * 5 gives "7*5 =
// 34".
QString versuchText(const AufgabenSatz& a, FehlendesFeld fehlend, const QString& getippt)
{
    const QString& op = a.rechenzeichen;
    switch (fehlend) {
    case FehlendesFeld::ErsteZahl:
        return getippt + op + a.zweiteZahl + QStringLiteral(" = ") + a.loesung;
    case FehlendesFeld::ZweiteZahl:
        return a.ersteZahl + op + getippt + QStringLiteral(" = ") + a.loesung;
    case FehlendesFeld::Loesung:
    case FehlendesFeld::Keines:
        break;
    }
    return a.ersteZahl + op + a.zweiteZahl + QStringLiteral(" = ") + getippt;
}

QString grundGegenDatei(const Aufgabendatei::Inhalt& inhalt, const QString& dateiName)
{
    const QString kopf = QStringLiteral("Die Aufgabendatei „%1“ kann nicht gerechnet werden.\n\n").arg(dateiName);
    const QString fuss = QStringLiteral("\n\nBitte lass die Datei im Aufgabeneditor verbessern.");
    if (inhalt.restBytes > 0)
        return kopf + QStringLiteral("Die Datei ist unvollständig: Ihre Länge passt nicht zu ganzen Aufgaben.") + fuss;
    if (inhalt.anzahl == 0)
        return kopf + QStringLiteral("Die Datei enthält keine Aufgaben.") + fuss;
    if (inhalt.anzahl > Aufgabendatei::maxAufgaben)
        return kopf
            + QStringLiteral("Die Datei enthält %1 Aufgaben, es dürfen höchstens %2 sein.")
                  .arg(inhalt.anzahl)
                  .arg(Aufgabendatei::maxAufgaben)
            + fuss;
    // One bad task refuses the whole file, and the first one found is named, counted from 1. Tasks
    // that pass are fit for stelle.
    for (int k = 0; k < inhalt.aufgaben.size(); ++k) {
        const QString grund = grundGegen(inhalt.aufgaben[k]);
        // The task's text and the reason go into one arg call, so a "%3" typed by the teacher is
        // not taken for a placeholder.
        if (!grund.isEmpty())
            return kopf + QStringLiteral("Aufgabe %1 (%2): %3").arg(k + 1).arg(wieGeschrieben(inhalt.aufgaben[k]), grund)
                + fuss;
    }
    return QString();
}

QString meldungErsterFehler()
{
    return QStringLiteral("Das ist leider falsch. Drücke den Hilfeschalter, falls du Hilfe möchtest.");
}

QString meldungZweiterFehler()
{
    return QStringLiteral("Das ist auch falsch. Drücke den Hilfeknopf, und du bekommst eine Lösungshilfe.");
}

QString meldungGeloest()
{
    return QStringLiteral("Die Aufgabe wurde für dich gelöst.");
}

QString meldungFertig()
{
    return QStringLiteral("Du hast alle Aufgaben bearbeitet.");
}

} // namespace RechenRegeln

using namespace RechenRegeln;

// Tasks beyond maxAufgaben are cut off. The tasks are not checked here, so they must have passed
// grundGegen before.
Rechenlauf::Rechenlauf(const QList<AufgabenSatz>& aufgaben, bool testModus, const QString& dateiName,
                       const QString& spielerName)
    : m_aufgaben(aufgaben.mid(0, Aufgabendatei::maxAufgaben))
    , m_testModus(testModus)
    , m_dateiName(dateiName)
    , m_spielerName(spielerName)
{
    // An empty list is finished at once, since starteAufgabe would index a task that does not
    // exist.
    if (m_aufgaben.isEmpty())
        m_zustand = Zustand::Fertig;
    else
        starteAufgabe();
}

bool Rechenlauf::hilfeMoeglich() const
{
    // The state comes first: after the last task the index stands one past the list and must not
    // be used.
    return m_zustand == Zustand::Laeuft && !m_testModus && !m_aufgaben[m_aktuelleAufgabe].kommentar.isEmpty();
}

void Rechenlauf::starteAufgabe()
{
    // Keeps the gap and the expected number for all attempts at this task.
    m_stellung = stelle(m_aufgaben[m_aktuelleAufgabe]);
}

void Rechenlauf::sekundeVergangen()
{
    // Stops at 32767, the largest qint16, instead of turning negative.
    if (m_zustand == Zustand::Laeuft && m_sekunden < 32767)
        m_sekunden = qint16(m_sekunden + 1);
}

// Checks nothing itself, so hilfeMoeglich() should hold before the call. The request stays noted
// until the task is closed, also over further wrong attempts.
QString Rechenlauf::hilfeAnfordern()
{
    m_hilfeAngefordert = -1;
    zeile().hilfe = QStringLiteral("ja");
    return m_aufgaben[m_aktuelleAufgabe].kommentar;
}

QString Rechenlauf::zeitText() const
{
    return QString::number(m_sekunden) + QStringLiteral(" Sek.");
}

// Needs a running task, as the index is used unchecked. In test mode any answer closes the task;
// in practice mode the right answer or the third wrong one does.
Rechenlauf::Antwort Rechenlauf::antworte(const QString& getippt)
{
    const AufgabenSatz& a = m_aufgaben[m_aktuelleAufgabe];
    const FehlendesFeld f = m_stellung.fehlendesFeld;
    // The answer is compared as a number and is not rounded: 2.5 is wrong where 2 is expected.
    const bool richtig = parseNumber(getippt) == double(m_stellung.erwartet);
    ProtokollZeile& z = zeile();

    if (m_testModus) {
        z.aufgabe = aufgabeText(a, f, !richtig);
        z.versuch1 = richtig ? QStringLiteral("richtig") : versuchText(a, f, getippt);
        z.zeit = zeitText();
        if (!richtig)
            m_anzFalsch = qint16(m_anzFalsch + 1);
        // Cleared only after zeitText() has read it, and before weiter(), so the next task starts
        // at 0.
        m_sekunden = 0;
        weiter();
        return richtig ? Antwort::Richtig : Antwort::TestFalsch;
    }

    const QString hilfe = m_hilfeAngefordert ? QStringLiteral("ja") : QStringLiteral("nein");
    if (richtig) {
        z.zeit = zeitText();
        z.hilfe = hilfe;
        // Counts only tasks that were solved; one that fails three times despite help counts as
        // falsch alone.
        if (m_hilfeAngefordert)
            m_anzMitHilfe = qint16(m_anzMitHilfe + 1);
        (m_versuche == 0 ? z.versuch1 : m_versuche == 1 ? z.versuch2 : z.versuch3) = QStringLiteral("richtig");
        // Replaces the text stored after a first error, whose gap may have the wider spacing.
        z.aufgabe = aufgabeText(a, f, false);
        m_sekunden = 0;
        // Cleared only now, because the choice of column above needs the old count: 1 earlier
        // error puts "richtig" into versuch2.
        m_versuche = 0;
        m_hilfeAngefordert = 0;
        weiter();
        return Antwort::Richtig;
    }

    m_versuche = qint16(m_versuche + 1);
    z.hilfe = hilfe;
    // The first two errors return without weiter() and leave the seconds running, so the time
    // finally stored covers all attempts.
    if (m_versuche == 1) {
        z.aufgabe = aufgabeText(a, f, true);
        z.versuch1 = versuchText(a, f, getippt);
        return Antwort::ErsterFehler;
    }
    if (m_versuche == 2) {
        z.versuch2 = versuchText(a, f, getippt);
        return Antwort::ZweiterFehler;
    }
    // The third error closes the task like a right answer does: all three per-task values must be
    // reset, or the next task would inherit them.
    z.versuch3 = versuchText(a, f, getippt);
    z.zeit = zeitText();
    m_anzFalsch = qint16(m_anzFalsch + 1);
    m_hilfeAngefordert = 0;
    m_sekunden = 0;
    m_versuche = 0;
    weiter();
    return Antwort::Geloest;
}

void Rechenlauf::weiter()
{
    ++m_aktuelleAufgabe;
    // With 5 tasks the index 5 ends the run; no task is set then, as there is none to read.
    if (m_aktuelleAufgabe == anzAufgaben())
        m_zustand = Zustand::Fertig;
    else
        starteAufgabe();
}

// Fills the header only; the rows were written answer by answer.
void Rechenlauf::beende(const QDate& heute)
{
    ProtokollDaten& p = m_protokoll;
    p.datum = ProtokollDaten::datumText(heute);
    p.aufgabendatei = m_dateiName;
    p.name = m_spielerName;
    p.aufgaben = QString::number(anzAufgaben());
    p.mitHilfe = QString::number(m_anzMitHilfe);
    p.falsch = QString::number(m_anzFalsch);
    // Tasks solved with help are included: 10 tasks with 2 falsch and 3 mitHilfe give 8 richtig,
    // so the three counts can add up to more than aufgaben.
    p.richtig = QString::number(anzAufgaben() - m_anzFalsch);
    p.modus = m_testModus ? QStringLiteral("TEST") : QStringLiteral("ÜBUNG");
}
