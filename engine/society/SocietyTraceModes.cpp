// What a trace request's kind asks for: a friend or an enemy by name (who
// must be online on the player's line), a destination block, a role by
// name, a numbered target, a party member or a call to one's side; and the
// price table's function of each mode.
#include "society/FXqSocietyMgr.h"

#include "game/hooks/TraceAreaRecord.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/managers/FZkRoleMgr.h"
#include "society/SocietyTrace.h"
#include "world/FZkPathMove.h"

#include <algorithm>

namespace SocietyTrace
{
namespace
{
DWORD RoleIDByName(const FString& Name)
{
    FZkRoleMgr* Roles = ZkGame::Roles();
    return Roles ? Roles->GetRoleIDbyName(*Name) : 0;
}

DWORD PlayerLine()
{
    return ZkUi::ServerLineNo();
}

// A friend or an enemy of that name: offline, on another line, or the
// target in the mode given. A friend is offline by its status, an enemy by
// its status value.
template <class TDatum>
void ChooseListed(FXQ_TraceDatum& Trace, const TDatum* List, INT Num, const FString& Name, BYTE Mode,
                  bool bOfflineByValue)
{
    for (INT i = 0; i < Num; i++)
    {
        const TDatum& Entry = List[i];
        if (!(Entry.Name == Name))
            continue;
        if ((bOfflineByValue ? Entry.StatusValue : Entry.Status) == 0)
            Trace.Mode = MODE_Offline;
        else if (Entry.StatusValue != PlayerLine())
            Trace.Mode = MODE_OtherLine;
        else
            Trace.Mode = Mode, Trace.Target = Entry.RoleID;
        return;
    }
}
} // namespace

bool KeepsStoredTarget(BYTE Kind)
{
    return Kind == KIND_Destination4 || Kind == KIND_TeamMember;
}

void ChooseMode(FXqSocietyMgr& Society, BYTE PartyFlag, BYTE Kind, const FString& Name)
{
    FXQ_TraceDatum& Trace = Society.TraceData;
    const bool bParty = PartyFlag == PARTY_WithParty;
    Trace.Mode = MODE_None;
    switch (Kind)
    {
    case KIND_Friend:
        ChooseListed(Trace, Society.FriendList, std::min<INT>(Society.FriendNum, FXqSocietyMgr::MAX_FRIENDS),
                     Name, bParty ? MODE_FriendParty : MODE_FriendAlone, false);
        break;
    case KIND_Enemy:
        ChooseListed(Trace, Society.EnemyList, std::min<INT>(Society.EnemyNum, FXqSocietyMgr::MAX_ENEMIES),
                     Name, bParty ? MODE_EnemyParty : MODE_EnemyAlone, true);
        break;
    case KIND_Destination:
        Trace.Mode = MODE_Destination, Trace.Target = 1;
        break;
    case KIND_RoleByName:
        Trace.Mode = bParty ? MODE_NameParty : MODE_NameAlone;
        if (!Name.IsEmpty())
        {
            Trace.Target = RoleIDByName(Name);
            if (Trace.Target && ZkUi::TraceArea())
            {
                ZkUi::TraceArea()->Name.Target = Trace.Target;
                ZkUi::TraceArea()->Name.PartyFlag = PartyFlag;
            }
        }
        break;
    case KIND_Destination3:
        Trace.Mode = MODE_Destination3, Trace.Target = 1;
        break;
    case KIND_Destination4:
        Trace.Mode = MODE_Destination4;
        break;
    case KIND_TeamMember:
        Trace.Mode = MODE_TeamMember;
        break;
    case KIND_CallToSide:
        Trace.Target = RoleIDByName(Name);
        if (Trace.Target)
            Trace.Mode = MODE_CallToSide;
        break;
    default:
        if (Kind >= KIND_FirstNumber && Kind <= KIND_LastNumber)
            Trace.Mode = bParty ? MODE_NumberParty : MODE_NumberAlone, Trace.Target = Kind - 4;
        break;
    }
}

WORD PriceFunction(BYTE Mode)
{
    switch (Mode)
    {
    case MODE_FriendAlone:
        return 2;
    case MODE_EnemyAlone:
        return 4;
    case MODE_FriendParty:
        return 3;
    case MODE_EnemyParty:
        return 6;
    case MODE_Destination:
    case MODE_Destination3:
        return 1;
    case MODE_NameAlone:
        return 34;
    case MODE_NameParty:
        return 35;
    case MODE_Destination4:
        return 11;
    case MODE_CallToSide:
        return 5;
    default:
        return 0;
    }
}
} // namespace SocietyTrace
