#include "app/controls.h"
#include "app/dialogs.h"
#include "app/palette.h"
#include "app/vurodo.h"
#include "board/kubord.h"
#include "timing/clockdigits.h"

#include <QTimer>

void Vurodo::loadClock(const ClockTexts &t)
{
    showClock(t, ClockOrder::Load);
    // A newly loaded time starts with a whole second.
    clockPacer_.discardFraction();
}

void Vurodo::resettime()
{
    if (Text5->text().isEmpty())
        Text5->setText(QStringLiteral("0"));
    stoppen();
    showBoardClockColour(palette::clockDigits);
    loadClock(clockFromSetting(Text5->text(), Text6->text()));
}

void Vurodo::tijdu_Click()
{
    // A correction made while the clock stands keeps the interrupted second.
    const bool resumable = !Timer1->isActive() && clockShown() == clockAtStop_;
    writeClock(stepUp(readClock()));
    if (resumable)
        clockAtStop_ = clockShown();
}

void Vurodo::tijdd_Click()
{
    if (readClock().isZero())
        return;
    const bool resumable = !Timer1->isActive() && clockShown() == clockAtStop_;
    clockStep();
    if (resumable)
        clockAtStop_ = clockShown();
}

bool Vurodo::numberKeyFilter(QChar key)
{
    if (key >= u'0' && key <= u'9')
        return true;
    if (key == QChar(8))
        return true;
    if (key == u'.') {
        if (services_.dialogs)
            services_.dialogs->message(this, QStringLiteral(" only full numbers allowed !"),
                                       Dialogs::Icon::Exclamation);
        return false;
    }
    // Control characters are the editing keys (Delete, and Ctrl+A, C, V, X,
    // Z for select, copy, paste, cut, undo); what a paste brings in is
    // cleaned by guardNumberEntries.
    return key.unicode() < 0x20 || key.unicode() == 0x7F;
}

// Pasted or dropped text passes no key filter: whatever is not a digit is
// taken out again at once, without a message, and the cursor stays after
// the same digits.
void Vurodo::guardNumberEntries()
{
    for (DesignTextEntry *entry : {Text1, Text5, Text6}) {
        connect(entry, &QLineEdit::textEdited, this, [entry](const QString &text) {
            QString digits;
            int cursor = 0;
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (text[i] < u'0' || text[i] > u'9')
                    continue;
                digits += text[i];
                if (i < entry->cursorPosition())
                    ++cursor;
            }
            if (digits == text)
                return;
            entry->setText(digits);
            entry->setCursorPosition(cursor);
        });
    }
}
