#include "fakes.h"

int RecordingSound::count(SignalKind kind) const
{
    int n = 0;
    for (const Play &p : plays)
        n += p.kind == kind ? 1 : 0;
    return n;
}
