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
class Druckdokument {
public:
    struct Zeile {
        qreal punkt;
        QString text;
        // Printed on the same page as the line after it.
        bool mitNaechster = false;
        // The table the line belongs to (an index counted from 0; -1: none)
        // and whether it is part of the table's heading.
        int tabelle = -1;
        bool kopf = false;
        bool operator==(const Zeile&) const = default;
    };
    // A text at a 1-based character column.
    using Teil = std::pair<int, QString>;

    explicit Druckdokument(qreal punkt = 10) : m_punkt(punkt) {}

    // Printed on the page turned sideways (for lines wider than a portrait
    // page holds, such as tables with columns beyond 90).
    void setzeQuerformat(bool quer) { m_quer = quer; }
    bool querformat() const { return m_quer; }

    // The lines that follow are printed at this size.
    void setzeSchriftgroesse(qreal punkt) { m_punkt = punkt; }
    qreal schriftgroesse() const { return m_punkt; }

    void leerzeile(int anzahl = 1);
    // One line as it stands (no columns).
    void zeile(const QString& text);
    // One line made of texts at their columns, in the order given.
    void zeile(const QList<Teil>& teile);
    // One line of cells that stay inside their columns: a text too long for
    // its column (up to one blank before the next text's column; the last
    // text has the rest of the line) is wrapped inside it, at a blank where
    // there is one, onto as many lines as it needs. Trailing blanks of a text
    // take no room.
    void zeileInSpalten(const QList<Teil>& teile);

    // A table: the lines added after beginneTabellenkopf() are its heading,
    // which is printed again on every page the table continues on; the
    // rows follow beginneTabellenzeilen() and end with endeTabelle() (or
    // the next table).
    void beginneTabellenkopf();
    void beginneTabellenzeilen();
    void endeTabelle();
    // One row of the table (as zeileInSpalten) and the line below it, such
    // as a rule, kept together on one page.
    void tabellenzeile(const QList<Teil>& teile, const QString& darunter = QString());

    const QList<Zeile>& zeilen() const { return m_zeilen; }
    // The lines joined by "\n", trailing blanks kept (for tests and previews).
    QString alsText() const;

private:
    void fuegeAn(const QString& text);

    qreal m_punkt;
    bool m_quer = false;
    QList<Zeile> m_zeilen;
    int m_tabellen = 0;       // tables begun so far
    int m_tabelle = -1;       // the table lines are added to now
    bool m_imKopf = false;
};
