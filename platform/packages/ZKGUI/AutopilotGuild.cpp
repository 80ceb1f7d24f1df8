// The autopilot's "guild": the player opens the society page (which asks
// the server for the guild's applicants) and, as the settings page lets
// him, has the name plates show the alliance in place of the guild; he
// reads the alliance warehouse's first slot, the guild's and the
// alliance's news in the chat, answers yes to a member's call for help and
// reads the answer to going there on the HUD; then the plates show the
// guild again and the road goes on.
#include "Autopilot.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"

#include "Engine.h"
#include "data/ZKNet.h"
#include "game/hooks/GUIEventRecords.h"
#include "game/hooks/GuildPageRecords.h"
#include "game/manager/GameGlobals.h"

namespace
{
const TCHAR* const SocietyPage = TEXT("ZKGUI.JQ_Society");
// The first text of a convening order's box.
const TCHAR* const CallTitle = TEXT("召集令");
// How long the player waits for a call for help, and for the answer after
// going.
const DOUBLE WaitForCall = 20.0;
const DOUBLE WaitForAnswer = 5.0;

// The plates' organisation line, as the settings page sets it: the
// alliance (true) or the guild.
void ShowAllianceOnPlates(UZK_GUIController& GUI, bool bAlliance)
{
    FGUINativeOrganInfoType Choice;
    Choice.bAlliance = bAlliance;
    GUI.CallNative(TEXT("SetOrganInfoType"), Choice);
    FAutopilot::Say(bAlliance ? TEXT("has the name plates show the alliance")
                              : TEXT("has the name plates show the guild"));
}
} // namespace

void FAutopilot::BeginGuild()
{
    Step = STEP_Guild;
    GuildSince = 0.0;
    bGuildCallAnswered = false;
}

void FAutopilot::WatchGuild(UZK_GUIController& GUI)
{
    const DOUBLE Now = appSeconds();
    if (GuildSince == 0.0)
    {
        Say(TEXT("opens the society page"));
        GuildSince = Now;
        GuildBoxesBefore = GUI.MessageBoxCount;
        GUI.eventOpenMenu(FString(SocietyPage), FString(), FString());
        // The page asks for the guild's applicants as it opens.
        if (UZKNet* Net = GGameEngine ? GGameEngine->GetZKNet() : nullptr)
            Net->Send_GuildApplicantChanged();
        ShowAllianceOnPlates(GUI, true);
        // The warehouse page's first slot, as the alliance record filled it.
        FGUINativeAllyWarehouse House;
        GUI.CallNative(TEXT("GetAllyWarehouse"), House);
        Say(FString::Printf(TEXT("alliance warehouse: money %d, slot 1 holds item %d"), House.NowMoney,
                            House.SlotItemID));
        return;
    }
    if (!bGuildCallAnswered)
    {
        const bool bCalled =
            GUI.MessageBoxCount > GuildBoxesBefore && GUI.LastMessageBox.Text.InStr(CallTitle) == 0;
        if (!bCalled && Now - GuildSince < WaitForCall)
            return;
        if (!bCalled)
        {
            Say(TEXT("saw no call for help"));
            GUI.eventCloseZKMenu(FString(SocietyPage));
            ShowAllianceOnPlates(GUI, false);
            return NextGroup();
        }
        // A box the settings leave alone is answered here: the player goes.
        FString Question;
        if (Settings.Answer < 0 && GUI.OpenYesNoBox(Question))
        {
            Say(FString(TEXT("answers yes to ")) + FPlayLog::Quoted(Question));
            GUI.AnswerYesNoBox(true);
        }
        bGuildCallAnswered = true;
        GuildAnsweredAt = Now;
        GuildHUDsBefore = GUI.HUDCount;
        return;
    }
    const bool bAnswered = GUI.HUDCount > GuildHUDsBefore;
    if (!bAnswered && Now - GuildAnsweredAt < WaitForAnswer)
        return;
    Say(bAnswered ? FString(TEXT("reads the answer to going: ")) + FPlayLog::Quoted(GUI.LastHUD.Text)
                  : FString(TEXT("got no answer to going")));
    GUI.eventCloseZKMenu(FString(SocietyPage));
    ShowAllianceOnPlates(GUI, false);
    NextGroup();
}
