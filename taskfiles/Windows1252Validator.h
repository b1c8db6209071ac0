// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QValidator>

// Takes only text that the task file's code page can hold: a character that
// Windows-1252 lacks would be stored as '?' without a word, so a box with
// this validator refuses it as it is typed or pasted.
class Windows1252Validator : public QValidator {
    Q_OBJECT
public:
    explicit Windows1252Validator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};
