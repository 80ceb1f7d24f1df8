// The game's native classes, known to the object system from the module's
// load on (package "Engine"), so that the script packages that use them find
// them by name. Their behaviour comes with the roles, world, combat and
// rendering code; here each is its class. The engine stand-in has no camera
// effects and no matinee sub-actions, so those classes stand under UObject.
#pragma once

#include "Mesh.h"
#include "Pawn.h"
#include "Projector.h"
#include "game/console/GMToolInterface.h"

#define ZK_NATIVE_CLASS(TClass, TSuper)                                                                      \
    class ENGINE_API TClass : public TSuper                                                                  \
    {                                                                                                        \
        DECLARE_CLASS(TClass, TSuper, Engine)                                                                \
    };

// hooks: the classes that answer a type query of the actor (its override).
#define ZK_NATIVE_CLASS_IS(TClass, TSuper, Query)                                                            \
    class ENGINE_API TClass : public TSuper                                                                  \
    {                                                                                                        \
        DECLARE_CLASS(TClass, TSuper, Engine)                                                                \
    public:                                                                                                  \
        INT Query() override { return 1; }                                                                   \
    };

ZK_NATIVE_CLASS(AZkDevicePawn, APawn)
class ENGINE_API AZkBasePawn : public APawn
{
    DECLARE_CLASS(AZkBasePawn, APawn, Engine)
public:
    INT IsAZkBasePawn() override { return 1; }
    INT IsMatineeUsePlayer() override { return MatineeUsePlayer.Len() > 0; }
};
ZK_NATIVE_CLASS_IS(AZkNpcPawn, APawn, IsAZkNpcPawn)
ZK_NATIVE_CLASS_IS(AZkPetPawn, APawn, IsAZkPetPawn)
ZK_NATIVE_CLASS(AZkAvatarMesh, AActor)
ZK_NATIVE_CLASS(AShadowProjector, AProjector)
ZK_NATIVE_CLASS_IS(AJqSpinnyWeap, AActor, IsAJqSpinnyWeap)
ZK_NATIVE_CLASS_IS(AZkMatineePlayerPawn, APawn, IsAZkMatineePlayerPawn)
ZK_NATIVE_CLASS_IS(AZkMatineeNPCPawn, APawn, IsAZkMatineeNPCPawn)
ZK_NATIVE_CLASS_IS(AZkSceneObjPawn, APawn, IsAZkSceneObjPawn)
ZK_NATIVE_CLASS(ATotem, APawn)
ZK_NATIVE_CLASS(AZkBasePlanet, AActor)
// A ground item; the fields are what the picking and the touches read.
class ENGINE_API AZkPickUp : public AActor
{
    DECLARE_CLASS(AZkPickUp, AActor, Engine)
public:
    UBOOL bTouchPending = 0; // the pick-up was asked for
    WORD ItemID = 0;
    WORD GroundObjID = 0;
};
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
#undef ZK_NATIVE_CLASS_IS
