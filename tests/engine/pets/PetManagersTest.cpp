// The pet managers read their tables from their files; pets leave with
// their master or all together, with their pawns.
#include "../ManagerTables.h"
#include "../WorldFixture.h"

#include "pets/FTzPet.h"
#include "pets/FTzPetMgr.h"
#include "pets/FVornPetAttrMgr.h"
#include "roles/player/FZkPlayer.h"

using ManagerTables::TTableCase;

namespace
{
const std::vector<TTableCase<FTzPetMgr>> PetTables = {
    ZK_TABLE_CASE("Pets_Ext.dat", VORN_Pet_Look_Table, WORD, m_PetLookTable),
    ZK_TABLE_CASE("Pets_Val.dat", VORN_Pet_Val_Table, WORD, m_PetValTable),
    ZK_TABLE_CASE("Pets_Exp.dat", VORN_Pet_Exp_Table, WORD, m_PetExpTable),
    ZK_TABLE_CASE("Pet_AssWogon.dat", VORN_Pet_AssWogon_Table, WORD, m_PetAssWogonTable),
};
const std::vector<TTableCase<FVornPetAttrMgr>> PetAttrTables = {
    ZK_TABLE_CASE("Pim_PetEffect.dat", PetLookEffRecord, WORD, m_PetLookEffTable),
};

class PetListTest : public WorldFixture
{
protected:
    FTzPet* AddPet(FZkPlayer* Master, bool bOwn)
    {
        FTzPet* Pet = new FTzPet();
        Pet->Master = Master;
        Pet->Pawn = Spawn<APawn>();
        Pets.AddPet(Pet, bOwn);
        return Pet;
    }
    FTzPetMgr Pets;
};
} // namespace

TEST(PetTables, EachTableComesFromItsFile)
{
    ManagerTables::ExpectTablesFromTheirFiles(PetTables);
    ManagerTables::ExpectTablesFromTheirFiles(PetAttrTables);
}

TEST(PetTables, MissingFilesLeaveEmptyTables)
{
    ManagerTables::ExpectMissingFilesGiveEmptyTables(PetTables);
    ManagerTables::ExpectMissingFilesGiveEmptyTables(PetAttrTables);
}

TEST_F(PetListTest, PetsLeaveWithTheirMasterOrAllTogether)
{
    FZkPlayer Master;
    Master.Pawn = Spawn<APawn>();
    FTzPet* Gone = AddPet(&Master, false);
    APawn* GonePawn = Gone->Pawn;
    FTzPet* Stays = AddPet(nullptr, false);
    FTzPet* Own = AddPet(nullptr, true);
    APawn* OwnPawn = Own->Pawn;
    Stays->AutoSelected = Own->AutoSelected = 1;
    Pets.ResetAutoSelected();
    EXPECT_EQ(Stays->AutoSelected + Own->AutoSelected, 0);

    Pets.CheckPurgedMaster(Master.Pawn);
    EXPECT_EQ(Pets.GetPetList().Num(), 1);
    EXPECT_FALSE(InLevel(GonePawn));

    Pets.bSummoning = 1;
    Pets.ClearPets();
    EXPECT_EQ(Pets.GetPetList().Num(), 0);
    EXPECT_EQ(Pets.MyPets.Num(), 0);
    EXPECT_EQ(Pets.bSummoning, 0);
    EXPECT_FALSE(InLevel(OwnPawn));
}
