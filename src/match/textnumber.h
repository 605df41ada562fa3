// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Numbers that live in texts (scores, clock digits, point gap, scale
// corrections, KO seconds) are read from the start of the text: leading
// blanks skipped, an optional sign, then digits (and, where a fraction is
// allowed, one "." decimal point) up to the first character that cannot
// continue the number. A text without such a number reads as 0.
double leadingNumber(const QString &text, bool allowFraction = false);
int leadingInt(const QString &text);

// The shortest decimal text of a number ("0", "7", "19200", "1.5").
QString shortestText(double value);
