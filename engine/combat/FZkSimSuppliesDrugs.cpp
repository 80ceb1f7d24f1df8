// Automatic play's drugs: the bag's HP and MP drugs and the stored drugs,
// their use while fighting and while resting, counting doses, and the
// meditation that follows when drugs are not enough.
#include "combat/FZkSimulator.h"

#include "combat/FightRequests.h"
#include "combat/SimHuntWorld.h"
#include "items/ItemDataType.h"
#include "roles/RoleRequests.h"

namespace
{
// Shared by the fight and the rest pass, each with its own timer; while the item delay runs, both
// retry after DelayedSeconds instead.
const FLOAT DrugSeconds = 0.5f;
const FLOAT DelayedSeconds = 0.1f;
const FLOAT ZenSeconds = 1.f;
const FLOAT CitySeconds = 1.5f;
const WORD KindDrug = 30, KindRefillable = 89;
const WORD EffectHP = 1, EffectMP = 2;

// A bag drug of that effect in a usable slot, its level met; null otherwise.
// A refillable drug counts only with charge (its slot's amount) left.
const _ZK_ItemDataType* DrugIn(const _ZK_ObjType& Entry, WORD Effect)
{
    FZkItemMgr* Items = ZkSim::Items();
    const _ZK_ItemDataType* Item =
        Items && ZkSim::IsUsableSlot(Entry) ? Items->GetItemData(Entry.ItemID) : nullptr;
    // Only Effect1 is compared, so an item counts for HP or for MP, not for both.
    if (!Item || Item->Effect1 != Effect || Item->NeedLevel > ZkSim::OwnLevel())
        return nullptr;
    const bool bDrug =
        Item->ItemType == KindDrug || (Item->ItemType == KindRefillable && Entry.Quantity != 0);
    return bDrug ? Item : nullptr;
}

// Place counts from 0, the request's slot from 1. True means that a slot was chosen, not that the
// item took effect; callers stop looking on it.
bool SendUse(INT Place, WORD ItemID)
{
    if (UZKNet* Net = ZkSim::Net())
        Net->Send_ItemCommand(ZkFightRequest::ItemUseCategory, ZkFightRequest::ItemUse,
                              static_cast<BYTE>(Place + 1), 0, ItemID, 0);
    return true;
}

// The drug whose amount is the largest (bLargest) or the smallest not above
// the limit; the first slot among equals.
bool UseDrugByAmount(WORD Effect, WORD Limit, bool bLargest)
{
    const _ZK_RoleObjType* Bag = ZkSim::OwnBag();
    if (!Bag)
        return false;
    // -1 marks that nothing is chosen yet, so even a drug of amount 0 can be the first choice.
    INT Chosen = -1;
    WORD ChosenAmount = 0;
    for (INT i = 0; i < ZkSim::BagPlaces(*Bag); i++)
    {
        const _ZK_ItemDataType* Drug = DrugIn(Bag->Items[i], Effect);
        if (!Drug || Drug->Value1 > Limit)
            continue;
        // The strict comparisons keep the earlier slot among equals. With amounts 300, 800, 500
        // and a limit of 500, the 800 is already skipped; bLargest then takes the 500, otherwise
        // the 300 stays.
        if (Chosen < 0 || (bLargest ? Drug->Value1 > ChosenAmount : Drug->Value1 < ChosenAmount))
            Chosen = i, ChosenAmount = Drug->Value1;
    }
    return Chosen >= 0 && SendUse(Chosen, Bag->Items[Chosen].ItemID);
}

// Doses of the usable drugs of at least that amount: a refillable drug its
// charge over its amount (one of amount 0 gives none), others their stack.
INT CountDoses(WORD Effect, WORD Smallest)
{
    const _ZK_RoleObjType* Bag = ZkSim::OwnBag();
    FZkItemMgr* Items = ZkSim::Items();
    if (!Bag || !Items)
        return 0;
    // Summed in 64 bits because charges and stacks of many slots may exceed an INT; the result is
    // capped on return.
    long long Doses = 0;
    for (INT i = 0; i < ZkSim::BagPlaces(*Bag); i++)
    {
        const _ZK_ObjType& Entry = Bag->Items[i];
        const _ZK_ItemDataType* Drug = DrugIn(Entry, Effect);
        if (!Drug || Drug->Value1 < Smallest)
            continue;
        // Whole doses only: a charge of 1000 at amount 300 gives 3. A charge of 200 gives 0 here,
        // although DrugIn still lets that drug be used. Without StackMode a slot is one dose,
        // whatever its Quantity.
        if (Drug->ItemType == KindRefillable)
            Doses += Drug->Value1 ? Entry.Quantity / Drug->Value1 : 0;
        else
            Doses += Drug->StackMode ? Entry.Quantity : 1;
    }
    return Doses > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<INT>(Doses);
}

// The stock is only read here, not lowered. As with SendUse, true ends the caller's search for
// this pass.
bool UseStoredDrug(WORD ItemID, DWORD Stock)
{
    if (!ItemID || !Stock)
        return false;
    if (UZKNet* Net = ZkSim::Net())
        Net->Send_TreaseDrug(ZkFightRequest::StoredDrugUse, ItemID);
    return true;
}

namespace FZkSimSuppliesDrugsLocal
{
// An interval timer: true when it ran out (and restarts it at Seconds).
bool Due(FLOAT& Timer, FLOAT DeltaSeconds, FLOAT Seconds)
{
    Timer -= DeltaSeconds;
    if (Timer > 0.f)
        return false;
    // The overshoot is dropped: a timer at 0.02 with a step of 0.05 restarts at the full interval,
    // so a long frame fires once. Callers may overwrite the timer afterwards to come back sooner.
    Timer = Seconds;
    return true;
}
} // namespace FZkSimSuppliesDrugsLocal

bool IsFull(DWORD Current, DWORD Maximum)
{
    // Strictly above 95 percent: of 1000, 951 is full and 950 is not. The products are widened
    // first, since a DWORD times 100 overflows from about 43 million on.
    return static_cast<unsigned long long>(Current) * 100 > static_cast<unsigned long long>(Maximum) * 95;
}

void SendPosture(BYTE Value)
{
    if (UZKNet* Net = ZkSim::Net())
        Net->Send_Emotion(ZkRoleRequest::PostureKind, Value, 0);
}
} // namespace

// Uses the first usable slot holding the item. Neither level nor kind is checked here; UseFood
// compares the level before it calls.
bool FZkSimulator::UseItem(WORD ItemID)
{
    const _ZK_RoleObjType* Bag = ZkSim::OwnBag();
    if (!Bag || !ItemID)
        return false;
    for (INT i = 0; i < ZkSim::BagPlaces(*Bag); i++)
        if (Bag->Items[i].ItemID == ItemID && ZkSim::IsUsableSlot(Bag->Items[i]))
            return SendUse(i, ItemID);
    return false;
}

// The limit bounds the drug's own amount, not the HP missing. Fighting rules use the Max variants,
// resting rules the Min ones, which keep the same upper limit but take the smallest drug.
bool FZkSimulator::AutoUseMaxHPItem(WORD AmountLimit)
{
    return UseDrugByAmount(EffectHP, AmountLimit, true);
}
bool FZkSimulator::AutoUseMaxMPItem(WORD AmountLimit)
{
    return UseDrugByAmount(EffectMP, AmountLimit, true);
}
bool FZkSimulator::AutoUseMinHPItem(WORD AmountLimit)
{
    return UseDrugByAmount(EffectHP, AmountLimit, false);
}
bool FZkSimulator::AutoUseMinMPItem(WORD AmountLimit)
{
    return UseDrugByAmount(EffectMP, AmountLimit, false);
}

bool FZkSimulator::AutoUseTreaseHPDrug()
{
    FZkGUIDataMgr* Model = ZkSim::Gui();
    return Model && UseStoredDrug(Model->GoldHPDrugID, Model->GoldHPStock);
}
bool FZkSimulator::AutoUseTreaseMPDrug()
{
    FZkGUIDataMgr* Model = ZkSim::Gui();
    return Model && UseStoredDrug(Model->GoldMPDrugID, Model->GoldMPStock);
}

INT FZkSimulator::CountHPItem(WORD SmallestAmount)
{
    return CountDoses(EffectHP, SmallestAmount);
}
INT FZkSimulator::CountMPItem(WORD SmallestAmount)
{
    return CountDoses(EffectMP, SmallestAmount);
}

// One fighting rule: the stored drug before or after the bag drug.
bool FZkSimulator::TryFightRule(bool bHP, INT Rule)
{
    const SimDrugRule& R = bHP ? Condition.FightHP[Rule] : Condition.FightMP[Rule];
    // The percent is inclusive: a rule at 50 acts at exactly 50.
    if ((bHP ? ZkSim::OwnHPPercent() : ZkSim::OwnMPPercent()) > R.Percent)
        return false;
    const bool bStored = bHP ? Condition.bStoredHP : Condition.bStoredMP;
    const bool bFirst = Condition.bFightStoredFirst[Rule];
    auto Stored = [&] { return bHP ? AutoUseTreaseHPDrug() : AutoUseTreaseMPDrug(); };
    if (bStored && bFirst && Stored())
        return true;
    // R.bOn governs the bag drug alone; the stored drug has its own switch and can serve a rule
    // that is off, still bound by that rule's percent.
    if (R.bOn && (bHP ? AutoUseMaxHPItem(R.Amount) : AutoUseMaxMPItem(R.Amount)))
        return true;
    return bStored && !bFirst && Stored();
}

void FZkSimulator::CheckFightDrug(FLOAT DeltaSeconds)
{
    guard(FZkSimulator::CheckFightDrug);
    if (!FZkSimSuppliesDrugsLocal::Due(FightDrugTimer, DeltaSeconds, DrugSeconds))
        return;
    if (ZkSim::ItemDelayRunning())
    {
        // Replaces the full interval that Due has just set, so the check returns soon after the
        // delay ends.
        FightDrugTimer = DelayedSeconds;
        return;
    }
    // One use at most per pass, HP before MP and rule 1 before rule 0. With rule 1 at 30 and rule
    // 0 at 60 percent, HP at 25 tries rule 1 first and falls to rule 0 only if that used nothing.
    for (bool bHP : {true, false})
        for (INT Rule : {1, 0})
            if (TryFightRule(bHP, Rule))
                return;
    unguard;
}

// The resting rule of HP or MP. Needed: its percent is reached; Tried: it
// was looked at in this call without success.
bool FZkSimulator::TryRestRule(bool bHP, bool& bNeeded)
{
    const SimDrugRule& R = bHP ? Condition.RestHP : Condition.RestMP;
    // Written before any return, so the caller can read bNeeded after a false result too.
    bNeeded = (bHP ? ZkSim::OwnHPPercent() : ZkSim::OwnMPPercent()) <= R.Percent;
    if (!bNeeded)
        return false;
    const bool bStored = bHP ? Condition.bStoredHP : Condition.bStoredMP;
    const bool bFirst = Condition.bRestStoredFirst;
    auto Stored = [&] { return bHP ? AutoUseTreaseHPDrug() : AutoUseTreaseMPDrug(); };
    if (bStored && bFirst && Stored())
        return true;
    if (R.bOn && (bHP ? AutoUseMinHPItem(R.Amount) : AutoUseMinMPItem(R.Amount)))
        return true;
    return bStored && !bFirst && Stored();
}

void FZkSimulator::CheckBreakDrugnZen(FLOAT DeltaSeconds)
{
    guard(FZkSimulator::CheckBreakDrugnZen);
    // A state change below would otherwise replace the exit being handled.
    if (State == SIM_HandleExit)
        return;
    // Checked on every call, ahead of the drug timer: at or below these percents meditation starts
    // and no resting drug is used.
    if ((Condition.bZenHP && ZkSim::OwnHPPercent() <= Condition.ZenHPPercent) ||
        (Condition.bZenMP && ZkSim::OwnMPPercent() <= Condition.ZenMPPercent))
    {
        SetSimState(SIM_ZenSit);
        return;
    }
    // True only in a pass where the timer ran out and no item delay runs, that is, when drugs can
    // really be tried.
    bool bTried = false;
    if (FZkSimSuppliesDrugsLocal::Due(RestDrugTimer, DeltaSeconds, DrugSeconds))
    {
        if (ZkSim::ItemDelayRunning())
            RestDrugTimer = DelayedSeconds;
        else
            bTried = true;
    }
    // Resting goes on while a drug is needed, switched on and not yet tried. With HP at 40 and the
    // rule at 60 percent, calls between passes keep waiting; a pass that uses a drug returns
    // early, and one that finds none for HP or MP leads to the rescan.
    bool bRescan = true;
    for (bool bHP : {true, false})
    {
        const bool bOn = (bHP ? Condition.RestHP.bOn : Condition.RestMP.bOn) ||
                         (bHP ? Condition.bStoredHP : Condition.bStoredMP);
        bool bNeeded = false;
        if (bTried && TryRestRule(bHP, bNeeded))
            return;
        // TryRestRule did not run in this case, so the need is worked out here with the same
        // inclusive test.
        if (!bTried)
            bNeeded = (bHP ? ZkSim::OwnHPPercent() : ZkSim::OwnMPPercent()) <=
                      (bHP ? Condition.RestHP.Percent : Condition.RestMP.Percent);
        if (bOn && bNeeded && !bTried)
            bRescan = false;
    }
    if (bRescan)
        SetSimState(SIM_Rescan);
    unguard;
}

void FZkSimulator::CheckZenSit(FLOAT DeltaSeconds)
{
    guard(FZkSimulator::CheckZenSit);
    const _ZK_RoleDataType* Role = ZkSim::OwnRole();
    // Due stands first so that the timer runs on even while the role or the player is absent.
    if (!FZkSimSuppliesDrugsLocal::Due(ZenTimer, DeltaSeconds, ZenSeconds) || !Role || !OwnPlayer)
        return;
    const bool bSitting = OwnPlayer->SitStatus == ZST_Zazen;
    // Both HP and MP must be full, even if only one of them led to the meditation.
    if (IsFull(Role->Attrib.HP, Role->Lobby.MaxHP) && IsFull(Role->Attrib.MP, Role->Lobby.MaxMP))
    {
        if (bSitting)
            SendPosture(ZkRoleRequest::PostureStand);
        SetSimState(SIM_Rest);
    }
    else if (!bSitting)
        SendPosture(ZkRoleRequest::PostureMeditate);
    unguard;
}

// SitStatus is not set here, so the request is repeated at each interval until the player is seen
// meditating. Nothing here makes the player stand up again.
void FZkSimulator::CheckInsideCity(FLOAT DeltaSeconds)
{
    if (FZkSimSuppliesDrugsLocal::Due(CityTimer, DeltaSeconds, CitySeconds) && OwnPlayer &&
        OwnPlayer->SitStatus != ZST_Zazen)
        SendPosture(ZkRoleRequest::PostureMeditate);
}
