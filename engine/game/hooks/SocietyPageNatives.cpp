// The natives of the society pages: the trace teleport to a friend, an
// enemy, a role by name or a destination block; the blacklist's save; the
// activity page's rule, error text and button; the achievement page's
// condition check and mission links; the guide's open lessons read back;
// the twelve animals' page and the MQ words; the friend page's invitation
// of a fated one; the activity page's quit.
#include "game/hooks/PageNatives.h"
#include "game/hooks/SocietyPageRecords.h"

#include "game/manager/FZkGameMgr.h"
#include "game/manager/ZkGame.h"
#include "society/FXqSocietyMgr.h"
#include "society/achievements/FVORN_AchievementMgr.h"
#include "society/activity/FTzActivity.h"
#include "society/guide/XQ_RookieGuideMgr.h"

namespace
{
// Hands the page's request to the society manager and writes nothing back, so a request dropped by
// the checks looks to the page the same as one passed on.
void TraceTeleport(UObject*, void* Parms)
{
    guard(TraceTeleport);
    const FGUINativeTrace& P = *static_cast<FGUINativeTrace*>(Parms);
    // Both numbers are checked before they are narrowed: a plain cast would turn a Kind of 257
    // into 1, which means a friend.
    if (FXqSocietyMgr* S = ZkGame::Society(); S && IsByte(P.PartyFlag) && IsByte(P.Kind))
        S->TraceTeleport(static_cast<BYTE>(P.PartyFlag), static_cast<BYTE>(P.Kind), P.Name);
    unguard;
}

// A page's call of one number: the manager's member of that name.
template <auto Run> void Call(UObject*, void* Parms)
{
    // The guard name is shared by every instance, so an error's call history shows SocietyCall and
    // not which native ran.
    guard(SocietyCall);
    // Run is a template argument, so each lambda passed in the table below gets its own function
    // with the plain (UObject*, void*) signature that a binding holds. This works because those
    // lambdas capture nothing; one with a capture could not be used here.
    Run(*static_cast<FGUINativeSocietyCall*>(Parms));
    unguard;
}

void MissionIdx(UObject*, void* Parms)
{
    guard(FindMissionIdxBySFlag);
    FGUINativeMissionLink& P = *static_cast<FGUINativeMissionLink*>(Parms);
    FVORN_AchievementMgr* A = ZkGame::Achievements();
    // The casts are reached after the manager and both ranges pass; otherwise the page gets -1,
    // the same value the record starts with.
    P.ReturnValue = A && IsByte(P.NodeID) && IsWord(P.SFlag)
                        ? A->FindMissionIdxBySFlag(static_cast<BYTE>(P.NodeID), static_cast<WORD>(P.SFlag))
                        : -1;
    unguard;
}

void MissionLink(UObject*, void* Parms)
{
    guard(MissionLinkTransfer);
    const FGUINativeMissionLink& P = *static_cast<FGUINativeMissionLink*>(Parms);
    // A destination that fails the check is ignored, and the page gets no sign of it.
    if (FVORN_AchievementMgr* A = ZkGame::Achievements(); A && IsWord(P.Destination))
        A->MissionLinkTransfer(static_cast<WORD>(P.Destination), P.CallerPage);
    unguard;
}

void ActivitySchedule(UObject*, void* Parms)
{
    guard(GetActivitySchedule);
    FGUINativeActivitySchedule& P = *static_cast<FGUINativeActivitySchedule*>(Parms);
    // The inputs are saved first, because assigning a fresh record clears them together with the
    // results of an earlier call.
    const INT ID = P.ActivityID;
    const UBOOL bToday = P.bToday;
    P = FGUINativeActivitySchedule();
    P.ActivityID = ID;
    P.bToday = bToday;
    const FTzActivity* A = ZkGame::Activity();
    // Leaving here gives the page its own ActivityID and bToday with all results at zero, not
    // values from a previous activity.
    if (!A || !IsWord(ID))
        return;
    P.Entry = A->getActivityEntry(static_cast<WORD>(ID), bToday != 0);
    P.Week = A->getActivityWeek(static_cast<WORD>(ID));
    // From here on the values are asked for without an ActivityID, so they do not depend on which
    // activity the page named.
    P.TimeRatio = A->getActivityTimeRatio();
    P.bShortCut = A->hasShortCut() ? 1 : 0;
    P.bPlayerLock = A->getPlayerLock() ? 1 : 0;
    unguard;
}

// The record has no inputs, so it is reset whole and stays at its defaults when there is no
// society manager.
void TwelveAnimals(UObject*, void* Parms)
{
    guard(GetTwelveAnimals);
    FGUINativeTwelveAnimals& P = *static_cast<FGUINativeTwelveAnimals*>(Parms);
    P = FGUINativeTwelveAnimals();
    FXqSocietyMgr* S = ZkGame::Society();
    if (!S)
        return;
    P.bValid = S->GetAnimals12IsValid() ? 1 : 0;
    P.bWin = S->GetAnimals12bWin() ? 1 : 0;
    P.bOpen = S->GetAnimals12GUIopen() ? 1 : 0;
    P.Target = S->GetAnimals12Target();
    P.OpenJetton = S->GetAnimals12OpenJetton();
    P.Jetton = S->GetAnimals12Jetton();
    P.Times = S->GetAnimals12Times();
    P.NextOpenTime = S->GetAnimals12NextOpenTime();
    // The load has to come before the count and the first word, which would otherwise describe the
    // list from before this call. It runs on each read by the page, so this native is more than a
    // plain getter.
    S->LoadMQAccount();
    P.MQWordCount = S->GetMQWordCount();
    // Word 0 is asked for when the count is above zero, and a null answer also ends as an empty
    // string.
    const char* First = P.MQWordCount > 0 ? S->GetMQWord(0) : nullptr;
    P.FirstMQWord = First ? appBig5ToString(First) : FString();
    unguard;
}
} // namespace

void ZkRegisterSocietyPageNatives()
{
    static const FPageNative Natives[] = {
        {TEXT("TraceTeleport"), &TraceTeleport},
        {TEXT("SaveBlackList"), &Call<[](FGUINativeSocietyCall&)
                                      {
                                          if (FXqSocietyMgr* S = ZkGame::Society())
                                              S->SaveBlackList();
                                      }>},
        {TEXT("ShowActivityRule"), &Call<[](FGUINativeSocietyCall& P)
                                         {
                                             if (FTzActivity* A = ZkGame::Activity(); A && IsWord(P.Value))
                                                 A->showActivityRule(static_cast<WORD>(P.Value));
                                         }>},
        {TEXT("ActivityErrorMessage"), &Call<[](FGUINativeSocietyCall& P)
                                             {
                                                 if (FTzActivity* A = ZkGame::Activity();
                                                     A && IsByte(P.Value))
                                                     A->ErrorMessage(static_cast<BYTE>(P.Value));
                                             }>},
        {TEXT("ActivityAttack"), &Call<[](FGUINativeSocietyCall& P)
                                       {
                                           if (FTzActivity* A = ZkGame::Activity(); A && IsByte(P.Value))
                                               A->Attack(static_cast<BYTE>(P.Value));
                                       }>},
        {TEXT("DoubleCheckAchieveCond"), &Call<[](FGUINativeSocietyCall& P)
                                               {
                                                   FVORN_AchievementMgr* A = ZkGame::Achievements();
                                                   // The && chain makes the result 0 or 1, and 0 also
                                                   // stands for a missing manager or a number that
                                                   // fails the range check, not just for unmet
                                                   // conditions.
                                                   P.ReturnValue =
                                                       A && IsWord(P.Value) &&
                                                       A->DoubleCheckAchieveCond(static_cast<WORD>(P.Value));
                                               }>},
        {TEXT("TriggerNotClosedLessons"),
         &Call<[](FGUINativeSocietyCall&)
               {
                   // The guide manager is reached through the global game manager directly, so
                   // both pointers are tested.
                   if (GZkGameMgr && GZkGameMgr->m_XQ_RookieGuideMgr)
                       GZkGameMgr->m_XQ_RookieGuideMgr->TriggerNotClosedLessons();
               }>},
        {TEXT("FindMissionIdxBySFlag"), &MissionIdx},
        {TEXT("MissionLinkTransfer"), &MissionLink},
        {TEXT("GetTwelveAnimals"), &TwelveAnimals},
        {TEXT("AddNewFate"), &Call<[](FGUINativeSocietyCall& P)
                                   {
                                       // A DWORD holds every non-negative INT, so the sign is the
                                       // one thing to check: -1 would become 4294967295. Zero is
                                       // passed on.
                                       if (FXqSocietyMgr* S = ZkGame::Society(); S && P.Value >= 0)
                                           S->AddNewFate(static_cast<DWORD>(P.Value));
                                   }>},
        {TEXT("GetActivitySchedule"), &ActivitySchedule},
        {TEXT("BetTwelveAnimals"), &Call<[](FGUINativeSocietyCall& P)
                                         {
                                             // A bet outside the byte range is dropped, not
                                             // clamped: 300 cast to a byte would otherwise bet 44.
                                             if (FXqSocietyMgr* S = ZkGame::Society(); S && IsByte(P.Value))
                                                 S->SetAnimals12Jetton(static_cast<BYTE>(P.Value));
                                         }>},
        {TEXT("PickAllyWarehouseSlot"), &Call<[](FGUINativeSocietyCall& P)
                                              {
                                                  if (FXqSocietyMgr* S = ZkGame::Society();
                                                      S && IsByte(P.Value))
                                                      S->SetTmpAWHItemIndex(static_cast<BYTE>(P.Value));
                                              }>},
        {TEXT("QuitActivity"), &Call<[](FGUINativeSocietyCall&)
                                     {
                                         if (FTzActivity* A = ZkGame::Activity())
                                             A->Quit();
                                     }>},
    };
    ZkBindPageNatives(Natives);
}
