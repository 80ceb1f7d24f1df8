// The game's additions to every actor: the fade alpha the renderer applies,
// the avatar parts drawn on the actor's skeleton, and their clean-up.
#include "Engine.h"

UBOOL AActor::SetFadeAlpha(BYTE Alpha)
{
    if (Alpha == AppliedFadeAlpha)
        return 0;
    FadeAlpha = Alpha;
    ClearRenderData();
    return 1;
}

UBOOL AActor::SetAvatarMesh(BYTE Slot, const TCHAR* MeshName, const TCHAR* PackageName)
{
    guard(AActor::SetAvatarMesh);
    FString Path = FString(PackageName) + TEXT(".") + MeshName;
    USkeletalMesh* Loaded =
        Cast<USkeletalMesh>(StaticLoadObject(UObject::StaticClass(), nullptr, *Path, nullptr, LOAD_NoWarn));
    if (!Loaded)
        return 0;
    while (AvatarMeshes.Num() <= Slot)
        AvatarMeshes.AddItem(FAvatarMeshSlot());
    AvatarMeshes(Slot).Mesh = Loaded;
    AvatarMeshes(Slot).StreamLOD = -1;
    return 1;
    unguard;
}

UBOOL AActor::ClearAvatarMesh(BYTE Slot)
{
    if (Slot >= AvatarMeshes.Num())
        return 0;
    FAvatarMeshSlot& Part = AvatarMeshes(Slot);
    Part.Mesh = nullptr;
    Part.Skins.Empty();
    delete Part.SkinStream;
    Part.SkinStream = nullptr;
    return 1;
}

void AActor::FreeAvatarStreams()
{
    for (FAvatarMeshSlot& Part : AvatarMeshes)
    {
        delete Part.SkinStream;
        Part.SkinStream = nullptr;
    }
}

void AActor::GameDestroy()
{
    FreeAvatarStreams();
}

// The avatar parts' meshes and skins stay loaded while the actor shows them.
void AActor::GameSerialize(FArchive& Ar)
{
    for (FAvatarMeshSlot& Part : AvatarMeshes)
    {
        SerializeRef(Ar, Part.Mesh);
        SerializeRefs(Ar, Part.Skins);
    }
    if (APawn* Pawn = GetAPawn())
    {
        SerializeRef(Ar, Pawn->SpeechImage);
        SerializeRef(Ar, Pawn->AllyFlagActor);
        SerializeRef(Ar, Pawn->MoveWaterEmitter);
        SerializeRef(Ar, Pawn->StandWaterEmitter);
    }
    if (auto* Fluid = Cast<AFluidSurfaceInfo>(this))
        Fluid->SerializeWaterRefs(Ar);
    // Each actor read while a level loads is a step of the loading bar.
    if (GIsLoadingLevel)
        if (TObjectIterator<UGameEngine> Engine; Engine)
            Engine->UpdateProgress();
}
