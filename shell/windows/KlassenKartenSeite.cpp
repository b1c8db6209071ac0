// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "KlassenKartenSeite.h"

#include "FaktenKarte.h"
#include "Look.h"
#include "Ui.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Shows the fact grids of a whole class and below them those of each child, in one scroll area.
// The constructor sets up only the empty area; the first showEvent() calls lies(), which reads the
// folder, works out the class's map and builds the content. Later shows keep what was read, as
// m_gelesen stays set. paar() makes each pair of grids and lets a callback fill them, so class and
// children share the same layout.
QLabel* ueberschrift(const QString& text, QWidget* parent, double pt)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(uiFont(FontFamily::timesNewRoman, pt, true));
    setForeground(l, Colour::captionBlue);
    return l;
}

// A child's or the class's two grids side by side.
QWidget* paar(QWidget* parent, const QString& name, const std::function<void(FaktenKarte*)>& zeige)
{
    auto* w = new QWidget(parent);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(24);
    for (EinmaleinsFakt::Art art : {EinmaleinsFakt::Art::Mal, EinmaleinsFakt::Art::Geteilt}) {
        auto* k = new FaktenKarte(art, w);
        k->setObjectName(QStringLiteral("FaktenKarte_") + FaktenKarte::artName(art) + u'_' + name);
        k->setAccessibleName(QStringLiteral("1x1-Karte ") + FaktenKarte::artName(art) + QStringLiteral(" von ") + name);
        // The callback runs here, before paar() returns, and is not kept in the grid. It may
        // therefore point to data that lives only as long as the call.
        zeige(k);
        h->addWidget(k);
    }
    // Takes up the spare width, so the grids stay together on the left.
    h->addStretch();
    return w;
}

} // namespace

KlassenKartenSeite::KlassenKartenSeite(const QString& ordner, QWidget* parent)
    : QWidget(parent)
    , m_ordner(ordner)
{
    setObjectName(QStringLiteral("KlassenKartenSeite"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    m_flaeche = new QScrollArea(this);
    m_flaeche->setObjectName(QStringLiteral("flaecheKarten"));
    // Lets the content follow the width of the area, which the wrapped text in it needs.
    m_flaeche->setWidgetResizable(true);
    m_flaeche->setAccessibleName(QStringLiteral("1x1-Karten der Klasse und der Kinder"));
    v->addWidget(m_flaeche);
}

void KlassenKartenSeite::showEvent(QShowEvent* event)
{
    // Reading waits until the page is first seen, so opening a window that merely contains it
    // costs no file access here.
    if (!m_gelesen)
        lies();
    QWidget::showEvent(event);
}

// Joins the questions in the order schwaechste() gives them. With seven facts and a limit of five,
// the text has five questions and a closing "…"; with exactly five there is no "…". An empty list
// gives an empty text, which lies() uses to choose its sentence.
QString KlassenKartenSeite::schwaechsteText(const KlassenKarte& klasse, int hoechstens)
{
    const QList<EinmaleinsFakt> liste =
        klasse.schwaechste({EinmaleinsFakt::Art::Mal, EinmaleinsFakt::Art::Geteilt});
    QStringList texte;
    for (qsizetype i = 0; i < liste.size() && i < hoechstens; ++i)
        texte << liste[i].frage();
    if (liste.size() > hoechstens)
        texte << QStringLiteral("…");
    return texte.join(QStringLiteral(", "));
}

void KlassenKartenSeite::lies()
{
    m_gelesen = true;
    m_kinder = KlassenKarte::liesKlasse(m_ordner);
    // Must follow the reading, since the class's map is worked out from the children just read.
    m_klasse = KlassenKarte(m_kinder);

    // Made without a parent because setWidget() below hands it to the scroll area, which then owns
    // it.
    auto* inhalt = new QWidget;
    auto* v = new QVBoxLayout(inhalt);
    v->setSpacing(8);
    if (m_kinder.isEmpty()) {
        auto* leer = new QLabel(QStringLiteral("Noch hat kein Kind dieser Klasse Einmaleins-Aufgaben gerechnet."), inhalt);
        leer->setObjectName(QStringLiteral("labelKeineKinder"));
        v->addWidget(leer);
    } else {
        v->addWidget(ueberschrift(QStringLiteral("Die Klasse (%1 Kinder): die Zahl im Kästchen sagt, wie viele "
                                                 "Kinder die Aufgabe noch nicht können")
                                      .arg(m_kinder.size()),
                                  inhalt, 12));
        v->addWidget(paar(inhalt, QStringLiteral("Klasse"), [this](FaktenKarte* k) { k->zeigeKlasse(m_klasse); }));
        const QString schwach = schwaechsteText(m_klasse);
        // Both sentences put into words which facts schwaechste() picks, so they have to change
        // together with that choice.
        auto* s = new QLabel(schwach.isEmpty() ? QStringLiteral("Jede Aufgabe können mehr als die Hälfte der Kinder.")
                                               : QStringLiteral("Die meisten Kinder können noch nicht: ") + schwach,
                             inhalt);
        s->setObjectName(QStringLiteral("labelSchwaechste"));
        s->setWordWrap(true);
        v->addWidget(s);
        for (const KlassenKarte::Kind& kind : m_kinder) {
            v->addSpacing(12);
            v->addWidget(ueberschrift(kind.name, inhalt, 12));
            // The pointer stays valid for the call: the entry belongs to m_kinder, and zeigeKind()
            // copies the states into the grid at once.
            const FaktenKasten* kasten = &kind.kasten;
            v->addWidget(paar(inhalt, kind.name, [kasten](FaktenKarte* k) { k->zeigeKind(*kasten); }));
        }
    }
    v->addStretch();
    // Comes last, because Qt wants the layout of the content in place before the scroll area takes
    // it over.
    m_flaeche->setWidget(inhalt);
}
