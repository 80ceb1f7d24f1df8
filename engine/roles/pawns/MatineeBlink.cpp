// The cut-scene pawns' blinking eyes, done by swapping the eye material of
// the mesh through the actor's skins, and the player double's scene start.
#include "roles/pawns/AZkMatineePawns.h"

#include "Material.h"
#include "Mesh.h"

namespace
{
// Flips the blink state when its time has run out; false when it stays.
bool BlinkTimeRanOut(UBOOL& bState, FLOAT& LastChange, FLOAT SetTime, FLOAT ClearTime)
{
    const FLOAT Now = FLOAT(appSeconds());
    if (Now - LastChange <= (bState ? SetTime : ClearTime))
        return false;
    bState = !bState;
    LastChange = Now;
    return true;
}

bool ShouldBlink(AActor* Pawn)
{
    return !GIsEditor && !Pawn->bHidden && Pawn->Mesh;
}

// Characters replaced from At on; a name too short keeps its characters.
FString Rewrite(const FString& Name, INT At, const FString& With)
{
    if (Name.Len() < At + With.Len())
        return Name;
    return Name.Left(At) + With + Name.Mid(At + With.Len());
}

UMaterial* LoadBeside(UMaterial* Eye, const FString& Name)
{
    const FString Path = FString(Eye->GetOuter()->GetName()) + TEXT(".") + Name;
    return Cast<UMaterial>(StaticLoadObject(UMaterial::StaticClass(), nullptr, *Path, nullptr, LOAD_NoWarn));
}

// The mesh's materials up to the first that fails Match; the walk ends at
// an empty entry or a material of no package. Before is told of each
// material passed.
template <class FMatch, class FBefore> INT FindEye(UMesh* AnyMesh, FMatch Match, FBefore Before)
{
    USkeletalMesh* Mesh = Cast<USkeletalMesh>(AnyMesh);
    if (!Mesh)
        return INDEX_NONE;
    for (INT i = 0; i < Mesh->Materials.Num(); i++)
    {
        UMaterial* Material = Mesh->Materials(i);
        if (!Material || !Material->GetOuter())
            return INDEX_NONE;
        if (Match(FString(Material->GetName())))
            return i;
        Before(i, Material);
    }
    return INDEX_NONE;
}
} // namespace

void AZkMatineeNPCPawn::PostRender(FLevelSceneNode* SceneNode, FRenderInterface* RI)
{
    APawn::PostRender(SceneNode, RI);
    if (!ShouldBlink(this) || !BlinkTimeRanOut(bBlinkState, LastBlinkTime, BlinkSetTime, BlinkClearTime))
        return;
    const INT Eye = FindEye(
        Mesh, [](const FString& Material) { return Material.InStr(TEXT("eye")) != INDEX_NONE; },
        [this](INT i, UMaterial* Material)
        {
            if (i == Skins.Num())
                Skins.AddItem(Material);
        });
    if (Eye == INDEX_NONE)
        return;
    UMaterial* Current = static_cast<USkeletalMesh*>(Mesh)->Materials(Eye);
    UMaterial* Swapped =
        LoadBeside(Current, Rewrite(Current->GetName(), 10, bBlinkState ? TEXT("op") : TEXT("cl")));
    if (!Swapped)
        return;
    if (Eye == Skins.Num())
        Skins.AddItem(Swapped);
    else if (Eye < Skins.Num())
        Skins(Eye) = Swapped;
}

void AZkMatineePlayerPawn::PostRender(FLevelSceneNode* SceneNode, FRenderInterface* RI)
{
    APawn::PostRender(SceneNode, RI);
    if (!ShouldBlink(this) || !BlinkTimeRanOut(bBlinkState, LastBlinkTime, BlinkSetTime, BlinkClearTime))
        return;
    const INT Eye = FindEye(
        Mesh,
        [](const FString& Material)
        { return Material.Len() >= 3 && appStrnicmp(*Material, TEXT("eye"), 3) == 0; },
        [](INT, UMaterial*) {});
    if (Eye == INDEX_NONE || Eye >= Skins.Num())
        return;
    UMaterial* Current = static_cast<USkeletalMesh*>(Mesh)->Materials(Eye);
    TCHAR Letters[8];
    appSprintf(Letters, TEXT("%02da%c"), (EyeStyle + 1) % 100, bBlinkState ? 'A' : 'B');
    if (UMaterial* Swapped = LoadBeside(Current, Rewrite(Current->GetName(), 4, Letters)))
        Skins(Eye) = Swapped;
}

void AZkMatineePlayerPawn::SceneStarted(AActor*)
{
    if (bSceneStarted)
        eventPostBeginPlayMatinee();
    bSceneStarted = 1;
    SceneStartLocation = Location;
}
