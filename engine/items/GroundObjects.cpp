// The ground objects of the scene: items lying in the world or flying to
// their spot, into the own pawn or to another actor, as the server reports
// them; their list, hidden and shown with the matinees, emptied with the
// level, and purged of actors that go.
#include "Engine.h"
#include "combat/CI_ZkEffectMgr.h"
#include "items/FZkItemMgr.h"
#include "items/ItemCodes.h"
#include "roles/ActorRemoval.h"
#include "roles/RoleWorld.h"
#include "roles/npc/NpcMaterials.h"
#include "roles/pawns/AZkPickUp.h"
#include "game/manager/ZkGame.h"
#include "ui/FZkGUIDataMgr.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace
{
// StartFlight picks one of these at random for thrown drops and for modes it has no case for.
const TCHAR* const DropEffects[3] = {TEXT("G101a"), TEXT("G102a"), TEXT("G103a")};
const TCHAR* const ToActorEffect = TEXT("FX_Fire0000a");
const FLOAT GroundDrop = 30.f; // grid points stand this far above the item's rest

// Both ranges include their ends. These types show their own model on the ground, the others a
// numbered ground mesh.
bool IsWeaponLook(WORD Type)
{
    return (Type >= 10 && Type <= 15) || (Type >= 33 && Type <= 38);
}

// A grid point (Z 0) as the world position it names, lowered to the ground.
FVector GroundPoint(const FVector& Pos, BYTE Floor)
{
    // A Z of exactly 0 marks a grid point; any other Z means the position is already in world
    // units and is returned unchanged, without the lowering.
    if (Pos.Z != 0.f)
        return Pos;
    AActor* Own = ZkGame::MyPawn();
    // The grid coordinates lose their fraction: an X of 120.9 names column 120.
    FVector World = ZkRoles::WorldPos(static_cast<WORD>(static_cast<INT>(Pos.X)),
                                      static_cast<WORD>(static_cast<INT>(Pos.Y)), Own, Floor);
    World.Z -= GroundDrop;
    return World;
}

AEmitter* PlayOn(const TCHAR* Name, const FVector& Location)
{
    CI_ZkEffectMgr* Effects = ZkGame::Effects();
    return Effects ? Effects->AddEffect(Name, Location, FRotator(0, 0, 0), 1.f, false) : nullptr;
}

FString LabelOf(const _ZK_ItemDataType& Item, BYTE Count)
{
    // The name may fill its whole field without a terminator; the extra zeroed byte ends the copy.
    char Name[sizeof(Item.Name) + 1] = {};
    std::memcpy(Name, Item.Name, sizeof(Item.Name));
    // Count is a byte, so the longest suffix is "x255", four characters, which fits in the eight
    // spare ones.
    char Text[sizeof(Name) + 8];
    // Counts 0 and 1 show the bare name; a count of 5 appends "x5".
    if (Count < 2)
        std::snprintf(Text, sizeof(Text), "%s", Name);
    else
        std::snprintf(Text, sizeof(Text), "%sx%d", Name, Count);
    return appBig5ToString(Text);
}
} // namespace

// Moves the actor as well as dressing it, so it has to run before StartFlight, which takes the
// actor's location as its starting point. On failure the caller destroys the actor.
bool FZkItemMgr::SetGroundLooks(AZkPickUp& PickUp, const _ZK_ItemDataType& Item)
{
    USkeletalMesh* Mesh = nullptr;
    FString MeshName;
    // A weapon whose model name begins with the character '0' takes the numbered ground mesh like
    // other items.
    if (IsWeaponLook(Item.ItemType) && Item.ModelMeshA[0] != '0')
    {
        Mesh = ZkLoadNpcMesh(Item.ModelPackageA, sizeof(Item.ModelPackageA), Item.ModelMeshA,
                             sizeof(Item.ModelMeshA));
        // The name is kept for the error log below. strnlen bounds it because the field may lack a
        // terminator.
        MeshName = appBig5ToString(
            std::string(Item.ModelMeshA, strnlen(Item.ModelMeshA, sizeof(Item.ModelMeshA))).c_str());
        if (Mesh)
        {
            if (Item.ItemType == ZkItemType::Claw)
                PickUp.SetDrawScale(2.f);
            // The lift equals the collision height, which the engine measures from the centre, so
            // the foot of the cylinder stays at the old Z.
            PickUp.Location.Z += 25.f;
            PickUp.SetCollisionSize(10.f, 25.f);
            PickUp.PrePivot = FVector(0.f, 0.f, -25.f);
        }
    }
    else
    {
        // The number is split into hundreds and remainder: 1207 becomes "Itemtext012_007".
        char Name[32];
        std::snprintf(Name, sizeof(Name), "Itemtext%03d_%03d", Item.GroundModelNo / 100,
                      Item.GroundModelNo % 100);
        const char Package[] = "GDItem";
        Mesh = ZkLoadNpcMesh(Package, sizeof(Package), Name, sizeof(Name));
        // A missing ground mesh falls back to one fixed mesh. Name is overwritten, so if that
        // fails too the log shows the fallback's name. The weapon branch has no such fallback.
        if (!Mesh)
        {
            std::snprintf(Name, sizeof(Name), "Itemtext005_002");
            Mesh = ZkLoadNpcMesh(Package, sizeof(Package), Name, sizeof(Name));
        }
        MeshName = appBig5ToString(Name);
        if (Mesh)
        {
            PickUp.Location.Z -= 15.f;
            PickUp.SetDrawScale(0.7f);
            PickUp.SetCollisionSize(10.f, 10.f);
            PickUp.PrePivot = FVector(0.f, 0.f, -10.f);
        }
    }
    if (!Mesh)
    {
        GNull->Logf(TEXT("Spawn Ground Obj error %s"), *MeshName);
        return false;
    }
    PickUp.Mesh = Mesh;
    return true;
}

// MotionBase means something different in each mode: the horizontal distance to cover for a thrown
// item, an offset on a circle for a collected one, and otherwise the item's own position. Except
// in the default case its Z lies 1 below the starting height.
void FZkItemMgr::StartFlight(AZkPickUp& PickUp, BYTE Mode, const FVector& From, AActor* Target)
{
    const FVector Here = PickUp.Location;
    switch (Mode)
    {
    case DROP_Thrown:
        PlayOn(DropEffects[std::rand() % 3], Here);
        // The spot has to be saved before Location jumps back to From. With Here at X 100 and From
        // at X 40, MotionBase.X is 60, the way still to go.
        PickUp.LandingSpot = Here;
        PickUp.Location = From;
        PickUp.MotionBase = FVector(Here.X - From.X, Here.Y - From.Y, From.Z - 1.f);
        break;
    case DROP_Collect:
    {
        // Steps by two, then switches between even and odd: 2, 4, up to 12, then 1, 3, up to 11,
        // then 0. Most consecutive drops therefore lie 60 degrees apart. A counter of 2 gives 60
        // degrees and an offset of about (15, 26); 12 and 0 both give angle 0.
        CollectCounter = CollectCounter == 11 ? 0 : (CollectCounter == 12 ? 1 : CollectCounter + 2);
        const double Angle = (CollectCounter % 12) * (1.0 / 6.0) * std::numbers::pi;
        PickUp.MotionBase = FVector(static_cast<FLOAT>(30.0 * std::cos(Angle)),
                                    static_cast<FLOAT>(30.0 * std::sin(Angle)), Here.Z - 1.f);
        break;
    }
    case DROP_ToActor:
        PlayOn(ToActorEffect, Here);
        // A bare pointer that does not keep the actor alive; PurgeTarget clears it when the actor
        // goes.
        PickUp.TargetActor = Target;
        PickUp.MotionBase = FVector(Here.X, Here.Y, Here.Z - 1.f);
        break;
    default:
        PlayOn(DropEffects[std::rand() % 3], Here);
        PickUp.MotionBase = Here;
        break;
    }
}

bool FZkItemMgr::InsertGrndObj(DWORD ObjID, DWORD ItemID, FVector Pos, BYTE Floor, BYTE Count, BYTE Mode,
                               FVector From, AActor* Target)
{
    guard(FZkItemMgr::InsertGrndObj);
    // ID 0 is exempt from the duplicate check, so several objects may carry it, and a lookup of 0
    // finds the first of them.
    if (ObjID && GetGrndObjbyID(ObjID))
    {
        GNull->Logf(TEXT("Ground Obj is exist %d"), static_cast<INT>(ObjID));
        return false;
    }
    // The range is checked before narrowing; otherwise 0x10001 would pass as item 1.
    const _ZK_ItemDataType* Item = ItemID <= 0xFFFF ? GetItemData(static_cast<WORD>(ItemID)) : nullptr;
    if (!Item)
    {
        GNull->Logf(TEXT("Can not find Ground Obj Itemdata %d"), static_cast<INT>(ItemID));
        return false;
    }
    if (Mode == DROP_Collect && !(ZkGame::MyPawn()))
        return false;
    Pos = GroundPoint(Pos, Floor);
    // An all-zero From means that none was given, so it is not turned into a grid point.
    if (From != FVector(0.f, 0.f, 0.f))
        From = GroundPoint(From, Floor);
    ULevel* Level = ZkRoles::Level();
    AZkPickUp* PickUp = Level ? Cast<AZkPickUp>(Level->SpawnActor(AZkPickUp::StaticClass(), NAME_None, Pos,
                                                                  FRotator(0, 0, 0), nullptr, 1))
                              : nullptr;
    if (!PickUp)
        return false;
    if (!SetGroundLooks(*PickUp, *Item))
    {
        // The object is not in PickUps yet, so destroying the actor is enough here.
        ZkDestroyActor(PickUp);
        return false;
    }
    PickUp->DropMode = Mode;
    PickUp->GroundObjID = ObjID;
    PickUp->ItemID = static_cast<INT>(ItemID);
    PickUp->Weight = Item->Weight;
    PickUp->MotionTime = 0.f;
    PickUp->MotionPhase = DROPPHASE_Flying;
    PickUp->LabelText = LabelOf(*Item, Count);
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    PickUp->LabelWidth =
        GUIData ? static_cast<FLOAT>(GUIData->GetTextWidth(nullptr, *PickUp->LabelText)) : 0.f;
    StartFlight(*PickUp, Mode, From, Target);
    // Listed before its first tick, because an object that ends in its tick is taken off the list.
    // PickUp is not touched after that tick for the same reason.
    PickUps.AddItem(PickUp);
    PickUp->Tick(0.001f);
    return true;
    unguard;
}

AZkPickUp* FZkItemMgr::GetGrndObjbyID(DWORD ObjID)
{
    for (AZkPickUp* PickUp : PickUps)
        if (PickUp->GroundObjID == ObjID)
            return PickUp;
    return nullptr;
}

// An ID that no ground object has removes nothing and answers false.
bool FZkItemMgr::DestroyGrndObj(DWORD ObjID)
{
    AZkPickUp* PickUp = GetGrndObjbyID(ObjID);
    return PickUp && DestroyGrndObj(PickUp);
}

bool FZkItemMgr::DestroyGrndObj(AZkPickUp* PickUp)
{
    guard(FZkItemMgr::DestroyGrndObj);
    if (!PickUp)
        return false;
    ZkDestroyActor(PickUp->AttachedActor);
    // Walking backwards means Remove shifts only entries already visited. The list and the
    // selections drop the pointer before the actor is destroyed.
    for (INT i = PickUps.Num() - 1; i >= 0; i--)
        if (PickUps(i) == PickUp)
            PickUps.Remove(i);
    ZkGame::PurgeSelectActor(PickUp);
    ZkDestroyActor(PickUp);
    return true;
    unguard;
}

void FZkItemMgr::TickGrndObj(FLOAT DeltaSeconds)
{
    // An item that ends in its tick leaves the list: the next one then takes
    // its index.
    for (INT i = 0; i < PickUps.Num();)
    {
        AZkPickUp* PickUp = PickUps(i);
        PickUp->Tick(DeltaSeconds);
        // Only the pointer is compared, since the object may be gone. If the last of three ends at
        // index 2, Num is 2 and the bounds check prevents reading past the end.
        if (i < PickUps.Num() && PickUps(i) == PickUp)
            i++;
    }
}

void FZkItemMgr::AddPickUp(AZkPickUp* PickUp)
{
    // Null is refused because the loops over PickUps use each entry unchecked. Duplicates are not
    // filtered: an object added twice would be ticked twice a frame.
    if (PickUp)
        PickUps.AddItem(PickUp);
}

void FZkItemMgr::HideAllPickUp()
{
    // Sets the flag on the objects listed at this moment; the manager itself remembers no hidden
    // state.
    for (AZkPickUp* PickUp : PickUps)
        PickUp->bHidden = 1;
}

void FZkItemMgr::ShowAllPickUp()
{
    for (AZkPickUp* PickUp : PickUps)
        PickUp->bHidden = 0;
}

// Each object leaves every selection before it is destroyed, so nothing
// selected is left pointing at it; the list is emptied first, so the purge
// walks no list that is being destroyed.
void FZkItemMgr::RemoveAllGrndObj()
{
    guard(FZkItemMgr::RemoveAllGrndObj);
    const TArray<AZkPickUp*> Removed = PickUps;
    PickUps.Empty();
    for (AZkPickUp* PickUp : Removed)
    {
        ZkGame::PurgeSelectActor(PickUp);
        ZkDestroyActor(PickUp->AttachedActor);
        // A copy, because destroying an attached actor can change the list it hangs on.
        const TArray<AActor*> Attached = PickUp->Attached;
        for (AActor* Actor : Attached)
            ZkDestroyActor(Actor);
        ZkDestroyActor(PickUp);
    }
    unguard;
}

// A ground object flying to the actor loses its target (and then ends on
// its next tick); a ground object that is itself the actor leaves the list.
void FZkItemMgr::PurgeTarget(AActor* Actor)
{
    if (!Actor)
        return;
    // Actor is only compared, never read, so its own state does not matter here.
    for (AZkPickUp* PickUp : PickUps)
        if (PickUp->TargetActor == Actor)
            PickUp->TargetActor = nullptr;
    for (INT i = PickUps.Num() - 1; i >= 0; i--)
        if (PickUps(i) == Actor)
            PickUps.Remove(i);
}
