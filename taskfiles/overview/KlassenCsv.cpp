// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "KlassenCsv.h"

#include "GermanDate.h"
#include "KinderModell.h"
#include "LaufModell.h"

#include <QStringList>

namespace KlassenCsv {

namespace {

// Turns the runs and the children's rows of a class into CSV tables held in memory. laeufe() and
// kinder() each fill a Tabelle, first with the head line and then with one line per entry; zeile()
// passes the fields through feld(), which returns plain text unchanged and quotes the rest. The
// lines gather in one string, which bytes() encodes as UTF-8 at the end. A new column needs its
// title and its value at the same place in both lists.
QString feld(const QString& text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer ones are added, or the outer ones would be doubled
    // too: a;"b" becomes "a;""b""".
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A share as a plain number of percent, one decimal, with a comma.
QString prozentZahl(double anteil)
{
    // QString::number() writes a point in every locale, so one swap is enough: 0.875 becomes 87,5.
    return QString::number(anteil * 100.0, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

class Tabelle {
public:
    // The mark has to come before the head line, so it is put in when the table is made.
    Tabelle() { m_text.append(QChar(0xFEFF)); }
    void zeile(const QStringList& felder)
    {
        QStringList f;
        f.reserve(felder.size());
        for (const QString& t : felder)
            f.append(feld(t));
        m_text += f.join(QLatin1Char(';'));
        m_text += QLatin1String("\r\n");
    }
    QByteArray bytes() const { return m_text.toUtf8(); }

private:
    QString m_text;
};

} // namespace

QByteArray laeufe(const QList<KlassenLauf>& laeufe)
{
    Tabelle t;
    t.zeile({QStringLiteral("Name"), QStringLiteral("Datum"), QStringLiteral("Aufgabendatei"), QStringLiteral("Modus"),
             QStringLiteral("Aufgaben"), QStringLiteral("richtig"), QStringLiteral("mit Hilfe"), QStringLiteral("falsch"),
             QStringLiteral("Anteil richtig (%)")});
    for (const KlassenLauf& l : laeufe)
        t.zeile({l.name, GermanDate::numericDate(l.datum), l.aufgabendatei, l.modus,
                 QString::number(l.satz.aufgaben), QString::number(l.satz.richtig), QString::number(l.satz.mitHilfe),
                 QString::number(l.satz.falsch), prozentZahl(l.anteil())});
    return t.bytes();
}

QByteArray kinder(const QList<KindZeile>& kinder)
{
    Tabelle t;
    t.zeile({QStringLiteral("Name"), QStringLiteral("braucht Hilfe"), QStringLiteral("Läufe"),
             QStringLiteral("zuletzt am"), QStringLiteral("zuletzt mit"), QStringLiteral("letztes Ergebnis (%)"),
             QStringLiteral("Durchschnitt (%)"), QStringLiteral("Trend"), QStringLiteral("Hinweis")});
    // Two or more reasons are joined with a semicolon, so feld() quotes them and they stay one
    // column.
    for (const KindZeile& k : kinder)
        t.zeile({k.name, k.brauchtHilfe ? QStringLiteral("ja") : QStringLiteral("nein"), QString::number(k.laeufe),
                 GermanDate::numericDate(k.letzter.datum), k.letzter.aufgabendatei,
                 prozentZahl(k.letzter.anteil()), prozentZahl(k.durchschnitt),
                 KlassenAuswertung::trendText(k.trend), k.gruende.join(QStringLiteral("; "))});
    return t.bytes();
}

} // namespace KlassenCsv
