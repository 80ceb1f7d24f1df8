/*
 * Moves, animates, attaches and expires the actors of a level, and passes script events to the
 * classes that handle them. Tick runs a frame in a fixed order: timer, life span, movement,
 * animation, then the script's own "Tick". Base and Attached are the two sides of one link, which
 * SetBase keeps in step, and UpdateAttachments follows that link to carry dependents along after a
 * move or a new pose. Mesh and MeshInstance form another pair, with the instance built on first
 * use by GetMeshInstance. ImportActor fills an actor's fields from a content entry.
 */
#include "Actor.h"
#include "Content.h"
#include "Controller.h"
#include "Level.h"
#include "InfoActors.h"
#include "Material.h"
#include "Pawn.h"
#include "MeshInstance.h"
#include "Sound.h"

IMPLEMENT_CLASS(AActor)

FCoords GMath_RotationCoords(const FRotator& R)
{
    // Angles count 65536 units to a full turn. A yaw of 16384 is a quarter turn: the X axis
    // becomes (0, 1, 0), the Y axis (-1, 0, 0), and Z stays up.
    const FLOAT U = 2.f * PI / 65536.f;
    FLOAT SP = std::sin(R.Pitch * U), CP = std::cos(R.Pitch * U);
    FLOAT SY = std::sin(R.Yaw * U), CY = std::cos(R.Yaw * U);
    FLOAT SR = std::sin(R.Roll * U), CR = std::cos(R.Roll * U);
    return FCoords(FVector(), FVector(CP * CY, CP * SY, SP),
                   FVector(SR * SP * CY - CR * SY, SR * SP * SY + CR * CY, -SR * CP),
                   FVector(-(CR * SP * CY + SR * SY), CY * SR - CR * SP * SY, CR * CP));
}

FRotator GMath_CoordsRotation(const FCoords& C)
{
    const FLOAT U = 65536.f / (2.f * PI);
    const FRotator Pointing = C.XAxis.Rotation();
    // GMath_RotationCoords stores -sin(roll)*cos(pitch) in YAxis.Z and cos(roll)*cos(pitch) in
    // ZAxis.Z, so the shared cos(pitch) cancels in the quotient and the roll remains.
    return FRotator(Pointing.Pitch, Pointing.Yaw, appRound(std::atan2(-C.YAxis.Z, C.ZAxis.Z) * U));
}

void AActor::Destroy()
{
    SetBase(nullptr);
    // Runs backwards because SetBase(nullptr) on a child removes that child from this very array.
    // Entries that are null or have moved to another base are skipped here and dropped by Empty.
    for (INT i = Attached.Num() - 1; i >= 0; i--)
        if (Attached(i) && Attached(i)->Base == this)
            Attached(i)->SetBase(nullptr);
    Attached.Empty();
    GameDestroy();
    Super::Destroy();
}

void AActor::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    SerializeRef(Ar, XLevel);
    SerializeRef(Ar, Level);
    SerializeRef(Ar, Owner);
    SerializeRef(Ar, Base);
    SerializeRef(Ar, Instigator);
    SerializeRef(Ar, Mesh);
    SerializeRef(Ar, MeshInstance);
    SerializeRef(Ar, StaticMesh);
    SerializeRef(Ar, Texture);
    SerializeRefs(Ar, Attached);
    SerializeRefs(Ar, Skins);
    SerializeRefs(Ar, Touching);
    SerializeRef(Ar, AmbientSound);
    // The names it is found by stay in the name table while it lives.
    Ar << Tag << AttachmentBone;
    GameSerialize(Ar);
}

APlayerController* AActor::GetTopPlayerController()
{
    // Needs an Owner chain that ends in null. An actor without an owner is its own top, and the
    // answer is null unless the top's class overrides GetAPlayerController.
    AActor* Top = this;
    while (Top->Owner)
        Top = Top->Owner;
    return Top->GetAPlayerController();
}

void AActor::Tick(FLOAT DeltaSeconds)
{
    // Raises at most one "Timer" a frame, and the time past the rate is dropped: with a rate of
    // 0.5 and frames of 0.3 s it fires at 0.6 s, then at 1.2 s.
    if (TimerRate > 0.f && (TimerCounter += DeltaSeconds) >= TimerRate)
    {
        TimerCounter = 0.f;
        // A one-shot timer is switched off before the event, so a SetTimer made while handling it
        // stays in force.
        if (!bTimerLoop)
            TimerRate = 0.f;
        CallEvent(FName(TEXT("Timer")));
    }
    // A LifeSpan of 0 means no limit. It is put back to exactly 0 on expiry, so a later Tick does
    // not expire the actor again.
    if (LifeSpan > 0.f && (LifeSpan -= DeltaSeconds) <= 0.f)
    {
        LifeSpan = 0.f;
        if (XLevel)
            XLevel->DestroyActor(this);
        return;
    }
    // The timer event may have marked the actor for deletion, so it must not move or animate after
    // that.
    if (bDeleteMe)
        return;
    // Modes other than the three handled here leave the placement alone. Acceleration is not
    // applied to Velocity, and turning is rounded to whole units a frame: 8192 units a second over
    // 0.05 s is 409.6, so 410.
    if (Physics == PHYS_Projectile || Physics == PHYS_Flying)
    {
        if (!Velocity.IsZero())
            SetLocation(Location + Velocity * DeltaSeconds);
    }
    else if (Physics == PHYS_Rotating)
        SetRotation(Rotation + FRotator(appRound(RotationRate.Pitch * DeltaSeconds),
                                        appRound(RotationRate.Yaw * DeltaSeconds),
                                        appRound(RotationRate.Roll * DeltaSeconds)));
    if (Mesh)
    {
        // What hangs on bones goes with them, up to the pose a sequence ends on.
        UMeshInstance* Instance = GetMeshInstance();
        // Sampled before the update as well as after it, since a sequence that finishes during the
        // update may no longer count as animating afterwards.
        const UBOOL bMovedBones = Instance->AnimatesBones();
        Instance->UpdateAnimation(DeltaSeconds);
        if (bMovedBones || Instance->AnimatesBones())
            UpdateAttachments();
    }
    if (!bDeleteMe)
        CallEvent(FName(TEXT("Tick")), &DeltaSeconds);
}

INT AActor::ShouldTrace(AActor*, DWORD TraceFlags)
{
    // The blocking test comes first and overrules the rest. After it TRACE_Others accepts hidden
    // actors too, while TRACE_Visible alone accepts only those not hidden.
    if ((TraceFlags & TRACE_Blocking) && !bBlockActors)
        return 0;
    return (TraceFlags & TRACE_Others) || ((TraceFlags & TRACE_Visible) && !bHidden);
}

void AActor::NotifyAnimEnd(INT Channel)
{
    CallEvent(FName(TEXT("AnimEnd")), &Channel);
}

UBOOL AActor::SetLocation(const FVector& NewLocation)
{
    // In a level the move is the level's to make, and it may refuse, so callers should check the
    // result. Only an actor outside a level is placed directly.
    if (XLevel)
        return XLevel->FarMoveActor(this, NewLocation, 0, 1);
    Location = NewLocation;
    UpdateAttachments();
    return 1;
}

void AActor::SetRotation(const FRotator& NewRotation)
{
    Rotation = NewRotation;
    UpdateAttachments();
}

FCoords AActor::ToWorldCoords() const
{
    FCoords C = GMath_RotationCoords(Rotation);
    C.Origin = Location;
    return C;
}

namespace
{
FVector ActorScale(const AActor& A)
{
    return FVector(A.DrawScale3D.X * A.DrawScale, A.DrawScale3D.Y * A.DrawScale,
                   A.DrawScale3D.Z * A.DrawScale);
}
} // namespace

FMatrix AActor::LocalToWorld() const
{
    const FCoords C = GMath_RotationCoords(Rotation);
    const FVector S = ActorScale(*this);
    const FVector Rows[3] = {C.XAxis * S.X, C.YAxis * S.Y, C.ZAxis * S.Z};
    FMatrix M;
    for (int i = 0; i < 3; i++)
        M.M[i][0] = Rows[i].X, M.M[i][1] = Rows[i].Y, M.M[i][2] = Rows[i].Z;
    // Shifts the origin so that the local point PrePivot lands on Location. With a scale of 2, no
    // rotation, PrePivot (10, 0, 0) and Location (100, 0, 0), the origin is (80, 0, 0) and local
    // 10 maps to 80 + 20 = 100.
    const FVector Origin = Location - M.TransformNormal(PrePivot);
    M.M[3][0] = Origin.X, M.M[3][1] = Origin.Y, M.M[3][2] = Origin.Z;
    return M;
}

FMatrix AActor::WorldToLocal() const
{
    const FCoords C = GMath_RotationCoords(Rotation);
    const FVector S = ActorScale(*this);
    // The axes are perpendicular unit vectors, so dividing them by the scale and laying them out
    // as columns inverts the rows of LocalToWorld. A change to one matrix must be matched in the
    // other.
    const FVector Axes[3] = {C.XAxis / (S.X ? S.X : 1.f), C.YAxis / (S.Y ? S.Y : 1.f),
                             C.ZAxis / (S.Z ? S.Z : 1.f)};
    FMatrix M;
    for (int j = 0; j < 3; j++)
    {
        M.M[0][j] = Axes[j].X, M.M[1][j] = Axes[j].Y, M.M[2][j] = Axes[j].Z;
        M.M[3][j] = -(Location | Axes[j]) + (j == 0 ? PrePivot.X : j == 1 ? PrePivot.Y : PrePivot.Z);
    }
    return M;
}

FBox AActor::GetCollisionBoundingBox() const
{
    // CollisionHeight reaches both up and down from Location, so the default 22 gives a box 44
    // high. The rotation plays no part.
    FBox Box;
    Box += Location - FVector(CollisionRadius, CollisionRadius, CollisionHeight);
    Box += Location + FVector(CollisionRadius, CollisionRadius, CollisionHeight);
    return Box;
}

FVector AActor::GetRootLocation()
{
    UMeshInstance* MI = GetMeshInstance();
    // Bone 0 is asked for only when the skeletal mesh has bones; an empty skeleton falls back to
    // Location.
    return MI && Cast<USkeletalMesh>(Mesh) && static_cast<USkeletalMesh*>(Mesh)->RefBones.Num()
               ? MI->GetBoneCoords(0).Origin
               : Location;
}

void AActor::SetOwner(AActor* NewOwner)
{
    Owner = NewOwner;
}

void AActor::SetBase(AActor* NewBase)
{
    if (NewBase == this)
        return;
    // Leaves the old base's list before joining the new one, so the actor is not listed under two
    // bases.
    if (Base)
        Base->Attached.RemoveItem(this);
    Base = NewBase;
    AttachmentBone = NAME_None;
    if (Base)
    {
        Base->Attached.AddUniqueItem(this);
        // The offset is taken along the world axes at the moment of attaching and overwrites an
        // earlier RelativeLocation. "BaseChange" is raised only after the link is complete, and
        // not when a base is merely removed.
        RelativeLocation = Location - Base->Location;
        CallEvent(FName(TEXT("BaseChange")));
    }
}

void AActor::setPhysics(BYTE NewPhysics, AActor*, FVector)
{
    // Setting the current mode again keeps the motion. A real change clears it, so a launch
    // velocity has to be set after this call.
    if (NewPhysics == Physics)
        return;
    Physics = NewPhysics;
    Velocity = FVector();
    Acceleration = FVector();
}

void AActor::SetRelativeLocation(const FVector& NewRelativeLocation)
{
    RelativeLocation = NewRelativeLocation;
    // Has the base place its dependents again, siblings included. Without a base the offset is
    // only stored, for AttachToBone to pick up.
    if (Base)
        Base->UpdateAttachments();
}

UBOOL AActor::AttachToBone(AActor* Attachment, FName BoneName)
{
    UMeshInstance* MI = GetMeshInstance();
    if (!Attachment || Attachment == this || !MI || MI->MatchRefBone(BoneName) == INDEX_NONE)
        return 0;
    // SetBase clears the bone and replaces the offset with a world distance, so the caller's
    // offset is saved first, and both fields are written after it.
    FVector KeptOffset = Attachment->RelativeLocation;
    Attachment->SetBase(this);
    Attachment->AttachmentBone = BoneName;
    Attachment->RelativeLocation = KeptOffset;
    UpdateAttachments();
    return 1;
}

UBOOL AActor::DetachFromBone(AActor* Attachment)
{
    // Refuses an actor that was attached through SetBase alone. A detached actor stays where it
    // was last placed.
    if (!Attachment || Attachment->Base != this || Attachment->AttachmentBone == NAME_None)
        return 0;
    Attachment->SetBase(nullptr);
    return 1;
}

FCoords AActor::GetBoneCoords(FName BoneName)
{
    UMeshInstance* MI = GetMeshInstance();
    INT Bone = MI ? MI->MatchRefBone(BoneName) : INDEX_NONE;
    // An unknown bone falls back to the actor's own axes, so attachments whose bone is missing
    // from a new mesh gather around the actor itself.
    return Bone != INDEX_NONE ? MI->GetBoneCoords(Bone) : ToWorldCoords();
}

void AActor::UpdateAttachments()
{
    // Recurses down the tree of attachments, so bases must not form a loop.
    for (AActor* A : Attached)
    {
        if (!A || A->Base != this)
            continue;
        if (A->AttachmentBone != NAME_None)
        {
            // Placed and turned with the bone.
            FCoords C = GetBoneCoords(A->AttachmentBone);
            FVector R = A->RelativeLocation;
            // RelativeLocation is measured along the bone's axes here: offset (10, 0, 0) on a bone
            // at (100, 0, 0) whose X axis is (0, 1, 0) gives (100, 10, 0). Without a bone the
            // offset stays in world axes and ignores the base's rotation.
            A->Location = C.Origin + C.XAxis * R.X + C.YAxis * R.Y + C.ZAxis * R.Z;
            A->Rotation = GMath_CoordsRotation(C) + A->RelativeRotation;
        }
        else
            A->Location = Location + A->RelativeLocation;
        A->UpdateAttachments();
    }
}

void AActor::SetDrawScale(FLOAT NewScale)
{
    DrawScale = NewScale;
    ClearRenderData();
}

void AActor::SetDrawScale3D(const FVector& NewScale3D)
{
    DrawScale3D = NewScale3D;
    ClearRenderData();
}

void AActor::SetDrawType(EDrawType NewDrawType)
{
    DrawType = NewDrawType;
    ClearRenderData();
}

void AActor::SetMesh(UMesh* NewMesh)
{
    if (Mesh == NewMesh)
        return;
    Mesh = NewMesh;
    // Dropping the instance makes GetMeshInstance build one of the new mesh's class. Setting the
    // same mesh returns earlier and keeps the running animation.
    MeshInstance = nullptr;
    ClearRenderData();
}

void AActor::SetCollision(UBOOL NewCollideActors, UBOOL NewBlockActors, UBOOL NewBlockPlayers)
{
    // Changes the flags only; Touching is not recomputed here.
    bCollideActors = NewCollideActors;
    bBlockActors = NewBlockActors;
    bBlockPlayers = NewBlockPlayers;
}

void AActor::SetCollisionSize(FLOAT NewRadius, FLOAT NewHeight)
{
    CollisionRadius = NewRadius;
    CollisionHeight = NewHeight;
}

UMeshInstance* AActor::GetMeshInstance()
{
    if (!Mesh)
        return nullptr;
    // Comparing the meshes also catches a Mesh field assigned without SetMesh.
    if (!MeshInstance || MeshInstance->Mesh != Mesh)
    {
        MeshInstance = static_cast<UMeshInstance*>(StaticConstructObject(Mesh->MeshInstanceClass(), this));
        MeshInstance->SetMesh(Mesh);
        MeshInstance->SetActor(this);
    }
    return MeshInstance;
}

UBOOL AActor::PlayAnim(FName Sequence, FLOAT Rate, FLOAT TweenTime, INT Channel)
{
    UMeshInstance* MI = GetMeshInstance();
    // The instance takes the channel first, the actor's own method last; the closing 0 or 1 tells
    // a single play from a loop.
    return MI && MI->PlayAnim(Channel, Sequence, Rate, TweenTime, 0);
}

UBOOL AActor::LoopAnim(FName Sequence, FLOAT Rate, FLOAT TweenTime, INT Channel)
{
    UMeshInstance* MI = GetMeshInstance();
    return MI && MI->PlayAnim(Channel, Sequence, Rate, TweenTime, 1);
}

UBOOL AActor::IsAnimating(INT Channel)
{
    UMeshInstance* MI = GetMeshInstance();
    return MI && MI->IsAnimating(Channel);
}

void AActor::StopAnimating()
{
    if (UMeshInstance* MI = GetMeshInstance())
        MI->StopAnimating();
}

void AActor::SetTimer(FLOAT Rate, UBOOL bLoop)
{
    // A Rate of 0 stops the timer, and setting one restarts the count.
    TimerRate = Rate;
    TimerCounter = 0.f;
    bTimerLoop = bLoop;
}

UBOOL AActor::CallEvent(FName Event, void* Parms)
{
    if (!HasEvent(Event))
        return 0;
    ProcessEvent(Event, Parms);
    return 1;
}

namespace
{
// The properties a level's actor line may set.
void ImportActor(UObject* Object, const FContentEntry& Entry)
{
    AActor* Actor = static_cast<AActor*>(Object);
    // Keys that are absent keep the actor's present values. Fields are written directly, so no
    // level move happens, but Mesh goes through SetMesh to discard a stale instance.
    Actor->Location = Entry.GetVector(TEXT("Location"), Actor->Location);
    if (Entry.Has(TEXT("Rotation")))
        Actor->Rotation = Entry.GetRotator(TEXT("Rotation"));
    if (Entry.Has(TEXT("Tag")))
        Actor->Tag = FName(Entry.Get(TEXT("Tag")));
    Actor->CollisionRadius = Entry.GetFloat(TEXT("CollisionRadius"), Actor->CollisionRadius);
    Actor->CollisionHeight = Entry.GetFloat(TEXT("CollisionHeight"), Actor->CollisionHeight);
    Actor->bCollideActors = Entry.GetInt(TEXT("bCollideActors"), Actor->bCollideActors);
    Actor->bBlockActors = Entry.GetInt(TEXT("bBlockActors"), Actor->bBlockActors);
    Actor->bHidden = Entry.GetInt(TEXT("bHidden"), Actor->bHidden);
    Actor->DrawScale = Entry.GetFloat(TEXT("DrawScale"), Actor->DrawScale);
    Actor->CullDistance = Entry.GetFloat(TEXT("CullDistance"), Actor->CullDistance);
    Actor->DrawType = static_cast<BYTE>(Entry.GetInt(TEXT("DrawType"), Actor->DrawType));
    if (Entry.Has(TEXT("Mesh")))
        Actor->SetMesh(Cast<UMesh>(
            StaticLoadObject(UMesh::StaticClass(), nullptr, Entry.Get(TEXT("Mesh")), nullptr, LOAD_NoWarn)));
    if (Entry.Has(TEXT("StaticMesh")))
        Actor->StaticMesh = Cast<UStaticMesh>(StaticLoadObject(
            UStaticMesh::StaticClass(), nullptr, Entry.Get(TEXT("StaticMesh")), nullptr, LOAD_NoWarn));
}

// Registers the importer during static initialisation; the comma expression only supplies a value
// for the constant.
const bool Registered = (FContentCatalogue::RegisterImporter(AActor::StaticClass(), &ImportActor), true);
} // namespace
