// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The floor for the start-up benchmark: a bare Qt Widgets window of the main
// menu's size, shown, painted once and left. With --text it also shows one
// line in a QLabel: the floor of any window that shows text (font set-up).
#include "FirstPaintReporter.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(632, 458);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        (new QLabel(QStringLiteral("Multiplizieren und Dividieren lernen und üben"), &window))->move(20, 20);
    FirstPaintReporter::watch(&window);
    window.show();
    return app.exec();
}
