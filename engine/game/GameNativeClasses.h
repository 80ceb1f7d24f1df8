// The game's native classes, known to the object system from the module's
// load on (package "Engine"), so that the script packages that use them find
// them by name. Their behaviour comes with the roles, world, combat and
// rendering code; here each is its class. The engine stand-in has no camera
// effects and no matinee sub-actions, so those classes stand under UObject.
#pragma once

#include "Mesh.h"
#include "Pawn.h"
#include "Projector.h"
#include "game/GMToolInterface.h"

#define ZK_NATIVE_CLASS(TClass, TSuper)                                                                      \
    class ENGINE_API TClass : public TSuper                                                                  \
    {                                                                                                        \
        DECLARE_CLASS(TClass, TSuper, Engine)                                                                \
    };

ZK_NATIVE_CLASS(AZkDevicePawn, APawn)
ZK_NATIVE_CLASS(AZkBasePawn, APawn)
ZK_NATIVE_CLASS(AZkNpcPawn, APawn)
ZK_NATIVE_CLASS(AZkPetPawn, APawn)
ZK_NATIVE_CLASS(AZkAvatarMesh, AActor)
ZK_NATIVE_CLASS(AShadowProjector, AProjector)
ZK_NATIVE_CLASS(AJqSpinnyWeap, AActor)
ZK_NATIVE_CLASS(AZkMatineePlayerPawn, APawn)
ZK_NATIVE_CLASS(AZkMatineeNPCPawn, APawn)
ZK_NATIVE_CLASS(AZkSceneObjPawn, APawn)
ZK_NATIVE_CLASS(ATotem, APawn)
ZK_NATIVE_CLASS(AZkBasePlanet, AActor)
ZK_NATIVE_CLASS(AZkPickUp, AActor)
ZK_NATIVE_CLASS(UZkCameraTalking, UObject)
ZK_NATIVE_CLASS(UBlackWhite, UObject)
ZK_NATIVE_CLASS(UFadeBlackWhite, UObject)
ZK_NATIVE_CLASS(USubActionZkMover, UObject)
ZK_NATIVE_CLASS(USubActionZkSetVisibility, UObject)
ZK_NATIVE_CLASS(USubActionZkPawnFade, UObject)
ZK_NATIVE_CLASS(USubActionZkMotionBlur, UObject)
ZK_NATIVE_CLASS(USubActionZkFadeBlackWhite, UObject)
ZK_NATIVE_CLASS(USubActionSetEquip, UObject)
ZK_NATIVE_CLASS(UZkAnimNotify_HitEffectSound, UAnimNotify)
ZK_NATIVE_CLASS(UZkAnimNotify_MotionSound, UAnimNotify)
ZK_NATIVE_CLASS(UZkAnimNotify_HurtSound, UAnimNotify)
ZK_NATIVE_CLASS(UZkAnimNotify_Scale, UAnimNotify)
ZK_NATIVE_CLASS(UZkAnimNotify_Phantom, UAnimNotify)
ZK_NATIVE_CLASS(UZkAnimNotify_FadeEffect, UAnimNotify)
ZK_NATIVE_CLASS(UZkAnimNotify_ScaleEffect, UAnimNotify)
ZK_NATIVE_CLASS(UZkAnimNotify_Sheathe, UAnimNotify)
ZK_NATIVE_CLASS(UZkAnimNotify_Next, UAnimNotify)

#undef ZK_NATIVE_CLASS
