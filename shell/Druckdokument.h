#pragma once

#include <QList>
#include <QString>
#include <utility>

// A printout as plain lines of text, each with the font size it is printed
// at. Texts are placed at character columns counted from 1, as on a
// typewriter with tab stops: a text whose column the line has already passed
// goes to that column on the next line.
class Druckdokument {
public:
    struct Zeile {
        qreal punkt;
        QString text;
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

    const QList<Zeile>& zeilen() const { return m_zeilen; }
    // The lines joined by "\n", trailing blanks kept (for tests and previews).
    QString alsText() const;

private:
    qreal m_punkt;
    bool m_quer = false;
    QList<Zeile> m_zeilen;
};
