// The target key: the nearest attackable actor around the own pawn, in
// front of the camera's view first, skipping those chosen before, so that
// repeated presses go through every candidate before starting over.
#include "Engine.h"

#include "game/clicks/ClickHelpers.h"
#include "game/manager/FZkGameMgr.h"
#include "game/hooks/GameNativeClasses.h"
#include "pets/FTzPet.h"
#include "pets/FTzPetMgr.h"
#include "roles/devices/FTotem.h"
#include "roles/devices/FTotemMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/player/FZkPlayer.h"
#include "roles/managers/FZkRoleMgr.h"

#include <algorithm>
#include <cstdlib>

namespace
{
const INT SLOTS = 4;
const INT HalfTurn = 16384; // a quarter of a turn each side: in front

// The yaw difference of two yaws, wrapped round the turn (0 .. 32768).
INT YawDifference(INT A, INT B)
{
    // Masking brings negative yaws into one turn first. Yaws 65000 and 500 differ by 64500, which
    // wraps to 1036.
    const INT D = std::abs((A & 0xFFFF) - (B & 0xFFFF));
    return std::min(D, 65536 - D);
}

// Keeps the nearest candidate for each of four areas, in order of preference: close by in any
// direction, in front, behind, and far in front. Range is both the limit of an area and the best
// distance so far, so it must be filled before the first Try.
struct FSlots
{
    FLOAT Range[SLOTS];
    APawn* Pawn[SLOTS]{};
    FVector Origin;
    INT Facing = 0;

    void Try(APawn* Candidate)
    {
        const FLOAT D = ZkClick::Dist2D(Candidate->Location, Origin);
        const INT Dy = YawDifference((Candidate->Location - Origin).Rotation().Yaw, Facing);
        const bool Fits[SLOTS] = {true, Dy <= HalfTurn, Dy > HalfTurn, Dy <= HalfTurn};
        // One pawn may fill several slots: at full zoom, one 100 away in front takes slots 0, 1
        // and 3. On equal distance the earlier candidate stays.
        for (INT i = 0; i < SLOTS; i++)
            if (Fits[i] && D < Range[i])
            {
                Pawn[i] = Candidate;
                Range[i] = D;
            }
    }
    APawn* First() const
    {
        // Slot order beats distance: a pawn 500 in front wins over one 250 behind.
        for (APawn* P : Pawn)
            if (P)
                return P;
        return nullptr;
    }
};

// The managers are used unchecked here and in the Try functions; AutoSelectTarget returns early if
// one is absent.
void ResetPlayerMarks(FZkGameMgr& Mgr)
{
    Mgr.m_FZkRoleMgr->ResetAutoSelected();
    Mgr.m_FTzPetMgr->ResetAutoSelected();
    Mgr.m_FTotemMgr->ResetAutoSelected();
}

bool Attackable(FZkGameMgr& Mgr, APawn* Pawn, INT Cursor)
{
    // The cursor chosen for the pawn decides, so the key picks what the mouse would show as
    // attackable.
    return Pawn && Mgr.CheckHitActorCursor(Pawn, ZkClick::HIT_Pawn) == Cursor;
}

void TryPlayers(FZkGameMgr& Mgr, FSlots& Slots, INT Order)
{
    for (auto& Pair : Mgr.m_FZkRoleMgr->PlayerHash)
    {
        FZkPlayer* P = Pair.Value;
        if (P && P != Mgr.GetMyPlayer() && !P->bAutoSelected && !P->bDead &&
            Attackable(Mgr, P->Pawn, ZkClick::CURSOR_AttackPlayer))
            Slots.Try(P->Pawn);
    }
    // In this order pets and totems are no candidates, only players.
    if (Order == _GameSetting::TAB_PlayersOnly)
        return;
    for (FTzPet* Pet : Mgr.m_FTzPetMgr->PetList)
        if (Pet && !Pet->bAutoSelected && !Pet->IsDead() &&
            Attackable(Mgr, Pet->Pawn, ZkClick::CURSOR_AttackPlayer))
            Slots.Try(Pet->Pawn);
    for (FTotem* Totem : Mgr.m_FTotemMgr->Totems)
        if (Totem && !Totem->AutoSelected && Totem->TotemID &&
            Attackable(Mgr, Totem->Pawn, ZkClick::CURSOR_AttackPlayer))
            Slots.Try(Totem->Pawn);
}

void TryNpcs(FZkGameMgr& Mgr, FSlots& Slots)
{
    for (auto& Pair : Mgr.m_FZkNpcMgr->NpcMap)
    {
        FZkNpc* N = Pair.Value;
        if (N && !N->bAutoSelected && !N->IsDead() && ZkClick::IsAttackable(N->AttackMode) &&
            Attackable(Mgr, N->Pawn, ZkClick::CURSOR_Attack))
            Slots.Try(N->Pawn);
    }
}
} // namespace

void FZkGameMgr::AutoSelectTarget()
{
    guard(FZkGameMgr::AutoSelectTarget);
    APawn* Own = GetMyPawn();
    APlayerController* PC = ZkClick::ViewportController();
    if (!Own || !m_FZkRoleMgr || !m_FZkNpcMgr || !m_FTzPetMgr || !m_FTotemMgr || !PC)
        return;
    // Marking the current selection, even one made by mouse, makes the key move on from it.
    SetAutoSelected(LClickActor);
    const INT Order = UserSetting.TABOrder;
    // Runs from the controller's location to the own pawn, so its yaw is the direction of view,
    // not the way the pawn faces.
    const FVector View = Own->Location - PC->Location;
    // Distances up to 450 give 0.5 and from 900 on give 1. At 0.5 the slot limits shrink to 100,
    // 300, 300 and 600.
    const FLOAT Zoom = Clamp(View.Size(), 450.f, 900.f) / 900.f;
    for (;;)
    {
        FSlots Slots;
        const FLOAT Ranges[SLOTS] = {200.f, 600.f, 600.f, 1200.f};
        for (INT i = 0; i < SLOTS; i++)
            Slots.Range[i] = Zoom * Ranges[i];
        Slots.Origin = Own->Location;
        Slots.Facing = View.Rotation().Yaw;
        if (!(Order == _GameSetting::TAB_PlayersFirst && bAutoSelectPlayersOut))
            TryPlayers(*this, Slots, Order);
        // Before NPCs get a turn, players chosen on earlier presses become candidates again. The
        // flag allows this once per search, otherwise the loop would not end.
        if (Order == _GameSetting::TAB_PlayersFirst && !Slots.First() && !bAutoSelectRestarted)
        {
            ResetPlayerMarks(*this);
            bAutoSelectRestarted = 1;
            continue;
        }
        if (Order != _GameSetting::TAB_PlayersOnly &&
            !(Order == _GameSetting::TAB_PlayersFirst && Slots.First()))
            TryNpcs(*this, Slots);
        if (APawn* Chosen = Slots.First())
        {
            SetAutoSelected(Chosen);
            // FollowTargetActor refuses an NPC without the attack cursor, so it is set along with
            // the selection.
            Chosen->ZkCursor = Chosen->IsA(AZkNpcPawn::StaticClass()) ? ZkClick::CURSOR_Attack
                                                                      : ZkClick::CURSOR_AttackPlayer;
            UpdateLClickMark(Chosen, ZkClick::HIT_Pawn);
            AutoSelectMisses = 0;
            bAutoSelectRestarted = bAutoSelectPlayersOut = 0;
            return;
        }
        // The first miss clears marks and searches again, the second gives up, which bounds the
        // loop. Both exits zero the counter and flags for the next press.
        if (++AutoSelectMisses >= 2)
        {
            AutoSelectMisses = 0;
            bAutoSelectRestarted = bAutoSelectPlayersOut = 0;
            if (Order == _GameSetting::TAB_PlayersOnly)
                ZkClick::HUDLatest(ZkClick::Red, 5.f, "選擇範圍內無可攻擊的玩家");
            return;
        }
        // With players first, their marks were already reset above, so the last pass leaves
        // players out and retries NPCs alone. Other orders retry all their kinds with cleared
        // marks.
        if (Order == _GameSetting::TAB_PlayersFirst)
            bAutoSelectPlayersOut = 1;
        else
            ResetPlayerMarks(*this);
        m_FZkNpcMgr->ResetAutoSelected();
    }
    unguard;
}
