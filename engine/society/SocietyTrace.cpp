// The trace teleport's request: the scene and gathering checks, a pending
// request dropped, the party's checks, then the mode, the target, the price
// and the question of how to pay. The answers send it (SocietyTraceSend.cpp).
#include "society/FXqSocietyMgr.h"

#include "CodePage.h"
#include "combat/FZkFightMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/player/FZkPlayer.h"
#include "society/SocietyNotices.h"
#include "society/SocietyTrace.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/CI_ZkSceneMgr.h"
#include "world/SceneAttrRecord.h"

using namespace SocietyTrace;

namespace
{
bool SceneForbidsTeleport()
{
    const SceneAttrRecord* Scene = CI_ZkSceneMgr::GetNowSceneAttr();
    return Scene && Scene->NoTeleport != 0;
}

bool IsGathering()
{
    const FZkPlayer* Me = ZkGame::MyPlayer();
    return Me && Me->IsCollecting();
}

void Chat(const char* Big5Text)
{
    SocietyUi::ChatText(*appBig5ToString(Big5Text), 0);
}
} // namespace

void FXqSocietyMgr::ClearTrace()
{
    TraceData = FXQ_TraceDatum{};
}

void FXqSocietyMgr::TraceTeleport(BYTE PartyFlag, BYTE Kind, FString Name)
{
    guard(FXqSocietyMgr::TraceTeleport);
    if (SceneForbidsTeleport())
    {
        ZkUi::RedHud("目前場景無法使用傳送功能!");
        ClearTrace();
        return;
    }
    if (IsGathering())
        return ZkUi::RedHud("資源採集中，不可使用傳送功能");
    if (TraceData.Mode != MODE_None)
    {
        // The kinds whose target the caller has just stored keep it, so that
        // a request left pending does not lose the new one's target.
        const DWORD Stored = TraceData.Target;
        ClearTrace();
        if (KeepsStoredTarget(Kind))
            TraceData.Target = Stored;
    }
    if (PartyFlag == PARTY_WithParty)
    {
        const FZkFightMgr* Fight = ZkGame::Fight();
        if (!Fight)
            return;
        if (Fight->GetTeamMemberCount() < 2)
            return Chat("您尚未組隊，請使用個人追蹤傳送功能!");
    }
    if (!ZkGame::Ui())
        return ClearTrace();
    ChooseMode(*this, PartyFlag, Kind, Name);
    if (TraceData.Mode < MODE_FriendAlone || !TraceData.Target)
    {
        Chat("目標玩家未上線或不在本分流");
        ClearTrace();
        return;
    }
    const WORD Function = PriceFunction(TraceData.Mode);
    const sCostGleafData* Price = Function ? ZkGame::Ui()->GetCostGleafDataByFuncID(Function) : nullptr;
    if (!Price && TraceData.Mode != MODE_TeamMember)
        return ClearTrace();
    Pay(*this, PartyFlag, Price, Name);
    unguard;
}
