// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "QtPlatform.h"

#include "FileNames.h"
#include "MusicPlayer.h"
#include "EffectPlayer.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGridLayout>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPushButton>

Q_LOGGING_CATEGORY(lcPlatform, "tumal.platform")

QtPlatform::QtPlatform()
    : m_music("TUMAL_MUSIC_MODULE", "tumal_midi.so", TUMAL_MUSIC_ENTRY)
    , m_effects("TUMAL_SOUND_MODULE", "tumal_sound.so", TUMAL_SOUND_ENTRY)
    , m_random(std::random_device{}() ^ quint64(QDateTime::currentMSecsSinceEpoch()))
{
}

QtPlatform::~QtPlatform()
{
    if (MusicPlayer* music = m_music.loaded())
        music->stop();
}

MsgAnswer QtPlatform::messageBox(QWidget* parent, const QString& text, const QString& title,
                                 MsgButtons buttons, MsgIcon icon, std::optional<MsgAnswer> defaultButton)
{
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Stop: box.setIcon(QMessageBox::Critical); break;
    }
    switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    if (defaultButton) {
        QMessageBox::StandardButton b = QMessageBox::Ok;
        switch (*defaultButton) {
        case MsgAnswer::Ok: b = QMessageBox::Ok; break;
        case MsgAnswer::Cancel: b = QMessageBox::Cancel; break;
        case MsgAnswer::Yes: b = QMessageBox::Yes; break;
        case MsgAnswer::No: b = QMessageBox::No; break;
        }
        if (auto* button = qobject_cast<QPushButton*>(box.button(b)))
            box.setDefaultButton(button);   // it takes the focus as well
    }
    // wide enough for the whole title in the window frame
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(box.fontMetrics().horizontalAdvance(title) + 150, 0,
                                      QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    const int r = box.exec();
    switch (r) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Ok: return MsgAnswer::Ok;
    default: break;
    }
    if (buttons == MsgButtons::YesNo)
        return MsgAnswer::No;
    return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
}

QString QtPlatform::inputBox(QWidget* parent, const QString& prompt, const QString& title,
                             const QString& defaultText)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    // wide enough for the whole title in the window frame
    // (the dialog sizes itself to its contents: widen the entry field)
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setMinimumWidth(qMax(300, dialog.fontMetrics().horizontalAdvance(title) + 140));
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

QString QtPlatform::openFileName(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& dir)
{
    return QFileDialog::getOpenFileName(parent, title, dir, filter);
}

QString QtPlatform::saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& dir, bool askBeforeReplacing)
{
    const QFileDialog::Options options =
        askBeforeReplacing ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite;
    return QFileDialog::getSaveFileName(parent, title, dir, filter, nullptr, options);
}

QString QtPlatform::folderName(QWidget* parent, const QString& title, const QString& dir)
{
    return QFileDialog::getExistingDirectory(parent, title, dir);
}

void QtPlatform::playWave(const QString& filePath)
{
    if (EffectPlayer* effects = m_effects.get())
        effects->play(filePath);
}

int QtPlatform::audioOutputCount()
{
    // A server that does not answer within this time counts as none.
    constexpr int kWaitMs = 500;
    EffectPlayer* effects = m_effects.get();
    return effects ? effects->outputCount(kWaitMs) : 0;
}

void QtPlatform::midiCommand(const QString& command)
{
    // "Play <file>" and "stop <file>" (case-insensitive verbs).
    const QString verb = command.section(QLatin1Char(' '), 0, 0).toLower();
    const QString file = command.section(QLatin1Char(' '), 1).trimmed();
    MusicPlayer* player = m_music.get();
    if (!player)
        return;
    if (verb == QLatin1String("play")) {
        const QString path = QFileInfo(file).isRelative() && !m_musicFolder.isEmpty()
            ? findFileNoCase(m_musicFolder, file)
            : file;
        if (!player->play(path))
            qCDebug(lcPlatform) << "music not playable:" << path;
    } else if (verb == QLatin1String("stop") || verb == QLatin1String("close")) {
        player->stop();
    }
}

void QtPlatform::beep()
{
    QApplication::beep();
}

std::unique_ptr<QPagedPaintDevice> QtPlatform::defaultPrinter(const QString& jobName)
{
    // Qt's print support (and through it CUPS) is loaded with the module,
    // the first time something is printed.
    using MakePrinter = QPagedPaintDevice* (*)(const QString& jobName);
    static std::unique_ptr<QLibrary> module;
    static const auto make = reinterpret_cast<MakePrinter>(
        resolveEntry("TUMAL_PRINTER_MODULE", "tumal_printer.so", "tumal_default_printer", module));
    return std::unique_ptr<QPagedPaintDevice>(make ? make(jobName) : nullptr);
}

void QtPlatform::setClipboardText(const QString& text)
{
    QApplication::clipboard()->setText(text);
}

QDateTime QtPlatform::now()
{
    return QDateTime::currentDateTime();
}

namespace {
// SplitMix64's finaliser: every input bit reaches every output bit.
quint64 mix64(quint64 x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}
} // namespace

double QtPlatform::random()
{
    // 53 random bits give a uniform fraction in [0, 1). A uniform draw xor
    // a key that does not depend on it is still uniform.
    return double((m_random() ^ m_key) >> 11) * (1.0 / 9007199254740992.0);
}

void QtPlatform::randomize()
{
    // The time of day goes into the key that every draw is combined with,
    // chained through the key before, so that two calls within one clock
    // tick still lead to different draws. (Re-seeding the generator's 312
    // words instead cost more than a third of building a worksheet, which
    // calls this before every task.)
    const quint64 t = quint64(QTime::currentTime().msecsSinceStartOfDay());
    m_key = mix64(m_key ^ mix64(t ^ (++m_randomizeCount << 32)));
}
