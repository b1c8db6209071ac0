// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "LaufModell.h"

#include "GermanDate.h"
#include "KlassenAuswertung.h"

#include <algorithm>

// Holds a list of runs and serves it to Qt views as a flat, read-only table, one row per run. The
// runs enter through setzeLaeufe, which replaces the whole content and reapplies the last sort.
// Sorting reorders the stored list itself, so a row number is directly an index into it and is
// only good until the next sort or new content. Cell and header texts come from two static
// functions that need no model, and both switch over the same column enum as the sort.
LaufModell::LaufModell(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void LaufModell::setzeLaeufe(const QList<KlassenLauf>& laeufe, const QStringList& dateien)
{
    beginResetModel();
    m_laeufe = laeufe;
    m_dateien = dateien;
    endResetModel();
    // Stays -1 until a first valid sort; until then the runs keep the order they were handed in.
    // The sort does its own model reset, so it has to come after endResetModel.
    if (m_sortSpalte >= 0)
        sort(m_sortSpalte, m_sortRichtung);
}

QString LaufModell::kopf(int spalte)
{
    switch (spalte) {
    case Name: return QStringLiteral("Name");
    case Datum: return QStringLiteral("Datum");
    case Aufgabendatei: return QStringLiteral("Aufgabendatei");
    case Modus: return QStringLiteral("Modus");
    case Aufgaben: return QStringLiteral("Aufgaben");
    case Richtig: return QStringLiteral("richtig");
    case MitHilfe: return QStringLiteral("mit Hilfe");
    case Falsch: return QStringLiteral("falsch");
    case Anteil: return QStringLiteral("Anteil richtig");
    default: return QString();
    }
}

QString LaufModell::text(const KlassenLauf& l, int spalte)
{
    switch (spalte) {
    case Name: return l.name;
    case Datum: return GermanDate::numericDate(l.datum);
    case Aufgabendatei: return l.aufgabendatei;
    case Modus: return l.modus;
    case Aufgaben: return QString::number(l.satz.aufgaben);
    case Richtig: return QString::number(l.satz.richtig);
    case MitHilfe: return QString::number(l.satz.mitHilfe);
    case Falsch: return QString::number(l.satz.falsch);
    case Anteil: return KlassenAuswertung::prozent(l.anteil());
    default: return QString();
    }
}

int LaufModell::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : int(m_laeufe.size());
}

int LaufModell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Spalten;
}

QVariant LaufModell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_laeufe.size())
        return {};
    const KlassenLauf& l = m_laeufe[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return text(l, index.column());
    case Qt::ToolTipRole:
        // The run carries only an index into the file list, so runs and list must be set together.
        // An index out of range gives an empty name.
        return QStringLiteral("aus %1").arg(m_dateien.value(l.datei));
    case Qt::TextAlignmentRole:
        // Relies on the enum order: columns 0 to 3 are text and go left, 4 to 8 are figures and go
        // right.
        return index.column() >= Aufgaben ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                          : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant LaufModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return kopf(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void LaufModell::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= Spalten)
        return;
    // Remembered for setzeLaeufe; a rejected column leaves the earlier choice in force.
    m_sortSpalte = column;
    m_sortRichtung = order;
    // Text columns by the place of each text in alphabetical order, reckoned
    // once for the few different texts of the column.
    QStringList texte;
    if (column == Name || column == Aufgabendatei || column == Modus)
        for (const KlassenLauf& l : std::as_const(m_laeufe))
            texte.append(column == Name ? l.name : column == Aufgabendatei ? l.aufgabendatei : l.modus);
    const QHash<QString, int> platz = KlassenAuswertung::raenge(texte);
    // -1, 0 or 1 for the column; ties keep the order the runs happened in.
    auto vergleich = [column, &platz](const KlassenLauf& a, const KlassenLauf& b) -> int {
        auto zahl = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
        auto wort = [&platz, &zahl](const QString& x, const QString& y) { return zahl(platz.value(x), platz.value(y)); };
        switch (column) {
        case Name: return wort(a.name, b.name);
        // Always a tie, so the time comparison in the sort below decides alone.
        case Datum: return 0;
        case Aufgabendatei: return wort(a.aufgabendatei, b.aufgabendatei);
        case Modus: return wort(a.modus, b.modus);
        case Aufgaben: return zahl(a.satz.aufgaben, b.satz.aufgaben);
        case Richtig: return zahl(a.satz.richtig, b.satz.richtig);
        case MitHilfe: return zahl(a.satz.mitHilfe, b.satz.mitHilfe);
        case Falsch: return zahl(a.satz.falsch, b.satz.falsch);
        case Anteil: return zahl(a.anteil(), b.anteil());
        default: return 0;
        }
    };
    const bool ab = order == Qt::DescendingOrder;
    beginResetModel();
    std::sort(m_laeufe.begin(), m_laeufe.end(), [&](const KlassenLauf& a, const KlassenLauf& b) {
        const int v = vergleich(a, b);
        if (v != 0)
            return ab ? v > 0 : v < 0;
        // Descending swaps the arguments instead of negating the result: negation would call two
        // equal runs each before the other, which std::sort does not allow. So with 5, 3, 5
        // correct answers, descending puts both fives first, the later run on top.
        return ab ? KlassenLauf::frueher(b, a) : KlassenLauf::frueher(a, b);
    });
    endResetModel();
}
