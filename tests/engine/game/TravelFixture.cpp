/*
 * Prepares the files, objects and globals that a journey between scenes works on. SetUp writes the
 * scene table to disk before it adds the game manager, and adds the network object, the GUI and
 * the viewport in between. GiveOwnPawn and UseLevels are extra steps for the tests that need them,
 * and GiveOwnPawn relies on the manager that SetUp added. The level catalogue and the travel map
 * name are globals that outlive a fixture, so they are emptied here.
 */
#include "TravelFixture.h"

#include "game/manager/GameGlobals.h"
#include "game/travel/SceneTravel.h"
#include "roles/player/FZkPlayer.h"
#include "roles/managers/FZkRoleMgr.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/SceneAttrRecord.h"

#include <cstring>

IMPLEMENT_CLASS(AZK_LevelLoading)

namespace
{
// Gives the loading screen's two events a handler that does nothing.
void Ignore(UObject*, void*) {}

const bool Registered = []
{
    AZK_LevelLoading::StaticClass()->AddEvent(FName(TEXT("Init")), &Ignore);
    AZK_LevelLoading::StaticClass()->AddEvent(FName(TEXT("DrawVignette")), &Ignore);
    return true;
}();

SceneAttrRecord Scene(WORD ID, WORD Real, const char* Map, BYTE Kind = 0)
{
    // strncpy writes no terminator when a name fills its field, so the names passed here must be
    // shorter than the fields.
    SceneAttrRecord R{};
    R.ID = ID;
    R.RealSceneNo = Real;
    R.SceneKind = Kind;
    std::strncpy(R.MapFile, Map, sizeof(R.MapFile));
    std::strncpy(R.MapMusic[0], "M1", sizeof(R.MapMusic[0]));
    return R;
}

// "SceneAttr.dat": a 16-bit zero, the 16-bit record count, the records.
void WriteSceneTable()
{
    const SceneAttrRecord Records[] = {
        Scene(1201, 1201, "ZK1201"), Scene(1202, 1202, "ZK1202"),    Scene(1203, 1201, "ZK1201"),
        Scene(1204, 0, "ZK1201"),    Scene(1205, 1201, "ZK1201", 4), Scene(6040, 1202, "ZK1202"),
        Scene(7010, 1202, "ZK1202"), Scene(9101, 1202, "ZK1202"),
    };
    // Bytes 0 and 1 stay zero and the count, 8 for the records above, goes in at offset 2. The
    // records follow as raw memory, so the file changes along with the layout of SceneAttrRecord.
    std::string File(4, '\0');
    const WORD Count = sizeof(Records) / sizeof(Records[0]);
    std::memcpy(&File[2], &Count, 2);
    File.append(reinterpret_cast<const char*>(Records), sizeof(Records));
    ZkTest::WriteFile(ZkTest::InstallRoot() + "/Data/SceneAttr.dat", File);
}
} // namespace

void TravelFixture::SetUp()
{
    GameRig::SetUp();
    WriteSceneTable();
    AddNet();
    Net->ConnectState = UZKNet::CONNECT_Connected;
    GUI = AddGUI<URecordingGUI>();
    AddViewport();
    Viewport->Canvas = ConstructObject<UCanvas>(UCanvas::StaticClass(), Viewport);
    AddMgr();
    // Clears a destination that an earlier test may have left.
    appStrcpy(GTravelMapName, TEXT(""));
}

void TravelFixture::TearDown()
{
    GameRig::TearDown();
    GContent.Empty();
}

void TravelFixture::GiveOwnPawn()
{
    Pawn = Spawn<APawn>();
    Player = new FZkPlayer();
    Player->RoleID = 77;
    Player->Pawn = Pawn;
    Mgr->m_FZkRoleMgr->AddPlayer(Player);
    Mgr->MyPlayer = Player;
    Mgr->MyPawn = Pawn;
    const DWORD ID = 77;
    // The role's ID starts at byte 1 of the role data, where a DWORD may be misaligned, hence
    // memcpy. It has to equal the player's RoleID above.
    std::memcpy(Mgr->MyRoleData->Bytes + 1, &ID, sizeof(ID));
}

void TravelFixture::UseLevels()
{
    // Starting from an empty catalogue keeps a second call from listing the levels twice.
    GContent.Empty();
    GContent.AddLine(TEXT("Level ZK1201.MyLevel"));
    GContent.AddLine(TEXT("Engine.PlayerStart ZK1201.Start Location=100,200,0"));
    GContent.AddLine(TEXT("Level ZK1202.MyLevel Song=Bridge"));
    GContent.AddLine(TEXT("Engine.PlayerStart ZK1202.Start Location=0,0,0"));
}
