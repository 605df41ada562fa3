// SPDX-License-Identifier: GPL-3.0-or-later
// The number entries of the control window (match time, field number): the
// key filter that lets digits in, and the guard against pasted text.

#include "app/dialogs.h"
#include "app/vurodo.h"
#include "match/statelimits.h"
#include "widgets/controls.h"

#include <algorithm>
#include <utility>

bool Vurodo::numberKeyFilter(QChar key)
{
    if (key >= u'0' && key <= u'9')
        return true;
    if (key == QChar(8))
        return true;
    if (key == u'.') {
        if (services_.dialogs)
            services_.dialogs->message(this, tr(" only full numbers allowed !"), Dialogs::Icon::Exclamation);
        return false;
    }
    // Control characters are the editing keys (Delete, and Ctrl+A, C, V, X,
    // Z for select, copy, paste, cut, undo); what a paste brings in is
    // cleaned by guardNumberEntries.
    return key.unicode() < 0x20 || key.unicode() == 0x7F;
}

// Pasted or dropped text passes no key filter: whatever is not a digit is
// taken out again at once, without a message, and the cursor stays after
// the same digits. The match time entries hold no more digits than the
// clock can use (two for minutes, three for seconds such as "150"), and the
// field number no more than a mat needs; of new digits that would make them
// longer, only those that fit stay.
void Vurodo::guardNumberEntries()
{
    const std::pair<DesignTextEntry *, qsizetype> entries[] = {{Text1, statelimits::maxFieldNumberDigits},
                                                               {Text5, statelimits::maxMinutesDigits},
                                                               {Text6, statelimits::maxSecondsDigits}};
    for (const auto &guarded : entries) {
        DesignTextEntry *entry = guarded.first;
        const qsizetype most = guarded.second;
        connect(entry, &QLineEdit::textEdited, this, [entry, most](const QString &text) {
            QString digits;
            int cursor = 0;
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (text[i] < u'0' || text[i] > u'9')
                    continue;
                digits += text[i];
                if (i < entry->cursorPosition())
                    ++cursor;
            }
            // What was just typed or pasted lies before the cursor.
            if (most >= 0 && digits.size() > most) {
                const qsizetype drop = std::min<qsizetype>(digits.size() - most, cursor);
                digits.remove(cursor - drop, drop);
                cursor -= static_cast<int>(drop);
                digits.truncate(most);
                cursor = std::min(cursor, static_cast<int>(most));
            }
            if (digits == text)
                return;
            entry->setText(digits);
            entry->setCursorPosition(cursor);
        });
    }
}
