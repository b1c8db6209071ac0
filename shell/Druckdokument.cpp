#include "Druckdokument.h"

void Druckdokument::leerzeile(int anzahl)
{
    for (int i = 0; i < anzahl; ++i)
        m_zeilen.append({m_punkt, QString()});
}

void Druckdokument::zeile(const QString& text)
{
    m_zeilen.append({m_punkt, text});
}

void Druckdokument::zeile(const QList<Teil>& teile)
{
    QString laufend;
    for (const auto& [spalte, text] : teile) {
        const qsizetype ziel = qMax(1, spalte) - 1;
        if (laufend.size() > ziel) {
            // The column is passed: the text goes to it on the next line.
            m_zeilen.append({m_punkt, laufend});
            laufend.clear();
        }
        laufend += QString(ziel - laufend.size(), QLatin1Char(' '));
        laufend += text;
    }
    m_zeilen.append({m_punkt, laufend});
}

QString Druckdokument::alsText() const
{
    QStringList texte;
    texte.reserve(m_zeilen.size());
    for (const Zeile& z : m_zeilen)
        texte << z.text;
    return texte.join(QLatin1Char('\n'));
}
