// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "AufgabeneditorRegeln.h"

// Tells which editor rows count as tasks, gathers those for saving, checks operators and picks the
// row where editing goes on.
bool istAufgabe(const EditorZeile& zeile)
{
    // The operator counts like a number here: 7, * and 35 are enough without a second number, and
    // a full row passes too.
    const int gefuellt = int(!zeile.ersteZahl.isEmpty()) + int(!zeile.rechenzeichen.isEmpty())
        + int(!zeile.zweiteZahl.isEmpty()) + int(!zeile.loesung.isEmpty());
    return gefuellt >= 3;
}

QList<AufgabenSatz> sammleAufgaben(const EditorZeilen& zeilen)
{
    QList<AufgabenSatz> aufgaben;
    for (const EditorZeile& z : zeilen) {
        if (istAufgabe(z))
            aufgaben.append({z.ersteZahl, z.zweiteZahl, z.rechenzeichen, z.loesung, z.kommentar});
    }
    return aufgaben;
}

bool istRechenzeichen(const QString& text)
{
    return text == QLatin1String("*") || text == QLatin1String(":");
}

QString rechenzeichenMeldung()
{
    return QStringLiteral("Als Rechenzeichen dürfen nur folgende Zeichen verwendet werden:\n\n"
                          "für die Multiplikation: *\n\n"
                          "für die Division:         :");
}

int ersteFreieZeile(int anzAufgaben)
{
    // 5 tasks give index 5, the sixth row; 20 tasks or a negative count give 0, so the result is
    // always a valid index.
    return anzAufgaben >= 0 && anzAufgaben < editorZeilen ? anzAufgaben : 0;
}
