// Automatic play keeps its effects up: the pet called out, the own and the
// pet's buffs, the periodic arts, and food and medicine items that grant a
// status.
#include "combat/FZkSimulator.h"

#include "combat/SimHuntWorld.h"
#include "combat/WogonDataType.h"
#include "data/ZKNet.h"
#include "game/manager/ZkGame.h"
#include "items/ItemDataType.h"
#include "pets/FTzPet.h"
#include "pets/FTzPetMgr.h"
#include "pets/PetRequests.h"

namespace
{
const FLOAT PetSeconds = 10.f;
const FLOAT BuffSeconds = 0.5f;
const FLOAT BuffBusySeconds = 0.05f;
const FLOAT PeriodicSeconds = 5.f;
const FLOAT FoodSeconds = 1.5f;
const FLOAT SummonBarSeconds = 3.f;
const INT SelfBuffs = 20, OwnFoods = 8;
const BYTE TargetPetA = 14, TargetPetB = 15;

bool Due(FLOAT& Timer, FLOAT DeltaSeconds, FLOAT Seconds)
{
    Timer -= DeltaSeconds;
    if (Timer > 0.f)
        return false;
    Timer = Seconds;
    return true;
}
} // namespace

// The pet of the configured slot is called out when it may be.
bool FZkSimulator::SummonPet()
{
    FTzPetMgr* Pets = ZkGame::Pets();
    const BYTE Slot = Condition.PetSlot;
    if (!Condition.bSummonPet || !Pets || Pets->MyPet || Slot >= FTzPetMgr::SLOTS || !OwnPlayer ||
        OwnPlayer->IsDead() || Pets->bCallOutPending)
        return false;
    const VORN_Pet_Data& Pet = Pets->PetSlots[Slot];
    if (!Pet.PetSerial || !Pet.PetKind || Pet.PetHP * 10 <= Pets->SlotMaxHP[Slot])
        return false;
    ZkGame::SendStop(UZKNet::MOVE_Stop, true);
    if (UZKNet* Net = ZkSim::Net())
        Net->Send_PetCommand(ZkPetRequest::CallOut, Slot + 1, ZkPetRequest::CallOutAsked, 0, 0, 0, 0, 0, 0);
    Pets->bCallOutPending = 1;
    if (FZkFightMgr* Fight = ZkSim::Fight())
        Fight->SetCastBarVisible(true, 0, SummonBarSeconds, true, ECBT_Kungfu);
    return true;
}

// Buffs 1 to 20: a pet buff while the pet lacks its status, any other while
// the own player does. True on a success.
bool FZkSimulator::TrySelfBuffs()
{
    FZkFightMgr* Fight = ZkSim::Fight();
    if (!Fight || !ZkGame::Root())
        return false;
    for (INT N = 1; N <= SelfBuffs; N++)
    {
        const WORD Art = Condition.SelfBuff(N);
        const WogonDataType* Data = Art && !ZkSim::ArtCoolingDown(Art) ? Fight->GetWogonData(Art) : nullptr;
        if (!Data)
            continue;
        const WORD Status = Data->ChannelStatusID;
        if (Data->TargetKind == TargetPetA || Data->TargetKind == TargetPetB)
        {
            if (ZkGame::MyPet() && !ZkGame::MyPet()->IsInStatus(Status) &&
                Fight->TriggerKungfu(Art, false, false))
                return true;
            continue;
        }
        if (Fight->OwnStatus.IsInStatus(Status))
            continue;
        if (Condition.bAssist)
            ZkGame::UpdateLClickMark(nullptr, 0);
        if (Fight->TriggerKungfu(Art, false, false))
            return true;
    }
    return false;
}

void FZkSimulator::TryPeriodicArts()
{
    FZkFightMgr* Fight = ZkSim::Fight();
    if (!Fight || ZkSim::IsCasting(*OwnPlayer) || ZkSim::CommonArtCooldown())
        return;
    for (WORD Art : Condition.Periodic)
        if (Art && !ZkSim::ArtCoolingDown(Art) && Fight->TriggerKungfu(Art, false, false))
            return;
}

// The first food or medicine item whose status is not active yet.
void FZkSimulator::UseFood()
{
    FZkItemMgr* Items = ZkSim::Items();
    FZkGUIDataMgr* Model = ZkSim::Gui();
    FZkFightMgr* Fight = ZkSim::Fight();
    if (!Items || !Model || !Fight)
        return;
    const INT ModelFoods = static_cast<INT>(sizeof(Model->AutoBuffItemList) / sizeof(WORD));
    WORD Foods[OwnFoods + ModelFoods];
    for (INT i = 0; i < OwnFoods; i++)
        Foods[i] = Condition.FoodItems[i];
    for (INT i = 0; i < ModelFoods; i++)
        Foods[OwnFoods + i] = Model->AutoBuffItemList[i];
    for (WORD ItemID : Foods)
    {
        const _ZK_ItemDataType* Item = ItemID ? Items->GetItemData(ItemID) : nullptr;
        if (Item && Item->BuffStatusID && !Fight->OwnStatus.IsSimMedStatusExist(Item->BuffStatusID) &&
            Item->NeedLevel <= ZkSim::OwnLevel() && UseItem(ItemID))
            return;
    }
}

void FZkSimulator::CheckBuff(FLOAT DeltaSeconds, bool)
{
    guard(FZkSimulator::CheckBuff);
    if (!OwnPlayer)
        return;
    if (Due(PetTimer, DeltaSeconds, PetSeconds) && SummonPet())
        return;
    // A busy player or a buff used goes straight on to the food.
    bool bToFood = false;
    if (Condition.bSelfBuff && Due(BuffTimer, DeltaSeconds, BuffSeconds))
    {
        if (ZkSim::IsCasting(*OwnPlayer) || ZkSim::CommonArtCooldown())
        {
            BuffTimer = BuffBusySeconds;
            bToFood = true;
        }
        else
            bToFood = TrySelfBuffs();
    }
    if (!bToFood && Condition.bPeriodic && Due(PeriodicTimer, DeltaSeconds, PeriodicSeconds))
        TryPeriodicArts();
    if (Condition.bFood && Due(FoodTimer, DeltaSeconds, FoodSeconds) && !ZkSim::ItemDelayRunning())
        UseFood();
    unguard;
}
