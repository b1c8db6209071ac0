// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "Ui.h"

#include "DevicePixelStyle.h"
#include "Look.h"
#include "ModulePlayer.h"
#include "PictureDrawing.h"
#include "Twips.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>
#include <qpa/qplatformfontdatabase.h>

#include <map>
#include <tuple>
#include <utility>

void setupFixedWindow(QWidget* window, const QString& objectName, const QString& caption,
                      double widthTwips, double heightTwips, WindowFrame frame)
{
    window->setObjectName(objectName);
    window->setWindowTitle(caption);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::MSWindowsFixedSizeDialogHint;
    if (frame == WindowFrame::FixedDialog)
        flags |= Qt::WindowCloseButtonHint;
    window->setWindowFlags(flags);
    window->setFixedSize(tw(widthTwips), tw(heightTwips));
}

void installFontSubstitutes()
{
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    const std::pair<QString, QStringList> substitutes[] = {
        {FontFamily::msSansSerif, sans},
        {FontFamily::arial, sans},
        {FontFamily::timesNewRoman, {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}},
        {FontFamily::courierNew, {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")}},
    };
    // A family that Qt's font list does not have costs, for every size the
    // windows ask for, a failed search of the whole list and a sorted list
    // of fallbacks from fontconfig, which ends on the same substitute. Made
    // an alias of the first substitute there is, the Windows name is found
    // at once and drawn with the same font; font().family() stays the
    // Windows name.
    const QStringList known = QFontDatabase::families();
    for (const auto& [windowsName, debianNames] : substitutes) {
        QFont::insertSubstitutions(windowsName, debianNames);
        if (known.contains(windowsName, Qt::CaseInsensitive))
            continue;
        for (const QString& substitute : debianNames)
            if (known.contains(substitute, Qt::CaseInsensitive)) {
                QPlatformFontDatabase::registerAliasToFontFamily(substitute, windowsName);
                break;
            }
    }
}

void useClassicStyle()
{
    // The windows are laid out like classic Windows dialogs, with raised 3D
    // panels and bevelled buttons, and the classic style draws exactly that,
    // with plain lines and fills; Fusion's gradients and rounded outlines cost
    // a good part of the main menu's first paint.
    if (!qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE"))
        return;
    for (const QString& a : QCoreApplication::arguments())
        if (a == QLatin1String("-style") || a == QLatin1String("--style") || a.startsWith(QLatin1String("-style="))
            || a.startsWith(QLatin1String("--style=")))
            return;
    static bool set = false;
    if (!set)
        if (QStyle* windows = QStyleFactory::create(QStringLiteral("windows"))) {
            QApplication::setStyle(new DevicePixelStyle(windows));
            set = true;
        }
}

QLabel* makePanel3D(QWidget* parent, const QString& objectName, const QString& caption,
                    const QRect& geometry)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(objectName);
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Panel | QFrame::Raised);
    l->setLineWidth(2);
    l->setAutoFillBackground(true);
    return l;
}

QPushButton* makeButton(QWidget* parent, const QString& objectName, const QString& caption,
                        const QRect& geometry)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    b->setGeometry(geometry);
    return b;
}

QToolButton* makePictureButton(QWidget* parent, const QString& objectName,
                               const QString& caption, const QString& pictureName,
                               const QRect& geometry)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(objectName);
    b->setText(caption);
    b->setGeometry(geometry);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const int iconHeight = qMax(16, geometry.height() - b->fontMetrics().height() - 14);
    const QSize iconSize(qMin(geometry.width() - 10, iconHeight * 4 / 3), iconHeight);
    b->setIconSize(iconSize);
    b->setIcon(pictureIcon(pictureName, iconSize));
    return b;
}

QLabel* makeLabel(QWidget* parent, const QString& objectName, const QString& text,
                  const QRect& geometry)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(objectName);
    l->setGeometry(geometry);
    return l;
}

QLabel* makePictureSource(QWidget* parent, const QString& objectName, const QString& pictureName,
                          const QSize& size)
{
    QLabel* l = makeLabel(parent, objectName, QString(), QRect(QPoint(0, 0), size));
    l->setPixmap(picture(pictureName, size));
    l->hide();
    return l;
}

namespace {
int drawnFromSvg = 0;

// As sharp as the densest screen can show it, and no sharper: drawing costs
// time at start. (Asked of the screens themselves: the application's own
// figure is kept from its first use and would miss the window scale step.)
// The SVG drawing lives in the module tumal_svg, loaded when a picture is
// first needed that was not drawn beforehand (null without the module).
using DrawPicture = bool (*)(const QString& path, const QSize& pixels, QImage& out);
DrawPicture svgDrawing()
{
    static std::unique_ptr<QLibrary> module;
    static const auto draw = reinterpret_cast<DrawPicture>(
        resolveEntry("TUMAL_SVG_MODULE", "tumal_svg.so", "tumal_draw_picture", module));
    return draw;
}

qreal screenPixelRatio()
{
    qreal ratio = 1.0;
    for (const QScreen* screen : QGuiApplication::screens())
        ratio = qMax(ratio, screen->devicePixelRatio());
    return ratio;
}
} // namespace

int picturesDrawnFromSvg()
{
    return drawnFromSvg;
}

QPixmap picture(const QString& name, const QSize& size)
{
    if (size.isEmpty())
        return QPixmap();
    const qreal dpr = screenPixelRatio();
    const QSize pixels = size * dpr;
    // Drawn beforehand for the sizes the windows use, at 1x and 2x.
    QImage image = PictureDrawing::readPrerendered(PictureDrawing::prerenderedPath(name, pixels));
    if (image.isNull()) {
        const QString path = QStringLiteral(":/pictures/%1.svg").arg(name);
        if (!QFile::exists(path))
            return QPixmap();
        // Parsed for this one picture and let go again: the icons and
        // pixmaps made from it are what the windows keep.
        const DrawPicture draw = svgDrawing();
        if (!draw || !draw(path, pixels, image))
            return QPixmap();
        ++drawnFromSvg;
    }
    image.setDevicePixelRatio(dpr);
    return QPixmap::fromImage(std::move(image));
}

QIcon pictureIcon(const QString& name, const QSize& size)
{
    // One icon per picture, size and pixel ratio for the whole run: a window
    // built again gets the same icon instead of drawing the picture again.
    static std::map<std::tuple<QString, int, int, int>, QIcon> icons;
    const int dprPercent = qRound(100 * screenPixelRatio());
    const auto key = std::make_tuple(name, size.width(), size.height(), dprPercent);
    if (const auto it = icons.find(key); it != icons.end())
        return it->second;
    const QPixmap pm = picture(name, size);
    return icons.emplace(key, pm.isNull() ? QIcon() : QIcon(pm)).first->second;
}

void setBackground(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    pal.setColor(QPalette::Base, colour);
    pal.setColor(QPalette::Button, colour);
    // On a face of the window's own colour the style's pale text of greyed
    // buttons and labels would vanish: they are greyed in a darker grey.
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, Colour::darkGrey);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, Colour::darkGrey);
    pal.setColor(QPalette::Disabled, QPalette::Text, Colour::darkGrey);   // entry boxes, labels drawn as documents
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void setForeground(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Text, colour);
    pal.setColor(QPalette::ButtonText, colour);
    w->setPalette(pal);
}
