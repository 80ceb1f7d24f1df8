// The player's orders to the own pet: call it out or back, and attack,
// come back or stay.
#include "pets/FTzPetMgr.h"

#include "combat/FZkFightMgr.h"
#include "data/ZKNet.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "pets/FTzPet.h"
#include "pets/PetMgrWorld.h"
#include "pets/PetRequests.h"
#include "roles/devices/FTotem.h"
#include "roles/npc/FZkNpc.h"
#include "roles/pawns/PawnOwners.h"
#include "roles/player/FZkPlayer.h"
#include "society/activity/FTzActivity.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/FPetPathMove.h"
#include "world/SceneAttrRecord.h"

namespace
{
// Turns the player's pet orders into server requests or AI state. CallOutPet settles on a slot,
// runs through the refusals and then sends either a call-back or a call-out, the latter leaving a
// pending flag that blocks repeats until it is cleared. UsePetCommand sends nothing itself: follow
// and stay write the AI state directly, while attack validates the clicked actor and hands it to
// SetPetAITarget.
constexpr FLOAT CastBarSeconds = 3.f;
constexpr FLOAT AttackCommandReach = 1200.f;
// What CheckHitActorCursor answers for an actor that may be attacked.
constexpr INT NpcAttackCursor = 5;
constexpr INT RoleAttackCursor = 28;
const TCHAR PetPage[] = TEXT("ZKGUI.JQ_Pet");

using ZkGame::Net;

// Without role data the level is 0, so CallOutPet refuses a pet of level 1 or higher.
WORD OwnLevel()
{
    return ZkGame::MyRoleData() ? ZkGame::MyRoleData()->Lobby.Level : 0;
}

// A scene without an attribute record does not forbid pets.
bool SceneForbidsPets()
{
    return ZkGame::SceneAttr() && ZkGame::SceneAttr()->NoDivineBeast == 1;
}

// A pet needs a look to go out: the pet window shows the look place.
void ShowLookNeeded()
{
    ZkPets::Notice("需裝備外型才可出戰");
    if (!ZkUi::Present())
        return;
    // The page is opened only when closed, but updated either way, so a window already open also
    // reacts.
    if (!ZkUi::PageOpen(PetPage))
        ZkUi::OpenMenu(PetPage, FString(), FString());
    ZkUi::UpdatePage(PetPage, 5);
}

// Refusals of the call-out that say nothing.
bool CallOutBlocked(const FZkPlayer& Own, BYTE bCallOutPending)
{
    // The null test on Fight also covers CallOutPet, which later dereferences it without checking
    // again.
    if (!ZkGame::Fight() || bCallOutPending || Own.IsDead() || Own.RoleState == FZkPlayer::STATE_MountSummon)
        return true;
    const FTzActivity* Activity = ZkGame::Activity();
    return Activity && Activity->isPlaying() && Activity->ShowUI();
}

FTarget Targeted(BYTE Type, void* Object)
{
    FTarget Target;
    Target.Type = Type;
    Target.Object = Object;
    return Target;
}

// The target an attack command may take from the clicked actor; empty
// when the pet may not attack it.
FTarget AttackableTarget(AActor* Actor, DWORD OwnID)
{
    if (Actor->IsAZkNpcPawn())
    {
        FZkNpc* Npc = ZkNpcOf(Actor);
        // A pawn without an NPC object gets mode 0, which is not among the accepted modes, so it
        // falls through to the empty target.
        const BYTE Mode = Npc ? Npc->AttackMode : 0;
        if ((Mode == 3 || Mode == 4 || Mode == 5 || Mode == 7) &&
            ZkGame::CheckHitActorCursor(Actor, 1) == NpcAttackCursor)
            return Targeted(ETT_Npc, Npc);
    }
    else if (Actor->IsAZkBasePawn())
    {
        FZkPlayer* Player = ZkPlayerOf(Actor);
        if (Player && !Player->IsCollecting() && !Player->IsDead())
            return Targeted(ETT_Player, Player);
    }
    else if (Actor->IsA(ATotem::StaticClass()))
    {
        FTotem* Totem = ZkTotemOf(Actor);
        // The player's own totem is refused by its MasterID before the cursor is asked.
        if (Totem && Totem->MasterID != OwnID && ZkGame::CheckHitActorCursor(Actor, 1) == RoleAttackCursor)
            return Targeted(ETT_Totem, Totem);
    }
    else if (Actor->IsAZkPetPawn())
    {
        FTzPet* Pet = ZkPetOf(Actor);
        // PetID is compared with the player's role ID, which is how the own pet is kept from being
        // its own target.
        if (Pet && Pet->PetID != OwnID && ZkGame::CheckHitActorCursor(Actor, 1) == RoleAttackCursor)
            return Targeted(ETT_Pet, Pet);
    }
    return FTarget();
}
} // namespace

void FTzPetMgr::CallOutPet(int Slot)
{
    guard(FTzPetMgr::CallOutPet);
    if (Slot < 0 || Slot > SLOTS)
        return;
    BYTE Chosen = static_cast<BYTE>(Slot);
    if (Slot != 0)
    {
        // The selection moves even if the call is refused further down.
        CurrentSlot = Chosen;
        // Only the other slots are checked. If the chosen slot's own pet is out, the call goes on
        // and becomes a call-back.
        for (BYTE Other = 1; Other <= SLOTS; Other++)
            if (Other != Chosen && PetSlots[Other - 1].bOut == 1)
            {
                ZkPets::Notice("神獸已出戰");
                return;
            }
    }
    else
    {
        if (HotkeySlot == 0)
            HotkeySlot = FirstSlotWithPet();
        // A remembered slot may have been emptied since. With 2 stored and pets only in 1 and 3,
        // the search picks again; if it finds none, the 0 is caught below.
        if (HotkeySlot != 0 && HotkeySlot <= SLOTS && !SlotHoldsPet(HotkeySlot))
            HotkeySlot = FirstSlotWithPet();
        if (HotkeySlot == 0 || HotkeySlot > SLOTS)
        {
            ZkPets::Notice("你必需擁有一隻神獸");
            return;
        }
        Chosen = HotkeySlot;
    }
    // Chosen is 1 to 3 on both paths here, so the index stays within 0 to 2.
    const VORN_Pet_Data& Pet = PetSlots[Chosen - 1];
    if (!Pet.PetKind)
        return;
    if (SceneForbidsPets())
    {
        ZkPets::Notice("此場景無法召喚神獸");
        return;
    }
    if (PetModifying())
        return;
    FZkPlayer* Own = ZkGame::MyPlayer();
    if (!Own)
        return;
    if (Own->IsCollecting())
    {
        ZkPets::Notice("採集中無法召喚神獸");
        return;
    }
    // A pet of the player's own level is allowed: at level 30, a level 30 pet passes and a level
    // 31 pet is refused.
    if (Pet.PetLevel > OwnLevel())
    {
        ZkPets::Notice("無法召喚超過自身等級的神獸", ZkPets::Red);
        return;
    }
    UZKNet* Network = Net();
    // Tested before the look and CallOutBlocked, so a pet can be called back without a look item
    // or while a call-out is pending. The scene, collecting and level checks above still apply.
    if (Pet.bOut == 1)
    {
        if (Network)
            Network->Send_PetCommand(ZkPetRequest::CallBack, 0, 0, 0, 0, 0, 0, 0, 0);
        return;
    }
    if (!Pet.LookItemID)
    {
        ShowLookNeeded();
        return;
    }
    if (CallOutBlocked(*Own, bCallOutPending))
        return;
    ZkGame::SendStop(UZKNet::MOVE_Stop, true);
    if (Network)
        Network->Send_PetCommand(ZkPetRequest::CallOut, Chosen, ZkPetRequest::CallOutAsked, 0, 0, 0, 0, 0, 0);
    // Blocks further call-outs from here on. The time restarts at 0 because Tick counts it up and
    // drops the flag after 6 seconds, so a lost reply cannot block the player for good.
    bCallOutPending = 1;
    CallOutPendingTime = 0.f;
    ZkGame::Fight()->SetCastBarVisible(true, 0, CastBarSeconds, true, ECBT_Kungfu);
    unguard;
}

void FTzPetMgr::UsePetCommand(PetCommandType Command)
{
    guard(FTzPetMgr::UsePetCommand);
    // Handled before the null checks below, so the AI can be reset to following even when there is
    // no own pet. Targets and enemy list are emptied together, leaving no old fight to resume.
    if (Command == PETCMD_Follow)
    {
        AIState = 1; // returning
        AIMode = 0;  // then following
        CommandTarget.Clear();
        AttackTarget.Clear();
        EnemyCandidate.Clear();
        ClearEnemyList();
        return;
    }
    if (!MyPet || !MasterPlayer || !ZkGame::Root())
        return;
    if (Command == PETCMD_Stay)
    {
        AIState = 4; // stopping
        AIMode = 3;  // then standing by
        ZkGame::PetPathMove()->PetSetStop();
        // Starts the wait of the stopping state from zero, without time left over from an earlier
        // stop.
        StopWaitTime = 0.f;
        return;
    }
    if (Command != PETCMD_Attack)
        return;
    AActor* Actor = ZkGame::LClickActor();
    if (!Actor)
    {
        ZkPets::LatestNotice("請先點選目標", ZkPets::Red);
        return;
    }
    // Exactly 1200 is still in reach, and height is ignored. Without a pet pawn the distance is
    // not checked.
    if (MyPetPawn && ZkPets::Dist2D(MyPetPawn->Location, Actor->Location) > AttackCommandReach)
    {
        const FZkGUIDataMgr* UI = ZkGame::Ui();
        ZkPets::LatestNotice("神獸距離目標太遠", UI ? UI->WarningColour : ZkPets::Red, 3.f);
        return;
    }
    const FTarget Target = AttackableTarget(Actor, ZkPets::OwnRoleID());
    // A refused target leaves the AI state and any current fight as they were.
    if (!Target.IsSet())
    {
        ZkPets::LatestNotice("神獸無法攻擊此目標", ZkPets::Red);
        return;
    }
    SetPetAITarget(Target);
    unguard;
}
