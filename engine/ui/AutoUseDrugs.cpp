// The automatic medicine of the player outside automatic play: every half
// second, below the thresholds, the stored medicine or the first usable bag
// medicine is taken, with a warning when the supply runs low or out.
#include "ui/FZkGUIDataMgr.h"
#include "ui/BagAccess.h"

#include "Engine.h"
#include "combat/FightRequests.h"
#include "combat/FZkSimulator.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "ui/AutoUseKinds.h"
#include "roles/player/FZkPlayer.h"

namespace
{
using namespace ZkAutoUse;
const FColor Yellow(255, 255, 0, 255);

// One side of the check: HP or MP.
struct FDrugSide
{
    BYTE bGold;
    DWORD GoldStock;
    WORD GoldDrugID;
    DWORD Current;
    DWORD Threshold;
    WORD DrugID;
    BYTE& bWarned;
    const char* UsedUpText;
    const char* LowText;
};

using ZkGame::Net;

bool IsLocked(const _ZK_ObjType& Entry)
{
    return Entry.State != 0 || Entry.TimeLock != 0;
}

void Warn(const char* Text)
{
    ZkUi::HudMsg(Yellow, 5.f, appBig5ToString(Text));
}

// The supply a slot adds: a refillable drug's level (plentiful above fifty
// times its durability, low with any charge), or an ordinary stack.
INT AddSupply(INT Supply, const _ZK_ObjType& Entry, const _ZK_ItemDataType& Drug)
{
    if (Drug.ItemType != KindRefillable)
        return Supply + ZkBag::StackCount(Entry);
    const INT Level = Entry.Quantity > 50u * Drug.MaxDurability ? 11 : Entry.Quantity ? 9 : 0;
    return Level > Supply ? Level : Supply;
}

// True when a medicine was taken: the check ends there.
bool CheckSide(const FDrugSide& Side)
{
    if (Side.bGold && Side.GoldStock && Side.GoldDrugID && Side.Current < Side.Threshold)
    {
        if (UZKNet* N = Net())
            N->Send_TreaseDrug(ZkFightRequest::StoredDrugUse, Side.GoldDrugID);
        return true;
    }
    const _ZK_ItemDataType* Drug = ZkBag::Item(Side.DrugID);
    const _ZK_RoleObjType* Bag = ZkBag::Bag();
    if (!Side.DrugID || Side.Current >= Side.Threshold || !Drug || !Bag)
        return false;
    bool bUsed = false;
    INT Supply = 0;
    for (INT i = 0; i < ZkBag::Capacity(*Bag); i++)
    {
        const _ZK_ObjType& Entry = Bag->Items[i];
        if (Entry.ItemID != Side.DrugID || IsLocked(Entry))
            continue;
        if (!bUsed && (Drug->ItemType != KindRefillable || Entry.Quantity != 0))
        {
            if (UZKNet* N = Net())
                N->Send_ItemCommand(ZkFightRequest::ItemUseCategory, ZkFightRequest::ItemUse,
                                    static_cast<BYTE>(i + 1), 0, Side.DrugID, 0);
            bUsed = true;
        }
        Supply = AddSupply(Supply, Entry, *Drug);
    }
    if (Supply == 0)
    {
        if (!Side.bWarned)
            Warn(Side.UsedUpText);
        Side.bWarned = 1;
    }
    else if (Supply < PlentifulSupply && bUsed && !Side.bWarned)
        Warn(Side.LowText);
    else
        Side.bWarned = 0;
    return bUsed;
}
} // namespace

void FZkGUIDataMgr::CheckAutoUseItem(FLOAT DeltaSeconds)
{
    guard(FZkGUIDataMgr::CheckAutoUseItem);
    // Automatic play takes its medicine itself.
    const FZkSimulator* Sim = ZkGame::Simulator();
    const FZkPlayer* Own = ZkGame::MyPlayer();
    if ((Sim && Sim->IsOn()) || !Own || Own->IsDead())
        return;
    if (AutoItemTimer > 0.f)
    {
        AutoItemTimer -= DeltaSeconds;
        return;
    }
    if (ItemDelay.Running)
    {
        AutoItemTimer = DelayedSeconds;
        return;
    }
    AutoItemTimer = CheckSeconds;
    ResetAutoUse();
    const _ZK_RoleDataType* Role = ZkBag::Role();
    if (!Role)
        return;
    const FDrugSide HP{bAutoGoldHP,
                       GoldHPStock,
                       GoldHPDrugID,
                       Role->Attrib.HP,
                       AutoHPValue,
                       AutoHPDrugID,
                       bHPDrugWarned,
                       "氣血藥品使用完畢,請重新設定!",
                       "危險!氣血藥品數量過低!"};
    if (CheckSide(HP))
        return;
    const FDrugSide MP{bAutoGoldMP,
                       GoldMPStock,
                       GoldMPDrugID,
                       Role->Attrib.MP,
                       AutoMPValue,
                       AutoMPDrugID,
                       bMPDrugWarned,
                       "內力藥品使用完畢,請重新設定!",
                       "危險!內力藥品數量過低!"};
    CheckSide(MP);
    unguard;
}
