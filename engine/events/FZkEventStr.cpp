#include "events/FZkEventStr.h"

FString FZkEventStr::GetEventString(WORD ID) const
{
    return Strings.FindRef(ID);
}
