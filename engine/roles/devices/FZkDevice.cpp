// Building and taking down a scene device: its records, its pawn and mesh
// variants, the alliance dress of kingdom and challenge devices.
#include "roles/devices/FZkDevice.h"

#include "Engine.h"
#include "game/manager/ZkUi.h"
#include "roles/ActorRemoval.h"
#include "roles/devices/FZkDeviceMgr.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/NpcRecords.h"
#include "roles/npc/NpcMaterials.h"
#include "roles/npc/NpcServices.h"
#include "roles/pawns/AZkDevicePawn.h"

#include "events/EventNpcRecords.h"
#include "events/FZkEventMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "society/FXqSocietyMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/CI_ZkSceneMgr.h"

#include <cstring>
#include <string>

namespace
{
// The NPC modes of the alliance kingdom devices and of the challenge flags.
const BYTE KingdomModeA = 39, KingdomModeB = 35, ChallengeMode = 54;
// The scenes in which kingdom devices stand, in the order they are looked up.
const WORD KingdomScenes[] = {4, 6, 8, 10, 11, 12, 14, 16, 7, 9, 17, 19};
// The letter of a mesh variant, at this index of the base mesh's name.
const INT VariantAt = 6;

// States 3 and 5 to 24 have a mesh variant of their own.
bool HasOwnMesh(BYTE State)
{
    // States 0, 1, 2 and 4 and those above 24 use the base mesh.
    return State == 3 || (State >= 5 && State <= 24);
}

// The base mesh's name with the variant letters of the state written into
// its field: "d" at index 6 for 3, "dA" to "dT" for 5 to 24, ended there.
std::string VariantName(const char* Base, size_t Width, BYTE State)
{
    // One byte more than is ever copied, so the field stays terminated. At most 8 bytes of the
    // base name are taken: "abcdefgh" becomes "abcdefdh" for state 3 and "abcdefdC" for state 7. A
    // base name shorter than 6 characters ends before the letters and comes back unchanged.
    char Field[VariantAt + 3] = {};
    std::memcpy(Field, Base, Width < sizeof(Field) - 1 ? Width : sizeof(Field) - 1);
    if (HasOwnMesh(State))
        Field[VariantAt] = 'd';
    if (State >= 5 && HasOwnMesh(State))
    {
        Field[VariantAt + 1] = static_cast<char>('A' + (State - 5));
        Field[VariantAt + 2] = 0;
    }
    return std::string(Field, strnlen(Field, sizeof(Field)));
}

// The comparison ignores case, so "Logo01" counts as well.
bool StartsWithLogo(UMaterial* Material)
{
    const TCHAR* Name = Material->GetName();
    return appStrnicmp(Name, TEXT("LOGO"), 4) == 0;
}
} // namespace

// OutEventID is written only on success; on failure the caller keeps the value it had.
const R_NPCDevice* FZkDevice::DeviceRecordOf(WORD LayoutIndex, DWORD* OutEventID)
{
    FZkEventMgr* Events = ZkNpc::Events();
    if (!Events)
        return nullptr;
    const FZkEventNPC& Npcs = *Events->EventNPC;
    const R_NPCLayoutClient* Layout = Npcs.GetLayoutNPCByIndex(LayoutIndex);
    if (!Layout || Layout->Kind != LAYOUT_Device)
        return nullptr;
    const INT No = Layout->RecordNo;
    // Record numbers start at 1 and DeviceCount is itself a valid number, so the array needs one
    // entry more than the count: with 10 devices, number 10 needs 11 entries.
    if (No < 1 || No > Npcs.DeviceCount || No >= Npcs.Devices.Num())
        return nullptr;
    if (OutEventID)
        *OutEventID = Layout->EventID;
    return &Npcs.Devices(No);
}

_ZK_NpcClientDataType* FZkDevice::NpcTypeOf(const R_NPCDevice& Record)
{
    FZkNpcMgr* Npcs = ZkGame::Npcs();
    return Npcs ? Npcs->GetClientData(Record.NpcNo) : nullptr;
}

// Each early return leaves bValid at 0, and the caller has to test it. The steps depend on each
// other: the mesh needs NpcData and the pawn, and the set-up needs both.
FZkDevice::FZkDevice(DWORD InNpcID, WORD LayoutIndex) : NpcID(InNpcID), LayoutNo(LayoutIndex)
{
    guard(FZkDevice::FZkDevice);
    const R_NPCDevice* Record = DeviceRecordOf(LayoutIndex, &EventID);
    if (!Record)
        return;
    bSceneHide = Record->bSceneHide;
    NpcData = NpcTypeOf(*Record);
    // State 1 has no mesh of its own, so this loads the base mesh.
    if (!NpcData || !SpawnPawn(*Record) || !CreateDeviceMesh(1))
        return;
    SetUpPawn(*Record, LayoutIndex);
    bValid = 1;
    // Comes after bValid is set, because it may withdraw it, and after the pawn's set-up, because
    // the alliance's flag name replaces the name given there.
    CheckAllyDevice(LayoutIndex);
    unguard;
}

bool FZkDevice::SpawnPawn(const R_NPCDevice& Record)
{
    ULevel* Level = ZkNpc::Level();
    if (!Level)
        return false;
    const FVector Location(Record.Location[0], Record.Location[1], Record.Location[2]);
    const FRotator Rotation(Record.Rotation[0], Record.Rotation[1], Record.Rotation[2]);
    Pawn = Cast<AZkDevicePawn>(
        Level->SpawnActor(AZkDevicePawn::StaticClass(), NAME_None, Location, Rotation, nullptr, 1));
    return Pawn != nullptr;
}

// For radius and height the record comes first, then the NPC type, then the pawn's default; 0
// means not given.
void FZkDevice::SetUpPawn(const R_NPCDevice& Record, WORD LayoutIndex)
{
    Pawn->LayoutIndex = LayoutIndex;
    Pawn->DrawScale3D = FVector(Record.DrawScale3D[0], Record.DrawScale3D[1], Record.DrawScale3D[2]);
    FLOAT Radius = Pawn->CollisionRadius, Height = Pawn->CollisionHeight;
    if (Record.CollisionRadius)
        Radius = Record.CollisionRadius;
    else if (NpcData->CollisionRadius)
        Radius = NpcData->CollisionRadius;
    if (Record.CollisionHeight)
        Height = Record.CollisionHeight;
    else if (NpcData->CollisionHeight)
        Height = NpcData->CollisionHeight;
    // The mesh stays on the ground while the cylinder stands on it.
    Pawn->PrePivot.Z -= Height;
    // With a height of 50 the pawn's centre moves up by 50 and its mesh is drawn 50 lower, so the
    // mesh stands at the record's location. Both lines must use the same final height.
    Pawn->Location.Z += Height;
    Pawn->SetCollisionSize(Radius, Height);
    Pawn->NpcID = NpcID;
    Pawn->bShowName = Record.bShowName;
    FZkEventMgr* Events = ZkNpc::Events();
    Pawn->ShowName = Pawn->bShowName == 1 && Events ? Events->GetNpcName(LayoutIndex, 0) : FString();
    FZkGUIDataMgr* GUI = ZkGame::Ui();
    Pawn->NameWidth = GUI ? GUI->GetTextWidth(ZkUi::PlateFont(), *Pawn->ShowName) : 0;
    Pawn->OwnerRole = this;
    Pawn->setPhysics(PHYS_None, nullptr, FVector(0, 0, 1));
}

// Decides whether an alliance device may stand in this scene and whose flag it bears. Other modes
// pass through with bValid as it was.
void FZkDevice::CheckAllyDevice(WORD LayoutIndex)
{
    FXqSocietyMgr* Society = ZkGame::Society();
    FZkEventMgr* Events = ZkNpc::Events();
    if (!Society || !Events)
        return;
    const BYTE Mode = Events->GetNPCMode(LayoutIndex, 0);
    WORD AllyID = 0;
    if (Mode == KingdomModeA || Mode == KingdomModeB)
    {
        // A kingdom device is refused unless the current scene is in the list.
        bValid = 0;
        for (WORD Scene : KingdomScenes)
            if (Scene == ZkGame::SceneNo())
            {
                bValid = 1;
                AllyID = Society->GetKingAllyID(EventID);
                break;
            }
    }
    else if (Mode == ChallengeMode)
    {
        bValid = Society->CheckInAllyChallengeScene() ? 1 : 0;
        if (bValid)
            AllyID = Society->GetAllyChallengeID(EventID);
    }
    // Without an alliance ID the device stays valid and keeps its own name and materials.
    if (bValid && AllyID)
        SetKingAllyLogoMark(AllyID);
}

FZkDevice::~FZkDevice()
{
    guard(FZkDevice::~FZkDevice);
    if (ZkGame::Scene())
        ZkGame::Scene()->DeleteOrgTower(this);
    StateEmitter = ZkLiveActor(StateEmitter);
    ZkDestroyActor(StateEmitter);
    // A pawn whose level went first is only forgotten.
    Pawn = ZkLiveActor(Pawn);
    if (Pawn)
    {
        ZkGame::PurgeSelectActor(Pawn);
        while (Pawn->Attached.Num())
        {
            // Each entry leaves the list before its actor is destroyed, so the loop ends whatever
            // the destruction does to the list.
            AActor* Last = Pawn->Attached.Last();
            Pawn->Attached.Remove(Pawn->Attached.Num() - 1);
            ZkDestroyActor(Last);
        }
        // Cut before the pawn goes, so that nothing run by its destruction can reach this
        // half-destroyed device.
        Pawn->OwnerRole = nullptr;
        ZkDestroyActor(Pawn);
    }
    unguard;
}

// False does not always mean failure: it is also the answer when the mesh already fits the state.
bool FZkDevice::CreateDeviceMesh(BYTE State)
{
    guard(FZkDevice::CreateDeviceMesh);
    if (!NpcData || !Pawn || State == MeshState)
        return false;
    // Both states share the base mesh, so only the number is stored. Going from 1 to 2 ends here;
    // from 1 to 5, or from 5 back to 1, a mesh is loaded.
    if (MeshState != 0 && !HasOwnMesh(State) && !HasOwnMesh(MeshState))
    {
        MeshState = State;
        return false;
    }
    if (State > 24)
        return false;
    const std::string Name = VariantName(NpcData->MeshName, sizeof(NpcData->MeshName), State);
    USkeletalMesh* Mesh =
        ZkLoadNpcMesh(NpcData->PackageName, sizeof(NpcData->PackageName), Name.c_str(), Name.size());
    // MeshState is left alone, so the old mesh stays and a later call for this state tries again.
    if (!Mesh)
        return false;
    Pawn->SetMesh(Mesh);
    MeshState = State;
    Pawn->CallEvent(FName(TEXT("RePlayerShadow")));
    return true;
    unguard;
}

// Loads the base mesh only; a state's variant is still loaded when CreateDeviceMesh first needs
// it. The result is not kept here.
void FZkDevice::PrecacheDeviceResource(WORD LayoutIndex)
{
    guard(FZkDevice::PrecacheDeviceResource);
    const R_NPCDevice* Record = DeviceRecordOf(LayoutIndex);
    if (const _ZK_NpcClientDataType* Type = Record ? NpcTypeOf(*Record) : nullptr)
        ZkLoadNpcMesh(Type->PackageName, sizeof(Type->PackageName), Type->MeshName, sizeof(Type->MeshName));
    unguard;
}

// Name and flag are handled apart: an alliance without a name still gets its flag, and one without
// a flag texture still gets its name.
void FZkDevice::SetKingAllyLogoMark(WORD AllyID)
{
    guard(FZkDevice::SetKingAllyLogoMark);
    FXqSocietyMgr* Society = ZkGame::Society();
    const FXQ_AllyBriefDatum* Brief = AllyID && Society ? Society->GetAllyBriefDatum(AllyID) : nullptr;
    if (!Brief || !Pawn)
        return;
    if (Brief->Name[0])
    {
        INT Length = 0;
        // The name may fill its array without a terminating zero, so the count stops at the
        // array's size.
        while (Length < INT(ARRAY_COUNT(Brief->Name)) && Brief->Name[Length])
            Length++;
        const FString Pattern = appBig5ToString("%s聯盟的旗幟");
        Pawn->ShowName = FString::Printf(*Pattern, *FString(Length, Brief->Name));
        // The stored width belongs to the old name; 0 discards it.
        Pawn->NameWidth = 0;
    }
    // Emptied before the flag is looked up: if there is none, the mesh shows its own materials.
    Pawn->Skins.Empty();
    UTexture* Flag = Cast<UTexture>(Society->GetAllyFlagTex(AllyID));
    USkeletalMesh* Mesh = Cast<USkeletalMesh>(Pawn->Mesh);
    if (!Flag || !Mesh)
        return;
    Flag->TextureFlags |= 4;
    // Skins replace the mesh's materials by index, so the ones that are not logos are copied too
    // to keep the places: Stone, LOGO_a, Wood becomes Stone, flag, Wood. The first null material
    // ends the copy.
    for (UMaterial* Material : Mesh->Materials)
    {
        if (!Material)
            break;
        Pawn->Skins.AddItem(StartsWithLogo(Material) ? Flag : Material);
    }
    unguard;
}

// The ID is only queued, so a device can call this during its own tick without being deleted under
// the running call.
void FZkDevice::DeleteSelf()
{
    if (ZkGame::Devices())
        ZkGame::Devices()->EnqueueDeviceDeath(NpcID);
}
