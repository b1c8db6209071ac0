// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "ScreenScale.h"

#include "ProgramSettings.h"
#include "WindowScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>

int applyWindowScale()
{
    WindowScale::Request request;
    request.userScaleFactor = !qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR");
    if (request.userScaleFactor)
        return 100;
    QHighDpiScaling::setGlobalFactor(1.0);   // the screen as it is, if called again
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        request.devicePixelRatio = screen->devicePixelRatio();
        request.screenPixels = screen->size() * request.devicePixelRatio;
    }
    request.setting = ProgramSettings::open()->value(WindowScale::settingKey).toString();
    request.option = WindowScale::optionValue(QCoreApplication::arguments());
    const int step = WindowScale::chooseStep(request);
    // The factor that QT_SCALE_FACTOR sets when the program starts, set now
    // that the screen is known: Qt reads that variable while it connects to
    // the screen, before a program can ask how large the screen is. Learning
    // the size beforehand would mean a second connection to the display
    // (measured: about 7 ms more to start). No window exists yet, so every
    // window is laid out, drawn and given pictures at this factor.
    QHighDpiScaling::setGlobalFactor(step / 100.0);
    return step;
}
