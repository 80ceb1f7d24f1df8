// The look-ups that the travel, the level load and the arrival repeat.
#include "game/SceneTravel.h"

#include "data/ZKNet.h"
#include "game/BaseGUIController.h"
#include "game/GameGlobals.h"

namespace ZkTravel
{
// Reaches the engine's objects through GGameEngine and the pages through GGUIController, testing
// each link on the way, so that a missing engine, client, viewport or controller gives null, false
// or no action. Nothing is cached: a caller gets the state of the moment and must still test the
// pointer.
UViewport* FirstViewport()
{
    UClient* Client = GGameEngine ? GGameEngine->Client : nullptr;
    return Client && Client->Viewports.Num() ? Client->Viewports(0) : nullptr;
}

APlayerController* FirstController()
{
    UViewport* Viewport = FirstViewport();
    return Viewport ? Viewport->Actor : nullptr;
}

UAudioSubsystem* Audio()
{
    return GGameEngine ? GGameEngine->Audio : nullptr;
}

UZKNet* Net()
{
    return GGameEngine ? GGameEngine->GetZKNet() : nullptr;
}

void OpenPage(const TCHAR* Page, const TCHAR* First, const TCHAR* Second)
{
    if (GGUIController)
        GGUIController->eventOpenMenu(Page, First, Second);
}

void ClosePage(const TCHAR* Page)
{
    if (GGUIController)
        GGUIController->eventCloseZKMenu(Page);
}

bool PageOpen(const TCHAR* Page)
{
    // Position 0 counts as open; only -1 means not found.
    return GGUIController && GGUIController->eventFindZKUI(Page) != -1;
}

FString Text(const char* Big5)
{
    return appBig5ToString(Big5);
}
} // namespace ZkTravel
