// The autopilot's "trace": in the team the server formed with the walker,
// the player asks, as the party panel does, to teleport to the other member
// at its second after arrival (or as soon as the road gets there); the
// question of the teleport card is answered like every yes/no box, and the
// road waits until the server has had the request.
#include "Autopilot.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include <algorithm>

namespace
{
// Seconds after arrival before the request (a road that comes later asks at
// once), and the seconds the answer and the send are given.
constexpr DOUBLE AskAfter = 60.0;
constexpr DOUBLE SendTime = 6.0;

// The member who is not the player, as the party panel lists them; false
// when there is none.
bool OtherMember(UZK_GUIController& GUI, FGUINativeTeamMember& Member)
{
    for (Member.Index = 0; GUI.CallNative(TEXT("GetTeamMember"), Member) && Member.ReturnValue;
         Member.Index++)
        if (!Member.bMe)
            return true;
    return false;
}
} // namespace

void FAutopilot::BeginTrace()
{
    Say(TEXT("waits to teleport to the team member"));
    TraceAt = std::max(ArrivedAt + AskAfter, appSeconds());
    bTraceAsked = false;
    Step = STEP_Trace;
}

void FAutopilot::Trace(UZK_GUIController& GUI)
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
    FGUINativeTeamMember Member;
    if (!OtherMember(GUI, Member))
        return Say(TEXT("has no team member to teleport to"));
    Say(TEXT("asks to teleport to the team member ") + Member.Name);
    FGUINativeTeamIndex Teleport;
    Teleport.Index = Member.Index;
    GUI.CallNative(TEXT("TraceTpTeamMember"), Teleport);
}
