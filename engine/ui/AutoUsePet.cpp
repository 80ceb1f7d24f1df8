// The automatic medicine of the summoned pet: every half second, below the
// pet manager's percentages, the first usable bag medicine is fed to it; a
// medicine that runs out is taken off the setting with a warning.
#include "ui/FZkGUIDataMgr.h"
#include "ui/BagAccess.h"

#include "Engine.h"
#include "combat/FightRequests.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "ui/AutoUseKinds.h"
#include "pets/FTzPetMgr.h"
#include "pets/VORN_Pet_Data.h"
#include "roles/player/FZkPlayer.h"

namespace
{
using namespace ZkAutoUse;
const FColor Red(255, 0, 0, 255);

// One side of the check: HP or MP. DrugID is the pet manager's copy; the
// model's own copy is cleared with it.
struct FPetDrugSide
{
    WORD Current;
    WORD Max;
    BYTE Percent;
    WORD& DrugID;
    WORD& ModelDrugID;
    BYTE& bWarned;
    const char* LowText;
    const char* MissingText;
};

namespace AutoUsePetLocal
{
void Warn(FLOAT Seconds, const char* Text)
{
    ZkUi::LatestHudMsg(Red, Seconds, appBig5ToString(Text));
}
} // namespace AutoUsePetLocal

// The first unlocked bag place holding the drug that can be used (a
// refillable one needs a charge), or -1.
INT UsablePlace(const _ZK_RoleObjType& Bag, WORD DrugID, const _ZK_ItemDataType& Drug)
{
    for (INT i = 0; i < ZkBag::Capacity(Bag); i++)
    {
        const _ZK_ObjType& Entry = Bag.Items[i];
        if (Entry.ItemID != DrugID || Entry.State != 0 || Entry.TimeLock != 0)
            continue;
        if (Drug.ItemType != KindRefillable || Entry.Quantity != 0)
            return i;
    }
    return -1;
}

// True when a medicine was fed: the check ends there.
bool CheckPetSide(const FPetDrugSide& Side)
{
    const _ZK_ItemDataType* Drug = ZkBag::Item(Side.DrugID);
    if (!Side.DrugID || !Drug || Side.Max == 0)
        return false;
    if (static_cast<double>(Side.Current) * 100.0 / Side.Max >= Side.Percent)
        return false;
    const FZkItemMgr* Items = ZkGame::Items();
    const _ZK_RoleObjType* Bag = ZkBag::Bag();
    INT Count = 0;
    if (Items)
        Items->GetItemQuantityByID_State(Side.DrugID, Count);
    const INT Place = Bag && Count >= 1 ? UsablePlace(*Bag, Side.DrugID, *Drug) : -1;
    if (Place < 0)
    {
        Side.DrugID = Side.ModelDrugID = 0;
        AutoUsePetLocal::Warn(5.f, Side.MissingText);
        Side.bWarned = 1;
        return false;
    }
    const WORD DrugID = Side.DrugID;
    if (UZKNet* N = ZkGame::Net())
        N->Send_ItemCommand(ZkFightRequest::ItemUseCategory, ZkFightRequest::ItemUse,
                            static_cast<BYTE>(Place + 1), 0, DrugID, 0);
    if (Drug->ItemType == KindDrug && Count < PlentifulSupply && !Side.bWarned)
    {
        AutoUsePetLocal::Warn(3.f, Side.LowText);
        Side.bWarned = 1;
    }
    else if (Drug->ItemType == KindDrug && Count >= PlentifulSupply)
        Side.bWarned = 0;
    return true;
}
} // namespace

void FZkGUIDataMgr::CheckAutoUsePet(FLOAT DeltaSeconds)
{
    guard(FZkGUIDataMgr::CheckAutoUsePet);
    const FZkPlayer* Own = ZkGame::MyPlayer();
    FTzPetMgr* Pets = ZkGame::Pets();
    if (!Own || Own->IsDead() || !Pets)
        return;
    const VORN_Pet_Data* Pet = Pets->GetSummonPetSlotPet();
    if (!Pet)
        return;
    if (AutoPetTimer > 0.f)
    {
        AutoPetTimer -= DeltaSeconds;
        return;
    }
    if (GetbCommonCDActived(ECCD_PetMedicine))
    {
        AutoPetTimer = DelayedSeconds;
        return;
    }
    AutoPetTimer = CheckSeconds;
    const INT Slot = Pets->SummonSlot - 1;
    const FPetDrugSide HP{Pet->PetHP,
                          Pets->SlotMaxHP[Slot],
                          Pets->AutoHealHPPercent,
                          Pets->AutoUseHPItemID,
                          PetHPDrugID,
                          bPetHPDrugWarned,
                          "神獸氣血藥品低於10個，請注意！",
                          "神獸氣血藥品不足，請重新設定！"};
    if (CheckPetSide(HP))
        return;
    const FPetDrugSide MP{Pet->PetMP,
                          Pets->SlotMaxMP[Slot],
                          Pets->AutoHealMPPercent,
                          Pets->AutoUseMPItemID,
                          PetMPDrugID,
                          bPetMPDrugWarned,
                          "神獸內力藥品低於10個，請注意！",
                          "神獸內力藥品不足，請重新設定！"};
    CheckPetSide(MP);
    unguard;
}
