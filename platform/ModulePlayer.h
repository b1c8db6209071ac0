// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QLibrary>
#include <QString>

#include <memory>

// Finds the module, loads it into keep and returns its entry point. Without
// it, null, and reason (if given) says why in German, for a window to show.
QFunctionPointer resolveEntry(const char* envVariable, const char* fileName, const char* entry,
                              std::unique_ptr<QLibrary>& keep, QString* reason = nullptr);

// A player that lives in one of the program's modules (the music, the wave
// effects): the module is looked for and loaded the first time the player is
// asked for; without it, get() stays null and the program stays silent.
template <typename Player>
class ModulePlayer {
public:
    using CreateFn = Player* (*)();

    // envVariable may name the module's file; else it is looked for beside
    // the binary (the build tree) or under lib/ once installed.
    ModulePlayer(const char* envVariable, const char* fileName, const char* entry)
        : m_envVariable(envVariable), m_fileName(fileName), m_entry(entry)
    {
    }
    ModulePlayer(const ModulePlayer&) = delete;
    ModulePlayer& operator=(const ModulePlayer&) = delete;

    Player* get()
    {
        if (!m_tried) {
            m_tried = true;
            if (auto create = reinterpret_cast<CreateFn>(resolveEntry(m_envVariable, m_fileName, m_entry, m_library)))
                m_player.reset(create());
        }
        return m_player.get();
    }
    // The player that has been made, if any (without loading anything).
    Player* loaded() const { return m_player.get(); }

private:
    const char* m_envVariable;
    const char* m_fileName;
    const char* m_entry;
    bool m_tried = false;
    std::unique_ptr<QLibrary> m_library;
    std::unique_ptr<Player> m_player;   // after the library: destroyed before it
};
