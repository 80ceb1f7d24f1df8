// The steps of the game's matinee sub-actions (fades of the camera and of
// pawns, static-mesh visibility by tag), apart from the sub-action objects
// that run them on each tick of a scene.
#pragma once

#include "Pawn.h"

class APlayerController;
class ULevel;

// The sub-action state that finishes a one-shot sub-action.
constexpr BYTE ZK_SUBACTION_ENDING = 2;

// The black-and-white fade's next value, clamped between Start and End. The
// first update (LastUpdate 0 or less) takes Start and remembers Now; later
// ones move Current by the time passed at (End - Start) per Duration
// seconds, or jump to End without a duration.
FLOAT ZkFadeBlackWhiteValue(FLOAT& LastUpdate, FLOAT Now, FLOAT Current, FLOAT Duration, FLOAT Start,
                            FLOAT End);

// The motion blur at ScenePct of the scene for a sub-action that starts at
// PctStart and lasts PctLength of it; End without a length.
FLOAT ZkMotionBlurAmount(FLOAT ScenePct, FLOAT PctStart, FLOAT PctLength, FLOAT Start, FLOAT End);
// Whether the blur effect stays on the viewer after this update.
inline bool ZkMotionBlurStays(FLOAT Blur, BYTE Status)
{
    return Blur > 0.f && Status != ZK_SUBACTION_ENDING;
}

// What a pawn fade does on one update.
struct FZkPawnFadeStep
{
    bool bApply = false; // SetPawnFade with the values below
    bool bFading = false;
    BYTE Alpha = 0;
    bool bDropShadows = false;   // a fade-out takes the shadow actors away
    bool bRestoreShadow = false; // "RePlayerShadow" at the end of a fade-in
    bool bEnd = false;           // the sub-action ends (an unknown mode)
};
enum EZkPawnFadeMode : BYTE
{
    ZKPF_FadeIn = 0,
    ZKPF_FadeOut = 1,
};
FZkPawnFadeStep ZkPawnFadeStep(BYTE Mode, FLOAT ScenePct, FLOAT PctStart, FLOAT PctLength, BYTE Status);

// Shows the actor at Alpha (alpha drawing while Fading) or hides it at 0;
// its render data is rebuilt either way.
void ZkApplyActorFade(AActor& Actor, bool bFading, BYTE Alpha);
// The same for the pawn and each attached actor that has a mesh.
void ZkApplyPawnFade(APawn& Pawn, bool bFading, BYTE Alpha);

// Hides (Hide 1) or shows the level's static-mesh actors whose tag equals
// Tag in any letter case, each filtered again by the level; the number of
// actors matched.
INT ZkSetTaggedStaticMeshes(ULevel& Level, const FString& Tag, BYTE Hide);
// Sets Flag in the controller's show flags when bOn, else clears it.
void ZkSetShowFlag(APlayerController& Controller, DWORD Flag, bool bOn);
