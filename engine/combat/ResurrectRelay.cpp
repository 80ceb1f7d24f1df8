// Another player's offer to revive the own dead player: a yes/no box whose
// answer goes back to the server; and the online records the relays name
// roles by.
#include "combat/FZkFightMgr.h"

#include "Engine.h"
#include "combat/RelayLookups.h"
#include "data/OnlineRecord.h"
#include "data/ZKNet.h"
#include "game/manager/ZkGame.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

namespace
{
const BYTE ReviveAnswer = 5;
const INT OfferSeconds = 30;
const INT YesNoBox = 0;

void Answer(BYTE bAccept)
{
    if (UZKNet* Net = ZkGame::Net())
        Net->Send_FightCommand(ReviveAnswer, bAccept, 0);
}

void OnReviveAccept()
{
    Answer(1);
}

void OnReviveRefuse()
{
    Answer(0);
}

// A Big5 field as text, up to its terminator or its end.
template <size_t N> FString FieldText(const char (&Field)[N])
{
    char Text[N + 1];
    std::memcpy(Text, Field, N);
    Text[N] = 0;
    return appBig5ToString(Text);
}
} // namespace

_ZK_RoleOnlineData* FZkFightMgr::SearchOnlineData(DWORD RoleID)
{
    return ZkGame::Roles() ? ZkGame::Roles()->GetZkOnlinePlayerHash()->FindRef(RoleID) : nullptr;
}

void FZkFightMgr::PlayerResurrect(DWORD CasterID, WORD WogonID)
{
    guard(FZkFightMgr::PlayerResurrect);
    const _ZK_RoleOnlineData* Caster = SearchOnlineData(CasterID);
    const WogonDataType* Art = GetWogonData(WogonID);
    if (!Caster || !Art)
        return;
    const FString Text = FString::Printf(*appBig5ToString("%s 施展 %s 復活你，接受？"),
                                         *FieldText(Caster->Name), *FieldText(Art->Name));
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    if (!GUIData ||
        !GUIData->OpenMessageBox(Text, &OnReviveAccept, &OnReviveRefuse, OfferSeconds, YesNoBox, false))
        OnReviveRefuse();
    unguard;
}
