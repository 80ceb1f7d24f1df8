// Building a pet or a follow NPC in the world, and taking it away again.
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkUi.h"
#include "pets/FTzPet.h"

#include "Controller.h"
#include "Emitter.h"
#include "Engine.h"
#include "combat/CI_ZkEffectMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "pets/FTzPetMgr.h"
#include "pets/PetSizing.h"
#include "roles/ActorRemoval.h"
#include "roles/effects/RibbonHandle.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/managers/NpcRecords.h"
#include "roles/npc/FZkNpc.h"
#include "roles/npc/NpcEmitters.h"
#include "roles/npc/NpcMaterials.h"
#include "roles/npc/NpcServices.h"
#include "roles/player/FZkPlayer.h"
#include "society/activity/FTzActivity.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/FPetPathMove.h"

#include <cstring>

// Builds a pet from its look table row, or a follow NPC from its client table row, and tears
// either down again. Both constructors go from pawn to mesh, size and skins, then controller,
// names and path follower, and set bSpawned last. An early return therefore leaves a partly built
// object with bSpawned at 0, and the destructor has to cope with whatever exists by then. The
// helpers before them resolve looks and names, spawn actors and give back what queued fight
// entries hold.
FLOAT FTzPet::FollowCheckCountdown = 0.f;

namespace
{

// The look every pet wears while an activity dresses everyone alike.
const WORD BattleSuitLook = 30;

// A Big5 field that need not end in a zero.
template <size_t N> FString FieldText(const char (&Field)[N])
{
    // The extra zeroed byte ends the text even when all N bytes of the field are in use.
    char Text[N + 1] = {};
    std::memcpy(Text, Field, N);
    return appBig5ToString(Text);
}

INT PlateTextWidth(const FString& Text)
{
    FZkGUIDataMgr* GUI = ZkGame::Ui();
    return GUI && Text.Len() ? GUI->GetTextWidth(ZkUi::PlateFont(), *Text) : 0;
}

// The look of a pet item: the battle suit's during such an activity.
const VORN_Pet_Look_Table* LookOfItem(WORD PetItemID)
{
    FTzPetMgr* Pets = ZkGame::Pets();
    if (!Pets || !Pets->PetLookTable)
        return nullptr;
    WORD LookID;
    // The suit look is chosen before the item is examined, so during such an activity even a pet
    // without a valid item gets a look.
    if (ZkGame::Activity() && ZkGame::Activity()->useBattleSuit())
        LookID = BattleSuitLook;
    else
    {
        // 0xFFFF means no item. Without an item there is no look, and the pet constructor then
        // stops before it spawns a pawn.
        const _ZK_ItemDataType* Item = PetItemID != 0xFFFF ? ZkNpc::Item(PetItemID) : nullptr;
        if (!Item)
            return nullptr;
        // For a pet item, AtkRankID is used as the key into the look table.
        LookID = Item->AtkRankID;
    }
    return Pets->PetLookTable->GetRecordByID(LookID);
}

// Gives an empty text when the table or the row is absent.
FString DefaultName(WORD ValKey)
{
    FTzPetMgr* Pets = ZkGame::Pets();
    const VORN_Pet_Val_Table* Val =
        Pets && Pets->PetValTable ? Pets->PetValTable->GetRecordByID(ValKey) : nullptr;
    return Val ? FieldText(Val->DefaultName) : FString();
}

AZkPetPawn* SpawnPetPawn(FVector Location, FRotator Rotation)
{
    ULevel* Level = ZkNpc::Level();
    return Level ? Cast<AZkPetPawn>(Level->SpawnActor(AZkPetPawn::StaticClass(), NAME_None, Location,
                                                      Rotation, nullptr, 1))
                 : nullptr;
}

// The lying and standing flags of a pose mode; Mode 0 of a pet leaves them.
void SetPose(APawn& Pawn, BYTE Mode, bool bClearLying)
{
    // Mode 0 marks a pose without the game flag; other modes set it. Mode 2 also clears the pawn
    // flag, while a mode such as 1 sets it only with bClearLying. So mode 1 leaves the pawn flag
    // of a pet as it was, but sets it on a follow NPC, whose constructor passes true.
    if (Mode == 0)
    {
        if (bClearLying)
            Pawn.ZkGameFlags &= ~APawn::ZKGF_TypeFlag;
        return;
    }
    Pawn.ZkGameFlags |= APawn::ZKGF_TypeFlag;
    if (Mode == 2)
        Pawn.ZkPawnFlags &= ~APawn::ZKPF_TypeFlag;
    else if (bClearLying)
        Pawn.ZkPawnFlags |= APawn::ZKPF_TypeFlag;
}

// A controller that does not spawn leaves the pawn without one.
void SpawnController(APawn& Pawn)
{
    if (Pawn.ControllerClass && Pawn.XLevel)
        if (AController* C = Cast<AController>(Pawn.XLevel->SpawnActor(
                Pawn.ControllerClass, NAME_None, FVector(0, 0, 0), FRotator(0, 0, 0), nullptr, 1)))
        {
            // Pawn and controller must point at each other, so both links are set together.
            Pawn.Controller = C;
            C->Pawn = &Pawn;
        }
    // Walking is set with or without a controller, with straight up as the floor normal.
    Pawn.setPhysics(PHYS_Walking, nullptr, FVector(0, 0, 1));
}

void SetDisplayName(APawn& Pawn, const FString& Name)
{
    Pawn.ShowName = Name;
    // The width is stored beside the name, so a name changed elsewhere needs its width measured
    // again.
    Pawn.NameWidth = PlateTextWidth(Name);
}

bool MasterHidden(const FZkPlayer* Master)
{
    return Master && Master->Pawn && Master->Pawn->bHidden;
}

// The waypoint a pet stands on: on its floor, or on the terrain for 0.
bool StandingTurn(const FVector& Location, BYTE Floor, ZkMap::FI_PathTurn& Turn)
{
    // Turn may be used only when this returns true; without a map it is left untouched.
    CI_ZKGameMapDataManager* Map = ZkGame::Map();
    if (!Map)
        return false;
    return Floor ? Map->GetFloorPathTurn(Location, Floor, Turn, false)
                 : Map->GetTerrainPathTurn(Location, Turn);
}

void DestroyLive(AActor* Actor)
{
    Actor = ZkLiveActor(Actor);
    ZkDestroyActor(Actor);
}

// A queued entry's claims on the NPCs it would have hit are given back.
void ReleaseFightEntry(ZkFightQueueData* Entry)
{
    FZkNpcMgr* Npcs = ZkGame::Npcs();
    // Only the two kinds below give claims back, and both need a nonzero Target, even the area
    // cast whose victims are in TargetList.
    if (Entry->Target && Npcs)
    {
        if (Entry->Kind == FQ_AttackNpc)
        {
            if (FZkNpc* Npc = Npcs->GetNpcbyID(Entry->Target))
                Npc->DecBeHitCount();
        }
        else if (Entry->Kind == FQ_CastInnerKungfu && Entry->TargetList)
        {
            const TArray<ZkInnerKungfuTargetData*>& List = *Entry->TargetList;
            // The first ByteA entries are taken as NPC IDs, and the list's own length also limits
            // the loop: ByteA 3 with two entries visits two. Null entries and NPCs that are no
            // longer found are skipped.
            for (INT i = 0; i < Entry->ByteA && i < List.Num(); i++)
                if (FZkNpc* Npc = List(i) ? Npcs->GetNpcbyID(List(i)->ID) : nullptr)
                    Npc->DecBeHitCount();
        }
    }
    // Frees the entry whatever its kind, so this comes after the last read of its target list, and
    // the caller must drop its pointer.
    ZkFreeFightQueueData(Entry);
}
} // namespace

FTzPet::FTzPet(DWORD MasterID, WORD ValKey, WORD PetItemID, char* Name, WORD Power, BYTE EnchantLevel, WORD X,
               WORD Y, BYTE Floor)
{
    guard(FTzPet::FTzPet);
    // A pet goes by its master's role ID, which is also how the own pet is recognised further
    // down.
    PetID = MasterID;
    Master = ZkGame::Roles() ? ZkGame::Roles()->GetPlayerbyID(MasterID) : nullptr;
    PetData = LookOfItem(PetItemID);
    if (!PetData)
        return;
    CI_ZKGameMapDataManager* Map = ZkGame::Map();
    const FVector Location = Map ? Map->GetZKWorldPos(X, Y, nullptr, Floor) : FVector();
    Pawn = SpawnPetPawn(Location, FRotator(0, 0, 0));
    if (!Pawn)
        return;
    SetPose(*Pawn, PetData->PoseMode, false);
    USkeletalMesh* Mesh = ZkLoadNpcMesh(PetData->MeshPackage, sizeof(PetData->MeshPackage), PetData->MeshName,
                                        sizeof(PetData->MeshName));
    if (!Mesh)
        return;
    Pawn->SetMesh(Mesh);
    // Moves the centre so that the base of the cylinder stays put, as CollisionHeight is half the
    // full height. With a pawn of 78 and a table height of 50, Drop is 28: the centre goes down 28
    // and the base stays 78 below the old centre. PrePivot rises by the same 28, which keeps the
    // mesh where it was drawn.
    const FLOAT Height = PetData->CollisionHeight, Drop = Pawn->CollisionHeight - Height;
    Pawn->PrePivot.Z = Drop;
    Pawn->Location.Z -= Drop;
    Pawn->CollisionHeight = Height;
    Pawn->CollisionRadius = PetData->CollisionRadius;
    Pawn->SetCollisionSize(Pawn->CollisionRadius, Pawn->CollisionHeight);
    SetScaleFactor(ZkPetPowerScale(*PetData, Power), true);
    if (!ZkDressVariantSkins(*Pawn, *Mesh, PetData->SkinLetter))
        return;
    SpawnController(*Pawn);
    // A null or empty name falls back to the default name of the ValKey row.
    SetDisplayName(*Pawn, Name && Name[0] ? appBig5ToString(Name) : DefaultName(ValKey));
    Pawn->Pet = this;
    Pawn->TypeName = FieldText(PetData->TypeName);
    Pawn->TypeNameWidth = PlateTextWidth(Pawn->TypeName);
    if (MasterHidden(Master))
        SetHidden(1);
    // The follower gets its pawn and kind before its first path. That path is the single waypoint
    // the pet stands on, and is left out when none is found.
    Move.SetPawn(Pawn);
    Move.SetKind(FZkPathMove::KIND_Pet);
    ZkMap::FI_PathTurn Start;
    const bool bStart = StandingTurn(Location, Floor, Start);
    if (bStart)
        Move.SetMovePath(&Start, 1);
    const DWORD OwnID = ZkGame::MyRoleData() ? ZkGame::MyRoleData()->Lobby.RoleID : 0;
    // OwnID is 0 while there is no role data, so PetID is tested too; otherwise a pet with ID 0
    // would count as the player's own.
    if (ZkGame::Root() && PetID && PetID == OwnID)
    {
        ZkGame::SetMyPet(this, Pawn);
        if (bStart)
            ZkGame::PetPathMove()->SetMovePath(&Start, 1);
    }
    CheckEnchantEmitter(EnchantLevel);
    Pawn->CallEvent(FName(TEXT("RePlayerShadow")));
    bSpawned = 1;
    SpeechElapsed = SpeechShowTime = 0.f;
    bSpeechChanged = 0;
    unguard;
}

FTzPet::FTzPet(FZkPlayer* InMaster, WORD NpcRow)
{
    guard(FTzPet::FTzPetNpc);
    // Set before any early return, because the destructor uses it to leave the registered own pet
    // alone.
    bFollowNpc = 1;
    Master = InMaster;
    PetID = Master ? Master->RoleID : 0;
    APawn* MasterPawn = Master ? Master->Pawn : nullptr;
    FZkNpcMgr* Npcs = ZkGame::Npcs();
    _ZK_NpcClientDataType* Record = Npcs ? Npcs->GetClientData(NpcRow) : nullptr;
    if (!MasterPawn || !Record)
        return;
    FVector Spawn = MasterPawn->Location;
    // A master of any size other than 1 raises the spawn point by a fixed 40 units, whether larger
    // or smaller.
    if (Master->ScaleFactor != 1.f)
        Spawn.Z += 40.f;
    Pawn = SpawnPetPawn(Spawn, MasterPawn->Rotation);
    if (!Pawn)
        return;
    SetPose(*Pawn, Record->PawnFlagKind, true);
    USkeletalMesh* Mesh = ZkLoadNpcMesh(Record->PackageName, sizeof(Record->PackageName), Record->MeshName,
                                        sizeof(Record->MeshName));
    if (!Mesh)
        return;
    Pawn->SetMesh(Mesh);
    Pawn->UpdateMovementAnimation(0.f);
    if (!ZkDressVariantSkins(*Pawn, *Mesh, Record->SkinLetter))
        return;
    if (Record->WeaponItem)
        SetPetWeapon(Record->WeaponItem);
    // Sets ScaleFactor, which the height adjustment and the emitter below both read, so it must
    // come before them.
    SetScaleFactor(ZkNpcSizeFactor(Record->ModelScale), true);
    PerformSetFightingStatus(bFighting, 1);
    SpawnController(*Pawn);
    SetDisplayName(*Pawn, Npcs->GetNameByID(Record->NameID));
    bool bResize = false;
    if (Record->CollisionRadius)
    {
        Pawn->CollisionRadius = Record->CollisionRadius;
        bResize = true;
    }
    if (ScaleFactor != 1.f)
    {
        // The scale adds a small allowance to the height and does not multiply it: a factor of 1.5
        // adds 3.
        Pawn->CollisionHeight += 2.f * ScaleFactor;
        bResize = true;
    }
    // A height of 0 in the record keeps the height reached so far. Otherwise Rise is measured from
    // the already adjusted value: 81 with a record height of 100 gives 19, so the centre goes up
    // 19 and the base stays 81 below the old centre. PrePivot drops by 19 to hold the mesh in
    // place.
    if (const FLOAT H = Record->CollisionHeight)
    {
        const FLOAT Rise = H - Pawn->CollisionHeight;
        Pawn->PrePivot.Z -= Rise;
        Pawn->Location.Z += Rise;
        Pawn->CollisionHeight = H;
        bResize = true;
    }
    // The size is applied once, after radius and height have both settled, and only if one of them
    // was touched.
    if (bResize)
        Pawn->SetCollisionSize(Pawn->CollisionRadius, Pawn->CollisionHeight);
    if (Record->MoveKind == 2)
        Pawn->bIsWalking = 1;
    CI_ZkEffectMgr* Effects = ZkNpc::Effects();
    if (Record->SpEmitter && Effects)
        ZkNpc::SpawnPawnEmitter(*Effects, *Pawn, Record->SpEmitter, ScaleFactor);
    Pawn->Pet = this;
    if (MasterHidden(Master))
        SetHidden(1);
    Move.SetPawn(Pawn);
    Move.SetKind(FZkPathMove::KIND_Pet);
    ZkMap::FI_PathTurn Start;
    if (Master->PathMove.GetNowPathTurn(Start))
        Move.SetMovePath(&Start, 1);
    FRotator Side = MasterPawn->Rotation;
    // A full turn is 65536 units, so this is a quarter turn to the left; the NPC first walks to a
    // point 100 units to the master's left.
    Side.Yaw -= 16384;
    PetSetMove(200, MasterPawn->Location + Side.Vector() * 100.f);
    Pawn->CallEvent(FName(TEXT("RePlayerShadow")));
    bSpawned = 1;
    SpeechElapsed = SpeechShowTime = 0.f;
    bSpeechChanged = 0;
    unguard;
}

FTzPet::~FTzPet()
{
    guard(FZkPet::~FTzPet);
    // Only the registered own pet clears the registration, and it does so first, before its pawn
    // goes.
    if (ZkGame::Root() && !bFollowNpc && ZkGame::MyPet() == this)
        ZkGame::SetMyPet(nullptr, nullptr);
    DestroyLive(ChargeEmitter);
    ChargeEmitter = nullptr;
    // The entries are freed one by one because the queue holds plain pointers; Empty then discards
    // pointers that are already stale.
    for (INT i = FightQueue.Num() - 1; i >= 0; i--)
        ReleaseFightEntry(FightQueue(i));
    FightQueue.Empty();
    ClearBodyEffect();
    delete ChargeRibbon;
    ChargeRibbon = nullptr;
    DestroyLive(EnchantEmitter);
    EnchantEmitter = nullptr;
    // The pawn may already be gone from the level; then only the pointer is cleared.
    if (AZkPetPawn* Live = ZkLiveActor(Pawn))
    {
        for (INT i = Live->Attached.Num() - 1; i >= 0; i--)
            if (i < Live->Attached.Num())
                DestroyLive(Live->Attached(i));
        // The selection lets go of the pawn while it still exists.
        ZkGame::PurgeSelectActor(Live);
        // The back link is cleared only if it still names this pet, so a link to another one
        // survives.
        if (Live->Pet == this)
            Live->Pet = nullptr;
        // The controller goes before its pawn, and the link is cleared so that destroying the pawn
        // does not meet a dead controller.
        DestroyLive(Live->Controller);
        Live->Controller = nullptr;
        DestroyLive(Live);
    }
    Pawn = nullptr;
    unguard;
}
