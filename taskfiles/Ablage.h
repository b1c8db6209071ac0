#pragma once

#include <QString>

// Where the dialogs for task files and protocol files start.
namespace Ablage {

// Task files: the user's documents folder.
QString aufgabenOrdner();

// Protocol files: the folder "KARUBO-Protokolle" in the user's documents
// folder, created when missing. The protocol window lists its *.pkl files;
// a classroom that shares one folder links it here.
QString protokollOrdner();

// Where a dialog starts: the file last used (so that it is offered again)
// while its folder is still there, else fallback.
QString startOrdner(const QString& letzteDatei, const QString& fallback);

}
