// The game's classes and natives, registered when the engine module loads,
// before any package that uses them is loaded: one class object per native
// class in package "Engine", and the GUI controller's natives bound by name.
#include "game/hooks/AZKDynamicProjector.h"
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GameNativeClasses.h"

IMPLEMENT_CLASS(AShadowProjector)
IMPLEMENT_CLASS(AZKDynamicProjector)
IMPLEMENT_CLASS(AZkPickUp)
IMPLEMENT_CLASS(UZkCameraTalking)
IMPLEMENT_CLASS(UBlackWhite)
IMPLEMENT_CLASS(UFadeBlackWhite)
IMPLEMENT_CLASS(UZkGMManagerBase)
IMPLEMENT_CLASS(USubActionZkMover)
IMPLEMENT_CLASS(USubActionZkSetVisibility)
IMPLEMENT_CLASS(USubActionZkPawnFade)
IMPLEMENT_CLASS(USubActionZkMotionBlur)
IMPLEMENT_CLASS(USubActionZkFadeBlackWhite)
IMPLEMENT_CLASS(USubActionSetEquip)

namespace
{
// The natives are matched by name (no native number is reserved for them).
struct FGameNatives
{
    FGameNatives() { UBaseGUIController::RegisterNatives(); }
} GameNatives;
} // namespace
