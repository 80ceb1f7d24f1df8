// The pets' attributes: the current pet's parts and totals with their caps
// and penalties, the summoned pet's set, the gathered contributions of
// statuses, equipment, pet items and arts, the offered and replacement
// pets computed from their records, the point costs and the add-point
// notice.
#include "../FightDataFiles.h"
#include "../GameRig.h"

#include "RecordingGUI.h"
#include "items/FJqRoleAttrMgr.h"
#include "items/ItemDataType.h"
#include "items/ItemTables.h"
#include "pets/FTzPetMgr.h"
#include "pets/FVornPetAttrMgr.h"
#include "pets/PetAttrFormulas.h"
#include "pets/VORN_Pet_Data.h"
#include "ui/FZkGUIDataMgr.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace PetAttributesTestLocal
{
using namespace FightDataFiles;

// Checks the pet attribute manager's results against numbers worked out by hand. A test first
// collects records in StatusValues, Arts and Formulas, through WriteStatusKinds and AddArt or
// directly; Build writes them to data files and then makes the manager, so records added later
// reach no file. After that SetCurrent or SetSummoned places a pet in a slot, and an Update call
// fills the result fields that the test reads. Many expected numbers start from the points that
// Pet gives, so changing those points means working the numbers out again.
const WORD StatusID = 501, StatusValueKey = 61;
const WORD Weapon = 700, Armour = 701, Unworn = 702;

// A pet of level 10 with strength 100, physique 50, agility 60, spirit 80
// and fortune 40 points.
VORN_Pet_Data Pet(DWORD Serial = 77, WORD Kind = 3)
{
    VORN_Pet_Data P{};
    P.PetSerial = Serial;
    P.PetKind = Kind;
    P.PetLevel = 10;
    P.StrengthPoints = 100;
    P.PhysiquePoints = 50;
    P.AgilityPoints = 60;
    P.SpiritPoints = 80;
    P.FortunePoints = 40;
    return P;
}

// Attr and Pets stay null until Build has run, so a test must call Build before it uses
// SetCurrent, SetSummoned or either pointer. The manager is not made in SetUp because each test
// first chooses its own records.
class PetAttributesTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        GUI = AddGUI<URecordingGUI>();
    }
    // A status whose three parameters feed the kinds given.
    void WriteStatusKinds(BYTE Kind1, BYTE Kind2 = 0, BYTE Kind3 = 0)
    {
        StatusDataType S{};
        S.StatusID = StatusID;
        // Links the status to value record 61. The record's three kinds pair with the three
        // parameters of AddPetStatus: P1 feeds Kind1, P2 feeds Kind2 and P3 feeds Kind3.
        S.AttrValue = StatusValueKey;
        Write("Status.dat", std::vector<StatusDataType>{S});
        StatusValueRecord V{};
        V.ID = StatusValueKey;
        V.EffectKinds[0] = Kind1;
        V.EffectKinds[1] = Kind2;
        V.EffectKinds[2] = Kind3;
        // Only collected here, since AddArt adds to the same list and Build writes the file once
        // with both.
        StatusValues.push_back(V);
    }
    // The files are written before AddMgr and the pointers are taken after it, because both
    // managers belong to the Mgr made there. The lists may be empty.
    void Build()
    {
        Write("StatusValue.dat", StatusValues);
        WriteArts(Arts);
        WriteFormulas(Formulas);
        AddMgr();
        Attr = Mgr->m_FVornPetAttrMgr;
        Pets = Mgr->m_FTzPetMgr;
    }
    void AddPetStatus(DWORD P1, DWORD P2 = 0, DWORD P3 = 0)
    {
        // The statuses sit in the fight manager and not in a slot's record, so one call serves
        // both the current and the summoned pet, and putting another pet in the slot does not
        // remove them.
        Mgr->m_FZkFightMgr->PetStatus.AddStatus(StatusID, 30.f, P1, P2, P3, 0);
    }
    // Slot counts from 1, as CurrentSlot does; 0 would write before the array.
    void SetCurrent(const VORN_Pet_Data& P, BYTE Slot = 1)
    {
        Pets->PetSlots[Slot - 1] = P;
        Pets->CurrentSlot = Slot;
    }
    void SetSummoned(const VORN_Pet_Data& P, BYTE Slot = 1, WORD MaxHP = 900)
    {
        Pets->PetSlots[Slot - 1] = P;
        Pets->SummonSlot = Slot;
        // The maximum hit points are kept beside the slots and not in the pet's record, so they
        // have to be set separately for SummonMaxHP to have a value.
        Pets->SlotMaxHP[Slot - 1] = MaxHP;
    }
    // An attribute art of that class whose status values give, through
    // formulas of kind 1, Value to each kind.
    void AddArt(WORD ID, BYTE Class, const std::vector<std::pair<BYTE, WORD>>& KindValues)
    {
        WogonDataType A = Art(ID);
        A.Type = Class;
        // A value record holds three kinds, so the pairs go in groups of three. With ID 600 and
        // four pairs, record 600 takes the first three with formulas 6000 to 6002, and record 603
        // takes the fourth with formula 6003. An art refers to two records, so six pairs are the
        // most that fit; a third group would replace the second in StatusValueID2.
        for (size_t i = 0; i < KindValues.size(); i += 3)
        {
            StatusValueRecord V{};
            V.ID = static_cast<WORD>(ID + i);
            for (size_t j = 0; j < 3 && i + j < KindValues.size(); j++)
            {
                // Ten formula numbers are set aside for each art ID, so arts with different IDs
                // never share a formula. The product must fit in a WORD, which keeps the ID below
                // 6554.
                const WORD FormulaID = static_cast<WORD>(ID * 10 + i + j);
                V.EffectKinds[j] = KindValues[i + j].first;
                V.EffectValues[j] = FormulaID;
                Formulas.push_back(Formula(FormulaID, 1, KindValues[i + j].second));
            }
            StatusValues.push_back(V);
            (i == 0 ? A.StatusValueID1 : A.StatusValueID2) = V.ID;
        }
        Arts.push_back(A);
    }
    // The own role's bool mark that lets primary points pass 200.
    void LiftPointCap(bool bLifted)
    {
        const INT Mark = 6698;
        // Marks count from 1 and so do the bytes used: (6698 - 1) / 8 + 1 = 838, and the bit is
        // 6698 % 8 = 2. A mark divisible by 8 takes bit 0 of the same byte as the seven marks
        // before it.
        BYTE& Flags = Mgr->GetMyRoleData()->EventFlags[(Mark - 1) / 8 + 1];
        // Clearing matters as much as setting, because one test switches the mark back and forth
        // on the same role.
        Flags = bLifted ? static_cast<BYTE>(Flags | (1 << (Mark % 8)))
                        : static_cast<BYTE>(Flags & ~(1 << (Mark % 8)));
    }

    URecordingGUI* GUI = nullptr;
    FVornPetAttrMgr* Attr = nullptr;
    FTzPetMgr* Pets = nullptr;
    std::vector<StatusValueRecord> StatusValues;
    std::vector<WogonDataType> Arts;
    std::vector<FuncFactorRecord> Formulas;
};

// Three objects worn: a weapon with upgrade, internal damage, random,
// inlaid, add-point and built-in effects; armour; and an object whose
// present byte is 0.
class PetEquipmentTest : public PetAttributesTest
{
protected:
    // Calls Build itself, after writing the equipment files, so tests of this fixture start with a
    // finished manager and only place the pet.
    void SetUp() override
    {
        PetAttributesTest::SetUp();
        _ZK_ItemDataType W{}, A{}, U{};
        W.ItemID = Weapon;
        W.ItemType = 83;
        W.AtkRankID = 7;
        W.AddPointID = 8;
        W.EquipClass = 5;
        W.Effect1 = 22; // built-in: defense 4
        W.Value1 = 4;
        A.ItemID = Armour;
        A.ItemType = 84;
        U.ItemID = Unworn;
        U.ItemType = 84;
        Write("Object.dat", std::vector<_ZK_ItemDataType>{W, A, U});
        EquipAddPointAtkDefType Rank{};
        Rank.ID = 7;
        for (INT i = 0; i < EquipAddPointAtkDefType::LEVELS; i++)
            Rank.Value[i] = static_cast<WORD>(10 * i); // upgrade 50 is level 5
        // Joins the rank to row 3 of the second table, from which the weapon's internal damage
        // comes.
        Rank.ForceID = 3;
        Write("AtkRank_Val.dat", std::vector<EquipAddPointAtkDefType>{Rank});
        EquipAddPointForceValType Force{};
        Force.ID = 3;
        // Only level 5 has a value, so a lookup at another level would leave internal damage at
        // the 5 of effect 13 instead of 77 + 5 = 82.
        Force.Value[5] = 77;
        Write("AtkRank_Val_2.dat", std::vector<EquipAddPointForceValType>{Force});
        Write("Effect_All.dat", std::vector<EquipEffMainType>{
                                    {11, 17, 25},   // melee hit 2.5
                                    {12, 70, 3},    // all primaries 3
                                    {13, 32, 5},    // internal damage 5
                                    {14, 13, 99},   // rage gain: not from equipment
                                    {15, 22, 6},    // defense 6
                                    {16, 1, 2},     // strength 2
                                    {17, 30, 1000}, // a pair that level 5 does not unlock
                                });
        // Inlay 9 brings effects 13 and 14. The second must be dropped, which the zero rage gain
        // in the tests proves.
        Write("Effect_Dig.dat", std::vector<EquipDigEffType>{{9, 13, 14, 0, 0}});
        EquipAddPointEffType Add{};
        Add.ID = 8;
        // The first pair is unlocked and gives defense 6 and strength 2. The second and fifth
        // pairs hold effect 17, which would lift melee damage far above 50 if either were counted.
        Add.Effect[0][0] = 15;
        Add.Effect[0][1] = 16;
        Add.Effect[1][0] = 17;
        Add.Effect[4][0] = 17;
        Write("Effect_Add.dat", std::vector<EquipAddPointEffType>{Add});
        Build();
    }
    VORN_Pet_Data Geared()
    {
        VORN_Pet_Data P = Pet();
        P.PetEquip[0] = _ZK_ObjType{Weapon, 1, 0, 50, {9, 0}, {11, 12}, 0, 0, 0};
        P.PetEquip[1] = _ZK_ObjType{Armour, 1, 0, 30, {0, 0}, {0, 0}, 0, 0, 0};
        // The present byte, the second value, is 0 here. The 1000 is large so that counting this
        // piece by mistake would show clearly in defense.
        P.PetEquip[2] = _ZK_ObjType{Unworn, 0, 0, 1000, {0, 0}, {0, 0}, 0, 0, 0};
        return P;
    }
};

TEST_F(PetAttributesTest, CurrentPetPartsFollowItsPointsAndLevel)
{
    Build();
    SetCurrent(Pet());
    Attr->UpdateUIPetAttr();
    struct Case
    {
        EPetAttrField Field;
        DOUBLE Base, Bonus;
    };
    const Case Cases[] = {
        {PAF_Strength, 100, 0},        {PAF_Fortune, 40, 0},
        {PAF_MeleeDamage, 68, 10}, // 50 + 70 / 4 + 1; the strength curve
        {PAF_AttackSpeed, 30, 0},      {PAF_Defense, 20, 0},
        {PAF_InternalDamage, 55, 2}, // 10 + 90 / 2; the spirit curve
        {PAF_MeleeHit, 6, 0},          {PAF_MeleeCrit, 7, 0},
        {PAF_MeleeCritDamage, 135, 0}, {PAF_InternalCritDamage, 132, 0},
        {PAF_BlockRate, 2.75, 0},      {PAF_BlockPower, 30, 0},
        {PAF_Penetration, 0, 0},
    };
    // The total has to equal the base plus the bonus for each field, so a part that is changed
    // without the total fails here.
    for (const Case& C : Cases)
    {
        EXPECT_NEAR(GetPetField(Attr->UIBase, C.Field), C.Base, 1e-9) << C.Field;
        EXPECT_NEAR(GetPetField(Attr->UIBonus, C.Field), C.Bonus, 1e-9) << C.Field;
        EXPECT_NEAR(GetPetField(Attr->UIAttr, C.Field), C.Base + C.Bonus, 1e-9) << C.Field;
    }
}

TEST_F(PetAttributesTest, CurrentPetWithoutSerialOrSlotLeavesEverything)
{
    Build();
    SetCurrent(Pet(0));
    // A marker value: a computation that ran would replace 5 with the pet's 100 strength.
    Attr->UIAttr.Strength = 5;
    Attr->UpdateUIPetAttr();
    EXPECT_EQ(Attr->UIAttr.Strength, 5);
    // The slot now holds a valid pet, so the slot number 4 alone must stop the update.
    Pets->PetSlots[0] = Pet();
    Pets->CurrentSlot = 4;
    Attr->UpdateUIPetAttr();
    EXPECT_EQ(Attr->UIAttr.Strength, 5);
}

TEST_F(PetAttributesTest, PrimaryPointsAreCappedUnlessTheMarkLiftsThem)
{
    Build();
    struct Case
    {
        WORD Points, Preview;
        bool bLifted;
        INT Base;
    };
    // Preview points are added before the limits apply: 190 + 20 = 210 becomes 200, or stays 210
    // with the mark set. Sums above 500 give 500 whether or not the mark is set, while 450 without
    // the mark gives 200.
    for (const Case& C : {Case{250, 0, false, 200}, Case{250, 0, true, 250}, Case{600, 0, false, 500},
                          Case{600, 0, true, 500}, Case{450, 0, false, 200}, Case{450, 0, true, 450},
                          Case{190, 20, false, 200}, Case{190, 20, true, 210}})
    {
        VORN_Pet_Data P = Pet();
        P.StrengthPoints = C.Points;
        SetCurrent(P);
        // Index 0 of the preview points is strength.
        Attr->PreviewPoints[0] = C.Preview;
        LiftPointCap(C.bLifted);
        Attr->UpdateUIPetAttr();
        EXPECT_EQ(Attr->UIBase.Strength, C.Base)
            << C.Points << " + " << C.Preview << (C.bLifted ? " lifted" : "");
    }
}

TEST_F(PetAttributesTest, StatusPenaltyTakesTheBonusFirstThenTheBase)
{
    WriteStatusKinds(1, 35); // strength bonus, strength penalty
    Build();
    struct Case
    {
        WORD Points;
        DWORD Bonus, Penalty;
        INT Base, BonusLeft;
    };
    // A penalty of 30 against a bonus of 10 uses up the bonus and takes the other 20 from the
    // base, 100 - 20 = 80. With a base of 15 the result stops at 0 and does not go negative. A
    // bonus of 40 covers the whole penalty, so 10 is left and the base stays at 100.
    for (const Case& C : {Case{100, 10, 30, 80, 0}, Case{15, 10, 30, 0, 0}, Case{100, 40, 30, 100, 10}})
    {
        // The status list outlives a pass of the loop, so it is emptied to keep each case to its
        // own parameters.
        Mgr->m_FZkFightMgr->PetStatus.ClearStatus();
        AddPetStatus(C.Bonus, C.Penalty);
        VORN_Pet_Data P = Pet();
        P.StrengthPoints = C.Points;
        SetCurrent(P);
        Attr->UpdateUIPetAttr();
        // The penalty is reported in full, even where part of it found nothing left to take.
        EXPECT_EQ(Attr->UIPenalty.Strength, static_cast<INT>(C.Penalty));
        EXPECT_EQ(Attr->UIBase.Strength, C.Base) << C.Points;
        EXPECT_EQ(Attr->UIBonus.Strength, C.BonusLeft) << C.Points;
        EXPECT_EQ(Attr->UIAttr.Strength, C.Base + C.BonusLeft) << C.Points;
    }
}

TEST_F(PetAttributesTest, MeleePercentPenaltyCountsAsAtMostAHundred)
{
    WriteStatusKinds(59); // melee damage percent, in tenths
    Build();
    // 1500 tenths are 150 percent, which the current pet's set holds at 100, leaving a factor of 0
    // for both base and bonus.
    AddPetStatus(1500);
    SetCurrent(Pet());
    Attr->UpdateUIPetAttr();
    EXPECT_DOUBLE_EQ(Attr->MeleeDamagePct, 100);
    EXPECT_EQ(Attr->UIBase.MeleeDamage, 0);
    EXPECT_EQ(Attr->UIBonus.MeleeDamage, 0);

    // The summoned pet's percent is not capped: the product turns negative.
    SetSummoned(Pet());
    Attr->UpdateSummonPetAttr();
    EXPECT_DOUBLE_EQ(Attr->SummonMeleeDamagePct, 150);
    // With 150 percent the factor is 1 - 1.5 = -0.5, yet the damage is reported as 0 and not as a
    // negative number.
    EXPECT_EQ(Attr->SummonMeleeDamage, 0);
    // The percent belongs to melee only, so internal damage must come through it.
    EXPECT_GT(Attr->SummonInternalDamage, 0);
}

TEST_F(PetAttributesTest, FedItemsAddLessTheMoreWereFed)
{
    Build();
    struct Case
    {
        BYTE Melee, Internal;
        DOUBLE MeleeAdds, InternalAdds;
    };
    // The two feed counts are looked up separately, since 200 feeds give 700 for melee and 800 for
    // internal damage. 255 is the largest count a byte holds and gives the same as 200.
    for (const Case& C :
         {Case{0, 0, 0, 0}, Case{25, 45, 30, 95}, Case{200, 200, 700, 800}, Case{255, 255, 700, 800}})
    {
        VORN_Pet_Data P = Pet();
        P.MeleeDamageFeeds = C.Melee;
        P.InternalDamageFeeds = C.Internal;
        P.BonusAgility = 7;
        P.BonusMoveSpeed = 3;
        SetCurrent(P);
        Attr->UpdateUIPetAttr();
        EXPECT_DOUBLE_EQ(Attr->EffectSlots[PAF_MeleeDamage].ItemValue, C.MeleeAdds) << int(C.Melee);
        EXPECT_DOUBLE_EQ(Attr->EffectSlots[PAF_InternalDamage].ItemValue, C.InternalAdds) << int(C.Internal);
        EXPECT_DOUBLE_EQ(Attr->EffectSlots[PAF_Agility].ItemValue, 7) << "bonus byte 188 is agility";
        // The pet's points give no move speed, so the total is the bonus alone.
        EXPECT_EQ(Attr->UIAttr.MoveSpeed, 3);
    }
}

TEST_F(PetEquipmentTest, CurrentPetGathersEveryPieceAndEffect)
{
    SetCurrent(Geared());
    Attr->UpdateUIPetAttr();
    struct Case
    {
        EPetAttrField Field;
        DOUBLE Equip;
    };
    // Add-point pair 1 needs level 8, pair 5 every effect unlocked; the
    // third object is not present.
    const Case Cases[] = {
        {PAF_MeleeDamage, 50}, {PAF_InternalDamage, 82}, {PAF_MeleeHit, 2.5}, {PAF_Strength, 5},
        {PAF_Physique, 3},     {PAF_Fortune, 3},         {PAF_Defense, 40},   {PAF_RageGain, 0},
    };
    for (const Case& C : Cases)
        EXPECT_NEAR(Attr->EffectSlots[C.Field].EquipValue, C.Equip, 1e-9) << C.Field;
    EXPECT_EQ(Attr->UIBonus.Strength, 5);
}

TEST_F(PetEquipmentTest, SummonedPetTakesOnlyTheWeaponAndItsKinds)
{
    SetSummoned(Geared());
    Attr->UpdateSummonPetAttr();
    EXPECT_DOUBLE_EQ(Attr->SummonSlots[SPS_MeleeDamage].EquipValue, 50);
    EXPECT_DOUBLE_EQ(Attr->SummonSlots[SPS_InternalDamage].EquipValue, 82);
    EXPECT_DOUBLE_EQ(Attr->SummonSlots[SPS_Strength].EquipValue, 5);
    EXPECT_DOUBLE_EQ(Attr->SummonSlots[SPS_Agility].EquipValue, 3);
    EXPECT_DOUBLE_EQ(Attr->SummonSlots[SPS_RageGain].EquipValue, 0);
    // The equipment's 5 is added to the 100 points of the pet's own record.
    EXPECT_EQ(Attr->SummonStrength, 105);
}

TEST_F(PetAttributesTest, ArtsOfAttributeClassesAddTheirNonPrimaryKinds)
{
    // Kind 17 is in tenths, so 30 gives a melee hit of 3. Kind 1 is strength, a primary, and its
    // 100 must not arrive.
    AddArt(600, 6, {{13, 8}, {17, 30}, {1, 100}});
    // If this class were counted, melee hit would rise by another 50.
    AddArt(610, 7, {{17, 500}}); // a class that raises nothing
    Build();
    VORN_Pet_Data P = Pet();
    P.LearnedWugon[0] = VORN_Pet_Wugon{600, 1, 0};
    P.LearnedWugon[1] = VORN_Pet_Wugon{610, 1, 0};
    SetCurrent(P);
    Attr->UpdateUIPetAttr();
    EXPECT_DOUBLE_EQ(Attr->EffectSlots[PAF_RageGain].ArtsValue, 8);
    EXPECT_DOUBLE_EQ(Attr->EffectSlots[PAF_MeleeHit].ArtsValue, 3);
    EXPECT_DOUBLE_EQ(Attr->EffectSlots[PAF_Strength].ArtsValue, 0);
    EXPECT_EQ(Attr->UIAttr.RageGain, 8);
    EXPECT_EQ(Attr->UIBase.AttackSpeed, 30);
    // The art's rage gain also feeds attack speed: 8 / 6 is 1.33, cut to 1, and it counts as bonus
    // while the base stays at 30.
    EXPECT_EQ(Attr->UIBonus.AttackSpeed, 1) << "rage 8 / 6";

    // The same record is used again as the summoned pet, to show that both sets follow the same
    // rules for arts.
    SetSummoned(P);
    Attr->UpdateSummonPetAttr();
    EXPECT_DOUBLE_EQ(Attr->SummonSlots[SPS_RageGain].ArtsValue, 8);
    EXPECT_DOUBLE_EQ(Attr->SummonSlots[SPS_Strength].ArtsValue, 0);
}

TEST_F(PetAttributesTest, SummonedPetSetFromPointsItemsStatusesAndRage)
{
    WriteStatusKinds(30, 58); // melee damage, melee damage penalty
    Build();
    // The first parameter raises melee damage by 20 and the second lowers it by 5.
    AddPetStatus(20, 5);
    VORN_Pet_Data P = Pet();
    P.BonusStrength = 4;
    P.MeleeDamageFeeds = 25;
    P.BonusRageGain = 20;
    // Slot 2 is used so that reading the first slot by mistake would find an empty record.
    SetSummoned(P, 2, 900);
    Attr->UpdateSummonPetAttr();
    EXPECT_EQ(Attr->SummonStrength, 104);
    EXPECT_EQ(Attr->SummonAgility, 60);
    EXPECT_EQ(Attr->SummonMaxHP, 900);
    // (52 + 15 + 2.5 + 10 + 1 + 30 + 20 - 5) x (1 + 0.005 x 20)
    EXPECT_EQ(Attr->SummonMeleeDamage, 138);
    // (40 + 5 + 10 + 2) x 1.1
    EXPECT_EQ(Attr->SummonInternalDamage, 62);
    EXPECT_NEAR(Attr->SummonCastSpeed, 20 * 0.33898306, 1e-5);
}

TEST_F(PetAttributesTest, SummonedSlotStatesDecideWhatRuns)
{
    Build();
    Attr->SummonStrength = 9;
    _ZK_RoleDataType& Role = *Mgr->GetMyRoleData();
    RoleAttrValues& Totals = Mgr->m_FJqRoleAttrMgr->TotalAttr;
    // With 40 allocated and a total of 0, the total shows whether the role's own attributes were
    // worked out: it becomes 40 only if they were.
    Role.Attrib.Allocated[RAI_Strength] = 40;
    Totals.Ints[RAI_Strength] = 0;

    Pets->SummonSlot = 2; // an empty slot: nothing runs after the clearing
    Attr->UpdateSummonPetAttr();
    // The old results are cleared before the slot is looked at, so a stale 9 cannot survive an
    // empty slot.
    EXPECT_EQ(Attr->SummonStrength, 0);
    EXPECT_EQ(Totals.Ints[RAI_Strength], 0);

    Pets->SummonSlot = 0; // none summoned: only the role's attributes
    Attr->UpdateSummonPetAttr();
    EXPECT_EQ(Totals.Ints[RAI_Strength], 40);
}

TEST_F(PetAttributesTest, OfferedPetsComeFromTheirRecordsAndArts)
{
    AddArt(600, 6, {{13, 8}, {17, 30}, {15, 10}, {22, 7}});
    Build();
    FZkGUIDataMgr& Gui = *Mgr->m_FZkGUIDataMgr;
    // The record stays in the GUI data manager's list after the test body ends, so it is taken
    // from the heap; the address of a local would dangle by then.
    VORN_Pet_Data* Offered = static_cast<VORN_Pet_Data*>(std::calloc(1, sizeof(VORN_Pet_Data)));
    *Offered = Pet();
    Offered->LearnedWugon[0] = VORN_Pet_Wugon{600, 1, 0};
    Gui.PartnerTradePets[2] = Offered;
    // Side 1 reads the partner's offers and side 0 the player's own. The index counts from 0,
    // unlike the slot numbers.
    Attr->UpdateTradePetAttr(1, 2);
    const AllPetAttrData& T = Attr->TradeAttr[1][2];
    EXPECT_EQ(T.Strength, 100);
    // The factor 1.04 is 1 + 0.005 x 8, from the art's rage gain of 8. That gain also lifts attack
    // speed, although RageGain itself is reported as 0 below.
    EXPECT_EQ(T.MeleeDamage, 81);    // 78.5 x 1.04
    EXPECT_EQ(T.AttackSpeed, 31);    // 8 / 6 + 30
    EXPECT_EQ(T.Defense, 47);        // 1 x 20 + 7 + 20
    EXPECT_EQ(T.InternalDamage, 59); // 57 x 1.04
    // The pet's own 6 plus 3 from the art, whose 30 is in tenths.
    EXPECT_DOUBLE_EQ(T.MeleeHit, 9);
    EXPECT_DOUBLE_EQ(T.MeleeDamageReduction, 1.6);
    EXPECT_DOUBLE_EQ(T.MeleeCrit, 7);
    EXPECT_DOUBLE_EQ(T.BlockRate, 2.75);
    EXPECT_EQ(T.RageGain, 0);
    EXPECT_DOUBLE_EQ(T.MeleeCritDamage, 0);

    // The replacement candidate rounds its reductions.
    Pets->PetSlots[1] = *Offered;
    // Takes a slot number, so 2 means PetSlots[1], filled just above.
    Attr->UpdateReplacePetAttr(2);
    EXPECT_EQ(Attr->ReplaceAttr.MeleeDamage, 81);
    // The same 1.6 as in the trade result, cut to 1.
    EXPECT_DOUBLE_EQ(Attr->ReplaceAttr.MeleeDamageReduction, 1);
}

TEST_F(PetAttributesTest, OfferedPetThatIsMissingOrEmptyGivesZeros)
{
    Build();
    FZkGUIDataMgr& Gui = *Mgr->m_FZkGUIDataMgr;
    VORN_Pet_Data* Empty = static_cast<VORN_Pet_Data*>(std::calloc(1, sizeof(VORN_Pet_Data)));
    *Empty = Pet(77, 0); // points and serial, but no kind
    Gui.MyTradePets[0] = Empty;
    const AllPetAttrData Zero{};
    // Index 0 holds a record without a kind; index 1 was never given a record.
    for (BYTE Index : {0, 1})
    {
        Attr->TradeAttr[0][Index].Strength = 5;
        Attr->UpdateTradePetAttr(0, Index);
        // Comparing all bytes catches a field left out of the clearing. This differs from
        // UpdateUIPetAttr, which leaves the old results in place when it has no pet.
        EXPECT_EQ(std::memcmp(&Attr->TradeAttr[0][Index], &Zero, sizeof(Zero)), 0) << int(Index);
    }
    Attr->ReplaceAttr.Strength = 5;
    Attr->UpdateReplacePetAttr(3);
    EXPECT_EQ(std::memcmp(&Attr->ReplaceAttr, &Zero, sizeof(Zero)), 0) << "an empty slot";
}

TEST_F(PetAttributesTest, TradeIndexOutsideTheThreeOffersDoesNothing)
{
    Build();
    // Each side has three records, so an unchecked index 3 on side 0 would land on this one and
    // overwrite the 5 without crashing.
    Attr->TradeAttr[1][0].Strength = 5;
    Attr->ReplaceAttr.Strength = 6;
    for (BYTE Index : {3, 255})
        Attr->UpdateTradePetAttr(0, Index);
    EXPECT_EQ(Attr->TradeAttr[1][0].Strength, 5) << "the record after side 0's last";
    EXPECT_EQ(Attr->ReplaceAttr.Strength, 6);
}

TEST_F(PetAttributesTest, TradeMartialValueFromThePetRecordAlone)
{
    Arts.push_back(Art(600));
    struct Case
    {
        BYTE Formula;
        WORD V, F, K, D;
        BYTE Lv;
        INT Value;
    };
    // Kinds 24 to 27 share one set of numbers: 10 + 30 x 5 / 10 = 25 for kind 24 and 10 - 30 x 5 /
    // 10 = -5 for kind 26. Kind 25 holds its result to at most D, so 25 becomes 5. Kind 27 holds
    // it to at least -D, so -5 becomes -2, or 0 when D is 0.
    const Case Cases[] = {
        {1, 12, 0, 0, 0, 3, 12},    {14, 3, 4, 6, 2, 5, 90},  // 3 x 100 / 4 + 6 x 5 / 2
        {14, 3, 0, 6, 2, 5, 0},                               // a zero divisor gives 0
        {17, 1, 2, 1, 0, 5, 0},     {19, 1, 10, 0, 1, 5, 50}, // the record's HP
        {24, 10, 30, 10, 0, 5, 25}, {25, 10, 30, 10, 5, 5, 5},  {26, 10, 30, 10, 0, 5, -5},
        {27, 10, 30, 10, 0, 5, 0},  {27, 10, 30, 10, 2, 5, -2}, {2, 10, 1, 1, 1, 5, 0}, // another formula
        {1, 12, 0, 0, 0, 0, 0},                                                         // level 0
    };
    // Each case gets its own formula row, numbered 100 plus its index. The calls below use the
    // same numbering, and 99 is left free as the missing formula.
    for (size_t i = 0; i < std::size(Cases); i++)
        Formulas.push_back(Formula(static_cast<WORD>(100 + i), Cases[i].Formula, Cases[i].V, Cases[i].F,
                                   Cases[i].K, Cases[i].D));
    Build();
    VORN_Pet_Data P = Pet();
    P.PetHP = 500;
    for (size_t i = 0; i < std::size(Cases); i++)
        EXPECT_EQ(Attr->CountTradePetMartialValue(600, Cases[i].Lv, static_cast<WORD>(100 + i), &P),
                  Cases[i].Value)
            << "case " << i;
    // Formula 100 exists and gives 12 for art 600, so the missing art alone causes the 0.
    EXPECT_EQ(Attr->CountTradePetMartialValue(601, 5, 100, &P), 0) << "no such art";
    EXPECT_EQ(Attr->CountTradePetMartialValue(600, 5, 99, &P), 0) << "no such formula";
    // Formula 100 takes nothing from the pet, yet a null pet still gives 0.
    EXPECT_EQ(Attr->CountTradePetMartialValue(600, 5, 100, nullptr), 0);
}

TEST_F(PetAttributesTest, CostOfOnePointByValue)
{
    Build();
    struct Case
    {
        WORD Value;
        bool bPet;
        WORD Cost;
    };
    // For a pet the costs fit 2 + Value / 40 in whole numbers: 39 costs 2, 40 costs 3 and 479
    // costs 2 + 11 = 13. With bPet false the steps come one later, so 40 still costs 2 and 41
    // costs 3. Outside 1 to 499 for a pet, and 2 to 500 otherwise, the cost is 0.
    for (const Case& C :
         {Case{0, true, 0}, Case{1, true, 2}, Case{39, true, 2}, Case{40, true, 3}, Case{479, true, 13},
          Case{499, true, 14}, Case{500, true, 0}, Case{1, false, 0}, Case{2, false, 2}, Case{40, false, 2},
          Case{41, false, 3}, Case{500, false, 14}, Case{501, false, 0}})
        EXPECT_EQ(Attr->f_GetCostPointByValue(C.Value, C.bPet), C.Cost) << C.Value << (C.bPet ? " pet" : "");
}

TEST_F(PetAttributesTest, AddPointNoticeOnALevelRiseOrWhenForced)
{
    Build();
    // Counts the menu updates instead of looking for one, so a second, unwanted notice is noticed
    // too.
    auto Notices = [&]
    { return std::count(GUI->Log.begin(), GUI->Log.end(), "update ZKGUI.ZK_MainMenu 306"); };
    VORN_Pet_Data P = Pet();
    P.FreePoints = 5; // strength 100 costs 4
    // The steps of this test depend on their order, because a level rise is measured against the
    // level seen in the earlier calls: 10, then 11, then 12.
    Attr->PetAddPointNotice(&P, 3, true);
    EXPECT_EQ(Attr->AddPointNotice[2], 1);
    EXPECT_EQ(Notices(), 1);

    Attr->AddPointNotice[2] = 0;
    Attr->PetAddPointNotice(&P, 3, false);
    EXPECT_EQ(Attr->AddPointNotice[2], 0) << "the same level";
    EXPECT_EQ(Notices(), 1);

    P.PetLevel = 11;
    Attr->PetAddPointNotice(&P, 3, false);
    EXPECT_EQ(Attr->AddPointNotice[2], 1) << "a level rise";
    EXPECT_EQ(Notices(), 2);

    VORN_Pet_Data Poor = Pet();
    Poor.PetLevel = 12;
    // The cheapest primary is fortune at 40, which costs 3, so 2 free points buy nothing even
    // though the level rose.
    Poor.FreePoints = 2; // every primary costs 3 or more
    Attr->AddPointNotice[2] = 0;
    Attr->PetAddPointNotice(&Poor, 3, false);
    Attr->PetAddPointNotice(nullptr, 3, true);
    // This pet could afford a point, so only the slot number 4, past the three slots, holds the
    // notice back.
    Attr->PetAddPointNotice(&P, 4, true);
    EXPECT_EQ(Attr->AddPointNotice[2], 0);
    EXPECT_EQ(Notices(), 2);
}

TEST_F(PetAttributesTest, ResetClearsResultsButKeepsTheTable)
{
    Build();
    PetLookEffTable* Table = Attr->LookEffTable;
    // One non-zero value goes into each group of results, so a group left out of Reset shows up
    // below.
    Attr->AddPointNotice[1] = 1;
    Attr->UIAttr.Defense = 3;
    Attr->PreviewPoints[4] = 2;
    Attr->SummonCastSpeed = 1.5;
    Attr->TradeAttr[1][2].Neutralise = 4;
    Attr->ReplaceAttr.MoveSpeed = 5;
    Attr->Reset();
    EXPECT_EQ(Attr->AddPointNotice[1], 0);
    EXPECT_EQ(Attr->UIAttr.Defense, 0);
    EXPECT_EQ(Attr->PreviewPoints[4], 0);
    EXPECT_EQ(Attr->SummonCastSpeed, 0);
    EXPECT_EQ(Attr->TradeAttr[1][2].Neutralise, 0);
    EXPECT_EQ(Attr->ReplaceAttr.MoveSpeed, 0);
    EXPECT_EQ(Attr->LookEffTable, Table);
}

TEST(PetAttrMath, RoundingHasATolerance)
{
    struct Case
    {
        DOUBLE X;
        INT Rounded;
    };
    // The function rounds down, not to the nearest: 78.5 gives 78 and -0.5 gives -1. A value just
    // short of a whole number still counts as that number, with a tolerance between 0.00005 and
    // 0.0002.
    for (const Case& C : {Case{2.99995, 3}, Case{2.9998, 2}, Case{-0.5, -1}, Case{78.5, 78}, Case{3.0, 3}})
        EXPECT_EQ(PetAttrMath::F(C.X), C.Rounded) << C.X;
}
} // namespace PetAttributesTestLocal
