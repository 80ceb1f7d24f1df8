// The game's native classes, known to the object system from the module's
// load on (package "Engine"), so that the script packages that use them find
// them by name. The pawn and actor classes and the animation notifies are
// the roles' (roles/pawns, roles/effects), the camera effects the
// renderer's (render/), the matinee sub-actions the world's (world/scene),
// the game-master tool base the console's, the mark projector this folder's
// (AZKDynamicProjector.h). The shadow projector, declared here, is only its
// class: the game gives it no behaviour of its own.
#pragma once

#include "CameraEffect.h"
#include "Mesh.h"
#include "Pawn.h"
#include "Projector.h"
#include "game/console/GMToolInterface.h"
#include "roles/effects/ZkAnimNotifies.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/pawns/AZkDevicePawn.h"
#include "roles/pawns/AZkMatineePawns.h"
#include "roles/pawns/AZkNpcPawn.h"
#include "roles/pawns/AZkPetPawn.h"
#include "roles/pawns/AZkSceneObjPawn.h"
#include "roles/pawns/AZkPickUp.h"
#include "roles/pawns/ZkActors.h"
#include "render/UBlackWhite.h"
#include "render/UZkCameraTalking.h"
#include "world/scene/USubActionSetEquip.h"
#include "world/scene/USubActionZkFadeBlackWhite.h"
#include "world/scene/USubActionZkMotionBlur.h"
#include "world/scene/USubActionZkMover.h"
#include "world/scene/USubActionZkPawnFade.h"
#include "world/scene/USubActionZkSetVisibility.h"

#define ZK_NATIVE_CLASS(TClass, TSuper)                                                                      \
    class ENGINE_API TClass : public TSuper                                                                  \
    {                                                                                                        \
        DECLARE_CLASS(TClass, TSuper, Engine)                                                                \
    };

ZK_NATIVE_CLASS(AShadowProjector, AProjector)

#undef ZK_NATIVE_CLASS
