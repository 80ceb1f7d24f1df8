// The look-ups that the travel, the level load and the arrival repeat.
#include "game/travel/SceneTravel.h"

#include "game/hooks/BaseGUIController.h"
#include "game/manager/GameGlobals.h"

namespace ZkTravel
{
UAudioSubsystem* Audio()
{
    return GGameEngine ? GGameEngine->Audio : nullptr;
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

FString Text(const char* Big5)
{
    return appBig5ToString(Big5);
}
} // namespace ZkTravel
