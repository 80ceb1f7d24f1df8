// The autopilot's talking and leaving: the chat lines of "Say", each asked of
// the chat guard before it goes out as the chat page asks; the answers to
// the yes/no boxes; and the end of the road, the request to leave.
#include "Autopilot.h"

#include "PlayLog.h"
#include "RoleSaveFolder.h"
#include "ZK_GUIController.h"

#include "Engine.h"
#include "data/ZKNet.h"
#include "game/hooks/GUIEventRecords.h"
#include "game/manager/GameGlobals.h"

namespace
{
// How long the server may take to end the session after the goodbye.
const DOUBLE LeaveWait = 10.0;
} // namespace

bool FAutopilot::Connected()
{
    UZKNet* Net = GGameEngine ? GGameEngine->GetZKNet() : nullptr;
    return Net && Net->GetConnectState() == UZKNet::CONNECT_Connected;
}

void FAutopilot::BeginChat()
{
    NextSay = 0;
    if (Settings.Says.empty())
        return NextGroup();
    Step = STEP_Chat;
}

// One line a frame, so that two lines go within the same second.
void FAutopilot::Chat(UZK_GUIController& GUI)
{
    const FString& Line = Settings.Says[NextSay];
    Say(FString(TEXT("types ")) + FPlayLog::Quoted(Line));
    FGUINativeRetBool Allowed;
    GUI.CallNative(TEXT("TalkSend"), Allowed);
    Say(Allowed.ReturnValue ? TEXT("sends the line") : TEXT("may not send the line"));
    if (++NextSay >= Settings.Says.size())
        NextGroup();
}

void FAutopilot::BeginLeave()
{
    Step = STEP_Leave;
}

void FAutopilot::Leave(UZK_GUIController& GUI)
{
    Say(TEXT("asks to leave the game"));
    GUI.bPictureDue = 1; // the screen as the player leaves it
    LeaveTime = appSeconds();
    Step = STEP_AwaitLeave;
    FGUINativeRetBool Unused;
    GUI.CallNative(TEXT("ProcesstoExit"), Unused);
}

// Once the server has ended the session (or did not within the wait), the
// program ends as the box's page ends it.
void FAutopilot::AwaitLeave(UZK_GUIController&)
{
    const bool bEnded = !Connected();
    if (!bEnded && appSeconds() - LeaveTime < LeaveWait)
        return;
    Stop(bEnded ? TEXT("the session has ended; the game closes")
                : TEXT("no end of the session; the game closes"));
    // The road's last group: it has reached its end when the server ended
    // the session.
    if (bEnded)
    {
        bReachedEnd = true;
        Stop(TEXT("done"));
    }
    ZkGuiSaveBeforeExit();
    if (GGameEngine)
        GGameEngine->Exec(TEXT("EXIT"), *GLog);
}

void FAutopilot::AnswerBoxes(UZK_GUIController& GUI)
{
    // Once the session the player left has ended, what the client asks
    // about the lost connection is no longer the player's to answer.
    if (Settings.Answer < 0 || Step == STEP_Off || (LeaveTime > 0.0 && !Connected()))
        return;
    FString Question;
    if (!GUI.OpenYesNoBox(Question) || AnswerTradeRequest(GUI))
        return;
    const INT Answer = AnswerTo(Question);
    Say(FString(Answer ? TEXT("answers yes to ") : TEXT("answers no to ")) + FPlayLog::Quoted(Question));
    GUI.AnswerYesNoBox(Answer != 0);
}
