// The game's fields and members of AActor, included at the end of the class.

// Fading: the alpha asked for (255 opaque) and the one the renderer applied
// last; the renderer copies FadeAlpha over when they differ.
BYTE FadeAlpha = 255;
BYTE AppliedFadeAlpha = 255;
// The game's actor flags (ZkActorFlags).
enum
{
    ZKF_BrightnessPending = 0x01, // the brightness byte is to be applied
    ZKF_PlayerEmitter = 0x02,     // an emitter on the player's body
    ZKF_AlphaDrawing = 0x08,      // drawn with DrawAlpha
    ZKF_ColorMod = 0x10,          // drawn tinted with DrawColor
};
DWORD ZkActorFlags = 0;
// The alpha the actor is drawn with while ZKF_AlphaDrawing is set.
BYTE DrawAlpha = 255;
// The tint the actor is drawn with while ZKF_ColorMod is set (130 each is
// neutral).
struct FZkDrawColor
{
    BYTE R = 130;
    BYTE G = 130;
    BYTE B = 130;
} DrawColor;
// Placement of an actor on a bone or a base: it keeps its own rotation, or
// takes only its owner's yaw; it does not roll with the floor's slope; it
// follows its base rigidly; it floats free of its owner's movement.
UBOOL bKeepOwnRotation = 0;
UBOOL bYawOnly = 0;
UBOOL bUprightOnSlope = 0;
UBOOL bHardAttach = 0;
UBOOL bFreeFloating = 0;
// The glow the game's brightness setting gives the actor, and the outline
// drawn around it; an unlit actor ignores the scene's lights.
BYTE Brightness = 0;
UBOOL bSilhouette = 0;
UBOOL bUnlit = 0;
// Extra skeletal meshes drawn on the actor's skeleton, by avatar slot number.
TArray<FAvatarMeshSlot> AvatarMeshes;

// Asks for a fade alpha; false (and nothing changes) when the renderer
// applied that alpha already.
virtual UBOOL SetFadeAlpha(BYTE Alpha);
// Puts the skeletal mesh "Package.MeshName" on an avatar slot, growing the
// slots as needed; false when no such skeletal mesh loads.
UBOOL SetAvatarMesh(BYTE Slot, const TCHAR* MeshName, const TCHAR* PackageName);
// Empties an avatar slot (mesh, skins, stream); the slot stays. False when
// there is no such slot.
UBOOL ClearAvatarMesh(BYTE Slot);
// Frees the skin streams of every avatar slot.
void FreeAvatarStreams();

// The script event "TriggerEvent": fires the level's events named EventName,
// as a trigger Other touched by EventInstigator (either may be null).
struct FTriggerEventParms
{
    FName EventName;
    AActor* Other;
    APawn* EventInstigator;
};
void eventTriggerEvent(FName EventName, AActor* Other, APawn* EventInstigator)
{
    FTriggerEventParms Parms{EventName, Other, EventInstigator};
    CallEvent(FName(TEXT("TriggerEvent")), &Parms);
}
