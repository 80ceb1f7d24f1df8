// The autopilot after a lost connection: the notice the client shows is
// clicked away as a player does, the way back to the server list or the
// login page plays the road again, each world entry is summed up in the
// play log (so that a soak can tell one entry from the last), and a road
// that did not reach its end makes the client's exit status say so.
#include "Autopilot.h"

#include "PlayLog.h"
#include "RoleSaveFolder.h"
#include "ZK_GUIController.h"

#include "Engine.h"
#include "Font.h"
#include "ExitStatus.h"
#include "game/manager/GameGlobals.h"

namespace
{
const TCHAR* const NoticeBox = TEXT("ZKGUI.ZK_MessageBox");
// The commands of a notice box that a lost connection opens: its OK ends
// the game, or opens the login page.
const TCHAR* const QuitCommand = TEXT("Quit");
const TCHAR* const LoginCommand = TEXT("OpenLoginUI");
} // namespace

bool FAutopilot::InWorldRoad() const
{
    return (Step > STEP_ChooseRole && Step < STEP_AwaitLeave) || (Step == STEP_Done && bReachedEnd);
}

bool FAutopilot::LoginRefused(const UZK_GUIController& GUI) const
{
    return GUI.MessageBoxCount > MessageBoxesBeforeLogin && GUI.LastMessageBox.Second == LoginCommand;
}

bool FAutopilot::AnswerLostConnection(UZK_GUIController& GUI)
{
    const bool bPlaying = Step != STEP_Off && (Step != STEP_Done || bReachedEnd);
    if (!bPlaying || LeaveTime > 0.0 || Connected() || (Step == STEP_ChooseRole && LoginRefused(GUI)))
        return false;
    for (INT i = GUI.Pages.Num() - 1; i >= 0; i--)
    {
        const FGUIPage Box = GUI.Pages(i);
        if (Box.Name != NoticeBox || (Box.Param2 != QuitCommand && Box.Param2 != LoginCommand))
            continue;
        Say(FString(TEXT("clicks OK on ")) + FPlayLog::Quoted(Box.Param1));
        GUI.ClosePage(Box.Name);
        if (Box.Param2 == QuitCommand)
            GiveUp(TEXT("the box ends the game"));
        else
            GUI.OpenPage(LoginPage, FString(), FString());
        return true;
    }
    return false;
}

void FAutopilot::WatchLoginRoad(UZK_GUIController& GUI)
{
    if (LeaveTime > 0.0)
        return;
    const bool bServerList = GUI.IsPageOpen(ServerSelectPage);
    const bool bLoginPage = GUI.IsPageOpen(LoginPage);
    const bool bPlaying = InWorldRoad();
    // While the lobby is awaited only the server list tells a login that
    // did not get through: a login on an open connection leaves the login
    // page open, and a refusal is the role choice's to tell.
    const bool bLoginLost = Step == STEP_ChooseRole && bServerList && !LoginRefused(GUI);
    if (!(bPlaying && (bServerList || bLoginPage)) && !bLoginLost)
        return;
    if (!bArrivedSinceLogin && ++LoginsLost >= MaxLoginsLost)
        return GiveUp(
            FString::Printf(TEXT("the server did not take the login %d times; the game closes"), LoginsLost));
    Say(TEXT("back at the login road; plays it again"));
    NextGroupAt = 0;
    bEntryPending = false;
    bReachedEnd = false;
    Step = bLoginPage ? STEP_LogIn : STEP_ChooseServer;
}

// What a new entry must not bring along from the last session: other
// pawns in sight when the own role came (those the new session sends come
// after it), a selection, pages left open (but boxes).
void FAutopilot::ReportEntry(UZK_GUIController& GUI)
{
    FGUINativeGameState State;
    GUI.CallNative(TEXT("GetZkGameState"), State);
    // Boxes are left out: what they tell comes from the server's values.
    FString Pages;
    for (INT i = 0; i < GUI.Pages.Num(); i++)
        if (!UZK_GUIController::IsMessageBoxPage(GUI.Pages(i).Name))
            Pages += (Pages.IsEmpty() ? FString() : FString(TEXT(", "))) + GUI.Pages(i).Name;
    Say(FString::Printf(TEXT("entry %d: %d others in sight, %s selected; pages open: "), ++Entries,
                        GUI.PawnWatch.DrawnBefore(State.MyPawn),
                        State.Selected ? TEXT("something") : TEXT("nothing")) +
        (Pages.IsEmpty() ? FString(TEXT("none")) : Pages));
    GUI.ScenePictureWatch.Ask();
    // Memory the client's own state does not hold, for the soak to set
    // apart: the fonts' glyph pages, which the texts shown so far filled.
    Say(FString::Printf(TEXT("glyph pages at entry %d: %d kB"), Entries,
                        static_cast<INT>(UFont::RenderedPageBytes / 1024)));
}

void FAutopilot::GiveUp(const FString& Why)
{
    Stop(Why);
    ZkGuiSaveBeforeExit();
    if (GGameEngine)
        GGameEngine->Exec(TEXT("EXIT"), *GLog);
}

void FAutopilot::Finish()
{
    if (Step == STEP_Off || bReachedEnd)
        return;
    Say(FString::Printf(TEXT("the road did not reach its end; the client exits with status %d"),
                        ExitRoadNotDone));
    appSetExitStatus(ExitRoadNotDone);
    Step = STEP_Off;
}
