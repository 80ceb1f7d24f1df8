// One after-image: the copy of a pawn's attachment tree and its fade.
#include "roles/FZkPhantomMgr.h"

#include "Engine.h"
#include "game/manager/ZkGame.h"
#include "roles/ActorRemoval.h"
#include "roles/RoleWorld.h"
#include "roles/pawns/ZkActors.h"

namespace
{
// The copies start at this alpha and fade linearly to 0.
constexpr FLOAT StartAlpha = 180.f;
// A type 1 copy glows while its alpha is above this.
constexpr BYTE GlowAlpha = 150;
// Copies are drawn a little larger than their source, so they show around it.
constexpr FLOAT CopyScale = 1.05f;
// A copy stands this much above its pawn.
constexpr FLOAT CopyRise = 3.f;

UTexture* GlowSkin()
{
    return ZkGame::Phantoms() ? ZkGame::Phantoms()->PhantomSkin : nullptr;
}

bool CanCopy(AActor* Source)
{
    return Source && Source->Mesh && !Source->bHidden;
}

// The glowing skin once per material, or the source's own materials.
void CopySkins(TArray<UMaterial*>& To, const TArray<UMaterial*>& From, INT Slots, PhantomType Type)
{
    To.Empty();
    if (Type == PHANTOM_Fade)
        for (INT i = 0; i < Slots; i++)
            To.AddItem(GlowSkin());
    else
        for (UMaterial* Skin : From)
            To.AddItem(Skin);
}

INT MaterialSlots(UMesh* Mesh)
{
    USkeletalMesh* Skeletal = Cast<USkeletalMesh>(Mesh);
    return Skeletal ? Skeletal->Materials.Num() : 0;
}

void CopyAvatarParts(AActor* Copy, AActor* Source, PhantomType Type)
{
    Copy->AvatarMeshes.Empty();
    for (const FAvatarMeshSlot& From : Source->AvatarMeshes)
    {
        FAvatarMeshSlot Part;
        Part.Mesh = From.Mesh;
        CopySkins(Part.Skins, From.Skins, From.Skins.Num(), Type);
        Part.StreamLOD = -1;
        Copy->AvatarMeshes.AddItem(Part);
    }
}

// The copy hangs on its parent copy as the source hangs on its own: on the
// same bone, else on the parent itself, so that it stays in the parent's
// tree (and goes with it).
void HangOn(AActor* Parent, AActor* Copy, AActor* Source)
{
    Copy->RelativeRotation = Source->RelativeRotation;
    Copy->RelativeLocation = Source->RelativeLocation;
    if (Source->AttachmentBone != NAME_None && Parent->AttachToBone(Copy, Source->AttachmentBone))
        return;
    Copy->SetBase(Parent);
    Copy->RelativeLocation = Source->RelativeLocation;
    Parent->UpdateAttachments();
}

// The copy holds the source's pose of this instant and plays nothing.
void FreezePose(AActor* Copy, AActor* Source)
{
    USkeletalMeshInstance* From = Cast<USkeletalMeshInstance>(Source->GetMeshInstance());
    USkeletalMeshInstance* To = Cast<USkeletalMeshInstance>(Copy->GetMeshInstance());
    if (!From || !To)
        return;
    To->CopyAnimChannels(From);
    To->StopAnimating(0);
}
} // namespace

FZkPhantom::FZkPhantom(AActor* Pawn, FLOAT Seconds, PhantomType InType) : Type(InType)
{
    guard(FZkPhantom::FZkPhantom);
    if (!CanCopy(Pawn))
        return;
    PhantomActor = static_cast<AZkAvatarMesh*>(SpawnPhantom(Pawn, nullptr, Type));
    // A copy that could not be made leaves an empty phantom for the next tick.
    if (!PhantomActor)
        return;
    Duration = Seconds;
    PlaceCopy(Pawn, true, FVector(), FRotator());
    unguard;
}

FZkPhantom::FZkPhantom(APawn* Pawn, FLOAT Seconds, PhantomType InType, FName Anim, FLOAT Rate,
                       PhantomPositioningType Positioning, FVector Location, FRotator Rotation)
    : Type(InType)
{
    guard(FZkPhantom::FZkPhantom);
    if (!CanCopy(Pawn))
        return;
    bAnimated = 1;
    PhantomActor = static_cast<AZkAvatarMesh*>(SpawnPhantom(Pawn, nullptr, Type));
    if (!PhantomActor || !PhantomActor->Mesh)
    {
        bAnimated = 0;
        return;
    }
    Duration = Seconds;
    PlaceCopy(Pawn, Positioning == PHANTOMPOS_AtPawn, Location, Rotation);
    if (PhantomActor->PlayAnim(Anim, Rate, 0.f, 0))
        AnimInstance = PhantomActor->GetMeshInstance();
    else
        bAnimated = 0;
    unguard;
}

FZkPhantom::~FZkPhantom()
{
    guard(FZkPhantom::~FZkPhantom);
    // The level may have gone first (at shut-down), taking the copies along.
    if (AActor* Copy = ZkLiveActor(static_cast<AActor*>(PhantomActor)))
        DestroyPhantom(Copy);
    PhantomActor = nullptr;
    unguard;
}

void FZkPhantom::PlaceCopy(AActor* Pawn, bool bAtPawn, FVector Location, FRotator Rotation)
{
    PhantomActor->Location = bAtPawn ? Pawn->Location + FVector(0, 0, CopyRise) : Location;
    PhantomActor->Rotation = bAtPawn ? Pawn->Rotation : Rotation;
    PhantomActor->PrePivot.Z = Pawn->PrePivot.Z;
    PhantomActor->UpdateAttachments();
    PhantomActor->ClearRenderData();
}

AActor* FZkPhantom::SpawnPhantom(AActor* Source, AActor* Parent, PhantomType InType)
{
    guard(FZkPhantom::SpawnPhantom);
    ULevel* Level = ZkRoles::Level();
    if (!CanCopy(Source) || !Level)
        return nullptr;
    AActor* Copy = Level->SpawnActor(AZkAvatarMesh::StaticClass(), NAME_None, FVector(), FRotator());
    if (!Copy)
        return nullptr;
    Copy->SetMesh(Source->Mesh);
    CopySkins(Copy->Skins, Source->Skins, MaterialSlots(Source->Mesh), InType);
    CopyAvatarParts(Copy, Source, InType);
    const FVector& Scale = Source->DrawScale3D;
    Copy->SetDrawScale3D(FVector(Scale.X * CopyScale, Scale.Y * CopyScale, Scale.Z * CopyScale));
    // The copy hangs where the source hung on its own parent.
    if (Parent)
        HangOn(Parent, Copy, Source);
    if (!bAnimated)
        FreezePose(Copy, Source);
    Copy->ZkActorFlags |= AActor::ZKF_AlphaDrawing;
    Copy->DrawAlpha = static_cast<BYTE>(StartAlpha);
    if (InType == PHANTOM_Fade)
        Copy->Brightness = 255;
    Copy->ClearRenderData();
    // A copy of the list: spawning never changes the source's, but the
    // children's own copies must not be walked again.
    TArray<AActor*> Children;
    for (AActor* Child : Source->Attached)
        if (Child && Child != Copy)
            Children.AddItem(Child);
    for (AActor* Child : Children)
        SpawnPhantom(Child, Copy, InType);
    return Copy;
    unguard;
}

void FZkPhantom::Tick(FLOAT DeltaSeconds)
{
    guard(FZkPhantom::Tick);
    if (bAnimated && AnimInstance)
    {
        if (!AnimInstance->IsAnimating(0))
            bAnimated = 0;
        return;
    }
    Elapsed = Min(Elapsed + DeltaSeconds, Duration);
    const FLOAT Alpha = Duration > 0.f ? (Duration - Elapsed) / Duration * StartAlpha : 0.f;
    SetFadeAlphaValue(PhantomActor, static_cast<BYTE>(Alpha));
    unguard;
}

void FZkPhantom::SetFadeAlphaValue(AActor* Actor, BYTE Alpha)
{
    if (!Actor)
        return;
    Actor->DrawAlpha = Alpha;
    if (Type == PHANTOM_Fade)
        Actor->Brightness = Alpha > GlowAlpha ? 255 : 0;
    Actor->ClearRenderData();
    for (AActor* Child : Actor->Attached)
        if (Child && Child->Base == Actor)
            SetFadeAlphaValue(Child, Alpha);
}

void FZkPhantom::DestroyPhantom(AActor* Actor)
{
    guard(FZkPhantom::DestroyPhantom);
    if (!Actor)
        return;
    while (Actor->Attached.Num() > 0)
    {
        AActor* Last = Actor->Attached(Actor->Attached.Num() - 1);
        Actor->Attached.Remove(Actor->Attached.Num() - 1);
        if (Last && Last->Base == Actor)
            DestroyPhantom(Last);
    }
    if (Actor->XLevel)
        Actor->XLevel->DestroyActor(Actor);
    unguard;
}
