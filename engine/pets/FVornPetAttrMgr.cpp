/*
 * Sets up, clears and hands out the pets' computed attribute values, and decides when the player
 * is told that a pet has points to spend. The constructor creates the look effect table and then
 * runs Reset, which clears the results for the current, summoned, traded and replacement pets.
 * Slots are numbered from 1 while the arrays start at 0, so slot numbers are checked before they
 * become an index. Maximum HP and MP are not kept here but read from the pet manager at each call.
 */
#include "pets/FVornPetAttrMgr.h"

#include "combat/FZkFightMgr.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "pets/FTzPetMgr.h"
#include "pets/VORN_Pet_Data.h"
#include "ui/PageParts.h"

#include <algorithm>

namespace
{
// The level each slot's pet had when the add-point notice last looked; kept
// for the whole run, a login does not clear it.
WORD NoticeLevels[FVornPetAttrMgr::PET_SLOTS];

bool IsPetSlot(BYTE Slot)
{
    // Accepts 1 to 3. Slot 0 must fail, because callers index with Slot - 1.
    return Slot >= 1 && Slot <= FVornPetAttrMgr::PET_SLOTS;
}

} // namespace

FVornPetAttrMgr::FVornPetAttrMgr()
{
    guard(FVornPetAttrMgr::FVornPetAttrMgr);
    LookEffTable = new PetLookEffTable("Pim_PetEffect.dat", DataFolder);
    Reset();
    unguard;
}

FVornPetAttrMgr::~FVornPetAttrMgr()
{
    guard(FVornPetAttrMgr::~FVornPetAttrMgr);
    // This object is the table's sole owner, and since the class cannot be copied, the table is
    // freed once.
    delete LookEffTable;
    LookEffTable = nullptr;
    unguard;
}

void FVornPetAttrMgr::Reset()
{
    guard(FVornPetAttrMgr::Reset);
    std::fill(std::begin(AddPointNotice), std::end(AddPointNotice), 0);
    UIAttr = UIBase = UIBonus = UIPenalty = AllPetAttrData{};
    MeleeDamagePct = InternalDamagePct = DefensePct = 0;
    ResetPreviewAddAttr();
    std::fill(std::begin(EffectSlots), std::end(EffectSlots), FPetEffSlot{});
    ClearSummonSet();
    for (auto& Side : TradeAttr)
        std::fill(std::begin(Side), std::end(Side), AllPetAttrData{});
    ReplaceAttr = AllPetAttrData{};
    unguard;
}

void FVornPetAttrMgr::ClearSummonSet()
{
    SummonStrength = SummonPhysique = SummonAgility = SummonSpirit = SummonFortune = 0;
    SummonMaxHP = 0;
    SummonMeleeDamage = SummonInternalDamage = 0;
    SummonCastSpeed = 0;
    SummonPenalty = FSummonPenalty{};
    std::fill(std::begin(SummonSlots), std::end(SummonSlots), FPetEffSlot{});
    SummonMeleeDamagePct = SummonInternalDamagePct = 0;
}

WORD FVornPetAttrMgr::GetPetHpMaxValue(BYTE Slot)
{
    const FTzPetMgr* Pets = ZkGame::Pets();
    return Pets && IsPetSlot(Slot) ? Pets->SlotMaxHP[Slot - 1] : 0;
}

WORD FVornPetAttrMgr::GetPetMpMaxValue(BYTE Slot)
{
    const FTzPetMgr* Pets = ZkGame::Pets();
    return Pets && IsPetSlot(Slot) ? Pets->SlotMaxMP[Slot - 1] : 0;
}

void FVornPetAttrMgr::ResetPreviewAddAttr()
{
    std::fill(std::begin(PreviewPoints), std::end(PreviewPoints), 0);
}

WORD FVornPetAttrMgr::f_GetCostPointByValue(WORD Value, bool bPet)
{
    // The cost starts at 2 and grows by 1 for every 40 points. For a pet, 39 costs 2, 40 costs 3
    // and 499 costs 14. Without bPet the steps come one point later: 40 still costs 2 and 41 costs
    // 3.
    const INT Step = 40;
    if (bPet)
        return Value >= 1 && Value <= 499 ? static_cast<WORD>(2 + Value / Step) : 0;
    return Value >= 2 && Value <= 500 ? static_cast<WORD>(2 + (Value - 1) / Step) : 0;
}

void FVornPetAttrMgr::PetAddPointNotice(VORN_Pet_Data* Pet, BYTE Slot, bool bForce)
{
    guard(FVornPetAttrMgr::PetAddPointNotice);
    if (!Pet || !IsPetSlot(Slot))
        return;
    // The level is stored before the early return, so each rise counts once, even if no point can
    // be paid for. A lower level is stored too, so a weaker pet placed in the slot is noticed
    // again as it climbs.
    WORD& Remembered = NoticeLevels[Slot - 1];
    const bool bRose = Pet->PetLevel > Remembered;
    Remembered = Pet->PetLevel;
    if (!bForce && !bRose)
        return;
    const WORD Points[PRIMARIES] = {Pet->StrengthPoints, Pet->PhysiquePoints, Pet->AgilityPoints,
                                    Pet->SpiritPoints, Pet->FortunePoints};
    // One payable primary is enough: with 2 free points, a primary at 35 qualifies even if the
    // others cost more.
    const bool bAffordable =
        std::any_of(std::begin(Points), std::end(Points),
                    [&](WORD Value) { return f_GetCostPointByValue(Value, true) <= Pet->FreePoints; });
    if (!bAffordable)
        return;
    AddPointNotice[Slot - 1] = 1;
    ZkUi::UpdatePage(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::PointsNotice);
    unguard;
}

void FVornPetAttrMgr::GetPrimaries(EPetNdxType PetNdx, INT (&Out)[PRIMARIES]) const
{
    const INT Current[PRIMARIES] = {UIAttr.Strength, UIAttr.Physique, UIAttr.Agility, UIAttr.Spirit,
                                    UIAttr.Fortune};
    const INT Summoned[PRIMARIES] = {SummonStrength, SummonPhysique, SummonAgility, SummonSpirit,
                                     SummonFortune};
    // Any index other than EPNT_CurrentPet selects the summoned pet. The values are those of the
    // last update; nothing is recomputed here.
    const INT(&From)[PRIMARIES] = PetNdx == EPNT_CurrentPet ? Current : Summoned;
    std::copy(std::begin(From), std::end(From), Out);
}
