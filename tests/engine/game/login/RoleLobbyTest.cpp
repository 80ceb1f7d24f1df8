// The role lobby and role creation: which role is selected, which pages
// open, how removing roles rebuilds the lobby, what a role wears and the
// aura it shows, the pawns that fail to spawn, and the new role's looks,
// clothes and weapon on its two models.
#include "Audio.h"
#include "Emitter.h"
#include "../WornParts.h"
#include "GameEngine.h"
#include "GameRig.h"
#include "ManagerTables.h"
#include "Pawn.h"
#include "../GameStandIns.h"
#include "game/manager/GameGlobals.h"
#include "game/login/FZkRoleLobby.h"
#include "items/ItemDataType.h"
#include "roles/RoleFixture.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/player/FZkPlayer.h"
#include "roles/player/PlayerEquipmentTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace RoleLobbyTestLocal
{
using GameStandIn::UZK_GUIController;

// An audio subsystem that notes the songs asked for.
class UNotingAudio : public UAudioSubsystem
{
    DECLARE_CLASS(UNotingAudio, UAudioSubsystem, Engine)
public:
    // Holds song names and "stop" marks in call order, so a test can compare the whole sequence
    // and see that the old music ends before the new one starts.
    std::vector<std::string> Songs;
    void StopAllMusic() override { Songs.push_back("stop"); }
    // The two unnamed arguments are ignored; the result is a fixed 1, whatever the song.
    INT PlayMusic(const FString& Song, FLOAT, UBOOL) override
    {
        Songs.push_back(GameTest::Utf8(Song));
        return 1;
    }
};
// Unreal registers the class through this macro; ConstructObject in the music fixture needs it.
IMPLEMENT_CLASS(UNotingAudio)

using GameTest::Worn;

// The type is WORD because the item IDs in the records are. The set pieces take 61001 to 61006,
// still below the 65535 a WORD can hold.
enum : WORD
{
    ITEM_SWORD = 31001,
    ITEM_AURA_FIRST = 61001, // six pieces of a high-quality set
};
// The equipment entries of a complete set's first group.
constexpr INT SetEntries[] = {2, 3, 4, 7, 8, 9};

// The lobby in a level, with the game's managers over an "Object.dat" of a
// sword and the six set pieces (quality 4, level 3: aura class 13).
class RoleLobbyTest : public GameRig
{
protected:
    // The item file is written before AddMgr, so that it is on disk when the managers are made
    // over it. The base SetUp comes first because it builds the level and engine that the rest
    // relies on.
    void SetUp() override
    {
        GameRig::SetUp();
        WriteItems();
        GUI = AddGUI<UZK_GUIController>();
        AddMgr();
    }
    // The players are deleted while the rig still stands, and only then is the rig taken down. The
    // entries are raw pointers, so a test that makes the lobby forget a player must delete that
    // player itself.
    void TearDown() override
    {
        for (FZkPlayer*& Player : Lobby.LobbyPlayers)
        {
            delete Player;
            Player = nullptr;
        }
        GameRig::TearDown();
        ManagerTables::RemoveFile("Object.dat");
    }
    // Writes seven records, one sword and six set pieces, behind a four-byte head. The records are
    // appended as raw memory, so the file follows whatever layout _ZK_ItemDataType has.
    static void WriteItems()
    {
        std::vector<_ZK_ItemDataType> Items;
        _ZK_ItemDataType Sword{};
        Sword.ItemID = ITEM_SWORD;
        Sword.ItemType = 11;
        Sword.EquipPos = 1;
        // The lengths cover the letters without the terminator: 8 for "weapon_k", 7 for "sw001_k".
        // The record was value-initialised, so any bytes after the text are already zero.
        std::memcpy(Sword.ModelPackageA, "weapon_k", 8);
        std::memcpy(Sword.ModelMeshA, "sw001_k", 7);
        Sword.ModelVariantA = 'a';
        std::memcpy(Sword.ModelMeshB, "0", 1);
        Items.push_back(Sword);
        for (WORD i = 0; i < 6; i++)
        {
            _ZK_ItemDataType Piece{};
            // The sum is an int after promotion, hence the cast. The last piece gets 61001 + 5 =
            // 61006.
            Piece.ItemID = WORD(ITEM_AURA_FIRST + i);
            Piece.ItemType = 21;
            Piece.EquipClass = 3;
            Piece.Rank = 4;
            std::memcpy(Piece.ModelMeshA, "0", 1);
            std::memcpy(Piece.ModelMeshB, "0", 1);
            Items.push_back(Piece);
        }
        // Two zero bytes, then the record count in bytes 2 and 3. With the sword and six pieces
        // the count is 7.
        std::string Bytes(4, '\0');
        const WORD N = WORD(Items.size());
        std::memcpy(&Bytes[2], &N, sizeof(N));
        for (const _ZK_ItemDataType& R : Items)
            Bytes.append(reinterpret_cast<const char*>(&R), sizeof(R));
        ZkTest::WriteFile(ManagerTables::DataPath("Object.dat"), Bytes);
    }
    // A role of the received list, as the login handler stores it.
    void Receive(INT Slot, BYTE Faction, const char* Name = "Role")
    {
        // Slots count from 1 and the list from 0, so slot 3 is stored at index 2.
        _ZK_RoleLobbyData& R = Lobby.ReceivedRoles()[Slot - 1];
        // Clears what an earlier call left in the record, so a slot can be received again within
        // one test.
        R = _ZK_RoleLobbyData{};
        R.Slot = BYTE(Slot);
        // Ties the ID to the slot: slot 3 gets 1003, which lets a test tell whose record ended up
        // where.
        R.RoleID = 1000 + Slot;
        R.Faction = Faction;
        // A name longer than the field is cut and still terminated.
        std::snprintf(R.Name, sizeof(R.Name), "%s", Name);
    }
    // Writes the saved selection into the configuration, so it must be called before the lobby is
    // loaded.
    static void RememberRole(INT Slot)
    {
        GConfig->SetInt(TEXT("ZKGameSetting"), TEXT("SelectRole"), Slot, TEXT("Main"));
    }
    // Compares whole names, so "ZKGUI.VORN_LobbyCameraButton" does not count as
    // "ZKGUI.VORN_Lobby". The list is not cleared between steps, so the number grows over the
    // whole test.
    INT Opened(const char* Page) const
    {
        return INT(std::count(GUI->OpenPages.begin(), GUI->OpenPages.end(), Page));
    }

    UZK_GUIController* GUI = nullptr;
    // Built with the fixture, that is before SetUp runs, and new for each test.
    FZkRoleLobby Lobby;
};

// Slot 2 is remembered but has no role, so the selection goes to slot 1. The gap stays a gap: slot
// 3 keeps its own entry and does not move up into slot 2.
TEST_F(RoleLobbyTest, ASavedSelectionOfAnEmptySlotFallsBackToTheFirstRole)
{
    Receive(1, 2);
    Receive(3, 4);
    RememberRole(2);
    Lobby.LoadLoginLobby(false);
    EXPECT_EQ(Lobby.GetLobbyRoleNum(), 2);
    EXPECT_EQ(Lobby.SelectedSlot, 1);
    EXPECT_EQ(Lobby.GetSelectRole(), Lobby.LobbyPlayers[0]);
    EXPECT_EQ(Lobby.LobbyPlayers[1], nullptr);
    // Entries are indexed by slot minus one, so index 2 is slot 3, with ID 1000 + 3.
    EXPECT_EQ(Lobby.SlotRoles[2].RoleID, 1003u);
    EXPECT_EQ(Lobby.LobbyPlayers[2]->School, 4);
    // Comparing the whole list fixes the order too: the camera buttons open before the lobby page.
    EXPECT_EQ(GUI->OpenPages, (std::vector<std::string>{"ZKGUI.VORN_LobbyCameraButton", "ZKGUI.VORN_Lobby"}));
}

// Slot 1 is filled as well, so keeping slot 3 shows that the saved value wins over the first role.
TEST_F(RoleLobbyTest, ASavedSelectionOfAShownRoleIsKept)
{
    Receive(1, 1);
    Receive(3, 1);
    RememberRole(3);
    Lobby.LoadLoginLobby(false);
    EXPECT_EQ(Lobby.SelectedSlot, 3);
}

// Slot 1 is selected although it is empty, so callers of GetSelectRole have to expect null.
TEST_F(RoleLobbyTest, WithoutRolesSlotOneIsSelectedAndNothingShown)
{
    RememberRole(3);
    Lobby.LoadLoginLobby(false);
    EXPECT_EQ(Lobby.GetLobbyRoleNum(), 0);
    EXPECT_EQ(Lobby.SelectedSlot, 1);
    EXPECT_EQ(Lobby.GetSelectRole(), nullptr);
}

// The two bad values are treated differently: a role with an unknown faction is still shown, with
// faction 0, while a record with an unknown slot is left out.
TEST_F(RoleLobbyTest, RecordsOutsideTheSlotsAndFactionsAreNotShownOutOfBounds)
{
    Receive(1, 9); // a faction beyond the stand places
    // Only the slot number is set here. Used as an index it would be 6, far from the record's own
    // place at index 1.
    Lobby.ReceivedRoles()[1].Slot = 7;
    Lobby.LoadLoginLobby(false);
    EXPECT_EQ(Lobby.GetLobbyRoleNum(), 1);
    EXPECT_EQ(Lobby.LobbyPlayers[0]->School, 0);
    // Index 3 is the first entry behind the three role slots; it must not be filled by a received
    // role.
    EXPECT_EQ(Lobby.LobbyPlayers[3], nullptr);
}

// Two removals, one after the other: the first leaves a role and rebuilds nothing, the second
// brings the count to 0 and opens the lobby page again.
TEST_F(RoleLobbyTest, RemovingTheLastRoleRebuildsTheLobby)
{
    Receive(1, 1);
    Receive(2, 2);
    Lobby.LoadLoginLobby(false);
    Lobby.RemoveLobbyRole(1);
    EXPECT_EQ(Lobby.GetLobbyRoleNum(), 1);
    // Removal also clears the received record. If it stayed, the next load of the lobby would
    // bring the removed role back.
    EXPECT_EQ(Lobby.ReceivedRoles()[0].Slot, 0);
    EXPECT_EQ(Opened("ZKGUI.VORN_Lobby"), 1);
    Lobby.RemoveLobbyRole(2);
    EXPECT_EQ(Lobby.GetLobbyRoleNum(), 0);
    EXPECT_EQ(Lobby.SlotRoles[1].RoleID, 0u);
    // The count includes the first opening by LoadLoginLobby, so 2 means one rebuild.
    EXPECT_EQ(Opened("ZKGUI.VORN_Lobby"), 2);
    EXPECT_EQ(Lobby.bLobbyChanged, 1);
}

// Slot 0 stands for all roles. The count reaches 0 here as well, but the lobby page is not opened
// a second time.
TEST_F(RoleLobbyTest, RemovingAllRolesDoesNotRebuild)
{
    Receive(1, 1);
    Receive(3, 3);
    Lobby.LoadLoginLobby(false);
    Lobby.RemoveLobbyRole(0);
    EXPECT_EQ(Lobby.GetLobbyRoleNum(), 0);
    EXPECT_EQ(Lobby.ReceivedRoles()[2].Slot, 0);
    EXPECT_EQ(Opened("ZKGUI.VORN_Lobby"), 1);
}

// Init only drops the pointers. Whoever calls it with roles shown must have kept or deleted the
// players beforehand.
TEST_F(RoleLobbyTest, InitForgetsTheRolesWithoutDestroyingThem)
{
    Receive(2, 1);
    Lobby.LoadLoginLobby(false);
    // Taken before Init, which sets the entry to null; afterwards the lobby has no way back to
    // this player.
    FZkPlayer* Shown = Lobby.LobbyPlayers[1];
    Lobby.Init();
    EXPECT_EQ(Lobby.SelectedSlot, 0);
    EXPECT_EQ(Lobby.SlotRoles[1].RoleID, 0u);
    EXPECT_EQ(Lobby.ServerLine, 255);
    EXPECT_EQ(Lobby.LobbyPlayers[1], nullptr);
    // TearDown finds null in the entry and would not free this player, so the test does it.
    delete Shown;
}

TEST_F(RoleLobbyTest, ARoleWearsTheItemsTheItemTableKnows)
{
    // The reference taken below points into the lobby's own list, so its changes have to be made
    // before LoadLoginLobby reads the record.
    Receive(1, 1);
    _ZK_RoleLobbyData& R = Lobby.ReceivedRoles()[0];
    R.EquipIDs[0] = ITEM_SWORD; // weapon, part 1
    R.EquipIDs[2] = 61999;      // part 2: unknown to the item table
    Lobby.LoadLoginLobby(false);
    const FZkPlayer& P = *Lobby.LobbyPlayers[0];
    EXPECT_EQ(Worn(P, 1), ITEM_SWORD);
    // An ID without an item record leaves the part bare; the rest of the role is still dressed and
    // shown.
    EXPECT_EQ(Worn(P, 2), 0);
}

// A shown role stands at its faction's place with the record's look, name,
// guild, weapon pairs, costume flags and date, owned by its player.
TEST_F(RoleLobbyTest, AShownRoleTakesItsRecord)
{
    Receive(1, 3, "Hero");
    // Each EquipValues pair holds an item ID first and a value second. Pair 0 ends in
    // ServerEquipIDs[0] and WeaponWDValue, pair 1 in ServerEquipIDs[1] and SecondWeaponWDValue.
    _ZK_RoleLobbyData& R = Lobby.ReceivedRoles()[0];
    R.Look = _ZK_RoleBaseLook{};
    R.Look.Gender = 1; // a woman of the default looks
    R.GuildID = 77;
    R.EquipValues[0][0] = ITEM_SWORD;
    R.EquipValues[0][1] = 1234;
    R.EquipValues[1][0] = 500;
    R.EquipValues[1][1] = 56;
    R.CostumeFlags = 0x0201;
    // Year, month and day are packed into one decimal number: 2024 x 10000 + 3 x 100 + 9 =
    // 20240309.
    R.Year = 2024;
    R.Month = 3;
    R.Day = 9;
    Lobby.LoadLoginLobby(false);
    FZkPlayer* P = Lobby.LobbyPlayers[0];
    // An assertion rather than an expectation, because the lines below dereference both pointers.
    ASSERT_TRUE(P && P->Pawn);
    EXPECT_EQ(P->Look.Gender, 1);
    // Compares the look byte by byte, so a field that the copy misses shows up without being named
    // here.
    EXPECT_EQ(std::memcmp(&P->Look, &R.Look, sizeof(P->Look)), 0);
    // Stand places are indexed by the faction itself, not by faction minus one and not by slot:
    // slot 1 with faction 3 stands at place 3. The height is not compared.
    const FVector Stand = Lobby.StandPositions[3];
    EXPECT_FLOAT_EQ(P->Pawn->Location.X, Stand.X);
    EXPECT_FLOAT_EQ(P->Pawn->Location.Y, Stand.Y);
    EXPECT_EQ(P->Pawn->ShowName, FString(TEXT("Hero")));
    // OwnerRole is reached through AZkBasePawn, hence the cast. The link has to lead back from the
    // pawn to the same player.
    EXPECT_EQ(static_cast<AZkBasePawn*>(P->Pawn)->OwnerRole, P);
    EXPECT_EQ(P->School, 3);
    EXPECT_EQ(P->GuildID, 77);
    EXPECT_EQ(P->ServerEquipIDs[0], ITEM_SWORD);
    EXPECT_EQ(P->WeaponWDValue, 1234);
    EXPECT_EQ(P->ServerEquipIDs[1], 500);
    EXPECT_EQ(P->SecondWeaponWDValue, 56);
    EXPECT_EQ(P->DisplayFlags, 0x0201);
    EXPECT_EQ(P->CreateDate, 20240309u);
}

// The lobby grades the aura from the equipment pairs and shows it on the
// body; costume bit 3 hides it.
TEST_F(RoleLobbyTest, AFullHighQualitySetShowsItsAuraUnlessCostumeBitThreeHidesIt)
{
    // The expected name comes from the same table function with class 13, so the test does not
    // repeat a literal. An empty name would make the checks below meaningless, so it ends the
    // test.
    const FString Aura = ZkEquipmentTables::EquipAuraName(0, 0, 13, 0);
    ASSERT_FALSE(Aura.IsEmpty());
    // The effect class must be known before the lobby is loaded, since the emitter is made during
    // the load.
    RoleTest::RegisterEffect(*Aura);
    // Both slots get the same full set; they differ only in the costume flag set below, so the
    // flag alone explains the different result.
    for (INT Slot : {1, 2})
    {
        Receive(Slot, 1);
        // Piece i goes to entry SetEntries[i]: 61001 to entry 2, 61004 to entry 7 and 61006 to
        // entry 9. Only the ID of each pair is filled.
        for (INT i = 0; i < 6; i++)
            Lobby.ReceivedRoles()[Slot - 1].EquipValues[SetEntries[i]][0] = WORD(ITEM_AURA_FIRST + i);
    }
    // 0x0008 is bit 3 counted from 0. Index 1 is slot 2.
    Lobby.ReceivedRoles()[1].CostumeFlags = 0x0008;
    Lobby.LoadLoginLobby(false);
    const FZkPlayer& Shown = *Lobby.LobbyPlayers[0];
    EXPECT_EQ(Shown.EquipAuraClass, 13);
    ASSERT_NE(Shown.EquipEmitter, nullptr);
    EXPECT_EQ(Shown.EquipEmitter->GetClass()->GetName(), Aura);
    EXPECT_EQ(Shown.EquipEmitter->Owner, Shown.Pawn);
    EXPECT_EQ(Shown.EquipEmitter->AttachmentBone, FName(TEXT("Bip01")));
    const FZkPlayer& Hidden = *Lobby.LobbyPlayers[1];
    // Hiding also leaves the aura class at 0, so later code cannot tell a hidden aura from an
    // incomplete set by this field.
    EXPECT_EQ(Hidden.EquipAuraClass, 0);
    EXPECT_EQ(Hidden.EquipEmitter, nullptr);
}

// The choice depends on the ratio of width to height: 1680/1050 = 1.6 gives 75 degrees, while
// 1280/1024 = 1.25 and 1500/1000 = 1.5 give 60. A ratio of exactly 1.5 is not yet wide.
TEST(RoleLobbyCameraTest, AWideScreenWidensTheView)
{
    EXPECT_FLOAT_EQ(FZkRoleLobby::LobbyFieldOfView(1680, 1050), 75.f);
    EXPECT_FLOAT_EQ(FZkRoleLobby::LobbyFieldOfView(1280, 1024), 60.f);
    EXPECT_FLOAT_EQ(FZkRoleLobby::LobbyFieldOfView(1500, 1000), 60.f);
}

// For faction 0 the flag picks between two songs. The names are wrapped in FString so that the
// text is compared and not the pointers.
TEST(RoleLobbyMusicTest, FactionsHaveTheirSongs)
{
    EXPECT_EQ(FString(FZkRoleLobby::FactionMusic(2, false)), FString(TEXT("black_dragon_organization")));
    EXPECT_EQ(FString(FZkRoleLobby::FactionMusic(0, false)), FString(TEXT("prepare_for_creating_role")));
    EXPECT_EQ(FString(FZkRoleLobby::FactionMusic(0, true)), FString(TEXT("create_role_music")));
    EXPECT_EQ(FString(FZkRoleLobby::FactionMusic(5, true)), FString(TEXT("Ostrel_religion")));
}

// The models use entries 3 and 4, behind the three role slots, so they do not displace a received
// role. PreTravelMap empties both entries again.
TEST_F(RoleLobbyTest, CreationMakesBothModelsAndOpensItsPage)
{
    Lobby.bCreateRoleOnLoad = 1;
    Lobby.AsktoCreateNewRole();
    EXPECT_NE(Lobby.LobbyPlayers[3], nullptr);
    EXPECT_NE(Lobby.LobbyPlayers[4], nullptr);
    EXPECT_EQ(Lobby.SelectedSlot, 1);
    // The request is used up by the call, so a later load does not open the creation page again.
    EXPECT_EQ(Lobby.bCreateRoleOnLoad, 0);
    EXPECT_EQ(GUI->OpenPages, std::vector<std::string>{"ZKGUI.VORN_NewRole"});
    Lobby.PreTravelMap();
    EXPECT_EQ(Lobby.LobbyPlayers[3], nullptr);
    EXPECT_EQ(Lobby.LobbyPlayers[4], nullptr);
}

// The values are compared in the order face, trait, underwear, skin, hair, hair colour. The gender
// is set before the preset because the names are looked up for it.
TEST_F(RoleLobbyTest, APresetGivesItsLookAndNames)
{
    Lobby.NewRoleGender = 1;
    Lobby.SetLookPreset(9);
    EXPECT_EQ((std::vector<INT>{Lobby.NewRoleFace, Lobby.NewRoleTrait, Lobby.NewRoleUnderwear,
                                Lobby.NewRoleSkin, Lobby.NewRoleHair, Lobby.NewRoleHairColour}),
              (std::vector<INT>{1, 3, 3, 0, 11, 1}));
    EXPECT_EQ(FString(Lobby.NewRoleLookNames[0]), appBig5ToString("俏麗"));
    EXPECT_EQ(FString(Lobby.NewRoleLookNames[1]), appBig5ToString("藍玉墜飾"));
    EXPECT_EQ(FString(Lobby.NewRoleLookNames[2]), appBig5ToString("格凌紋"));
    EXPECT_EQ(FString(Lobby.NewRoleLookNames[3]), appBig5ToString("一般"));
    EXPECT_EQ(FString(Lobby.NewRoleLookNames[4]), appBig5ToString("繡簪環髮"));

    Lobby.NewRoleGender = 0;
    Lobby.SetLookPreset(0);
    EXPECT_EQ(FString(Lobby.NewRoleLookNames[4]), appBig5ToString("層次短髮"));
    // The result is random, so only the upper bound of the face is checked: 0 to 7 are allowed.
    Lobby.SetRandomLook();
    EXPECT_LT(Lobby.NewRoleFace, 8);
}

// A clothes ID needs a known part, a faction from 1 to 5 and a style other than 0. The last four
// cases each break one of these and expect 0.
TEST_F(RoleLobbyTest, ClothesFollowFactionAndStyle)
{
    struct FCase
    {
        INT Part, Faction, Style;
        WORD Item;
    };
    // Each case reads part, faction, style, item: part 9 of faction 2 in style 3 is 63506.
    const FCase Cases[] = {
        {9, 2, 3, 63506}, {4, 1, 1, 61997}, {10, 5, 2, 64087}, {3, 4, 1, 63082},
        {9, 2, 0, 0},     {9, 0, 1, 0},     {9, 6, 1, 0},      {2, 1, 1, 0},
    };
    for (const FCase& C : Cases)
        EXPECT_EQ(FZkRoleLobby::NewRoleClothesID(C.Part, C.Faction, C.Style), C.Item)
            << C.Part << " " << C.Faction << " " << C.Style;
}

TEST_F(RoleLobbyTest, TheModelsPutOnClothesAndTheirWeaponPutAway)
{
    // Makes the models directly, without the request flag and AsktoCreateNewRole.
    Lobby.LoadLobbyNewRole();
    ASSERT_TRUE(Lobby.LobbyPlayers[3] && Lobby.LobbyPlayers[4]);
    FZkPlayer& Male = *Lobby.LobbyPlayers[3];
    FZkPlayer& Female = *Lobby.LobbyPlayers[4];
    Lobby.NewRoleFaction = 2;
    // Faction 2 and style 3 for part 9 lead to 63506, as in the table of the test above.
    // WriteItems makes no record with that ID, yet both models are expected to wear it.
    Lobby.NewRoleStyles[3] = 3; // part 9
    Lobby.NewRoleUpDateOnItem(9);
    EXPECT_EQ(Worn(Male, 9), 63506);
    EXPECT_EQ(Worn(Female, 9), 63506);

    // Style 0 yields clothes ID 0, which leaves the part bare.
    Lobby.NewRoleStyles[0] = 0; // part 4 without a style
    Lobby.NewRoleUpDateOnItem(4);
    EXPECT_EQ(Worn(Male, 4), 0);

    Lobby.NewRoleWeaponType = 1;
    Lobby.NewRoleUpDateWeapon();
    for (const FZkPlayer* Model : {&Male, &Female})
    {
        EXPECT_EQ(Worn(*Model, APT_Weapon), ITEM_SWORD);
        EXPECT_TRUE(Model->IsSheathed()) << "the models hold no drawn weapon";
    }
    // With type 11 the sword from the step before is expected to stay in place.
    Lobby.NewRoleWeaponType = 11;
    Lobby.NewRoleUpDateWeapon();
    EXPECT_EQ(Worn(Female, APT_Weapon), ITEM_SWORD);

    // Part 0 stands for the whole body: the clothes on part 9 and the weapon both go.
    Lobby.NewRoleUpDateOnItem(0);
    EXPECT_EQ(Worn(Male, 9), 0);
    EXPECT_EQ(Worn(Female, APT_Weapon), 0);
}

// The models stand in the lobby with their pawns, owned by them, facing the
// camera; a preset's look goes on both, whatever their gender.
TEST_F(RoleLobbyTest, BothModelsShowTheRolledLook)
{
    Lobby.LoadLobbyNewRole();
    // The gender doubles as the offset from entry 3: 0 is the male model in entry 3, 1 the female
    // one in entry 4.
    for (INT Gender = 0; Gender < 2; Gender++)
    {
        FZkPlayer* Model = Lobby.LobbyPlayers[3 + Gender];
        ASSERT_TRUE(Model && Model->Pawn);
        EXPECT_EQ(Model->Look.Gender, Gender);
        // Unreal counts a full turn as 65536, so a yaw of 32768 is half a turn.
        EXPECT_EQ(Model->Pawn->Rotation, FRotator(0, 32768, 0));
        EXPECT_EQ(Model->Pawn->AmbientGlow, 51);
        EXPECT_EQ(static_cast<AZkBasePawn*>(Model->Pawn)->OwnerRole, Model);
    }
    // Only gender 1 is chosen, but the loop below expects the same six values on the male model
    // too.
    Lobby.NewRoleGender = 1;
    Lobby.SetLookPreset(9); // face 1, trait 3, underwear 3, skin 0, hair 11, colour 1
    for (INT Gender = 0; Gender < 2; Gender++)
    {
        const _ZK_RoleBaseLook& Look = Lobby.LobbyPlayers[3 + Gender]->Look;
        EXPECT_EQ((std::vector<INT>{Look.FaceStyle, Look.Trait, Look.UnderwearStyle, Look.SkinColor,
                                    Look.HairStyle, Look.HairColor}),
                  (std::vector<INT>{1, 3, 3, 0, 11, 1}))
            << "model " << Gender;
        // The preset also sets where the model turns to: 36000 of 65536 units is about 198 degrees
        // from RoleRotation.
        EXPECT_EQ(Lobby.LobbyPlayers[3 + Gender]->Pawn->DesiredRotation.Yaw, Lobby.RoleRotation.Yaw + 36000);
    }
}

// Without a level no pawn spawns: the error box opens, the slot stays
// empty and its record is not kept; the second model is not tried.
TEST_F(RoleLobbyTest, APawnThatDoesNotSpawnLeavesItsSlotEmpty)
{
    // Taking the level away makes every spawn fail. The rig's own pointer keeps the level for the
    // end of the test.
    Engine->GLevel = nullptr;
    Receive(2, 1);
    Lobby.LoadLobbyRole(2, &Lobby.ReceivedRoles()[1]);
    EXPECT_EQ(Lobby.LobbyPlayers[1], nullptr);
    EXPECT_EQ(Lobby.SlotRoles[1].Slot, 0);
    Lobby.LoadLobbyNewRole();
    EXPECT_EQ(Lobby.LobbyPlayers[3], nullptr);
    EXPECT_EQ(Lobby.LobbyPlayers[4], nullptr);
    // One box comes from the role in slot 2 and one from the first model. A third would mean that
    // the second model was tried after the first had failed.
    EXPECT_EQ(GameTest::JournalOf("gui.OpenMenu ZKGUI.ZK_MessageBox LobbyRole Spawned Error!").size(), 2u);
    // Put back before TearDown, so that the rig is taken down with its level in place. The checks
    // above are expectations, which do not leave the test early.
    Engine->GLevel = Level;
}

TEST_F(RoleLobbyTest, SelectingShowsOnlyTheSelectedRole)
{
    Receive(1, 1);
    Receive(2, 3);
    Lobby.LoadLoginLobby(false);
    // Slots 1 and 2 are filled, so 2 is a valid choice; the call with 4 must leave it as it is.
    Lobby.SelectLobbyRole(2);
    EXPECT_EQ(Lobby.SelectedSlot, 2);
    Lobby.SelectLobbyRole(4); // not a slot: nothing changes
    EXPECT_EQ(Lobby.SelectedSlot, 2);
}

TEST_F(RoleLobbyTest, ALockedAccountSeesTheActivationNotice)
{
    Receive(1, 1);
    // Set before the load, because the notice is opened while the lobby is being built.
    Lobby.CommLockState = 1;
    Lobby.LoadLoginLobby(false);
    EXPECT_EQ(Opened("ZKGUI.ZK_MessageBox_Line"), 1);
    // The journal line also holds the text of the notice, which the list of opened pages does not.
    EXPECT_EQ(GameTest::JournalOf("gui.OpenMenu ZKGUI.ZK_MessageBox_Line").back(),
              "gui.OpenMenu ZKGUI.ZK_MessageBox_Line " + GameTest::Utf8(appBig5ToString("通訊鎖")));
}

// The faction music: the first selection after building the lobby always
// plays it, a selection of the same faction does not restart it.
class RoleLobbyMusicFixture : public RoleLobbyTest
{
protected:
    // The base SetUp has to run first, since the engine that receives the audio object is made
    // there.
    void SetUp() override
    {
        RoleLobbyTest::SetUp();
        Audio = ConstructObject<UNotingAudio>();
        Engine->Audio = Audio;
    }
    // Takes the audio object off the engine before the base tears it down. The test does not
    // delete the object itself.
    void TearDown() override
    {
        Engine->Audio = nullptr;
        RoleLobbyTest::TearDown();
    }
    UNotingAudio* Audio = nullptr;
};

TEST_F(RoleLobbyMusicFixture, OnlyAChangedFactionRestartsTheMusic)
{
    Receive(1, 3);
    Receive(2, 3);
    Receive(3, 1);
    RememberRole(1);
    // Slot 1 of faction 3 is selected by the load itself, which already gives one stop and one
    // song.
    Lobby.LoadLoginLobby(false);
    EXPECT_EQ(Audio->Songs, (std::vector<std::string>{"stop", "hell_religion"}));
    Lobby.SelectLobbyRole(2);
    // Slot 2 has the same faction, so the list still holds just the two entries from the load.
    EXPECT_EQ(Audio->Songs.size(), 2u);
    Lobby.SelectLobbyRole(3);
    EXPECT_EQ(Audio->Songs.back(), "halvane_association");

    Audio->Songs.clear();
    // Slot 0 removes all roles, records included, so slot 3 must be received again. It is then the
    // only role and becomes the selection.
    Lobby.RemoveLobbyRole(0);
    Receive(3, 1);
    Lobby.LoadLoginLobby(false); // the same faction as before, played again
    EXPECT_EQ(Audio->Songs, (std::vector<std::string>{"stop", "halvane_association"}));
}

// No models are loaded here, so the song depends on the chosen faction alone. The call with 0
// stays silent; the call with 1 stops the music and starts the song of faction 4.
TEST_F(RoleLobbyMusicFixture, TheCreationPagePlaysTheChosenFactionsSong)
{
    Lobby.NewRoleGender = 1;
    Lobby.NewRoleFaction = 4;
    Lobby.SelectNewRole(0);
    EXPECT_TRUE(Audio->Songs.empty());
    Lobby.SelectNewRole(1);
    EXPECT_EQ(Audio->Songs, (std::vector<std::string>{"stop", "Selvar_music"}));
}
} // namespace RoleLobbyTestLocal
