#include "TravelFixture.h"

#include "game/GameGlobals.h"
#include "game/SceneTravel.h"
#include "roles/FZkPlayer.h"
#include "roles/FZkRoleMgr.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/SceneAttrRecord.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_CLASS(UTravelTestGUI)
IMPLEMENT_CLASS(AZK_LevelLoading)

namespace
{
UTravelTestGUI* Self(UObject* Object)
{
    return static_cast<UTravelTestGUI*>(Object);
}

std::string Big5(const FString& Text)
{
    std::string Out(Text.Len() * 2 + 1, '\0');
    winToANSI(Out.data(), *Text, static_cast<INT>(Out.size()));
    Out.resize(std::strlen(Out.c_str()));
    return Out;
}

void OnOpenMenu(UObject* Object, void* Parms)
{
    auto* P = static_cast<FGUIEventMenu*>(Parms);
    Self(Object)->Log.push_back("open " + Big5(P->Menu) + " " + Big5(P->Param1) + " " + Big5(P->Param2));
    Self(Object)->OpenPages.push_back(Big5(P->Menu));
    P->ReturnValue = 1;
}

void OnCloseZKMenu(UObject* Object, void* Parms)
{
    auto* P = static_cast<FGUIEventMenuRetBool*>(Parms);
    Self(Object)->Log.push_back("close " + Big5(P->Menu));
    auto& Pages = Self(Object)->OpenPages;
    Pages.erase(std::remove(Pages.begin(), Pages.end(), Big5(P->Menu)), Pages.end());
}

void OnFindZKUI(UObject* Object, void* Parms)
{
    auto* P = static_cast<FGUIEventMenuRetInt*>(Parms);
    const auto& Pages = Self(Object)->OpenPages;
    P->ReturnValue = std::find(Pages.begin(), Pages.end(), Big5(P->Menu)) == Pages.end() ? -1 : 0;
}

void OnSetVisible(UObject* Object, void* Parms)
{
    Self(Object)->Log.push_back("visible " + std::to_string(static_cast<FGUIEventBool*>(Parms)->Value));
}

void OnVisibleAll(UObject* Object, void* Parms)
{
    Self(Object)->Log.push_back("visibleall " + std::to_string(static_cast<FGUIEventBool*>(Parms)->Value));
}

void Ignore(UObject*, void*) {}

const bool Registered = []
{
    AZK_LevelLoading::StaticClass()->AddEvent(FName(TEXT("Init")), &Ignore);
    AZK_LevelLoading::StaticClass()->AddEvent(FName(TEXT("DrawVignette")), &Ignore);
    UClass* C = UTravelTestGUI::StaticClass();
    C->AddEvent(FName(TEXT("OpenMenu")), &OnOpenMenu);
    C->AddEvent(FName(TEXT("CloseZKMenu")), &OnCloseZKMenu);
    C->AddEvent(FName(TEXT("FindZKUI")), &OnFindZKUI);
    C->AddEvent(FName(TEXT("SetVisible")), &OnSetVisible);
    C->AddEvent(FName(TEXT("VisibleAll")), &OnVisibleAll);
    C->AddEvent(FName(TEXT("LoadMapCloseUI")), &Ignore);
    return true;
}();

SceneAttrRecord Scene(WORD ID, WORD Real, const char* Map, BYTE Kind = 0)
{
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
    std::string File(4, '\0');
    const WORD Count = sizeof(Records) / sizeof(Records[0]);
    std::memcpy(&File[2], &Count, 2);
    File.append(reinterpret_cast<const char*>(Records), sizeof(Records));
    ZkTest::WriteFile(ZkTest::InstallRoot() + "/Data/SceneAttr.dat", File);
}
} // namespace

void UTravelTestGUI::AddHUDMsg(FColor, FLOAT, FString Text)
{
    Log.push_back("hud " + Big5(Text));
}

void UTravelTestGUI::UpDateUI(FString Page, INT Value)
{
    Log.push_back("update " + Big5(Page) + " " + std::to_string(Value));
}

std::vector<std::string> UTravelTestGUI::Of(const std::string& Prefix) const
{
    std::vector<std::string> Found;
    for (const std::string& Entry : Log)
        if (Entry.rfind(Prefix, 0) == 0)
            Found.push_back(Entry);
    return Found;
}

bool UTravelTestGUI::Saw(const std::string& Entry) const
{
    return std::find(Log.begin(), Log.end(), Entry) != Log.end();
}

void TravelFixture::SetUp()
{
    WorldFixture::SetUp();
    WriteSceneTable();
    Net = ConstructObject<URecordingNet>();
    Net->ConnectState = UZKNet::CONNECT_Connected;
    Engine->ZKNet = Net;
    GUI = ConstructObject<UTravelTestGUI>();
    GUI->AddToRoot();
    GGUIController = GUI;
    Client = ConstructObject<UClient>();
    Engine->Client = Client;
    Viewport = ConstructObject<UViewport>(UViewport::StaticClass(), Client);
    Client->Viewports.AddItem(Viewport);
    Viewport->Canvas = ConstructObject<UCanvas>(UCanvas::StaticClass(), Viewport);
    Controller = Spawn<APlayerController>();
    Viewport->Actor = Controller;
    Mgr = new FZkGameMgr();
    GZkGameMgr = Mgr;
    appStrcpy(GTravelMapName, TEXT(""));
}

void TravelFixture::TearDown()
{
    delete Mgr;
    GZkGameMgr = nullptr;
    GGUIController = nullptr;
    GUI->RemoveFromRoot();
    delete Engine->MapDataManager;
    Engine->MapDataManager = nullptr;
    Engine->ZKNet = nullptr;
    Engine->Client = nullptr;
    GContent.Empty();
    WorldFixture::TearDown();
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
    std::memcpy(Mgr->MyRoleData->Bytes + 1, &ID, sizeof(ID));
}

void TravelFixture::UseLevels()
{
    GContent.Empty();
    GContent.AddLine(TEXT("Level ZK1201.MyLevel"));
    GContent.AddLine(TEXT("Engine.PlayerStart ZK1201.Start Location=100,200,0"));
    GContent.AddLine(TEXT("Level ZK1202.MyLevel Song=Bridge"));
    GContent.AddLine(TEXT("Engine.PlayerStart ZK1202.Start Location=0,0,0"));
}
