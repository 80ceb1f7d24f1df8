// The game's steps in the engine's drawing and mouse handling: the mouse
// release rule, the speech images within precaching, the event names and
// the game-master tool seam.
#include "../GameStandIns.h"
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/EngineEventNames.h"
#include "game/manager/FZkGameMgr.h"
#include "game/console/GMToolInterface.h"
#include "game/manager/GUIStateFlags.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/npc/FZkNpc.h"
#include "Material.h"
#include "Pawn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class DrawingHooksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine = static_cast<UGameEngine*>(StaticConstructObject(UGameEngine::StaticClass()));
        Engine->AddToRoot();
        Client = ConstructObject<UClient>();
        Engine->Client = Client;
        Viewport = ConstructObject<UViewport>(UViewport::StaticClass(), Client);
        Client->Viewports.AddItem(Viewport);
    }
    void TearDown() override
    {
        GGUIStateFlags = 0;
        Engine->Client = nullptr;
        Engine->RemoveFromRoot();
        Engine->ConditionalDestroy();
        UObject::CollectGarbage(RF_Native);
    }
    // Whether a mouse report with these flags leaves the mouse captured.
    bool StaysCaptured(DWORD ClickFlags, DWORD StateFlags, UBOOL CaptureMouse)
    {
        GGUIStateFlags = StateFlags;
        Client->CaptureMouse = CaptureMouse;
        Viewport->SetMouseCapture(1, 1, 1);
        Engine->MouseDelta(Viewport, ClickFlags, 1.f, 0.f);
        return Viewport->bMouseCaptured;
    }

    UGameEngine* Engine = nullptr;
    UClient* Client = nullptr;
    UViewport* Viewport = nullptr;
};

TEST_F(DrawingHooksTest, MouseIsReleasedUnlessTheInterfaceOrTheClientKeepsIt)
{
    struct Case
    {
        DWORD ClickFlags;
        DWORD StateFlags;
        UBOOL CaptureMouse;
        bool Captured;
    };
    const Case Cases[] = {
        {0, 0, 0, false},                                  // the engine kept it here
        {MOUSE_Left, GUISTATE_ChaseCamera, 0, false},      // only bit 3 keeps it
        {0, GUISTATE_KeepMouse, 0, true},                  // no last release, interface keeps it
        {MOUSE_LastRelease, GUISTATE_KeepMouse, 0, false}, // a last release frees it
        {MOUSE_LastRelease, 0, 1, true},                   // the client's setting keeps it
        {0, 0, 1, true},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(StaysCaptured(C.ClickFlags, C.StateFlags, C.CaptureMouse), C.Captured)
            << C.ClickFlags << " " << C.StateFlags << " " << C.CaptureMouse;
}

TEST_F(DrawingHooksTest, TheCommandLinesMainMenuOpensOnceWhateverTheController)
{
    // The request is read from the command line at the first matching.
    const FString Saved = appCmdLine();
    appSetCmdLine(TEXT("NewWindow -MainMenu=ZKGUI.ZK_MainMenu"));
    EXPECT_TRUE(Engine->GameOpensMainMenu(Viewport, 0));
    EXPECT_FALSE(Engine->GameOpensMainMenu(Viewport, 0));
    EXPECT_TRUE(Engine->GameOpensMainMenu(Viewport, 1));
    appSetCmdLine(*Saved);
}

TEST_F(DrawingHooksTest, SpeechImagesArePreparedWithinPrecaching)
{
    Engine->GameBeginPrecache(Viewport); // no game manager: nothing to do
    FZkGameMgr Mgr;
    GZkGameMgr = &Mgr;
    // An NPC with a bubble image lets it go and waits for the end.
    FZkNpc* Npc = new FZkNpc();
    Npc->RoleID = 5;
    Npc->Pawn = ConstructObject<APawn>();
    Npc->Pawn->SpeechImage = ConstructObject<UFinalBlend>();
    Mgr.m_FZkNpcMgr->AddNpc(Npc);
    Engine->GameBeginPrecache(Viewport);
    EXPECT_TRUE(Npc->Pawn->bSpeechPrecaching);
    EXPECT_EQ(Npc->Pawn->SpeechImage, nullptr);
    Engine->GameEndPrecache(Viewport);
    EXPECT_FALSE(Npc->Pawn->bSpeechPrecaching);
    GZkGameMgr = nullptr;
}

TEST_F(DrawingHooksTest, EventNamesAreRegisteredWithTheEngine)
{
    Engine->UEngine::Init();
    EXPECT_EQ(ENGINE_OpenMenu, FName(TEXT("OpenMenu")));
    EXPECT_EQ(ENGINE_ZkRotateTo, FName(TEXT("ZkRotateTo")));
    EXPECT_EQ(ENGINE_InitStaticMeshFSHeight, FName(TEXT("InitStaticMeshFSHeight")));
}

// A tool as the GUI package would make it: it notes what it was given.
class UNotingTool : public UZkGMManagerBase
{
    DECLARE_CLASS(UNotingTool, UZkGMManagerBase, ZKGUI)
public:
    std::vector<std::string> Got;
    void RcvRoleData(const ANSICHAR* Payload) override { Got.push_back(std::string("role ") + Payload); }
    void RcvNPCMsg(const ANSICHAR* Payload) override { Got.push_back(std::string("npcmsg ") + Payload); }
};
IMPLEMENT_CLASS(UNotingTool)

TEST(GMToolInterfaceTest, RepliesReachTheControllersToolOnly)
{
    UBaseGUIController* GUI = ConstructObject<GameStandIn::UZK_GUIController>();
    GGUIController = GUI;
    EXPECT_FALSE(GMToolReceive(GMREPLY_RoleData, "x")); // the stand-in package made no tool

    UNotingTool& Tool = *ConstructObject<UNotingTool>();
    SetGMTool(GUI, &Tool);
    EXPECT_TRUE(GMToolReceive(GMREPLY_RoleData, "a"));
    EXPECT_TRUE(GMToolReceive(GMREPLY_NPCMsg, "b"));
    EXPECT_TRUE(GMToolReceive(GMREPLY_PetData, "c")); // the base's empty slot
    EXPECT_EQ(Tool.Got, (std::vector<std::string>{"role a", "npcmsg b"}));
    EXPECT_FALSE(GMToolReceive(GMREPLY_Count, "d"));

    Tool.SetInUsingFunctionType(static_cast<EZK_GMFUNCTION_INUSING_TYPE>(3));
    EXPECT_EQ(Tool.GetInUsingFunctionType(), 3);

    GGUIController = nullptr; // another controller has no tool
    EXPECT_FALSE(GMToolReceive(GMREPLY_RoleData, "e"));
    SetGMTool(nullptr, nullptr);
}
} // namespace
