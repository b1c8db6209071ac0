// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "ActivityCatalogue.h"

#include <algorithm>

namespace {
ActivityMenuItem item(const char* control, const char* text, int place)
{
    return {QLatin1String(control), QString::fromUtf8(text), place};
}
} // namespace

const QList<Activity>& ActivityCatalogue::all()
{
    // key, window, highscore file, help file, main menu's control,
    // highscore list's item, help viewer's item
    static const QList<Activity> table = {
        {QStringLiteral("elefanten"), QStringLiteral("elefanten"), QStringLiteral("ELEFANT.HSC"),
         QStringLiteral("elefant.txt"), QStringLiteral("btnElefant"),
         item("UMelefant", "Elefanten füttern", 1), item("UMelefanten", "Elefanten füttern", 2)},
        {QStringLiteral("affen"), QStringLiteral("Affen2"), QStringLiteral("AFFEN.HSC"),
         QStringLiteral("affen.txt"), QStringLiteral("btnAffen"),
         item("UMaffen", "Affen füttern", 2), item("UMaffen", "Affen füttern", 3)},
        {QStringLiteral("memo"), QStringLiteral("mathememory"), QStringLiteral("MEMORY.HSC"),
         QStringLiteral("memory.txt"), QStringLiteral("btnMemory"),
         item("UMmemory", "Memory", 5), item("UMmemory", "Memory", 5)},
        {QStringLiteral("teiler"), QStringLiteral("teilerSuchen"), QStringLiteral("TEILER.HSC"),
         QStringLiteral("t_wald.txt"), QStringLiteral("btnTeilerwald"),
         item("UMteiler", "Im Teilerwald", 3), item("UMTeilerwald", "Im Teilerwald", 4)},
        // The calculator is started by "OK" of the menu's selection panel,
        // which the six calculator buttons open.
        {QStringLiteral("rechner2"), QStringLiteral("rechner2"), QStringLiteral("RECHNER.HSC"),
         QStringLiteral("rechner.txt"), QStringLiteral("cmdAuswahlOK"),
         item("UMrechner", "1x1 Rechner", 4), item("UM1x1", "1x1 / 1:1 - Rechner", 1)},
        {QStringLiteral("testuebung"), QStringLiteral("rechnen"), QString(),
         QStringLiteral("uebung.txt"), QStringLiteral("btnTest"),
         {}, item("UMTest", "Tests und Übungen", 10)},
        {QStringLiteral("editor"), QStringLiteral("Aufgabeneditor"), QString(),
         QStringLiteral("editor.txt"), QStringLiteral("btnAufgabenEditor"),
         {}, item("UMeditor", "Aufgabeneditor", 8)},
        // The safe is offered by the games, never started from the menu.
        {QStringLiteral("tresor"), QStringLiteral("Tresor"), QStringLiteral("TRESOR.HSC"),
         QStringLiteral("tresor.txt"), QString(),
         item("UMtresor", "Tresor knacken", 6), item("UMtresor", "Tresor knacken", 6)},
        // The menu's own selection panel: a help text, no window of its own.
        {QStringLiteral("auswahlhilfe"), QString(), QString(), QStringLiteral("auswahl.txt"),
         QStringLiteral("btnAuswahlHilfe"),
         {}, item("UMTyp", "Aufgabentypen auswählen", 7)},
    };
    return table;
}

namespace {
// The line whose column holds the name; nullptr for "" or a name not there.
const Activity* lineWith(QString Activity::*column, const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    for (const Activity& a : ActivityCatalogue::all())
        if (a.*column == name)
            return &a;
    return nullptr;
}
} // namespace

const Activity* ActivityCatalogue::byKey(const QString& key)
{
    return lineWith(&Activity::key, key);
}

const Activity* ActivityCatalogue::byMenuButton(const QString& control)
{
    return lineWith(&Activity::menuButton, control);
}

QList<const Activity*> ActivityCatalogue::inMenu(ActivityMenuItem Activity::*menu)
{
    QList<const Activity*> rows;
    for (const Activity& a : all())
        if (!(a.*menu).control.isEmpty())
            rows.append(&a);
    std::sort(rows.begin(), rows.end(),
              [menu](const Activity* a, const Activity* b) { return (a->*menu).place < (b->*menu).place; });
    return rows;
}

QString ActivityCatalogue::window(const QString& key)
{
    const Activity* a = byKey(key);
    return a ? a->window : QString();
}

QString ActivityCatalogue::highscoreFile(const QString& key)
{
    const Activity* a = byKey(key);
    return a ? a->highscoreFile : QString();
}

QString ActivityCatalogue::helpFile(const QString& key)
{
    const Activity* a = byKey(key);
    return a ? a->helpFile : QString();
}
