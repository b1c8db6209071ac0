// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Text fields of the task and protocol files: one Windows-1252 byte per
// character, left-aligned, padded with blanks, cut to the field's width.
// The code page's table comes from Qt's converter; a character the code page
// cannot hold is stored as '?'.
QByteArray windows1252Feld(QStringView text, int breite);

// The characters of stored bytes. The five bytes the code page leaves
// undefined read as the control characters of the same number, so that a
// record saved again keeps them.
QString windows1252Text(QByteArrayView bytes);
