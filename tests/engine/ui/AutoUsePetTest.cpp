// The pet's automatic medicine with its supply warnings and its pacing, and
// what the automatic-use pages do with a dropped medicine or art.
#include "AutoUseFixture.h"

#include "pets/FTzPetMgr.h"

#include <gtest/gtest.h>

namespace AutoUsePetTestLocal
{
constexpr WORD AUTO_ART = 201, MANUAL_ART = 202;

class AutoUsePet : public AutoUseWorld
{
protected:
    void SetUp() override
    {
        WogonDataType Auto = FightDataFiles::Art(AUTO_ART);
        Auto.bAutoCastable = 1;
        FightDataFiles::WriteArts({Auto, FightDataFiles::Art(MANUAL_ART)});
        AutoUseWorld::SetUp();
        Pets = Mgr->m_FTzPetMgr;
        Pets->SummonSlot = 1;
        Pets->PetSlots[0].PetKind = 3;
        Pets->SlotMaxHP[0] = 100;
        Pets->SlotMaxMP[0] = 100;
        Pets->PetSlots[0].PetHP = 40;
        Pets->PetSlots[0].PetMP = 100;
        Pets->AutoHealHPPercent = 50;
        Pets->AutoHealMPPercent = 50;
        Role().Lobby.Level = 10;
    }
    void TearDown() override
    {
        AutoUseWorld::TearDown();
        ManagerTables::RemoveFile("wogon1.DAT");
    }
    void Check()
    {
        Data->AutoPetTimer = 0.f;
        Data->CheckAutoUsePet(0.f);
    }
    static FNetCall Use(BYTE Slot, WORD ItemID) { return {"Send_ItemCommand", {1, 1, Slot, 0, ItemID, 0}}; }
    FTzPetMgr* Pets = nullptr;
};

// Below the pet manager's percentage the first unlocked medicine is fed; a
// supply of 10 or less warns once, 11 does not; a medicine that is gone or
// only locked is taken off the setting in both copies.
TEST_F(AutoUsePet, PetMedicineBySupply)
{
    const struct
    {
        const char* Case;
        DWORD Count;
        bool bLocked;
        bool bFed;
        const char* Hud;
    } Cases[] = {
        {"ten left", 10, false, true, "latest 神獸氣血藥品低於10個，請注意！ 3"},
        {"eleven left", 11, false, true, nullptr},
        {"none left", 0, false, false, "latest 神獸氣血藥品不足，請重新設定！ 5"},
        {"only locked", 20, true, false, "latest 神獸氣血藥品不足，請重新設定！ 5"},
    };
    for (const auto& C : Cases)
    {
        *Bag = _ZK_RoleObjType{};
        Bag->Capacity = 36;
        Put(0, HP_DRUG, 30);
        if (C.Count)
            Put(3, PET_HP_DRUG, C.Count, C.bLocked);
        Data->PetHPDrugID = Pets->AutoUseHPItemID = PET_HP_DRUG;
        Data->bPetHPDrugWarned = 0;
        Net->Calls.clear();
        GUI->Log.clear();
        Check();
        EXPECT_EQ(Net->Calls, C.bFed ? std::vector<FNetCall>{Use(4, PET_HP_DRUG)} : std::vector<FNetCall>{})
            << C.Case;
        EXPECT_EQ(GUI->Log, C.Hud ? std::vector<std::string>{C.Hud} : std::vector<std::string>{}) << C.Case;
        EXPECT_EQ(Pets->AutoUseHPItemID, C.bFed ? PET_HP_DRUG : 0) << C.Case;
        EXPECT_EQ(Data->PetHPDrugID, Pets->AutoUseHPItemID) << C.Case;
    }
    // The low-supply warning waits for the next shortage.
    Put(3, PET_HP_DRUG, 5);
    Data->PetHPDrugID = Pets->AutoUseHPItemID = PET_HP_DRUG;
    Data->bPetHPDrugWarned = 0;
    GUI->Log.clear();
    Check();
    Check();
    EXPECT_EQ(GUI->Log.size(), 1u);
}

// HP first and the check ends with a feeding; MP at its own percentage; a
// refillable drug needs a charge; exactly the percentage takes nothing.
TEST_F(AutoUsePet, HPThenMPAndTheRefillableCharge)
{
    Pets->AutoUseHPItemID = PET_HP_DRUG;
    Pets->AutoUseMPItemID = PET_MP_REFILL;
    Put(0, PET_HP_DRUG, 20);
    Put(1, PET_MP_REFILL, 0);
    Put(2, PET_MP_REFILL, 7);
    Pets->PetSlots[0].PetMP = 10;
    Check();
    EXPECT_EQ(Net->Calls, std::vector<FNetCall>{Use(1, PET_HP_DRUG)});
    Net->Calls.clear();
    Pets->PetSlots[0].PetHP = 50;
    Check();
    EXPECT_EQ(Net->Calls, std::vector<FNetCall>{Use(3, PET_MP_REFILL)});
    EXPECT_TRUE(GUI->Log.empty()); // no count warnings for refillable drugs
    Net->Calls.clear();
    Pets->PetSlots[0].PetMP = 50;
    Check();
    EXPECT_TRUE(Net->Calls.empty());
}

// Half a second between checks, a tenth while the pet medicine's common
// delay runs; nothing without a summoned pet, its maximum, or a live owner.
TEST_F(AutoUsePet, ChecksArePacedAndNeedAPet)
{
    Pets->AutoUseHPItemID = PET_HP_DRUG;
    Put(0, PET_HP_DRUG, 20);
    Data->CheckAutoUsePet(0.f);
    Data->CheckAutoUsePet(0.3f);
    Data->CheckAutoUsePet(0.3f);
    EXPECT_EQ(Net->Calls.size(), 1u);
    Data->CheckAutoUsePet(0.f);
    EXPECT_EQ(Net->Calls.size(), 2u);

    Data->SetInitialCommonCD(ECCD_PetMedicine, 3);
    Check();
    EXPECT_FLOAT_EQ(Data->AutoPetTimer, 0.1f);
    Data->ClearCommonCD(ECCD_PetMedicine);
    Pets->SlotMaxHP[0] = 0;
    Check();
    Pets->SlotMaxHP[0] = 100;
    Pets->SummonSlot = 0;
    Check();
    Pets->SummonSlot = 1;
    Own->bDead = 1;
    Check();
    EXPECT_EQ(Net->Calls.size(), 2u);
}

// A dropped medicine: pet medicine toggles the pet's setting and its copy
// in the pet manager; HP and MP medicine set their slot and turn the
// stored medicine off; a second drop clears; a used-up refillable drug and
// a level too high are refused.
TEST_F(AutoUsePet, DroppedMedicine)
{
    Data->CheckCanSetAuto(PET_HP_DRUG);
    EXPECT_EQ(Data->PetHPDrugID, PET_HP_DRUG);
    EXPECT_EQ(Pets->AutoUseHPItemID, PET_HP_DRUG);
    Data->CheckCanSetAuto(PET_HP_DRUG);
    EXPECT_EQ(Pets->AutoUseHPItemID, 0);
    Put(0, PET_MP_REFILL, 0);
    Data->CheckCanSetAuto(PET_MP_REFILL); // pet medicine needs no charge here
    EXPECT_EQ(Pets->AutoUseMPItemID, PET_MP_REFILL);

    Data->bAutoGoldHP = Data->bAutoGoldMP = 1;
    Data->CheckCanSetAuto(HP_DRUG);
    Data->CheckCanSetAuto(MP_DRUG);
    EXPECT_EQ(Data->AutoHPDrugID, HP_DRUG);
    EXPECT_EQ(Data->AutoMPDrugID, MP_DRUG);
    EXPECT_EQ(Data->bAutoGoldHP + Data->bAutoGoldMP, 0);
    Data->CheckCanSetAuto(MP_DRUG);
    EXPECT_EQ(Data->AutoMPDrugID, 0);

    Put(1, REFILL_HP, 0);
    Data->CheckCanSetAuto(REFILL_HP);
    EXPECT_EQ(Data->AutoHPDrugID, HP_DRUG);
    Put(1, REFILL_HP, 3);
    Data->CheckCanSetAuto(REFILL_HP);
    EXPECT_EQ(Data->AutoHPDrugID, REFILL_HP);
    Put(1, REFILL_HP, 0);
    Data->CheckCanSetAuto(REFILL_HP); // the set one clears even without a charge
    EXPECT_EQ(Data->AutoHPDrugID, 0);

    Data->CheckCanSetAuto(HIGH_DRUG);
    EXPECT_EQ(Data->AutoHPDrugID, 0);
    Data->AutoExtraItemID = CARD;
    Data->CheckCanSetAuto(CARD);
    EXPECT_EQ(Data->AutoExtraItemID, 0);
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"hud 此藥品已使用完畢! 5", "hud 等級不足 3"}));
}

// A dropped art joins the first empty place of the cast list; the same art
// again leaves it; an art that may not cast by itself is refused.
TEST_F(AutoUsePet, DroppedArts)
{
    Data->AutoWogonList[0] = 300;
    Data->CheckCanSetWogon(AUTO_ART);
    EXPECT_EQ(Data->AutoWogonList[1], AUTO_ART);
    Data->CheckCanSetWogon(AUTO_ART);
    EXPECT_EQ(Data->AutoWogonList[1], 0);
    Data->CheckCanSetWogon(MANUAL_ART);
    Data->CheckCanSetWogon(999); // no record
    EXPECT_EQ(GUI->Log, std::vector<std::string>(2, "hud 此技能無法設置自動施放 3"));
    for (WORD& Entry : Data->AutoWogonList)
        Entry = 300;
    Data->CheckCanSetWogon(AUTO_ART);
    EXPECT_EQ(std::count(std::begin(Data->AutoWogonList), std::end(Data->AutoWogonList), AUTO_ART), 0);
}
} // namespace AutoUsePetTestLocal
