// The HUD the GUI stand-in draws, read from the frame's pixels: the role
// panels' bars lit from the left as far as the values go, the name plate's
// party icons and HP bar beside the name and not over it, and the
// minimap's needle turning with the role's facing. An 800 x 600 first
// viewport, the game manager in the world, the plate's textures in the
// catalogue.
#include "GUIWorldFixture.h"

#include "Content.h"
#include "Font.h"
#include "game/manager/RoleDataRecord.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

namespace HudPixelsTestLocal
{
const FColor HPLit(220, 40, 40, 255), MPLit(50, 110, 235, 255), RageLit(245, 165, 30, 255);
const FColor Needle(255, 120, 90, 255);

class HudPixelsTest : public GUIWorldFixture
{
protected:
    void SetUp() override
    {
        GUIWorldFixture::SetUp();
        if (HasFatalFailure())
            return;
        GContent.Empty();
        for (const TCHAR* Line : {TEXT("Texture UI02.Bloo_fb_001b USize=64 VSize=64"),
                                  TEXT("Texture UI01.Bloo_007b USize=64 VSize=64"),
                                  TEXT("Texture UI01_RQ.backup_001b USize=64 VSize=64"),
                                  TEXT("Texture UI02_RQ.door_pic_001b USize=64 VSize=64"),
                                  TEXT("Texture UI02_RQ.door_pic_001c USize=64 VSize=64")})
            GContent.AddLine(Line);
        // The game makes its manager before the GUI controller exists.
        Mgr = new FZkGameMgr();
        GZkGameMgr = Mgr;
        GGUIController = GUI;
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
        Client = ConstructObject<UClient>();
        Engine->Client = Client;
        Viewport = ConstructObject<UViewport>(UViewport::StaticClass(), Client);
        Client->Viewports.AddItem(Viewport);
        Viewport->Resize(800, 600);
        Viewport->Actor = Spawn<APlayerController>();
        Canvas = ConstructObject<UCanvas>();
        Canvas->Init(Viewport);
        Viewport->Canvas = Canvas;
        Role = Mgr->GetMyRoleData();
        ASSERT_NE(Role, nullptr);
        std::strcpy(Role->Lobby.Name, "Myself");
        Role->Lobby.Level = 12;
    }
    void TearDown() override
    {
        GGUIController = nullptr;
        delete Mgr;
        GZkGameMgr = nullptr;
        Engine->Client = nullptr;
        GContent.Empty();
        GUIWorldFixture::TearDown();
    }
    // One frame's HUD pass on a black frame.
    void Frame()
    {
        Canvas->Update();
        UCanvas* Drawn = Canvas;
        GUI->ProcessEvent(FName(TEXT("PostRender")), &Drawn);
    }
    // The pixels of a bar's middle row lit in its colour, and whether they
    // run from its left end without a gap.
    INT LitFromLeft(const FRoleBarsPage::FBar& Bar, FColor Colour, bool& bFromLeft) const
    {
        const INT Y = INT(Bar.Y) + FRoleBarsPage::BarHeight / 2;
        const INT Lit = Canvas->Pixels.CountColour(INT(Bar.X), Y, FRoleBarsPage::BarWidth, 1, Colour, 8);
        bFromLeft = Canvas->Pixels.CountColour(INT(Bar.X), Y, Lit, 1, Colour, 8) == Lit;
        return Lit;
    }
    FZkPlayer* NewPlayer(DWORD ID, const TCHAR* Name, FVector Head)
    {
        FZkPlayer* Player = new FZkPlayer();
        Player->RoleID = ID;
        AZkBasePawn* Pawn = Spawn<AZkBasePawn>(FVector(0, 0, 100));
        Player->Pawn = Pawn;
        Pawn->OwnerRole = Player;
        Pawn->ShowName = Name;
        Pawn->LabelScreenPos = Head;
        Pawn->ViewDistance = 500.f;
        Mgr->m_FZkRoleMgr->AddPlayer(Player);
        return Player;
    }

    FZkGameMgr* Mgr = nullptr;
    UClient* Client = nullptr;
    UViewport* Viewport = nullptr;
    UCanvas* Canvas = nullptr;
    _ZK_RoleDataType* Role = nullptr;
};

TEST_F(HudPixelsTest, TheRoleBarsAreLitFromTheLeftAsFarAsTheirValuesGo)
{
    struct FCase
    {
        DWORD HP, MaxHP;
        WORD MP, MaxMP;
        BYTE Rage, MaxRage;
        INT HPLitPixels, MPLitPixels, RageLitPixels;
    };
    // Half, a quarter and full; empty; one point of a thousand still shows;
    // more than the limit fills the bar; no limit stays dark.
    const FCase Cases[] = {{100, 200, 30, 120, 100, 100, 70, 35, 140},
                           {0, 200, 0, 120, 0, 100, 0, 0, 0},
                           {1, 1000, 119, 120, 50, 0, 1, 138, 0},
                           {250, 200, 120, 120, 1, 100, 140, 140, 1}};
    for (const FCase& C : Cases)
    {
        Role->Attrib.HP = C.HP, Role->Lobby.MaxHP = C.MaxHP;
        Role->Attrib.MP = C.MP, Role->Lobby.MaxMP = C.MaxMP;
        Role->Attrib.Rage = C.Rage, Role->Attrib.MaxRage = C.MaxRage;
        Frame();
        const FRoleBarsPage::FPanel& Own = GUI->RoleBars.Own;
        ASSERT_TRUE(Own.bDrawn);
        bool bHP = false, bMP = false, bRage = false;
        EXPECT_EQ(LitFromLeft(Own.Bars[0], HPLit, bHP), C.HPLitPixels) << C.HP << " of " << C.MaxHP;
        EXPECT_EQ(LitFromLeft(Own.Bars[1], MPLit, bMP), C.MPLitPixels) << C.MP << " of " << C.MaxMP;
        EXPECT_EQ(LitFromLeft(Own.Bars[2], RageLit, bRage), C.RageLitPixels);
        EXPECT_TRUE(bHP && bMP && bRage);
        EXPECT_FALSE(GUI->RoleBars.Target.bDrawn) << "nothing selected";
    }
}

TEST_F(HudPixelsTest, TheSelectedPlayersPanelShowsItsHPAndNothingItsMPIsNotKnown)
{
    FZkPlayer* Other = NewPlayer(2, TEXT("Other"), FVector(400.f, 300.f, 0.5f));
    Other->MaxHP = 100, Other->CurHP = 25;
    Mgr->LClickActor = Other->Pawn;
    Frame();
    const FRoleBarsPage::FPanel& Target = GUI->RoleBars.Target;
    ASSERT_TRUE(Target.bDrawn);
    EXPECT_GT(Target.Left, GUI->RoleBars.Own.Left + FRoleBarsPage::PanelWidth) << "beside the own panel";
    bool bFromLeft = false;
    EXPECT_EQ(LitFromLeft(Target.Bars[0], HPLit, bFromLeft), 35);
    EXPECT_TRUE(bFromLeft);
    EXPECT_EQ(LitFromLeft(Target.Bars[1], MPLit, bFromLeft), 0);
    Mgr->LClickActor = nullptr;
    Frame();
    EXPECT_FALSE(GUI->RoleBars.Target.bDrawn);
}

TEST_F(HudPixelsTest, ThePlatesPartyIconsAndHPBarLieBesideTheNameNotOverIt)
{
    UFont* Font = ConstructObject<UFont>();
    Font->CharWidth = Font->WideWidth = 10;
    Mgr->UserSetting.ShowPlayerName = 1;
    FZkPlayer* Me = NewPlayer(1, TEXT("Myself"), FVector(200.f, 300.f, 0.5f));
    Mgr->SetMyPlayer(Me);
    Mgr->SetMyPawn(Me->Pawn);
    FZkPlayer* Other = NewPlayer(2, TEXT("Other"), FVector(400.f, 300.f, 0.5f));
    Other->MaxHP = Other->CurHP = 100;
    Other->School = 1; // the small icons 0 and 1 beside the name
    Frame();           // the first frame in the world gives the bare textures their look
    Canvas->Update();
    Canvas->Font = Font;
    GUI->PlateFont = Font;
    AZkBasePawn* Pawn = static_cast<AZkBasePawn*>(Other->Pawn);
    Pawn->ShowInformation(Canvas);
    const FCanvasItem* Name = nullptr;
    for (const FCanvasItem& Item : Canvas->Drawn)
        if (Item.Kind == FCanvasItem::Text)
            Name = &Item;
    ASSERT_NE(Name, nullptr);
    // The name's box: as wide as the name measures, centred on the head, a
    // line of 18 above the bar's line.
    const INT W = Pawn->NameWidth, X = 400 - W / 2, Y = 262;
    ASSERT_GT(W, 20);
    EXPECT_EQ(INT(Name->X), X);
    const FCanvasPixels& P = Canvas->Pixels;
    // Over the black frame the box shows only the backdrop's shade: no
    // icon's, bar's or grey pixel.
    EXPECT_EQ(P.CountLit(X, Y, W, 18, 24), 0);
    // The icons stand left and right of it, the bar below it.
    EXPECT_GT(P.CountLit(X - 26, Y, 26, 16, 100), 20);
    EXPECT_GT(P.CountLit(X + W, Y, 32, 16, 100), 20);
    EXPECT_GT(P.CountLit(365, Y + 18, 70, 12, 100), 200);
    EXPECT_EQ(P.CountLit(X - 40, Y - 24, W + 80, 24, 100), 0) << "nothing above the name";
    GUI->PlateFont = nullptr;
}

TEST_F(HudPixelsTest, TheMinimapsNeedleTurnsWithTheRolesFacing)
{
    APawn* Pawn = Spawn<AZkBasePawn>(FVector(0, 0, 100));
    Mgr->SetMyPawn(Pawn);
    FGUIEventMenu Page;
    Page.Menu = TEXT("ZKGUI.ZK_NewSmallMap");
    GUI->ProcessEvent(FName(TEXT("OpenMenu")), &Page);
    struct FCase
    {
        INT Yaw;
        INT DX, DY; // the way the needle points on the screen
    };
    // Yaw 0 looks along the map's X axis, to the right; a quarter turn
    // looks down the map, and so on.
    for (const FCase C : {FCase{0, 1, 0}, FCase{16384, 0, 1}, FCase{32768, -1, 0}, FCase{49152, 0, -1}})
    {
        Pawn->Rotation.Yaw = C.Yaw;
        Frame();
        const FMiniMapPage& Map = GUI->MiniMap;
        ASSERT_TRUE(Map.bDrawn);
        const INT MX = INT(Map.Left + FMiniMapPage::Size * 0.5f),
                  MY = INT(Map.Top + FMiniMapPage::Size * 0.5f);
        // The needle's pixels on each side of the middle, past the arrow.
        const FCanvasPixels& P = Canvas->Pixels;
        const INT Right = P.CountColour(MX + 10, MY - 3, 36, 7, Needle, 10);
        const INT Left = P.CountColour(MX - 46, MY - 3, 36, 7, Needle, 10);
        const INT Down = P.CountColour(MX - 3, MY + 10, 7, 36, Needle, 10);
        const INT Up = P.CountColour(MX - 3, MY - 46, 7, 36, Needle, 10);
        const INT Along = C.DX > 0 ? Right : C.DX < 0 ? Left : C.DY > 0 ? Down : Up;
        EXPECT_GT(Along, 60) << "yaw " << C.Yaw;
        EXPECT_EQ(Right + Left + Down + Up - Along, 0) << "yaw " << C.Yaw;
    }
}
} // namespace HudPixelsTestLocal
