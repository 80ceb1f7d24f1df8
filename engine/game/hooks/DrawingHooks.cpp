// The game's steps in the engine's drawing and mouse handling: the NPC
// speech images are prepared within the precaching pass, the statistics show
// the map angles, the mouse is released in more cases, and the main menu of
// the command line opens once whatever the controller's state.
#include "Engine.h"

#include "game/manager/GUIStateFlags.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "roles/managers/FZkNpcMgr.h"

DWORD GGUIStateFlags = 0;

namespace
{

// Raised by "-MainMenu=" on the command line, cleared when the menu opens.
bool CommandLineMenuPending()
{
    static bool bRead = false;
    static bool bPending = false;
    if (!bRead)
    {
        FString Menu;
        bPending = Parse(appCmdLine(), TEXT("-MainMenu="), Menu);
        bRead = true;
    }
    const bool bWas = bPending;
    bPending = false;
    return bWas;
}
} // namespace

void UGameEngine::GameBeginPrecache(UViewport*)
{
    if (FZkNpcMgr* Npcs = ZkGame::Npcs())
        Npcs->Speech_Precaching();
}

void UGameEngine::GameEndPrecache(UViewport*)
{
    if (FZkNpcMgr* Npcs = ZkGame::Npcs())
        Npcs->Speech_PrecacheEnd();
}

void FStats::GameFrameLines(UCanvas* Canvas, INT& X, INT& Y)
{
    DrawLine(Canvas, X, Y, *FString::Printf(TEXT("MapAngles %d"), GZK_GlobalData.MapAngles));
}

void UGameEngine::GameMouseRelease(UViewport* Viewport, DWORD ClickFlags)
{
    // The engine freed the mouse only on a last release; the game also frees
    // it between clicks unless the user interface keeps it.
    const bool bUIKeeps = !(ClickFlags & MOUSE_LastRelease) && (GGUIStateFlags & GUISTATE_KeepMouse);
    const bool bClientKeeps = Client && Client->CaptureMouse;
    if (!bUIKeeps && !bClientKeeps)
        Viewport->SetMouseCapture(0, 0, 0);
}

UBOOL UGameEngine::GameOpensMainMenu(UViewport*, UBOOL bEngineOpens)
{
    // Read whatever the engine decides, so that the first matching always
    // spends the command line's request.
    const bool bCommandLine = CommandLineMenuPending();
    return bEngineOpens || bCommandLine;
}
