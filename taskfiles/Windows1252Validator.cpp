// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "Windows1252Validator.h"

#include "Windows1252.h"

Windows1252Validator::Windows1252Validator(QObject* parent)
    : QValidator(parent)
{
}

QValidator::State Windows1252Validator::validate(QString& input, int& /*pos*/) const
{
    // What the file would hold, read back, is the text itself.
    const QByteArray stored = windows1252Feld(input, int(input.size()));
    return windows1252Text(stored) == input ? Acceptable : Invalid;
}
