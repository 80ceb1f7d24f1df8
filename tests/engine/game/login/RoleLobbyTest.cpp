// The role lobby and role creation: which role is selected, which pages
// open, how removing roles rebuilds the lobby, what a role wears, and the
// new role's looks, clothes and weapon.
#include "Audio.h"
#include "../WornParts.h"
#include "GameEngine.h"
#include "Pawn.h"
#include "../GameStandIns.h"
#include "game/manager/GameGlobals.h"
#include "game/login/FZkRoleLobby.h"
#include "roles/player/FZkPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

using GameStandIn::UZK_GUIController;

// An audio subsystem that notes the songs asked for.
class UNotingAudio : public UAudioSubsystem
{
    DECLARE_CLASS(UNotingAudio, UAudioSubsystem, Engine)
public:
    std::vector<std::string> Songs;
    void StopAllMusic() override { Songs.push_back("stop"); }
    INT PlayMusic(const FString& Song, FLOAT, UBOOL) override
    {
        Songs.push_back(GameTest::Utf8(Song));
        return 1;
    }
};
IMPLEMENT_CLASS(UNotingAudio)

namespace
{
using GameTest::Worn;

class RoleLobbyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GUI = ConstructObject<UZK_GUIController>();
        GUI->AddToRoot();
        GGUIController = GUI;
    }
    void TearDown() override
    {
        GGUIController = nullptr;
        GUI->RemoveFromRoot();
    }
    // A role of the received list, as the login handler stores it.
    void Receive(INT Slot, BYTE Faction, const char* Name = "Role")
    {
        _ZK_RoleLobbyData& R = Lobby.ReceivedRoles()[Slot - 1];
        R = _ZK_RoleLobbyData{};
        R.Slot = BYTE(Slot);
        R.RoleID = 1000 + Slot;
        R.Faction = Faction;
        std::snprintf(R.Name, sizeof(R.Name), "%s", Name);
    }
    static void RememberRole(INT Slot)
    {
        GConfig->SetInt(TEXT("ZKGameSetting"), TEXT("SelectRole"), Slot, TEXT("Main"));
    }
    INT Opened(const char* Page) const
    {
        return INT(std::count(GUI->OpenPages.begin(), GUI->OpenPages.end(), Page));
    }

    UZK_GUIController* GUI = nullptr;
    FZkRoleLobby Lobby;
};
} // namespace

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
    EXPECT_EQ(Lobby.SlotRoles[2].RoleID, 1003u);
    EXPECT_EQ(Lobby.LobbyPlayers[2]->School, 4);
    EXPECT_EQ(GUI->OpenPages, (std::vector<std::string>{"ZKGUI.VORN_LobbyCameraButton", "ZKGUI.VORN_Lobby"}));
}

TEST_F(RoleLobbyTest, ASavedSelectionOfAShownRoleIsKept)
{
    Receive(1, 1);
    Receive(3, 1);
    RememberRole(3);
    Lobby.LoadLoginLobby(false);
    EXPECT_EQ(Lobby.SelectedSlot, 3);
}

TEST_F(RoleLobbyTest, WithoutRolesSlotOneIsSelectedAndNothingShown)
{
    RememberRole(3);
    Lobby.LoadLoginLobby(false);
    EXPECT_EQ(Lobby.GetLobbyRoleNum(), 0);
    EXPECT_EQ(Lobby.SelectedSlot, 1);
    EXPECT_EQ(Lobby.GetSelectRole(), nullptr);
}

TEST_F(RoleLobbyTest, RecordsOutsideTheSlotsAndFactionsAreNotShownOutOfBounds)
{
    Receive(1, 9); // a faction beyond the stand places
    Lobby.ReceivedRoles()[1].Slot = 7;
    Lobby.LoadLoginLobby(false);
    EXPECT_EQ(Lobby.GetLobbyRoleNum(), 1);
    EXPECT_EQ(Lobby.LobbyPlayers[0]->School, 0);
    EXPECT_EQ(Lobby.LobbyPlayers[3], nullptr);
}

TEST_F(RoleLobbyTest, RemovingTheLastRoleRebuildsTheLobby)
{
    Receive(1, 1);
    Receive(2, 2);
    Lobby.LoadLoginLobby(false);
    Lobby.RemoveLobbyRole(1);
    EXPECT_EQ(Lobby.GetLobbyRoleNum(), 1);
    EXPECT_EQ(Lobby.ReceivedRoles()[0].Slot, 0);
    EXPECT_EQ(Opened("ZKGUI.VORN_Lobby"), 1);
    Lobby.RemoveLobbyRole(2);
    EXPECT_EQ(Lobby.GetLobbyRoleNum(), 0);
    EXPECT_EQ(Lobby.SlotRoles[1].RoleID, 0u);
    EXPECT_EQ(Opened("ZKGUI.VORN_Lobby"), 2);
    EXPECT_EQ(Lobby.bLobbyChanged, 1);
}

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

TEST_F(RoleLobbyTest, InitForgetsTheRolesWithoutDestroyingThem)
{
    Receive(2, 1);
    Lobby.LoadLoginLobby(false);
    FZkPlayer* Shown = Lobby.LobbyPlayers[1];
    Lobby.Init();
    EXPECT_EQ(Lobby.SelectedSlot, 0);
    EXPECT_EQ(Lobby.SlotRoles[1].RoleID, 0u);
    EXPECT_EQ(Lobby.ServerLine, 255);
    EXPECT_EQ(Lobby.LobbyPlayers[1], nullptr);
    delete Shown;
}

TEST_F(RoleLobbyTest, ARoleWearsTheItemsThatNeedNoItemTable)
{
    Receive(1, 1);
    _ZK_RoleLobbyData& R = Lobby.ReceivedRoles()[0];
    R.EquipIDs[0] = 31001; // weapon, part 1
    R.EquipIDs[1] = 500;   // part 6
    R.EquipIDs[2] = 61000; // part 2: unknown to the (missing) item table
    R.EquipIDs[11] = 700;  // part 12
    Lobby.LoadLoginLobby(false);
    const FZkPlayer& P = *Lobby.LobbyPlayers[0];
    EXPECT_EQ(Worn(P, 1), 31001);
    EXPECT_EQ(Worn(P, 6), 500);
    EXPECT_EQ(Worn(P, 2), 0);
    // A tattoo takes its letter from its item record: without one it is
    // not put on.
    EXPECT_EQ(Worn(P, 12), 0);
}

TEST(RoleLobbyCameraTest, AWideScreenWidensTheView)
{
    EXPECT_FLOAT_EQ(FZkRoleLobby::LobbyFieldOfView(1680, 1050), 75.f);
    EXPECT_FLOAT_EQ(FZkRoleLobby::LobbyFieldOfView(1280, 1024), 60.f);
    EXPECT_FLOAT_EQ(FZkRoleLobby::LobbyFieldOfView(1500, 1000), 60.f);
}

TEST(RoleLobbyMusicTest, FactionsHaveTheirSongs)
{
    EXPECT_EQ(FString(FZkRoleLobby::FactionMusic(2, false)), FString(TEXT("black_dragon_organization")));
    EXPECT_EQ(FString(FZkRoleLobby::FactionMusic(0, false)), FString(TEXT("prepare_for_creating_role")));
    EXPECT_EQ(FString(FZkRoleLobby::FactionMusic(0, true)), FString(TEXT("create_role_music")));
    EXPECT_EQ(FString(FZkRoleLobby::FactionMusic(5, true)), FString(TEXT("Ostrel_religion")));
}

TEST_F(RoleLobbyTest, CreationMakesBothModelsAndOpensItsPage)
{
    Lobby.bCreateRoleOnLoad = 1;
    Lobby.AsktoCreateNewRole();
    EXPECT_NE(Lobby.LobbyPlayers[3], nullptr);
    EXPECT_NE(Lobby.LobbyPlayers[4], nullptr);
    EXPECT_EQ(Lobby.SelectedSlot, 1);
    EXPECT_EQ(Lobby.bCreateRoleOnLoad, 0);
    EXPECT_EQ(GUI->OpenPages, std::vector<std::string>{"ZKGUI.VORN_NewRole"});
    Lobby.PreTravelMap();
    EXPECT_EQ(Lobby.LobbyPlayers[3], nullptr);
    EXPECT_EQ(Lobby.LobbyPlayers[4], nullptr);
}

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
    Lobby.SetRandomLook();
    EXPECT_LT(Lobby.NewRoleFace, 8);
}

TEST_F(RoleLobbyTest, ClothesFollowFactionAndStyle)
{
    struct FCase
    {
        INT Part, Faction, Style;
        WORD Item;
    };
    const FCase Cases[] = {
        {9, 2, 3, 63506}, {4, 1, 1, 61997}, {10, 5, 2, 64087}, {3, 4, 1, 63082},
        {9, 2, 0, 0},     {9, 0, 1, 0},     {9, 6, 1, 0},      {2, 1, 1, 0},
    };
    for (const FCase& C : Cases)
        EXPECT_EQ(FZkRoleLobby::NewRoleClothesID(C.Part, C.Faction, C.Style), C.Item)
            << C.Part << " " << C.Faction << " " << C.Style;
}

TEST_F(RoleLobbyTest, TheModelsPutOnClothesAndWeapon)
{
    Lobby.LoadLobbyNewRole();
    Lobby.NewRoleFaction = 2;
    Lobby.NewRoleStyles[3] = 3; // part 9
    Lobby.NewRoleUpDateOnItem(9);
    EXPECT_EQ(Worn(*Lobby.LobbyPlayers[3], 9), 63506);
    EXPECT_EQ(Worn(*Lobby.LobbyPlayers[4], 9), 63506);

    Lobby.NewRoleStyles[0] = 0; // part 4 without a style
    Lobby.NewRoleUpDateOnItem(4);
    EXPECT_EQ(Worn(*Lobby.LobbyPlayers[3], 4), 0);

    Lobby.NewRoleWeaponType = 7;
    Lobby.NewRoleUpDateWeapon();
    EXPECT_EQ(Worn(*Lobby.LobbyPlayers[4], APT_Weapon), 31109);
    Lobby.NewRoleWeaponType = 11;
    Lobby.NewRoleUpDateWeapon();
    EXPECT_EQ(Worn(*Lobby.LobbyPlayers[4], APT_Weapon), 31109);

    // Taking off needs the body the parts are on: the models stand in the
    // lobby's level with their pawns.
    APawn* Pawns[2] = {ConstructObject<APawn>(), ConstructObject<APawn>()};
    Lobby.LobbyPlayers[3]->Pawn = Pawns[0];
    Lobby.LobbyPlayers[4]->Pawn = Pawns[1];
    Lobby.NewRoleUpDateOnItem(0);
    EXPECT_EQ(Worn(*Lobby.LobbyPlayers[3], 9), 0);
    EXPECT_EQ(Worn(*Lobby.LobbyPlayers[4], APT_Weapon), 0);
    Lobby.LobbyPlayers[3]->Pawn = Lobby.LobbyPlayers[4]->Pawn = nullptr;
}

TEST_F(RoleLobbyTest, SelectingShowsOnlyTheSelectedRole)
{
    Receive(1, 1);
    Receive(2, 3);
    Lobby.LoadLoginLobby(false);
    Lobby.SelectLobbyRole(2);
    EXPECT_EQ(Lobby.SelectedSlot, 2);
    Lobby.SelectLobbyRole(4); // not a slot: nothing changes
    EXPECT_EQ(Lobby.SelectedSlot, 2);
}

TEST_F(RoleLobbyTest, ALockedAccountSeesTheActivationNotice)
{
    Receive(1, 1);
    Lobby.CommLockState = 1;
    Lobby.LoadLoginLobby(false);
    EXPECT_EQ(Opened("ZKGUI.ZK_MessageBox_Line"), 1);
    EXPECT_EQ(GameTest::JournalOf("gui.OpenMenu ZKGUI.ZK_MessageBox_Line").back(),
              "gui.OpenMenu ZKGUI.ZK_MessageBox_Line " + GameTest::Utf8(appBig5ToString("通訊鎖")));
}

// The faction music: the first selection after building the lobby always
// plays it, a selection of the same faction does not restart it.
class RoleLobbyMusicFixture : public RoleLobbyTest
{
protected:
    void SetUp() override
    {
        RoleLobbyTest::SetUp();
        Engine = static_cast<UGameEngine*>(StaticConstructObject(UGameEngine::StaticClass()));
        Audio = ConstructObject<UNotingAudio>();
        Engine->Audio = Audio;
        GGameEngine = Engine;
    }
    void TearDown() override
    {
        GGameEngine = nullptr;
        Engine->Audio = nullptr;
        Engine->ConditionalDestroy();
        RoleLobbyTest::TearDown();
    }
    UGameEngine* Engine = nullptr;
    UNotingAudio* Audio = nullptr;
};

TEST_F(RoleLobbyMusicFixture, OnlyAChangedFactionRestartsTheMusic)
{
    Receive(1, 3);
    Receive(2, 3);
    Receive(3, 1);
    RememberRole(1);
    Lobby.LoadLoginLobby(false);
    EXPECT_EQ(Audio->Songs, (std::vector<std::string>{"stop", "hell_religion"}));
    Lobby.SelectLobbyRole(2);
    EXPECT_EQ(Audio->Songs.size(), 2u);
    Lobby.SelectLobbyRole(3);
    EXPECT_EQ(Audio->Songs.back(), "halvane_association");

    Audio->Songs.clear();
    Lobby.RemoveLobbyRole(0);
    Receive(3, 1);
    Lobby.LoadLoginLobby(false); // the same faction as before, played again
    EXPECT_EQ(Audio->Songs, (std::vector<std::string>{"stop", "halvane_association"}));
}

TEST_F(RoleLobbyMusicFixture, TheCreationPagePlaysTheChosenFactionsSong)
{
    Lobby.NewRoleGender = 1;
    Lobby.NewRoleFaction = 4;
    Lobby.SelectNewRole(0);
    EXPECT_TRUE(Audio->Songs.empty());
    Lobby.SelectNewRole(1);
    EXPECT_EQ(Audio->Songs, (std::vector<std::string>{"stop", "Selvar_music"}));
}
