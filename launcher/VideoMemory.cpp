#include "VideoMemory.h"

DWORD PickDirectDrawVideoMemory(const DWORD* Answers, INT Count)
{
    DWORD V = VIDEO_MEMORY_NO_ANSWER;
    for (INT i = 0; i < Count; i++)
        if (Answers[i] && Answers[i] < V)
            V = Answers[i];
    return V;
}

DWORD LimitByAdapterRam(DWORD V, DWORD AdapterRam)
{
    // Unsigned, as the original: an adapter below 4 MiB wraps and never limits.
    DWORD Limit = AdapterRam - VIDEO_MEMORY_ADAPTER_RESERVE;
    if (AdapterRam && Limit <= V)
        return Limit;
    return V;
}
