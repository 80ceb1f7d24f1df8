// Automatic play's equipment upkeep: which worn pieces of the player and of
// the summoned pet qualify, how the upkeep is paid (an upkeep item or
// money), and the request that asks the server for it.
#include "combat/FZkSimulator.h"

#include "combat/SimHuntWorld.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/ItemDataType.h"
#include "pets/FTzPetMgr.h"
#include "ui/UiDataRecords.h"

#include <cstring>

namespace
{
const WORD KindUpkeepItem = 201, EffectUpkeepItem = 2;
const WORD UpkeepFunction = 15; // the gold-leaf cost entry of the upkeep
const WORD KindPetWeapon = 83;
const BYTE OwnerPlayer = 1, OwnerPet = 3;
const BYTE EquipParts = 16;
enum EUpkeepPayment : BYTE
{
    PAY_Item = 0,
    PAY_Money = 1,
    PAY_ItemOrMoney = 2,
};

// How one request pays: the bag slot (0-based, -1 with money) and the item
// whose ID goes with it.
struct FUpkeepPay
{
    INT Place;
    WORD ItemID;
};

// The payment, or false when there is none (and, for a money shortage, the
// player is told).
bool FindPayment(BYTE Payment, FUpkeepPay& Pay)
{
    FZkItemMgr* Items = ZkSim::Items();
    const _ZK_RoleObjType* Bag = ZkSim::OwnBag();
    if (Payment != PAY_Money && Items && Bag)
    {
        INT Count = 0;
        const INT Place = Items->GetItemQuantityByKE_State(KindUpkeepItem, EffectUpkeepItem, Count);
        if (Place >= 0)
        {
            Pay = {Place, Bag->Items[Place].ItemID};
            return true;
        }
    }
    if (Payment == PAY_Item)
        return false;
    FZkGUIDataMgr* Model = ZkSim::Gui();
    const sCostGleafData* Cost = Model ? Model->GetCostGleafDataByFuncID(UpkeepFunction) : nullptr;
    const _ZK_RoleDataType* Role = ZkSim::OwnRole();
    if (!Cost || !Role)
        return false;
    if (static_cast<long long>(Role->Attrib.Money) < Cost->Cost)
    {
        // Refusals are red on the HUD.
        ZkUi::HudMsg(FColor(255, 0, 0, 255), 3.f, appBig5ToString("大洋不足無法使用"));
        return false;
    }
    Pay = {-1, Cost->FuncID};
    return true;
}

void SendUpkeep(const FUpkeepPay& Pay, BYTE Part, WORD WornID, BYTE Owner)
{
    BYTE Record[7];
    Record[0] = static_cast<BYTE>(Pay.Place + 1);
    std::memcpy(Record + 1, &Pay.ItemID, 2);
    Record[3] = Part;
    std::memcpy(Record + 4, &WornID, 2);
    Record[6] = Owner;
    if (UZKNet* Net = ZkSim::Net())
        Net->Send_ChangeEquip(Record);
}
} // namespace

// A worn piece qualifies by the grade flags, or as a weapon.
bool FZkSimulator::QualifiesForUpkeep(const _ZK_ItemDataType& Item, bool bWeapon) const
{
    if (Condition.UpkeepChoice == 1)
        return bWeapon;
    if (Condition.UpkeepChoice != 0)
        return false;
    const WORD Grade = Item.EquipClass;
    return (Grade == 1 && Condition.bUpkeepGrade[0]) || (Grade == 2 && Condition.bUpkeepGrade[1]) ||
           (Grade > 2 && Condition.bUpkeepGrade[2]);
}

void FZkSimulator::CheckEquipPre(BYTE Part)
{
    guard(FZkSimulator::CheckEquipPre);
    const _ZK_RoleDataType* Role = ZkSim::OwnRole();
    FZkItemMgr* Items = ZkSim::Items();
    if (!Condition.bUpkeep || Part < 1 || Part > EquipParts || !Role || !Items)
        return;
    const _ZK_ObjType& Worn = Role->Equipment[Part - 1];
    const _ZK_ItemDataType* Item = ZkSim::IsUsableSlot(Worn) ? Items->GetItemData(Worn.ItemID) : nullptr;
    FUpkeepPay Pay;
    if (Item && QualifiesForUpkeep(*Item, FZkItemMgr::IsWeapon(Item->ItemType, false)) &&
        FindPayment(Condition.UpkeepPayment, Pay))
        SendUpkeep(Pay, Part, Worn.ItemID, OwnerPlayer);
    unguard;
}

void FZkSimulator::CheckPetEquipPre()
{
    guard(FZkSimulator::CheckPetEquipPre);
    FZkItemMgr* Items = ZkSim::Items();
    FTzPetMgr* Pets = ZkGame::Pets();
    const VORN_Pet_Data* Pet = Pets ? Pets->GetSummonPetSlotPet() : nullptr;
    if (!Pet || !Pet->bOut || !Items)
        return;
    for (INT Slot = 0; Slot < VORN_Pet_Data::EQUIPS; Slot++)
    {
        const _ZK_ObjType& Worn = Pet->PetEquip[Slot];
        const _ZK_ItemDataType* Item = ZkSim::IsUsableSlot(Worn) ? Items->GetItemData(Worn.ItemID) : nullptr;
        if (!Item || !QualifiesForUpkeep(*Item, Item->ItemType == KindPetWeapon))
            continue;
        FUpkeepPay Pay;
        if (!FindPayment(Condition.UpkeepPayment, Pay))
            return;
        SendUpkeep(Pay, static_cast<BYTE>(Slot + 1), Worn.ItemID, OwnerPet);
    }
    unguard;
}
