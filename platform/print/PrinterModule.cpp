// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The printer module's entry point, looked up by name when it is loaded:
// the computer's default printer through Qt's print support (CUPS).
#include <QPrinter>
#include <QPrinterInfo>

extern "C" __attribute__((visibility("default"))) QPagedPaintDevice* tumal_default_printer(const QString& jobName)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    auto* printer = new QPrinter(info, QPrinter::HighResolution);
    printer->setDocName(jobName);
    return printer;
}
