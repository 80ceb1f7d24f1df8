// What the NPC shows besides its body: the server's named effects, the
// mission hint icon over its head, its blinking eyes and its outline.
#include "roles/npc/FZkNpc.h"

#include "Engine.h"
#include "combat/CI_ZkEffectMgr.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/npc/NpcServices.h"
#include "roles/pawns/ZkActors.h"

#include <cstdio>

namespace
{
// The effects of ShowEmitter, 1 to 43.
const TCHAR* const ShownEffects[] = {
    TEXT("L7325b"), TEXT("L7352z"), TEXT("L7351z"), TEXT("L7350z"), TEXT("L7347b"), TEXT("L7349b"),
    TEXT("L7348z"), TEXT("L7336b"), TEXT("L7337b"), TEXT("L7338b"), TEXT("L7339b"), TEXT("L7340b"),
    TEXT("L7341b"), TEXT("L7342b"), TEXT("L7343b"), TEXT("L7344b"), TEXT("L7345b"), TEXT("L7353b"),
    TEXT("L7231b"), TEXT("L7232b"), TEXT("L7226b"), TEXT("L7346b"), TEXT("L7227b"), TEXT("L7204b"),
    TEXT("L8169z"), TEXT("L8332z"), TEXT("L8362b"), TEXT("L8361z"), TEXT("L8363z"), TEXT("L8364z"),
    TEXT("L8393b"), TEXT("L8134Z"), TEXT("L8442b"), TEXT("L8443b"), TEXT("L8444b"), TEXT("L8445b"),
    TEXT("L8599b"), TEXT("L8600b"), TEXT("L8617b"), TEXT("L8618b"), TEXT("L8636b"), TEXT("L8637b"),
    TEXT("L8588z")};

// The hint icons of kinds 1 to 5, in "UI01_RQ".
const TCHAR* const HintIcons[] = {TEXT("task_icon_001b"), TEXT("task_askb_001b"), TEXT("task_ask_001b"),
                                  TEXT("task_iconp_001b"), TEXT("task_askp_001b")};
// Measured from the top of the collision cylinder: a pawn at height 100 with a collision height of
// 40 gets its icon at 175.
const FLOAT HintAboveHead = 35.f;

// Outline within 700 units, none beyond 800.
const FLOAT SilhouetteOn = 700.f;
// Between the two distances the outline keeps its state, so an NPC standing near one limit does
// not flicker. At 750 units it stays on if it was on and off if it was off.
const FLOAT SilhouetteOff = 800.f;

// The prefix is compared without regard to case, so "Eye" and "EYE" match as well.
bool IsEyeMaterial(const FString& Name)
{
    return Name.Len() >= 3 && appStrnicmp(*Name, TEXT("eye"), 3) == 0;
}

// Characters replaced from At on; a name too short keeps its characters.
FString Rewrite(const FString& Name, INT At, const FString& With)
{
    // The length stays the same: "abcdef" with "XY" put in at 2 becomes "abXYef". That needs at
    // least four characters, and "abc" comes back unchanged.
    if (Name.Len() < At + With.Len())
        return Name;
    return Name.Left(At) + With + Name.Mid(At + With.Len());
}
} // namespace

void FZkNpc::ShowEmitter(WORD EmitterNo)
{
    CI_ZkEffectMgr* Effects = ZkNpc::Effects();
    // Numbers count from 1, so 0 and anything past the table's end show nothing, and EmitterNo - 1
    // stays within the table.
    if (EmitterNo == 0 || EmitterNo > ARRAY_COUNT(ShownEffects) || !Effects || !Pawn)
        return;
    const TCHAR* Name = ShownEffects[EmitterNo - 1];
    const TCHAR Last = Name[appStrlen(Name) - 1];
    FVector At = Pawn->Location;
    // The pawn's location is the middle of its collision cylinder and CollisionHeight is half its
    // height, so a name ending in z is placed at the feet.
    if (Last == 'z' || Last == 'Z')
        At.Z -= Pawn->CollisionHeight;
    Effects->AddEffect(Name, At, Pawn->Rotation, ScaleFactor, true);
}

AActor* FZkNpc::GetHintActor() const
{
    return HintActor;
}

void FZkNpc::SetMissionHint(BYTE Hint)
{
    guard(FZkNpc::SetMissionHint);
    // The same hint again ends here, before the actor and the texture load are touched.
    if (Hint == MissionHint)
        return;
    MissionHint = Hint;
    // The sprite is spawned at the first change of hint and kept; later changes swap only its
    // texture.
    if (!HintActor && Pawn && Pawn->XLevel)
    {
        HintActor = Cast<AZkAvatarMesh>(Pawn->XLevel->SpawnActor(
            AZkAvatarMesh::StaticClass(), NAME_None, FVector(0, 0, 0), FRotator(0, 0, 0), nullptr, 1));
        if (HintActor)
        {
            HintActor->SetDrawType(DT_Sprite);
            HintActor->SetDrawScale3D(FVector(0.325f, 0.65f, HintActor->DrawScale3D.Z));
            HintActor->SetCollisionSize(HintActor->CollisionRadius * 0.5f, HintActor->CollisionHeight * 0.5f);
            // The sprite is put over the head before SetBase, because the attachment keeps the
            // offset it has at that moment.
            HintActor->SetLocation(FVector(Pawn->Location.X, Pawn->Location.Y,
                                           Pawn->Location.Z + Pawn->CollisionHeight + HintAboveHead));
            HintActor->Style = 2;
            HintActor->bHardAttach = 1;
            HintActor->SetBase(Pawn);
        }
    }
    if (!HintActor)
        return;
    // Cleared first, so hint 0, a hint above 5 or a texture that fails to load leaves no old icon
    // behind.
    HintActor->Texture = nullptr;
    if (Hint >= 1 && Hint <= ARRAY_COUNT(HintIcons))
    {
        const FString Path = FString(TEXT("UI01_RQ.")) + HintIcons[Hint - 1];
        HintActor->Texture =
            Cast<UMaterial>(StaticLoadObject(UMaterial::StaticClass(), nullptr, *Path, nullptr, LOAD_NoWarn));
    }
    unguard;
}

// Returns false as soon as an eye material's counterpart cannot be loaded. Slots handled before
// that keep their new skins, and bEyesOpen already holds the new state. Without a mesh there is
// nothing to swap, and the result is true.
bool FZkNpc::SetEyeState(bool bOpen)
{
    guard(FZkNpc::SetEyeState);
    bEyesOpen = bOpen ? 1 : 0;
    USkeletalMesh* Mesh = Pawn ? Cast<USkeletalMesh>(Pawn->Mesh) : nullptr;
    if (!Mesh)
        return true;
    for (INT i = 0; i < Mesh->Materials.Num(); i++)
    {
        // The name comes from the mesh and not from Skins, so each call starts from the original
        // material, whatever the last call put in the slot.
        UMaterial* Material = Mesh->Materials(i);
        const FString Name = Material ? FString(Material->GetName()) : FString();
        if (!Material || !IsEyeMaterial(Name))
        {
            // Skins are matched to materials by index. Other materials, null ones included, are
            // added as they are, so that a later eye slot finds the list filled up to its own
            // index.
            if (Pawn->Skins.Num() == i)
                Pawn->Skins.AddItem(Material);
            continue;
        }
        FString Changed;
        if (bAvatarLook)
        {
            TCHAR Digits[8];
            // BodyType 2 gives "03", so open eyes write "03aA" over characters 4 to 7 of the name
            // and closed eyes "03aB". The remainder keeps the number at two digits.
            appSprintf(Digits, TEXT("%02d"), (BodyType + 1) % 100);
            Changed = Rewrite(Name, 4, FString(Digits) + TEXT("a") + (bOpen ? TEXT("A") : TEXT("B")));
        }
        else
        {
            const char* M = ClientData ? ClientData->MeshName : "";
            const TCHAR Pair[3] = {static_cast<TCHAR>(static_cast<unsigned char>(M[0] ? M[4] : 0)),
                                   static_cast<TCHAR>(static_cast<unsigned char>(M[0] ? M[5] : 0)), 0};
            // Both rewrites need the name's room for them; a short one stays.
            Changed = Name.Len() >= 12 && Pair[0] && Pair[1]
                          ? Rewrite(Rewrite(Name, 4, FString(Pair)), 10, bOpen ? TEXT("op") : TEXT("cl"))
                          : Name;
        }
        // The counterpart is looked up under the same outer object as the current material.
        const FString Path =
            FString(Material->GetOuter() ? Material->GetOuter()->GetName() : TEXT("")) + TEXT(".") + Changed;
        UMaterial* Eye =
            Cast<UMaterial>(StaticLoadObject(UMaterial::StaticClass(), nullptr, *Path, nullptr, LOAD_NoWarn));
        if (!Eye)
            return false;
        if (i < Pawn->Skins.Num())
            Pawn->Skins(i) = Eye;
        else if (Pawn->Skins.Num() == i)
            Pawn->Skins.AddItem(Eye);
    }
    return true;
    unguard;
}

// The pawn's own flag stands for the whole set: it decides whether a switch is due, and the
// weapons then follow it.
void FZkNpc::CheckDrawSilhouette()
{
    if (!Pawn)
        return;
    AActor* Shown[1 + WEAPON_ACTORS] = {Pawn, WeaponActor[0], WeaponActor[1], WeaponActor[2], WeaponActor[3]};
    auto SetAll = [&](UBOOL bOn)
    {
        for (AActor* A : Shown)
            if (A)
                A->bSilhouette = bOn;
    };
    // A fading NPC loses its outline at any distance, so this test comes before the distance
    // limits.
    if (bFading)
        SetAll(0);
    else if (Pawn->ViewDistance > SilhouetteOff && Pawn->bSilhouette)
        SetAll(0);
    else if (Pawn->ViewDistance < SilhouetteOn && !Pawn->bSilhouette)
        SetAll(1);
}
