// The game's words of the input system: the forced mouse bindings send the
// clicks of play to the engine object, and "HidePlayer" hides the own pawn.
#include "Engine.h"

#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"

namespace
{
// A click counts on the press alone, and never in the editor.
void SendClick(const UInput& Input, const TCHAR* Command)
{
    if (Input.GetInputAction() == IST_Press && !GIsEditor && GGameEngine)
        GGameEngine->Exec(Command, *GLog);
}
} // namespace

INT UInput::GameExec(const TCHAR* Cmd, FOutputDevice&)
{
    guard(UInput::GameExec);
    const TCHAR* Str = Cmd;
    if (ParseCommand(&Str, TEXT("LMouseClk")))
    {
        SendClick(*this, TEXT("LeftClick"));
        return 1;
    }
    if (ParseCommand(&Str, TEXT("RMouseClk")))
    {
        SendClick(*this, TEXT("RightClick"));
        return 1;
    }
    if (ParseCommand(&Str, TEXT("HidePlayer")))
    {
        if (GZkGameMgr && GZkGameMgr->GetMyPlayer() && GZkGameMgr->GetMyPawn())
        {
            APawn* Pawn = GZkGameMgr->GetMyPawn();
            Pawn->bHidden = !Pawn->bHidden;
        }
        return 0;
    }
    return -1;
    unguard;
}
