// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QList>
#include <QString>
#include <utility>

// A printout as plain lines of text, each with the font size it is printed
// at. Texts are placed at character columns counted from 1, as on a
// typewriter with tab stops: a text whose column the line has already passed
// goes to that column on the next line.
//
// A table keeps each cell inside its column (a cell reaches up to one blank
// before the next cell's column; a longer text is wrapped there), keeps
// each row on one page with the line below it, and repeats its heading at
// the top of every page it continues on.
class PrintDocument {
public:
    struct Line {
        qreal pointSize;
        QString text;
        // Printed on the same page as the line after it.
        bool keepWithNext = false;
        // The table the line belongs to (an index counted from 0; -1: none)
        // and whether it is part of the table's heading.
        int table = -1;
        bool heading = false;
        bool operator==(const Line&) const = default;
    };
    // A text at a 1-based character column.
    using Part = std::pair<int, QString>;

    explicit PrintDocument(qreal pointSize = 10) : m_pointSize(pointSize) {}

    // Printed on the page turned sideways (for lines wider than a portrait
    // page holds, such as tables with columns beyond 90).
    void setLandscape(bool on) { m_landscape = on; }
    bool landscape() const { return m_landscape; }

    // The lines that follow are printed at this size.
    void setPointSize(qreal pointSize) { m_pointSize = pointSize; }
    qreal pointSize() const { return m_pointSize; }

    void blankLine(int count = 1);
    // One line as it stands (no columns).
    void line(const QString& text);
    // One line made of texts at their columns, in the order given.
    void line(const QList<Part>& parts);
    // One line of cells that stay inside their columns: a text too long for
    // its column (up to one blank before the next text's column; the last
    // text has the rest of the line) is wrapped inside it, at a blank where
    // there is one, onto as many lines as it needs. Trailing blanks of a text
    // take no room.
    void lineInColumns(const QList<Part>& parts);

    // A table: the lines added after beginTableHeading() are its heading,
    // which is printed again on every page the table continues on; the
    // rows follow beginTableRows() and end with endTable() (or
    // the next table).
    void beginTableHeading();
    void beginTableRows();
    void endTable();
    // One row of the table (as lineInColumns) and the line below it, such
    // as a rule, kept together on one page.
    void tableRow(const QList<Part>& parts, const QString& below = QString());

    const QList<Line>& lines() const { return m_lines; }
    // The lines joined by "\n", trailing blanks kept (for tests and previews).
    QString asText() const;

private:
    void append(const QString& text);

    qreal m_pointSize;
    bool m_landscape = false;
    QList<Line> m_lines;
    int m_tables = 0;       // tables begun so far
    int m_table = -1;       // the table lines are added to now
    bool m_inHeading = false;
};
