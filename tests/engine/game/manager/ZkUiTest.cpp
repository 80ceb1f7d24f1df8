// The GUI face's named choices: the notice colour follows the player's
// setting (its first value without a GUI model), a HUD line with its chat
// line reaches both, the red warning and the message box land as the pages
// read them, and nothing happens without a GUI controller.
#include "../../GameRig.h"
#include "RecordingGUI.h"

#include "game/manager/ZkUi.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
class ZkUiTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        GUI = AddGUI<URecordingGUI>();
    }
    URecordingGUI* GUI = nullptr;
};

TEST_F(ZkUiTest, TheNoticeColourIsThePlayersOrItsFirstValue)
{
    const FColor FirstValue(255, 240, 0, 255);
    EXPECT_EQ(ZkUi::NoticeColour(), FirstValue);
    ZkUi::NoticeHud(3.f, "notice");
    AddMgr();
    Mgr->m_FZkGUIDataMgr->HUDNoticeColor = FColor(10, 20, 30, 255);
    ZkUi::NoticeHud(5.f, appBig5ToString("chosen"));
    EXPECT_EQ(GUI->Of("hud"), (std::vector<std::string>{"hud notice 3", "hud chosen 5"}));
    ASSERT_EQ(GUI->HudColours.size(), 2u);
    EXPECT_EQ(GUI->HudColours[0], FirstValue);
    EXPECT_EQ(GUI->HudColours[1], FColor(10, 20, 30, 255));
}

TEST_F(ZkUiTest, EachChoiceLandsWhereThePagesReadIt)
{
    const FColor Yellow(255, 255, 0, 255);
    ZkUi::HudAndChat(Yellow, 5.f, appBig5ToString("both"));
    ZkUi::ChatAndHud(Yellow, 2.f, appBig5ToString("chat first"));
    ZkUi::RedHud("refused");
    ZkUi::RedHud(appBig5ToString("briefly"), 3.f);
    ZkUi::MessageBox("boxed");
    ZkUi::MessageBox(appBig5ToString("asked"), TEXT("OpenLoginUI"));
    EXPECT_EQ(GUI->Of("hud"),
              (std::vector<std::string>{"hud both 5", "hud chat first 2", "hud refused 5", "hud briefly 3"}));
    EXPECT_EQ(GUI->ChatLines(), (std::vector<std::string>{"0 both", "0 chat first"}));
    ASSERT_EQ(GUI->HudColours.size(), 4u);
    EXPECT_EQ(GUI->HudColours[2], FColor(255, 0, 0, 255));
    EXPECT_EQ(GUI->HudColours[3], FColor(255, 0, 0, 255));
    EXPECT_EQ(GUI->Of("open"), (std::vector<std::string>{"open ZKGUI.ZK_MessageBox boxed ",
                                                         "open ZKGUI.ZK_MessageBox asked OpenLoginUI"}));
}

TEST_F(ZkUiTest, NothingHappensWithoutAController)
{
    GGUIController = nullptr;
    ZkUi::NoticeHud(3.f, "nowhere");
    ZkUi::HudAndChat(FColor(255, 255, 0, 255), 5.f, appBig5ToString("nowhere"));
    ZkUi::RedHud("nowhere");
    EXPECT_FALSE(ZkUi::MessageBox("nowhere"));
    GGUIController = GUI;
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_TRUE(GUI->ChatCalls.empty());
}
} // namespace
