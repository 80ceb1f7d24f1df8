// The natives of the main menu's small calls: the target key and the right
// button's release, a block triggered by ID, the shadow advice, the special
// music, the
// positioner's saved places, the quest talk's previous sentence, an
// activity button and the same-block game's group, and the look-ups of the
// arena rules and the achievement titles.
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"
#include "game/hooks/MenuPageRecords.h"
#include "game/hooks/PageNatives.h"

#include "GameEngine.h"
#include "events/FZkEventMgr.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/ZkGame.h"
#include "society/SocietyTables.h"
#include "society/achievements/FVORN_AchievementMgr.h"
#include "society/activity/FTzActivity.h"

namespace
{
// Each handler takes its call's parameter record as an untyped pointer, reads the inputs from it
// and writes any results back into the same record. The handlers hold no state: they fetch the
// game objects from ZkGame on every call and skip the work or give an empty result when one is
// null. Integers are range-checked before being narrowed. ZkRegisterMenuPageNatives pairs the
// handlers with the names they are bound under.
void SelectTarget(UObject*, void* P)
{
    guard(SelectTarget);
    if (FZkGameMgr* G = ZkGame::Root())
        G->AutoSelectTarget();
    if (UGameEngine* E = ZkGame::Engine())
        E->RightMouseRelease();
    // Read last, so the flag reports the target as it stands after the selection and the button
    // release.
    Parms<FGUINativeSelectTarget>(P).bTarget = ZkGame::Target() ? 1 : 0;
    unguard;
}

void TriggerBlock(UObject*, void* P)
{
    guard(TriggerBlock);
    const FGUINativeTriggerBlock& T = Parms<FGUINativeTriggerBlock>(P);
    // Zero and negative IDs are dropped; cast to DWORD, -1 would become 4294967295.
    if (FZkGameMgr* G = ZkGame::Root(); G && T.BlockID > 0)
        G->TriggerVirtualB(static_cast<DWORD>(T.BlockID));
    unguard;
}

void ShadowAdvice(UObject*, void* P)
{
    guard(ShadowAdvice);
    const FGUINativeShadowAdvice& T = Parms<FGUINativeShadowAdvice>(P);
    // Without the range check a Kind of 257 would narrow to 1 and act as that kind.
    if (FZkGameMgr* G = ZkGame::Root(); G && IsByte(T.Kind))
        G->TurnOffShadow(static_cast<BYTE>(T.Kind));
    unguard;
}

void SpecialMusic(UObject*, void* P)
{
    guard(SpecialMusic);
    const FGUINativeSpecialMusic& T = Parms<FGUINativeSpecialMusic>(P);
    // Just these two kinds reach the cast to the enum; a call with another value does nothing.
    if (FZkGameMgr* G = ZkGame::Root();
        G && (T.Kind == FZkGameMgr::SPECMUSIC_None || T.Kind == FZkGameMgr::SPECMUSIC_CityWall))
        G->PlaySpecialMusic(T.bOn != 0, static_cast<FZkGameMgr::XQ_SPECMUSIC_TYPE>(T.Kind));
    unguard;
}

void Positioner(UObject*, void* P)
{
    guard(GetPositioner);
    FGUINativePositioner& T = Parms<FGUINativePositioner>(P);
    FZkGameMgr* G = ZkGame::Root();
    FI_Positioner Place{};
    T.bFound = G && G->GetPositionerData(T.Index, Place) ? 1 : 0;
    // A failed look-up writes zeros over all three values, so a reused record keeps no earlier
    // place; bFound tells that from a place whose values are zero.
    for (INT i = 0; i < 3; i++)
        T.Values[i] = T.bFound ? Place.Values[i] : 0;
    unguard;
}

void PrevSentence(UObject*, void* P)
{
    guard(GetPrevSentence);
    FZkEventMgr* E = ZkGame::Events();
    Parms<FGUINativeSentence>(P).ReturnValue = E ? E->GetPrevSentence() : FString();
    unguard;
}

void ActivityBoard(UObject*, void* P)
{
    guard(GetActivityBoard);
    FGUINativeActivityBoard& T = Parms<FGUINativeActivityBoard>(P);
    FTzActivity* A = ZkGame::Activity();
    // One bad input stops both queries and leaves the results as the caller set them. Unchecked,
    // button 70000 would narrow to 4464.
    if (!A || T.Button < 0 || T.Button > 0xFFFF || !IsByte(T.X) || !IsByte(T.Y))
        return;
    T.bButton = A->CheckButt(static_cast<WORD>(T.Button)) ? 1 : 0;
    T.SameBlocks = A->findSameBlock(static_cast<BYTE>(T.X), static_cast<BYTE>(T.Y), 0);
    unguard;
}

void RuleTables(UObject*, void* P)
{
    guard(GetRuleTables);
    FGUINativeRuleTables& T = Parms<FGUINativeRuleTables>(P);
    // The IDs are checked together, so a bad ParentID also prevents the arena look-up.
    if (!IsByte(T.ArenaID) || !IsByte(T.TabID) || !IsByte(T.ParentID))
        return;
    const FTzActivity* A = ZkGame::Activity();
    const ArenaRuleTable* Rules = A ? A->m_ArenaRuleTable : nullptr;
    // Reports just whether a record exists; a null activity or table gives 0.
    T.bArenaRule =
        Rules && Rules->GetRecordByTabID(static_cast<BYTE>(T.ArenaID), static_cast<BYTE>(T.TabID)) ? 1 : 0;
    const FVORN_AchievementMgr* M = ZkGame::Achievements();
    const AchievementTitle* Titles = M ? M->TitleTable : nullptr;
    T.TitleIndex = Titles ? Titles->FindParentByParentID(static_cast<BYTE>(T.ParentID)) : 0;
    unguard;
}
} // namespace

void ZkRegisterMenuPageNatives()
{
    // Bound names can differ from the handlers': Positioner is bound as GetPositioner.
    static const FPageNative Natives[] = {
        {TEXT("SelectTarget"), &SelectTarget},      {TEXT("TriggerBlock"), &TriggerBlock},
        {TEXT("SpecialMusic"), &SpecialMusic},      {TEXT("ShadowAdvice"), &ShadowAdvice},
        {TEXT("GetPositioner"), &Positioner},       {TEXT("GetPrevSentence"), &PrevSentence},
        {TEXT("GetActivityBoard"), &ActivityBoard}, {TEXT("GetRuleTables"), &RuleTables},
    };
    ZkBindPageNatives(Natives);
}
