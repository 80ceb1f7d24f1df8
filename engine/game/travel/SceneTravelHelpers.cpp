// The look-ups that the travel, the level load and the arrival repeat.
#include "game/travel/SceneTravel.h"

#include "game/manager/GameGlobals.h"
#include "game/manager/ZkUi.h"

namespace ZkTravel
{
UAudioSubsystem* Audio()
{
    return GGameEngine ? GGameEngine->Audio : nullptr;
}

void OpenPage(const TCHAR* Page, const TCHAR* First, const TCHAR* Second)
{
    ZkUi::OpenMenu(Page, First, Second);
}

void ClosePage(const TCHAR* Page)
{
    ZkUi::CloseMenu(Page);
}

FString Text(const char* Big5)
{
    return appBig5ToString(Big5);
}
} // namespace ZkTravel
