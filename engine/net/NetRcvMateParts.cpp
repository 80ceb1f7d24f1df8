/*
 * Moves the mate's name between the packed mate record and aligned strings, and gives the marriage
 * handlers their chat line and their report of a changed mate.
 */
#include "net/NetRcvMateParts.h"

#include "CodePage.h"
#include "GameEngine.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"

#include <cstring>

namespace ZkMateRcv
{
void StoreName(FI_MateData& Mate, const char* Big5, INT Bytes)
{
    // The record is packed: the name is made apart and copied in.
    TCHAR Name[FI_MateData::NAME_UNITS];
    appStrncpy(Name, Big5 && Bytes > 0 ? *appBig5ToString(Big5, Bytes) : TEXT(""), FI_MateData::NAME_UNITS);
    std::memcpy(Mate.MateName, Name, sizeof(Name));
}

FString MateName()
{
    FI_MateData Mate;
    ZkGame::GetMateData(Mate);
    TCHAR Name[FI_MateData::NAME_UNITS];
    std::memcpy(Name, Mate.MateName, sizeof(Name));
    // The last unit is forced to zero, so that a stored name without a terminator still ends
    // inside the buffer.
    Name[FI_MateData::NAME_UNITS - 1] = 0;
    return FString(Name);
}

void Chat(const FString& Text)
{
    ZkUi::ChatLine(Text);
}

using ZkGame::Net;

void SendMateChanged()
{
    if (UZKNet* N = Net())
        N->Send_MateChanged();
}
} // namespace ZkMateRcv
