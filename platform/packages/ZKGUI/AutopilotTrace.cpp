// The autopilot's "trace": in the team the server formed with the walker,
// the player asks, as the party panel does, to teleport to the other member
// at its second after arrival (or as soon as the road gets there); the
// question of the teleport card is answered like every yes/no box, and the
// road waits until the server has had the request.
#include "Autopilot.h"

#include "CodePage.h"
#include "PlayLog.h"
#include "combat/FZkFightMgr.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "roles/player/FZkPlayer.h"

#include <algorithm>

namespace
{
// Seconds after arrival before the request (a road that comes later asks at
// once), and the seconds the answer and the send are given.
constexpr DOUBLE AskAfter = 60.0;
constexpr DOUBLE SendTime = 6.0;

void Say(const FString& Text)
{
    FPlayLog::Get().Line(FString(TEXT("autopilot: ")) + Text);
}

// The team place of the member who is not the player, -1 when none.
INT OtherMember(const FZkFightMgr& Fight)
{
    const FZkPlayer* Me = GZkGameMgr ? GZkGameMgr->GetMyPlayer() : nullptr;
    for (INT i = 0; i < Fight.GetTeamMemberCount(); i++)
        if (!Me || Fight.GetTeamMemberID(i) != Me->RoleID)
            return i;
    return -1;
}
} // namespace

void FAutopilot::BeginTrace()
{
    Say(TEXT("waits to teleport to the team member"));
    TraceAt = std::max(ArrivedAt + AskAfter, appSeconds());
    bTraceAsked = false;
    Step = STEP_Trace;
}

void FAutopilot::Trace()
{
    const DOUBLE Now = appSeconds();
    if (bTraceAsked)
    {
        if (Now >= TraceAt + SendTime)
            NextGroup();
        return;
    }
    if (Now < TraceAt)
        return;
    bTraceAsked = true;
    FZkFightMgr* Fight = GZkGameMgr ? GZkGameMgr->m_FZkFightMgr : nullptr;
    const INT Member = Fight ? OtherMember(*Fight) : -1;
    if (Member < 0)
        return Say(TEXT("has no team member to teleport to"));
    Say(TEXT("asks to teleport to the team member ") + appBig5ToString(Fight->GetTeamMemberName(Member)));
    Fight->TraceTpTeamMember(Member);
}
