#include "Druckdokument.h"

#include <limits>

namespace {

// Where a piece of at most breite characters of the text may end: after the
// last blank that fits (which is dropped), else before a dot or after a
// hyphen or underscore (a file name breaks before its extension), else
// within the word. Returns the piece's length and where the rest begins.
std::pair<qsizetype, qsizetype> bruchstelle(const QString& text, qsizetype breite)
{
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '), breite);
    if (blank > 0)
        return {blank, blank + 1};
    for (qsizetype i = breite; i > 0; --i) {
        const QChar c = text.at(i);
        const QChar davor = text.at(i - 1);
        if (c == QLatin1Char('.') || davor == QLatin1Char('-') || davor == QLatin1Char('_'))
            return {i, i};
    }
    return {breite, breite};
}

// The text cut into pieces of at most breite characters.
QStringList umbrochen(QString text, qsizetype breite)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    QStringList teile;
    while (text.size() > breite) {
        const auto [laenge, weiter] = bruchstelle(text, breite);
        QString stueck = text.left(laenge);
        while (stueck.endsWith(QLatin1Char(' ')))
            stueck.chop(1);
        teile << stueck;
        text = text.mid(weiter);
        while (text.startsWith(QLatin1Char(' ')))
            text.remove(0, 1);
    }
    if (!text.isEmpty() || teile.isEmpty())
        teile << text;
    return teile;
}

} // namespace

void Druckdokument::fuegeAn(const QString& text)
{
    Zeile z{m_punkt, text};
    z.tabelle = m_tabelle;
    z.kopf = m_tabelle >= 0 && m_imKopf;
    // A heading stays with the first row below it.
    z.mitNaechster = z.kopf;
    m_zeilen.append(z);
}

void Druckdokument::leerzeile(int anzahl)
{
    for (int i = 0; i < anzahl; ++i)
        fuegeAn(QString());
}

void Druckdokument::zeile(const QString& text)
{
    fuegeAn(text);
}

void Druckdokument::zeile(const QList<Teil>& teile)
{
    QString laufend;
    for (const auto& [spalte, text] : teile) {
        const qsizetype ziel = qMax(1, spalte) - 1;
        if (laufend.size() > ziel) {
            // The column is passed: the text goes to it on the next line.
            fuegeAn(laufend);
            laufend.clear();
        }
        laufend += QString(ziel - laufend.size(), QLatin1Char(' '));
        laufend += text;
    }
    fuegeAn(laufend);
}

void Druckdokument::zeileInSpalten(const QList<Teil>& teile)
{
    QList<QStringList> zellen;
    qsizetype hoehe = 1;
    for (qsizetype i = 0; i < teile.size(); ++i) {
        const qsizetype breite = i + 1 < teile.size()
            ? qMax<qsizetype>(1, qsizetype(teile[i + 1].first) - teile[i].first - 1)
            : std::numeric_limits<qsizetype>::max();
        zellen << umbrochen(teile[i].second, breite);
        hoehe = qMax(hoehe, zellen.last().size());
    }
    for (qsizetype k = 0; k < hoehe; ++k) {
        QString laufend;
        for (qsizetype i = 0; i < teile.size(); ++i) {
            if (k >= zellen[i].size() || zellen[i][k].isEmpty())
                continue;
            const qsizetype ziel = qMax(1, teile[i].first) - 1;
            laufend += QString(qMax<qsizetype>(0, ziel - laufend.size()), QLatin1Char(' '));
            laufend += zellen[i][k];
        }
        fuegeAn(laufend);
    }
}

void Druckdokument::beginneTabellenkopf()
{
    m_tabelle = m_tabellen++;
    m_imKopf = true;
}

void Druckdokument::beginneTabellenzeilen()
{
    m_imKopf = false;
}

void Druckdokument::endeTabelle()
{
    m_tabelle = -1;
    m_imKopf = false;
}

void Druckdokument::tabellenzeile(const QList<Teil>& teile, const QString& darunter)
{
    const qsizetype erste = m_zeilen.size();
    zeileInSpalten(teile);
    if (!darunter.isNull())
        fuegeAn(darunter);
    // The row's lines stay together (with the line below, when there is one).
    for (qsizetype i = erste; i + 1 < m_zeilen.size(); ++i)
        m_zeilen[i].mitNaechster = true;
}

QString Druckdokument::alsText() const
{
    QStringList texte;
    texte.reserve(m_zeilen.size());
    for (const Zeile& z : m_zeilen)
        texte << z.text;
    return texte.join(QLatin1Char('\n'));
}
