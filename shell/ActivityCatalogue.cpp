#include "ActivityCatalogue.h"

const QList<Activity>& ActivityCatalogue::all()
{
    // key, window, highscore file, help file, main menu button, built
    static const QList<Activity> table = {
        {QStringLiteral("elefanten"), QStringLiteral("elefanten"), QStringLiteral("ELEFANT.HSC"),
         QStringLiteral("elefant.txt"), QStringLiteral("btnElefant"), true},
        {QStringLiteral("affen"), QStringLiteral("Affen2"), QStringLiteral("AFFEN.HSC"),
         QStringLiteral("affen.txt"), QStringLiteral("btnAffen"), true},
        {QStringLiteral("memo"), QStringLiteral("mathememory"), QStringLiteral("MEMORY.HSC"),
         QStringLiteral("memory.txt"), QStringLiteral("btnMemory"), true},
        {QStringLiteral("teiler"), QStringLiteral("teilerSuchen"), QStringLiteral("TEILER.HSC"),
         QStringLiteral("t_wald.txt"), QStringLiteral("btnTeilerwald"), true},
        // The calculator is started by "OK" of the menu's selection panel,
        // which the six calculator buttons open.
        {QStringLiteral("rechner2"), QStringLiteral("rechner2"), QStringLiteral("RECHNER.HSC"),
         QStringLiteral("rechner.txt"), QStringLiteral("cmdAuswahlOK"), true},
        {QStringLiteral("testuebung"), QStringLiteral("rechnen"), QString(),
         QStringLiteral("uebung.txt"), QStringLiteral("btnTest"), true},
        {QStringLiteral("editor"), QStringLiteral("Aufgabeneditor"), QString(),
         QStringLiteral("editor.txt"), QStringLiteral("btnAufgabenEditor"), true},
        // The safe is offered by the games, never started from the menu.
        {QStringLiteral("tresor"), QStringLiteral("Tresor"), QStringLiteral("TRESOR.HSC"),
         QStringLiteral("tresor.txt"), QString(), true},
        // The menu's own selection panel: a help text, no window of its own.
        {QStringLiteral("auswahlhilfe"), QString(), QString(), QStringLiteral("auswahl.txt"),
         QStringLiteral("btnAuswahlHilfe"), true},
    };
    return table;
}

const Activity* ActivityCatalogue::byKey(const QString& key)
{
    if (key.isEmpty())
        return nullptr;
    for (const Activity& a : all())
        if (a.key == key)
            return &a;
    return nullptr;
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
