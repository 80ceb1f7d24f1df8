// The game's console words: each word of the engine object, the base engine
// and the input system with its effect, and the words that are not the
// game's travelling on through the engine's chain.
#include "../../WorldFixture.h"
#include "../WornParts.h"
#include "../GameStandIns.h"
#include "WeatherEffect.h"
#include "combat/CI_ZkEffectMgr.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "roles/player/FZkPlayer.h"

#include <cstring>

using GameStandIn::UZK_GUIController;
using GameTest::Journal;
using GameTest::JournalOf;

namespace
{
using GameTest::Worn;

// The weather classes of the effect package.
class ATestWeather : public AxWeatherEffect
{
public:
    // Both registered names share this factory and C++ type, so rain and snow can be told apart
    // only by the class name.
    static UObject* Make() { return new ATestWeather(); }
};
// The comma expression runs both registrations while the file's globals are initialised and yields
// true; the constant exists only to make that happen.
const bool WeatherClasses =
    (appRegisterClass(TEXT("ZkEffect"), TEXT("ZKRain"), AxWeatherEffect::StaticClass(), &ATestWeather::Make,
                      sizeof(ATestWeather)),
     appRegisterClass(TEXT("ZkEffect"), TEXT("ZKSnow"), AxWeatherEffect::StaticClass(), &ATestWeather::Make,
                      sizeof(ATestWeather)),
     true);

// The weather the effect manager shows: -1 none, 0 rain, 1 snow.
INT WeatherShown(const CI_ZkEffectMgr& Effects)
{
    if (!Effects.WeatherActor)
        return -1;
    // Any weather actor not named ZKSnow counts as rain.
    return FString(Effects.WeatherActor->GetClass()->GetName()) == TEXT("ZKSnow") ? 1 : 0;
}

// A level, the game manager with the own player and pawn in it, and the
// stand-in GUI controller.
class ConsoleCommandsTest : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        GUI = ConstructObject<UZK_GUIController>();
        // Rooting keeps the controller from garbage collection; TearDown has to take it off the
        // root again.
        GUI->AddToRoot();
        GGUIController = GUI;
        Mgr = new FZkGameMgr();
        // The manager is reachable both through the global and through the engine object, so
        // TearDown has to clear both.
        GZkGameMgr = Mgr;
        Engine->GameMgr = Mgr;
        Player.Pawn = Spawn<APawn>();
        Mgr->SetMyPlayer(&Player);
        Mgr->SetMyPawn(Player.Pawn);
        // Cleared last, so that nothing journalled during set-up counts in a test.
        Journal().clear();
    }
    void TearDown() override
    {
        // The player and pawn are detached while the manager still exists, and the world goes down
        // last because the pawn was spawned in it.
        Mgr->SetMyPlayer(nullptr);
        Mgr->SetMyPawn(nullptr);
        Engine->GameMgr = nullptr;
        delete Mgr;
        GZkGameMgr = nullptr;
        GGUIController = nullptr;
        GUI->RemoveFromRoot();
        // The exit words raise this global, which would otherwise carry over into later tests.
        GIsRequestingExit = 0;
        WorldFixture::TearDown();
    }
    // The result tells whether some link of the engine's chain handled the line, not whether the
    // word had an effect.
    UBOOL Exec(const TCHAR* Cmd) { return Engine->Exec(Cmd, *GNull); }
    // Takes the own player and pawn away but keeps the manager, for words used with no role in the
    // world.
    void LeaveWorld()
    {
        Mgr->SetMyPlayer(nullptr);
        Mgr->SetMyPawn(nullptr);
    }

    UZK_GUIController* GUI = nullptr;
    FZkGameMgr* Mgr = nullptr;
    FZkPlayer Player;
};

TEST_F(ConsoleCommandsTest, SilhouetteTakesTrueAndFalseAnywhereInTheLine)
{
    struct Case
    {
        const TCHAR* Line;
        BYTE Before;
        BYTE After;
    };
    // The words are matched in any letter case. With both present False wins, and with neither the
    // switch keeps its value, which is why the bare command is tried from 1 and from 0.
    const Case Cases[] = {
        {TEXT("silhouette true"), 0, 1},
        {TEXT("SILHOUETTE False"), 1, 0},
        {TEXT("SILHOUETTE True False"), 1, 0},
        {TEXT("SILHOUETTE"), 1, 1},
        {TEXT("SILHOUETTE"), 0, 0},
        {TEXT("SILHOUETTE IsTrue"), 0, 0}, // glued to a letter: not the word
    };
    for (const Case& C : Cases)
    {
        GZK_GlobalData.bSilhouette = C.Before;
        EXPECT_TRUE(Exec(C.Line));
        EXPECT_EQ(GZK_GlobalData.bSilhouette, C.After) << GameTest::Utf8(C.Line);
    }
    // Starting from 1 makes a false match visible: had the glued word been taken for the command,
    // False would have cleared the switch.
    GZK_GlobalData.bSilhouette = 1;
    Exec(TEXT("MySILHOUETTE False"));
    EXPECT_EQ(GZK_GlobalData.bSilhouette, 1);
}

TEST_F(ConsoleCommandsTest, MenuWordsOpenTheirPagesAndGluedWordsDoNot)
{
    EXPECT_TRUE(Exec(TEXT("UI")));
    EXPECT_TRUE(Exec(TEXT("99")));
    EXPECT_EQ(JournalOf("gui.OpenMenu"), (std::vector<std::string>{"gui.OpenMenu ZKGUI.ZK_MainMenu ",
                                                                   "gui.OpenMenu ZKGUI.DebugListBox "}));
    Journal().clear();
    Exec(TEXT("UIX"));
    Exec(TEXT("990"));
    EXPECT_TRUE(JournalOf("gui.OpenMenu").empty());
}

TEST_F(ConsoleCommandsTest, ScaleWordsStepTheDesiredScale)
{
    // Steps count from ScaleFactor, not from the last desired value: after big has set 1.2, sm
    // gives 1.0 - 0.2 = 0.8 and not 1.0.
    Player.ScaleFactor = 1.f;
    EXPECT_TRUE(Exec(TEXT("big")));
    EXPECT_FLOAT_EQ(Player.DesiredScaleFactor, 1.2f);
    EXPECT_TRUE(Exec(TEXT("sm")));
    EXPECT_FLOAT_EQ(Player.DesiredScaleFactor, 0.8f);

    // A step down from 0.2 would reach 0, so the desired scale keeps its 0.5, yet the word still
    // counts as handled.
    Player.ScaleFactor = 0.2f;
    Player.DesiredScaleFactor = 0.5f;
    EXPECT_TRUE(Exec(TEXT("sm")));
    EXPECT_FLOAT_EQ(Player.DesiredScaleFactor, 0.5f);

    // There is no upper limit at this size: 50 + 0.2 is accepted.
    Player.ScaleFactor = 50.f;
    Exec(TEXT("BIG"));
    EXPECT_FLOAT_EQ(Player.DesiredScaleFactor, 50.2f);
}

TEST_F(ConsoleCommandsTest, WordsOnTheOwnRoleWaitForTheRole)
{
    // Without an own role the words are still reported as handled, but neither the scale nor the
    // weather may change.
    LeaveWorld();
    Player.DesiredScaleFactor = 1.f;
    for (const TCHAR* Word : {TEXT("big"), TEXT("sm"), TEXT("fw"), TEXT("Weapon 3"), TEXT("HWT RAIN")})
        EXPECT_TRUE(Exec(Word)) << GameTest::Utf8(Word);
    EXPECT_FLOAT_EQ(Player.DesiredScaleFactor, 1.f);
    EXPECT_EQ(WeatherShown(*Mgr->m_CI_ZkEffectMgr), -1);
}

TEST_F(ConsoleCommandsTest, LightBloomSwitchesTheRunTimeSwitchOnly)
{
    // The saved setting and the run-time switch start out different, so a toggle that wrote to the
    // setting as well would show.
    Mgr->UserSetting.LightBloom = 1;
    Mgr->bLightBloomActive = 0;
    EXPECT_TRUE(Exec(TEXT("lb")));
    EXPECT_EQ(Mgr->bLightBloomActive, 1);
    Exec(TEXT("lb"));
    EXPECT_EQ(Mgr->bLightBloomActive, 0);
    EXPECT_EQ(Mgr->UserSetting.LightBloom, 1);
}

TEST_F(ConsoleCommandsTest, WeaponWithoutAKnownItemPutsNothingOn)
{
    // A missing number and an item that is not known both count as handled and leave the weapon
    // slot at 0.
    EXPECT_TRUE(Exec(TEXT("Weapon")));
    EXPECT_TRUE(Exec(TEXT("Weapon 31000")));
    EXPECT_EQ(Worn(Player, APT_Weapon), 0);
}

TEST_F(ConsoleCommandsTest, HwtSetsTheWeatherOrTheThunder)
{
    struct Case
    {
        const TCHAR* Line;
        INT Weather;
    };
    // The order matters, since the weather carries over from line to line: the last two cases keep
    // the rain of the fourth because they name no known weather.
    const Case Cases[] = {
        {TEXT("HWT RAIN"), 0}, {TEXT("hwt snow"), 1}, {TEXT("HWT NONE"), -1},
        {TEXT("HWT RAIN"), 0}, {TEXT("HWT"), 0},      {TEXT("HWT HAIL"), 0},
    };
    for (const Case& C : Cases)
    {
        EXPECT_TRUE(Exec(C.Line));
        EXPECT_EQ(WeatherShown(*Mgr->m_CI_ZkEffectMgr), C.Weather) << GameTest::Utf8(C.Line);
    }
    // Thunder goes to the player's disappear effect instead of the weather, so the rain left by
    // the loop must still be there.
    EXPECT_TRUE(Exec(TEXT("HWT THUNDER")));
    EXPECT_EQ(Player.GetDisappearEffect(), EPLAYER_DISAPPEAR_Thunder);
    EXPECT_EQ(WeatherShown(*Mgr->m_CI_ZkEffectMgr), 0);
}

TEST_F(ConsoleCommandsTest, UnknownWordsAreNotHandled)
{
    EXPECT_FALSE(Exec(TEXT("RightClick")));
    EXPECT_FALSE(Exec(TEXT("NoSuchWord 1 2")));
    EXPECT_TRUE(Exec(TEXT("LeftClick")));
    // An engine word still works through the chain.
    EXPECT_TRUE(Exec(TEXT("SAY hello")));
}

TEST_F(ConsoleCommandsTest, ExitAndQuitEmptyTheLoginFirst)
{
    for (const TCHAR* Word : {TEXT("EXIT"), TEXT("quit")})
    {
        // Filled again for each word, because the first round has already emptied the fields and
        // raised the exit flag.
        std::strcpy(GZK_GlobalData.AccountID, "player01");
        std::strcpy(GZK_GlobalData.Password, "secret");
        GIsRequestingExit = 0;
        EXPECT_TRUE(Exec(Word));
        EXPECT_EQ(GZK_GlobalData.AccountID[0], 0);
        EXPECT_EQ(GZK_GlobalData.Password[0], 0);
        EXPECT_TRUE(GIsRequestingExit);
        EXPECT_STREQ(GZK_GlobalData.AccountID + 1, "layer01"); // only the first character goes
    }
}

// The input system's words, with the action of the key event current.
class InputWordsTest : public ConsoleCommandsTest
{
protected:
    void SetUp() override
    {
        ConsoleCommandsTest::SetUp();
        Input = ConstructObject<UInput>();
        Input->AddToRoot();
        // The bindings turn a mouse key into a command word, so Process ends up at the same words
        // that Exec is given directly.
        Input->Bindings[IK_LeftMouse] = TEXT("LMouseClk");
        Input->Bindings[IK_RightMouse] = TEXT("RMouseClk");
    }
    void TearDown() override
    {
        Input->RemoveFromRoot();
        ConsoleCommandsTest::TearDown();
    }
    UInput* Input = nullptr;
};

TEST_F(InputWordsTest, MouseClicksCountOnThePressAndAreAlwaysHandled)
{
    // The first two calls run the words with no key event behind them; the later ones go through
    // Process with a press or a release. Handled is expected each time, in the editor too.
    Journal().clear();
    EXPECT_TRUE(Input->Exec(TEXT("LMouseClk"), *GNull));
    EXPECT_TRUE(Input->Exec(TEXT("RMouseClk"), *GNull));
    GIsEditor = 1;
    EXPECT_TRUE(Input->Process(*GNull, IK_LeftMouse, IST_Press));
    // Put back at once, because the flag is global and the remaining events are meant for the
    // game.
    GIsEditor = 0;
    EXPECT_TRUE(Input->Process(*GNull, IK_LeftMouse, IST_Release));
    EXPECT_TRUE(Input->Process(*GNull, IK_LeftMouse, IST_Press));
    EXPECT_TRUE(Input->Process(*GNull, IK_RightMouse, IST_Press));
}

TEST_F(InputWordsTest, HidePlayerTogglesTheOwnPawnAloneAndIsNotHandled)
{
    // The pawn attached to the own one must stay visible when its carrier is hidden.
    APawn* Attached = Spawn<APawn>();
    Player.Pawn->Attached.AddItem(Attached);
    // The word takes effect and still returns false, so the result says nothing about whether the
    // toggle happened.
    EXPECT_FALSE(Input->Exec(TEXT("HidePlayer"), *GNull));
    EXPECT_TRUE(Player.Pawn->bHidden);
    EXPECT_FALSE(Attached->bHidden);
    Input->Exec(TEXT("HidePlayer"), *GNull);
    EXPECT_FALSE(Player.Pawn->bHidden);
    LeaveWorld();
    EXPECT_FALSE(Input->Exec(TEXT("HidePlayer"), *GNull));
}
} // namespace
