// The autopilot's "misc": the player opens the world map and teleports from
// it as its page does (the price's question is answered like every yes/no
// box); then the server's miscellaneous news comes by itself: the instance
// offered (answered no), the rebirth point, the challenge's time, the gift's
// answer, another player's information card and a lucky draw. Once the card
// is open and the draw is told, or after a wait, the player looks through
// the pages of the game's small tables and states, the main menu's small
// calls and the extraction page, teleports from the scenario tree's context
// menu, and the road goes on.
#include "Autopilot.h"

#include "ExtractPage.h"
#include "GuiDataPages.h"
#include "MenuPages.h"
#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"

namespace
{
const TCHAR* const WorldMapPage = TEXT("ZKGUI.WorldMap");
const TCHAR* const CardPage = TEXT("ZKGUI.JQ_CardInfo");
const TCHAR* const ScenarioMenuPage = TEXT("ZKGUI.XQ_ScenarioTreeContextMenu");
// A destination of the scenario tree (the server only logs it).
constexpr INT ScenarioDestination = 7;
// The sample world-map destination (the server only logs it).
constexpr BYTE Destination = 3;
// Seconds for the box's answer before the world map closes, and for the
// server's news, a second apart, with some spare.
constexpr DOUBLE AnswerSeconds = 1.0;
constexpr DOUBLE NewsSeconds = 12.0;
// The longest the extraction page's reel is waited for.
constexpr DOUBLE ReelSeconds = 5.0;

// The lucky draw's line, the last of the news.
bool LuckyDrawTold(const UZK_GUIController& GUI)
{
    return GUI.HUDCount > 0 && GUI.LastHUD.Text.InStr(TEXT("抽中")) != INDEX_NONE;
}
} // namespace

void FAutopilot::BeginMisc()
{
    MiscStage = MISC_Teleport;
    Step = STEP_Misc;
}

void FAutopilot::Misc(UZK_GUIController& GUI)
{
    const DOUBLE Now = appSeconds();
    if (MiscStage == MISC_Teleport)
    {
        Say(FString::Printf(TEXT("opens the world map and teleports to destination %d"), INT(Destination)));
        GUI.OpenPage(WorldMapPage, FString(), FString());
        FGUINativeWorldMapTransfer Transfer;
        Transfer.Destination = Destination;
        GUI.CallNative(TEXT("WorldMapTransfer"), Transfer);
        MiscStage = MISC_AwaitAnswer;
        MiscUntil = Now + AnswerSeconds;
        return;
    }
    if (MiscStage == MISC_AwaitAnswer)
    {
        if (Now < MiscUntil)
            return;
        GUI.ClosePage(WorldMapPage);
        Say(TEXT("waits for the miscellaneous news"));
        MiscStage = MISC_AwaitNews;
        MiscUntil = Now + NewsSeconds;
        return;
    }
    if (MiscStage == MISC_AwaitReel)
    {
        if (GUI.ExtractReel.IsRolling() && Now < MiscUntil)
            return;
        GUI.ClosePage(ScenarioMenuPage);
        return NextGroup();
    }
    const bool bAll = GUI.IsPageOpen(CardPage) && LuckyDrawTold(GUI);
    if (!bAll && Now < MiscUntil)
        return;
    Say(bAll ? TEXT("has read the information card and the lucky draw")
             : TEXT("the miscellaneous news did not all come"));
    GUI.ClosePage(CardPage);
    Say(TEXT("looks through the pages of the tables and states"));
    ReadGuiDataPages(GUI);
    ReadMenuPages(GUI);
    ReadExtractPage(GUI);
    // Its question is answered while the reel rolls.
    Say(FString::Printf(TEXT("teleports from the scenario tree to destination %d"), ScenarioDestination));
    GUI.OpenPage(ScenarioMenuPage, FString(), FString());
    FGUINativeScenarioTransfer Transfer;
    Transfer.Destination = ScenarioDestination;
    GUI.CallNative(TEXT("ScenarioTransfer"), Transfer);
    MiscStage = MISC_AwaitReel;
    MiscUntil = Now + ReelSeconds;
}
