// The game's classes and natives, registered when the engine module loads,
// before any package that uses them is loaded: one class object per native
// class in package "Engine", and the GUI controller's natives bound by name.
#include "game/hooks/AZKDynamicProjector.h"
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GameNativeClasses.h"

IMPLEMENT_CLASS(AZkDevicePawn)
IMPLEMENT_CLASS(AZkBasePawn)
IMPLEMENT_CLASS(AZkNpcPawn)
IMPLEMENT_CLASS(AZkPetPawn)
IMPLEMENT_CLASS(AZkAvatarMesh)
IMPLEMENT_CLASS(AShadowProjector)
IMPLEMENT_CLASS(AJqSpinnyWeap)
IMPLEMENT_CLASS(AZkMatineePlayerPawn)
IMPLEMENT_CLASS(AZkMatineeNPCPawn)
IMPLEMENT_CLASS(AZkSceneObjPawn)
IMPLEMENT_CLASS(AZKDynamicProjector)
IMPLEMENT_CLASS(ATotem)
IMPLEMENT_CLASS(AZkBasePlanet)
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
IMPLEMENT_CLASS(UZkAnimNotify_HitEffectSound)
IMPLEMENT_CLASS(UZkAnimNotify_MotionSound)
IMPLEMENT_CLASS(UZkAnimNotify_HurtSound)
IMPLEMENT_CLASS(UZkAnimNotify_Scale)
IMPLEMENT_CLASS(UZkAnimNotify_Phantom)
IMPLEMENT_CLASS(UZkAnimNotify_FadeEffect)
IMPLEMENT_CLASS(UZkAnimNotify_ScaleEffect)
IMPLEMENT_CLASS(UZkAnimNotify_Sheathe)
IMPLEMENT_CLASS(UZkAnimNotify_Next)

namespace
{
// The natives are matched by name (no native number is reserved for them).
struct FGameNatives
{
    FGameNatives() { UBaseGUIController::RegisterNatives(); }
} GameNatives;
} // namespace
