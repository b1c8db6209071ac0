// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "KinderModell.h"

#include "GermanDate.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include <algorithm>

namespace {
// The rows of children who need help: a light red behind dark text.
const QColor hilfeHintergrund(0xFF, 0xD6, 0xD6);
}

// Holds the children's rows for a table view and keeps them physically in display order, so a row
// number is directly an index into m_kinder. New data, a new sort column or the help-first switch
// each go through ordne, wrapped in a model reset because any row may move. Cell texts come from
// the static text function, while data adds tooltip, colours, font and alignment by role.
KinderModell::KinderModell(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void KinderModell::setzeKinder(const QList<KindZeile>& kinder)
{
    beginResetModel();
    m_kinder = kinder;
    // New rows take on the sort column and direction chosen earlier.
    ordne();
    endResetModel();
}

void KinderModell::setzeHilfeZuerst(bool zuerst)
{
    beginResetModel();
    m_hilfeZuerst = zuerst;
    ordne();
    endResetModel();
}

QString KinderModell::hilfeZeichen()
{
    return QStringLiteral("⚠ Hilfe");
}

QString KinderModell::kopf(int spalte)
{
    switch (spalte) {
    case Hilfe: return QStringLiteral("Hilfe");
    case Name: return QStringLiteral("Name");
    case Laeufe: return QStringLiteral("Läufe");
    case LetztesDatum: return QStringLiteral("zuletzt am");
    case LetzteDatei: return QStringLiteral("zuletzt mit");
    case Letztes: return QStringLiteral("letztes Ergebnis");
    case Durchschnitt: return QStringLiteral("Durchschnitt");
    case TrendSpalte: return QStringLiteral("Trend");
    case Hinweis: return QStringLiteral("Hinweis");
    default: return QString();
    }
}

QString KinderModell::text(const KindZeile& k, int spalte)
{
    switch (spalte) {
    case Hilfe: return k.brauchtHilfe ? hilfeZeichen() : QString();
    case Name: return k.name;
    case Laeufe: return QString::number(k.laeufe);
    case LetztesDatum: return GermanDate::numericDate(k.letzter.datum);
    case LetzteDatei: return k.letzter.aufgabendatei;
    case Letztes: return KlassenAuswertung::prozent(k.letzter.anteil());
    case Durchschnitt: return KlassenAuswertung::prozent(k.durchschnitt);
    case TrendSpalte: return KlassenAuswertung::trendText(k.trend);
    case Hinweis: return k.gruende.join(QStringLiteral("; "));
    default: return QString();
    }
}

int KinderModell::rowCount(const QModelIndex& parent) const
{
    // A flat table: rows have no children, so a valid parent has none to report.
    return parent.isValid() ? 0 : int(m_kinder.size());
}

int KinderModell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Spalten;
}

QVariant KinderModell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_kinder.size())
        return {};
    const KindZeile& k = m_kinder[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return text(k, index.column());
    case Qt::ToolTipRole:
        // The cell joins the reasons with semicolons; the tooltip gives each its own line.
        return index.column() == Hinweis && !k.gruende.isEmpty() ? QVariant(k.gruende.join(QLatin1Char('\n')))
                                                                 : QVariant();
    case Qt::AccessibleTextRole:
        // Plain words stand in for the warning symbol where the text is read by assistive
        // technology.
        return index.column() == Hilfe && k.brauchtHilfe ? QStringLiteral("braucht Hilfe") : text(k, index.column());
    case Qt::BackgroundRole:
        return k.brauchtHilfe ? QVariant(QBrush(hilfeHintergrund)) : QVariant();
    case Qt::ForegroundRole:
        // The text colour is fixed along with the light background; a dark theme's light text
        // would be hard to read on it.
        return k.brauchtHilfe ? QVariant(QBrush(Qt::black)) : QVariant();
    case Qt::FontRole:
        if (k.brauchtHilfe && (index.column() == Hilfe || index.column() == Name)) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::TextAlignmentRole:
        // Relies on the order of the enum: runs, date, latest result and average are
        // right-aligned, and the file name lying between them is left out.
        return index.column() >= Laeufe && index.column() != LetzteDatei && index.column() < TrendSpalte
            ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
            : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant KinderModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return kopf(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void KinderModell::sort(int column, Qt::SortOrder order)
{
    // A column outside the table, such as -1, leaves the current order as it is.
    if (column < 0 || column >= Spalten)
        return;
    beginResetModel();
    m_sortSpalte = column;
    m_sortRichtung = order;
    ordne();
    endResetModel();
}

void KinderModell::ordne()
{
    const int spalte = m_sortSpalte;
    // Names and file names are ranked once up front, so each comparison in the sort is between
    // integers instead of a collation of two texts.
    QStringList texte;
    for (const KindZeile& k : std::as_const(m_kinder))
        texte << k.name << k.letzter.aufgabendatei;
    const QHash<QString, int> platz = KlassenAuswertung::raenge(texte);
    auto vergleich = [spalte, &platz](const KindZeile& a, const KindZeile& b) -> int {
        auto zahl = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
        switch (spalte) {
        // The operands are swapped so that ascending order puts children who need help at the top.
        case Hilfe: return zahl(b.brauchtHilfe, a.brauchtHilfe);
        case Laeufe: return zahl(a.laeufe, b.laeufe);
        case LetztesDatum: return zahl(a.letzter.datum, b.letzter.datum);
        case LetzteDatei: return zahl(platz.value(a.letzter.aufgabendatei), platz.value(b.letzter.aufgabendatei));
        case Letztes: return zahl(a.letzter.anteil(), b.letzter.anteil());
        case Durchschnitt: return zahl(a.durchschnitt, b.durchschnitt);
        case TrendSpalte: return zahl(int(a.trend), int(b.trend));
        case Hinweis: return zahl(a.gruende.size(), b.gruende.size());
        // The name column also lands here: every pair counts as equal, and the name comparison in
        // the sort decides.
        default: return 0;
        }
    };
    const bool ab = m_sortRichtung == Qt::DescendingOrder;
    std::sort(m_kinder.begin(), m_kinder.end(), [&](const KindZeile& a, const KindZeile& b) {
        const int v = vergleich(a, b);
        if (v != 0)
            return ab ? v > 0 : v < 0;
        // Ties are settled by name, ascending even when the column runs descending: with equal
        // averages Anna stays above Ben either way. Only when sorting by name itself does the
        // direction turn this around.
        const int n = platz.value(a.name) - platz.value(b.name);
        return ab && spalte == Name ? n > 0 : n < 0;
    });
    // The partition must come after the sort and be stable, so that both groups keep the order
    // just made, whichever column and direction that was.
    if (m_hilfeZuerst)
        std::stable_partition(m_kinder.begin(), m_kinder.end(), [](const KindZeile& k) { return k.brauchtHilfe; });
}
