// The game's fields and members of AActor, included at the end of the class.

// Fading: the alpha asked for (255 opaque) and the one the renderer applied
// last; the renderer copies FadeAlpha over when they differ.
BYTE FadeAlpha = 255;
BYTE AppliedFadeAlpha = 255;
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
