// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "WindowScale.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

// Turns the user's wishes and the screen's size into one window step in percent. chooseStep is the
// entry: it reads the texts with parse, caps a given step with largestFittingStep and falls back
// on automaticStep. Both of these go through largestStep, with a different window and share of the
// screen. Nothing is stored between calls.
Q_LOGGING_CATEGORY(lcWindowScale, "tumal.windowscale")

namespace WindowScale {

std::optional<int> parse(const QString& text)
{
    QString t = text.trimmed();
    if (t.compare(QLatin1String("automatisch"), Qt::CaseInsensitive) == 0)
        return 0;
    // Trimmed again after the sign is cut off, so that "150 %" leaves "150" without the blank.
    if (t.endsWith(QLatin1Char('%')))
        t = t.chopped(1).trimmed();
    bool ok = false;
    const int percent = t.toInt(&ok);
    // A number between the steps, such as 110, is refused and not rounded.
    if (ok && std::find(std::begin(steps), std::end(steps), percent) != std::end(steps))
        return percent;
    return std::nullopt;
}

namespace {
// The largest step at which window takes at most share of the screen's
// logical width and height.
int largestStep(const QSize& window, double share, const QSize& screenPixels, double devicePixelRatio)
{
    // Guards the divisions below against a ratio of 0 or less.
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const double width = std::floor(screenPixels.width() / ratio);
    const double height = std::floor(screenPixels.height() / ratio);
    // The first step is the answer even when the window fits at no step.
    int chosen = steps[0];
    // The last step that fits wins, so steps must ascend. The main menu with share 0.75 on 1920 x
    // 1080 at ratio 1 may take 1440 x 810: 175 % needs 1106 x 801.5 and fits, 200 % needs a height
    // of 916 and does not, which gives 175.
    for (const int step : steps)
        if (window.width() * step / 100.0 <= share * width && window.height() * step / 100.0 <= share * height)
            chosen = step;
    return chosen;
}
} // namespace

int automaticStep(const QSize& screenPixels, double devicePixelRatio)
{
    return largestStep(mainMenuSize, 0.75, screenPixels, devicePixelRatio);
}

int largestFittingStep(const QSize& screenPixels, double devicePixelRatio)
{
    return largestStep(largestWindowSize, 1.0, screenPixels, devicePixelRatio);
}

QString optionValue(const QStringList& arguments)
{
    const QString prefix = optionName + QLatin1Char('=');
    // Starts at 1 because the first argument is the program's own name; the first match wins.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a.startsWith(prefix))
            return a.mid(prefix.size());
        // An option at the very end has no value and counts as not given.
        if (a == optionName && i + 1 < arguments.size())
            return arguments[i + 1];
    }
    return QString();
}

int chooseStep(const Request& request)
{
    if (request.userScaleFactor)
        return 100;
    // The order is the precedence: the option is tried before the setting.
    for (const QString* given : {&request.option, &request.setting}) {
        if (given->trimmed().isEmpty())
            continue;
        const std::optional<int> step = parse(*given);
        if (!step) {
            qCWarning(lcWindowScale) << "not a window size, ignored:" << *given
                                     << "(automatisch, 100, 125, 150, 175 or 200)";
            // A bad option does not end the search; the setting still gets its turn.
            continue;
        }
        // On 1920 x 1080 at ratio 1 a given 200 becomes 175, since the largest window would be
        // 1088 high.
        if (*step > 0)
            return std::min(*step, largestFittingStep(request.screenPixels, request.devicePixelRatio));
        // Leaving the loop here lets "automatisch" as the option override a setting of 150.
        break; // "automatisch" given explicitly
    }
    return automaticStep(request.screenPixels, request.devicePixelRatio);
}

} // namespace WindowScale
