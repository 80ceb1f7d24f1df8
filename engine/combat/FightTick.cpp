// The fight manager's frame: the cast bar, the target menu, following a
// team member, the statuses, the flagrant-crime time, the duel flag and
// countdown, the team's offline times and request, the marked NPC.
#include "combat/FZkFightMgr.h"

#include "Engine.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "ui/FZkGUIDataMgr.h"

#include <cmath>

namespace
{
// Seconds between two steps of following; the distances below are in world units.
const FLOAT FollowStep = 0.5f;
const FLOAT FollowBehind = 50.f;
const FLOAT FollowSlack = 5.f;
const FLOAT FlagDrop = 250.f;
const FLOAT DuelArea = 1000.f;
const FLOAT RequestSeconds = 10.f;
const FLOAT MarkedNpcSeconds = 6.f;
const WORD MarkedNpcStatus = 1810;
const INT TargetMenu = 1;

// Distance on the ground plane. Height is left out, so a slope or a raised flag does not count.
FLOAT Horizontal(const FVector& A, const FVector& B)
{
    return std::sqrt((A.X - B.X) * (A.X - B.X) + (A.Y - B.Y) * (A.Y - B.Y));
}

// The flag falls t × (1500 t + 200) units in t seconds, 250 in all.
FLOAT FlagOffset(FLOAT T)
{
    return T * (1500.f * T + 200.f);
}
// The positive root of 1500 t² + 200 t = 250: (sqrt(200² + 4 × 1500 × 250) − 200) / (2 × 1500),
// about 0.347 seconds. It has to be worked out again when FlagDrop or the factors in FlagOffset
// change.
const FLOAT FlagEndTime = (std::sqrt(1540000.f) - 200.f) / 3000.f;

void ShowHUD(const FColor& Color, FLOAT Seconds, const FString& Text, bool bLatest)
{
    if (!ZkUi::Present())
        return;
    if (bLatest)
        ZkUi::LatestHudMsg(Color, Seconds, Text);
    else
        ZkUi::HudMsg(Color, Seconds, Text);
}
} // namespace

// Runs once a frame. The parts share no timer, so each keeps its own pace from DeltaSeconds.
void FZkFightMgr::Tick(FLOAT DeltaSeconds)
{
    guard(FZkFightMgr::Tick);
    TickCastBar(DeltaSeconds);
    if (ZkGame::Ui())
    {
        if (ZkGame::Target())
            ZkGame::Ui()->OpenMenu(TargetMenu);
        else
            ZkGame::Ui()->CloseMenu(TargetMenu);
    }
    TickFollow(DeltaSeconds);
    OwnStatus.Tick(DeltaSeconds);
    PetStatus.Tick(DeltaSeconds);
    if (FlagrantCrimeSurplusSec > 0.f)
        FlagrantCrimeSurplusSec = Max(FlagrantCrimeSurplusSec - DeltaSeconds, 0.f);
    TickDuel(DeltaSeconds);
    TickTeam(DeltaSeconds);
    if (MarkedNpcID)
    {
        MarkedNpcTimer += DeltaSeconds;
        if (MarkedNpcTimer > MarkedNpcSeconds)
        {
            // The ID is needed for the removal, so it is cleared only afterwards; 0 means that no
            // NPC is marked and stops the timer.
            NpcRemoveStatus(MarkedNpcID, MarkedNpcStatus);
            MarkedNpcID = 0;
            MarkedNpcTimer = 0.f;
        }
    }
    unguard;
}

// Follows by simulating a ground click near the target about twice a second instead of steering
// each frame.
void FZkFightMgr::TickFollow(FLOAT DeltaSeconds)
{
    if (!FollowTargetPawn)
        return;
    FollowTimer += DeltaSeconds;
    if (FollowTimer <= FollowStep)
        return;
    // Takes off one step instead of resetting, so the excess counts toward the next one: 0.6
    // becomes 0.1. After a long frame the steps left over run on the following frames, one each.
    FollowTimer -= FollowStep;
    APawn* Own = ZkGame::MyPawn();
    if (!Own)
        return;
    FVector Dir = FollowTargetPawn->Location - Own->Location;
    const FLOAT SizeSquared = Dir.X * Dir.X + Dir.Y * Dir.Y + Dir.Z * Dir.Z;
    // Unit vector from the own pawn to the target. When both stand on the same spot it stays zero,
    // which avoids a division by zero and makes the target's own place the destination.
    Dir = SizeSquared < 1e-8f ? FVector(0, 0, 0) : Dir * (1.f / std::sqrt(SizeSquared));
    const FVector Dest = FollowTargetPawn->Location - Dir * FollowBehind;
    // With the target 300 units ahead, the destination is 250 ahead and a click goes out. At 52
    // units it is only 2 away, within the slack, so the pawn stays put instead of jittering.
    if (Horizontal(Own->Location, Dest) > FollowSlack)
        ZkGame::SimLeftClick(Dest);
}

// A negative DuelFlagTime or DuelCountdownTime means that this timer is off; setting it to 0 or
// more starts it.
void FZkFightMgr::TickDuel(FLOAT DeltaSeconds)
{
    if (DuelFlagTime >= 0.f && DuelFlag)
    {
        DuelFlagTime += DeltaSeconds;
        FVector At = DuelFlag->Location;
        // After 0.2 seconds the offset is 0.2 × (300 + 200) = 100, so a flag coming down stands
        // 150 above its base and one going up stands 100 above it.
        if (DuelFlagTime < FlagEndTime)
            At.Z = bInDuel ? DuelFlagBaseHeight + FlagDrop - FlagOffset(DuelFlagTime)
                           : DuelFlagBaseHeight + FlagOffset(DuelFlagTime);
        else
        {
            // Ends the motion and puts the flag exactly at its end height, since the last frame
            // may overshoot. The negative time also tells the check below that a rising flag is
            // done and can be destroyed.
            DuelFlagTime = -1.f;
            At.Z = bInDuel ? DuelFlagBaseHeight : DuelFlagBaseHeight + FlagDrop;
        }
        DuelFlag->SetLocation(At);
        if (DuelFlagTime < 0.f && !bInDuel)
            DestroyDuelFlag();
    }
    if (DuelCountdownTime >= 0.f)
    {
        DuelCountdownTime += DeltaSeconds;
        if (DuelCountdownTime > 1.f)
        {
            const FString Text =
                FString::Printf(*appBig5ToString("「切磋即將開始，還有%d秒」"), INT(DuelCountdownSeconds));
            ShowHUD(FColor(255, 255, 0, 255), 2.f, Text, false);
            ZkUi::ChatLine(Text);
            // The text has already shown the current number, so a count of 3 gives 3, 2, 1 and
            // switches off after the 1. Until then the fraction past the second is carried over.
            DuelCountdownTime = DuelCountdownSeconds == 1 ? -1.f : DuelCountdownTime - 1.f;
            DuelCountdownSeconds--;
        }
    }
    if (!bInDuel)
        return;
    // One warning a second at most, for the whole program.
    static FLOAT BoundaryCountdown = 1.f;
    // Runs down only during a duel, because of the return above, and keeps its rest for the next
    // duel.
    BoundaryCountdown -= DeltaSeconds;
    if (BoundaryCountdown > 0.f)
        return;
    // Restarted whether or not a warning follows, so the distance is checked about once a second.
    BoundaryCountdown = 1.f;
    APawn* Own = ZkGame::MyPawn();
    if (DuelFlag && Own && Horizontal(DuelFlag->Location, Own->Location) > DuelArea)
        ShowHUD(FColor(255, 0, 0, 255), 1.f, appBig5ToString("你即將超出切磋的邊界"), true);
}

void FZkFightMgr::TickTeam(FLOAT DeltaSeconds)
{
    // The count comes from the server: never past the six places.
    const INT Count = Clamp(PartyMemberCount, 0, static_cast<INT>(MAX_TEAM_MEMBERS));
    for (INT i = 0; i < Count; i++)
    {
        FZkTeamMember& Member = TeamMembers[i];
        // Time since the member was last seen online; one frame online sets it back to 0.
        Member.OfflineTime = Member.bOnline ? 0.f : Member.OfflineTime + DeltaSeconds;
    }
    if (!bRequesting)
        return;
    RequestTimer += DeltaSeconds;
    if (RequestTimer > RequestSeconds)
    {
        // An unanswered request lapses here on the client alone; nothing is sent.
        bRequesting = 0;
        RequestTimer = 0.f;
    }
}
