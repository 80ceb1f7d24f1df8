// The event manager's operations that others call before the event code
// brings them; each does the least.
#include "events/FZkEventMgr.h"

// The event NPC data has no names yet.
FString FZkEventMgr::GetNpcName(INT, BYTE)
{
    return FString();
}
