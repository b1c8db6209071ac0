// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "PrintDocument.h"

#include <limits>

namespace {

// Where a piece of at most width characters of the text may end: after the
// last blank that fits (which is dropped), else before a dot or after a
// hyphen or underscore (a file name breaks before its extension), else
// within the word. Returns the piece's length and where the rest begins.
std::pair<qsizetype, qsizetype> bruchstelle(const QString& text, qsizetype width)
{
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '), width);
    if (blank > 0)
        return {blank, blank + 1};
    for (qsizetype i = width; i > 0; --i) {
        const QChar c = text.at(i);
        const QChar davor = text.at(i - 1);
        if (c == QLatin1Char('.') || davor == QLatin1Char('-') || davor == QLatin1Char('_'))
            return {i, i};
    }
    return {width, width};
}

// The text cut into pieces of at most width characters.
QStringList umbrochen(QString text, qsizetype width)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    QStringList parts;
    while (text.size() > width) {
        const auto [length, weiter] = bruchstelle(text, width);
        QString piece = text.left(length);
        while (piece.endsWith(QLatin1Char(' ')))
            piece.chop(1);
        parts << piece;
        text = text.mid(weiter);
        while (text.startsWith(QLatin1Char(' ')))
            text.remove(0, 1);
    }
    if (!text.isEmpty() || parts.isEmpty())
        parts << text;
    return parts;
}

} // namespace

void PrintDocument::append(const QString& text)
{
    Line z{m_pointSize, text};
    z.table = m_table;
    z.heading = m_table >= 0 && m_inHeading;
    // A heading stays with the first row below it.
    z.keepWithNext = z.heading;
    m_lines.append(z);
}

void PrintDocument::blankLine(int count)
{
    for (int i = 0; i < count; ++i)
        append(QString());
}

void PrintDocument::line(const QString& text)
{
    append(text);
}

void PrintDocument::line(const QList<Part>& parts)
{
    QString laufend;
    for (const auto& [column, text] : parts) {
        const qsizetype ziel = qMax(1, column) - 1;
        if (laufend.size() > ziel) {
            // The column is passed: the text goes to it on the next line.
            append(laufend);
            laufend.clear();
        }
        laufend += QString(ziel - laufend.size(), QLatin1Char(' '));
        laufend += text;
    }
    append(laufend);
}

void PrintDocument::lineInColumns(const QList<Part>& parts)
{
    QList<QStringList> zellen;
    qsizetype height = 1;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const qsizetype width = i + 1 < parts.size()
            ? qMax<qsizetype>(1, qsizetype(parts[i + 1].first) - parts[i].first - 1)
            : std::numeric_limits<qsizetype>::max();
        zellen << umbrochen(parts[i].second, width);
        height = qMax(height, zellen.last().size());
    }
    for (qsizetype k = 0; k < height; ++k) {
        QString laufend;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (k >= zellen[i].size() || zellen[i][k].isEmpty())
                continue;
            const qsizetype ziel = qMax(1, parts[i].first) - 1;
            laufend += QString(qMax<qsizetype>(0, ziel - laufend.size()), QLatin1Char(' '));
            laufend += zellen[i][k];
        }
        append(laufend);
    }
}

void PrintDocument::beginTableHeading()
{
    m_table = m_tables++;
    m_inHeading = true;
}

void PrintDocument::beginTableRows()
{
    m_inHeading = false;
}

void PrintDocument::endTable()
{
    m_table = -1;
    m_inHeading = false;
}

void PrintDocument::tableRow(const QList<Part>& parts, const QString& below)
{
    const qsizetype erste = m_lines.size();
    lineInColumns(parts);
    if (!below.isNull())
        append(below);
    // The row's lines stay together (with the line below, when there is one).
    for (qsizetype i = erste; i + 1 < m_lines.size(); ++i)
        m_lines[i].keepWithNext = true;
}

QString PrintDocument::asText() const
{
    QStringList texte;
    texte.reserve(m_lines.size());
    for (const Line& z : m_lines)
        texte << z.text;
    return texte.join(QLatin1Char('\n'));
}
