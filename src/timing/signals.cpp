#include "app/controls.h"
#include "app/vurodo.h"
#include "timing/soundplayer.h"

// The file name is read at the moment the signal starts, so a changed entry
// counts from the next signal on, saved or not.
void Vurodo::playSignal(SignalKind kind, DesignTextEntry *fileEntry)
{
    if (services_.sound)
        services_.sound->play(kind, fileEntry->text());
    noteSignal(kind);
}

void Vurodo::eindgeluid()
{
    playSignal(SignalKind::End, eindwav);
}

void Vurodo::waargeluid()
{
    playSignal(SignalKind::Warning, waarwav);
}
