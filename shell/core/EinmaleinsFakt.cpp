// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "EinmaleinsFakt.h"

namespace {

bool klein(qint32 n)
{
    return n >= 1 && n <= 10;
}

// 20, 30, ..., 100 (10 itself belongs to the small table).
bool zehner(qint32 n)
{
    return n >= 20 && n <= 100 && n % 10 == 0;
}

EinmaleinsFakt fakt(EinmaleinsFakt::Art art, qint32 a, qint32 b)
{
    return EinmaleinsFakt{art, qint8(a), qint8(b)};
}

} // namespace

std::optional<EinmaleinsFakt> EinmaleinsFakt::ausAufgabe(qint32 x, QChar op, qint32 y)
{
    using A = EinmaleinsFakt::Art;
    if (op == u'*') {
        if (klein(x) && klein(y))
            return fakt(A::Mal, x, y);
        if (klein(x) && zehner(y))
            return fakt(A::ZehnerMal, x, y / 10);
        if (zehner(x) && klein(y))
            return fakt(A::ZehnerMal, y, x / 10);
        return std::nullopt;
    }
    if (op == u':') {
        // Zero is tested first because x % 0 is undefined; a remainder means the task is no fact.
        if (y == 0 || x % y != 0)
            return std::nullopt;
        const qint32 q = x / y;
        // Quotient and divisor fix the dividend, so x needs no check of its own: 120 : 40 gives q
        // = 3 and is stored as 3 and 4.
        if (klein(q) && klein(y))
            return fakt(A::Geteilt, q, y);
        if (klein(q) && zehner(y))
            return fakt(A::ZehnerGeteilt, q, y / 10);
    }
    return std::nullopt;
}

std::optional<EinmaleinsFakt> EinmaleinsFakt::ausText(QStringView text)
{
    const qsizetype k = text.indexOf(u'*') >= 0 ? text.indexOf(u'*') : text.indexOf(u':');
    // Rejects a text without a sign (k is -1) and one with nothing before or after the sign.
    if (k <= 0 || k + 1 >= text.size())
        return std::nullopt;
    bool ok1 = false;
    bool ok2 = false;
    const qint32 x = text.left(k).toInt(&ok1);
    const qint32 y = text.mid(k + 1).toInt(&ok2);
    if (!ok1 || !ok2)
        return std::nullopt;
    std::optional<EinmaleinsFakt> f = ausAufgabe(x, text[k], y);
    // Only the store's own spelling: "40*3" is written "3*40".
    if (f && f->text() != text)
        return std::nullopt;
    return f;
}

EinmaleinsFakt EinmaleinsFakt::ausIndex(int index)
{
    // An index outside 0 to 399 is pulled to the nearest fact. 257 gives art 2 and rest 57, so a =
    // 6 and b = 8: the task 6*80.
    const int art = qBound(0, index / jeArt, artAnzahl - 1);
    const int rest = qBound(0, index - art * jeArt, jeArt - 1);
    return fakt(Art(art), rest / 10 + 1, rest % 10 + 1);
}

EinmaleinsFakt EinmaleinsFakt::imGitter(Art art, int zeile, int spalte)
{
    const bool geteilt = art == Art::Geteilt || art == Art::ZehnerGeteilt;
    // Geteilt with zeile 7 and spalte 6 gives a = 7 and b = 8, the task 56:8.
    return fakt(art, (geteilt ? spalte : zeile) + 1, (geteilt ? zeile : spalte) + 1);
}

QString EinmaleinsFakt::text() const
{
    switch (art) {
    case Art::Mal:
        return QString::number(a) + u'*' + QString::number(b);
    case Art::ZehnerMal:
        return QString::number(a) + u'*' + QString::number(b * 10);
    case Art::Geteilt:
        return QString::number(a * b) + u':' + QString::number(b);
    case Art::ZehnerGeteilt:
        // The dividend is not stored but rebuilt from quotient and divisor. The qint8 operands are
        // promoted to int, so 10 * 10 * 10 does not overflow.
        return QString::number(a * b * 10) + u':' + QString::number(b * 10);
    }
    return {};
}

QString EinmaleinsFakt::frage() const
{
    // For display only: ausText does not accept the blanks.
    QString t = text();
    const qsizetype k = t.indexOf(u'*');
    if (k >= 0)
        return t.replace(k, 1, QStringLiteral(" · "));
    return t.replace(u':', QStringLiteral(" : "));
}

qint32 EinmaleinsFakt::ergebnis() const
{
    switch (art) {
    case Art::Mal:
        return a * b;
    case Art::ZehnerMal:
        return a * b * 10;
    case Art::Geteilt:
    case Art::ZehnerGeteilt:
        // The tens cancel out: 120:40 has a = 3, b = 4.
        return a;
    }
    return 0;
}
