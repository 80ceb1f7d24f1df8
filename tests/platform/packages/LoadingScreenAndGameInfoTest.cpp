// The loading screen of the GUI package and the game-info classes of the
// game package, loaded by the names the level load uses.
#include "StandInFixture.h"

#include "ZK_LevelLoading.h"
#include "Canvas.h"

using ZkTest::LastPlayLogLine;

TEST(LoadingScreenTest, ShowsTheMapAndTheProgressItIsDrawnWith)
{
    UClass* Class =
        ZkTest::LoadStandInClass("ZKGUI", TEXT("ZKGUI.ZK_LevelLoading"), AVignette::StaticClass());
    ASSERT_NE(Class, nullptr);
    AZK_LevelLoading* Screen = static_cast<AZK_LevelLoading*>(StaticConstructObject(Class));
    Screen->MapName = TEXT("Tiwen_Open");
    Screen->ProcessEvent(FName(TEXT("Init")), nullptr);
    EXPECT_EQ(LastPlayLogLine(), "loading screen: Tiwen_Open");

    UCanvas* Canvas = static_cast<UCanvas*>(StaticConstructObject(UCanvas::StaticClass()));
    Canvas->SetClip(800, 600);
    Screen->DrawVignette(Canvas, 0.5f);
    EXPECT_EQ(Screen->LastPercent, 50);
    ASSERT_EQ(Canvas->CountDrawn(FCanvasItem::Text), 1);
    EXPECT_EQ(Canvas->Drawn.Last().String, TEXT("Tiwen_Open 50%"));
}

TEST(GameInfoTest, BothGameClassesLoadAsGameInfos)
{
    UClass* Game = ZkTest::LoadStandInClass("ZkGame", TEXT("ZkGame.ZkGameInfo"), AGameInfo::StaticClass());
    UClass* Keyboard = StaticLoadClass(AGameInfo::StaticClass(), nullptr, TEXT("ZkGame.ZkGameInfoASWD"),
                                       nullptr, LOAD_NoWarn);
    ASSERT_NE(Game, nullptr);
    ASSERT_NE(Keyboard, nullptr);
    EXPECT_TRUE(Keyboard->IsChildOf(Game));
    // The level load tells the keyboard game by the class's name.
    EXPECT_EQ(appStricmp(Keyboard->GetName(), TEXT("zkgameinfoaswd")), 0);
}
