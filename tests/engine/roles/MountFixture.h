// Players that can ride, for the mount and posture tests: "Object.dat" with
// mount items built from the item record, "ItemEff.dat" with one effect of
// the mount, a body skeleton and a mount skeleton with their bones, the
// mount's materials in two colours, and players on game pawns.
#pragma once

#include "RoleFixture.h"

#include "Material.h"
#include "MeshInstance.h"
#include "items/ItemDataType.h"
#include "items/ItemEffRecord.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/pawns/ZkActors.h"
#include "roles/player/FZkPlayer.h"

#include <cstring>
#include <initializer_list>
#include <utility>

namespace MountTest
{
enum : WORD
{
    // The mounts differ in item type and size percent; NOT_A_MOUNT gets the same mesh and seat
    // data and differs from HORSE only in its ID and its item type, 48.
    HORSE = 49003,      // size 100
    BIG_HORSE = 49001,  // size 150
    ZERO_HORSE = 49002, // size 0
    NOT_A_MOUNT = 48001,
};

inline _ZK_ItemDataType MountItem(WORD ID, WORD Kind, WORD Percent)
{
    // Zeroed first, because WriteRecords copies the whole record byte for byte and the fields not
    // set here go to the file too.
    _ZK_ItemDataType I{};
    I.ItemID = ID;
    I.ItemType = Kind;
    I.LifeSkill = Percent;
    I.MountRadius = 30;
    I.MountHeight = 50;
    // Package and mesh have to match the skeleton that SetUp makes as Horse; rename them together.
    std::strcpy(I.ModelPackageA, "ZkHorse");
    std::strcpy(I.ModelMeshA, "horse01");
    // The letter in hrs01_c1, while the mesh itself lists hrs01_a1.
    I.ModelVariantA = 'c';
    std::strcpy(I.ModelPackageB, "sit02"); // the passengers' pose
    std::strcpy(I.ModelMeshB, "0");        // the rider's: the common one
    I.ProductCount = 1;                    // byte 83: the rider's back armour hides
    I.MountHidePart = 1;                   // the shields hide
    return I;
}

// The horse's one effect: "Glow01" on "mountpoint", placed and turned.
inline ItemEffRecord MountEffect()
{
    ItemEffRecord R{};
    R.ID = 1;
    // Tied to HORSE alone, so the table holds no effect for the other two mounts.
    R.ItemID = HORSE;
    // The fields are written by byte offset: the effect name from 4, the bone name from 25, the
    // place in 46 to 57 and the turn in 58 to 69. Offsets 46 and 58 are not multiples of four,
    // hence memcpy instead of a store through a FLOAT or INT pointer. Each name must end,
    // terminator included, before the next field starts.
    BYTE* At = reinterpret_cast<BYTE*>(&R);
    std::strcpy(reinterpret_cast<char*>(At + 4), "Glow01");
    std::strcpy(reinterpret_cast<char*>(At + 25), "mountpoint");
    const FLOAT Place[3] = {1.f, 2.f, 3.f};
    const INT Turn[3] = {100, 200, 300}; // pitch, roll, yaw
    std::memcpy(At + 46, Place, sizeof(Place));
    std::memcpy(At + 58, Turn, sizeof(Turn));
    return R;
}

template <class R> void WriteRecords(const char* File, std::initializer_list<R> Records)
{
    // The head is two zero bytes and a 16-bit count, then the raw records follow: four items give
    // 0, 0, 4, 0 on a little-endian machine. R has to be plain data laid out as in the file.
    std::string Bytes(4, '\0');
    const WORD N = static_cast<WORD>(Records.size());
    std::memcpy(&Bytes[2], &N, sizeof(N));
    for (const R& Record : Records)
        Bytes.append(reinterpret_cast<const char*>(&Record), sizeof(R));
    ZkTest::WriteFile(ManagerTables::DataPath(File), Bytes);
}

// The object of that class and name in its package, made when missing.
template <class T> T* Named(const TCHAR* Package, const TCHAR* Name)
{
    UPackage* Outer = CreatePackage(nullptr, Package);
    // An object left by an earlier test is handed out again with its old contents, so callers
    // reset the arrays they fill.
    if (T* Found = FindObject<T>(Outer, Name))
        return Found;
    return ConstructObject<T>(T::StaticClass(), Outer, FName(Name));
}

class MountFixture : public RoleTest::RoleFixture
{
protected:
    void SetUp() override
    {
        // Both tables are on disk before RoleFixture::SetUp runs, so that whatever it loads finds
        // them.
        WriteRecords<_ZK_ItemDataType>("Object.dat",
                                       {MountItem(BIG_HORSE, 49, 150), MountItem(ZERO_HORSE, 50, 0),
                                        MountItem(HORSE, 51, 100), MountItem(NOT_A_MOUNT, 48, 100)});
        WriteRecords<ItemEffRecord>("ItemEff.dat", {MountEffect()});
        RoleFixture::SetUp();
        FZkPlayerAnimNames::InitNames();
        // The same name as in MountEffect; the two must stay equal.
        RoleTest::RegisterEffect(TEXT("Glow01"));
        Body = Skeleton(TEXT("ZkBody"), TEXT("body"),
                        {{TEXT("Bip01"), 0},
                         {TEXT("Bip01 Spine"), 5},
                         {TEXT("Bip01 Spine1"), 10},
                         {TEXT("Bip01 Spine2"), 15},
                         {TEXT("wr01"), 20},
                         {TEXT("wl01"), 20}});
        // Each seat bone has its own height, so a rider's position tells which seat was taken: 50
        // is the first, 53 the third.
        Horse = Skeleton(TEXT("ZkHorse"), TEXT("horse01"),
                         {{TEXT("mountpoint"), 50},
                          {TEXT("mountpoint2"), 52},
                          {TEXT("mountpoint3"), 53},
                          {TEXT("mountpoint4"), 54},
                          {TEXT("mountpoint5"), 55},
                          {TEXT("mountpoint6"), 56}});
        // Without this a reused mesh would gain two more materials with each test.
        Horse->Materials.Empty();
        Horse->Materials.AddItem(Named<UMaterial>(TEXT("ZkHorseTex"), TEXT("hrs01_a1")));
        ShortSkin = Named<UMaterial>(TEXT("ZkHorseTex"), TEXT("ab"));
        Horse->Materials.AddItem(ShortSkin);
        // Deliberately not added to the mesh's materials: it only exists under its name, so a test
        // can tell a changed skin from the listed one.
        ColouredSkin = Named<UMaterial>(TEXT("ZkHorseTex"), TEXT("hrs01_c1"));
        Part = Named<USkeletalMesh>(TEXT("ZkBody"), TEXT("cu000_k"));
    }
    void TearDown() override
    {
        RoleFixture::TearDown();
        ManagerTables::RemoveFile("Object.dat");
        ManagerTables::RemoveFile("ItemEff.dat");
    }
    // A skeleton with bones straight above its origin, and the animations
    // the tests play.
    USkeletalMesh* Skeleton(const TCHAR* Package, const TCHAR* Name,
                            std::initializer_list<std::pair<const TCHAR*, FLOAT>> Bones)
    {
        USkeletalMesh* Mesh = Named<USkeletalMesh>(Package, Name);
        Mesh->RefBones.Empty();
        for (const auto& Bone : Bones)
            Mesh->RefBones.AddItem(FMeshBone{FName(Bone.first), FVector(0, 0, Bone.second)});
        Mesh->AnimSeqs.Empty();
        // Anims is read here, during SetUp; a name added later does not reach the meshes. Body and
        // horse get the same list.
        for (const TCHAR* Anim : Anims)
        {
            FMeshAnimSeq Seq;
            Seq.Name = FName(Anim);
            Seq.NumFrames = 10;
            Mesh->AnimSeqs.AddItem(Seq);
        }
        return Mesh;
    }
    // A player standing on a game pawn with the body mesh and its upper
    // garment; the role manager owns it when bListed.
    FZkPlayer* NewPlayer(DWORD ID, bool bListed = true)
    {
        // With bListed false the caller keeps the ownership of the player.
        FZkPlayer* Player = new FZkPlayer();
        Player->RoleID = ID;
        Player->Pawn = Spawn<AZkBasePawn>(FVector(0, 0, 100));
        Player->Pawn->SetMesh(Body);
        Player->Pawn->SetCollisionSize(25.f, 40.f);
        // Makes the slots first, since the upper garment is then set by index.
        Player->Pawn->AvatarMeshes.Add(SAT_Count);
        Player->Pawn->AvatarMeshes(SAT_UpperGarment).Mesh = Part;
        Player->PathMove.SetPawn(Player->Pawn);
        // Comes last, so the manager receives a player that already has its ID, pawn and path
        // movement.
        if (bListed)
            Mgr->m_FZkRoleMgr->AddPlayer(Player);
        return Player;
    }
    static FName Playing(AActor* Actor, INT Channel)
    {
        // A null actor or one without a mesh instance gives NAME_None, so tests can compare the
        // result directly.
        UMeshInstance* Instance = Actor ? Actor->GetMeshInstance() : nullptr;
        return Instance ? Instance->GetActiveAnimSequence(Channel) : FName(NAME_None);
    }

    // Every animation the roles play here.
    std::vector<const TCHAR*> Anims = {TEXT("idle01"),
                                       TEXT("idle02"),
                                       TEXT("change"),
                                       TEXT("return"),
                                       TEXT("fr001"),
                                       TEXT("sit02"),
                                       TEXT("Gu_Def"),
                                       TEXT("Fist_Unequip"),
                                       TEXT("Gun_Unequip"),
                                       TEXT("Blade_Unequip"),
                                       TEXT("Move"),
                                       TEXT("Stand"),
                                       TEXT("Dragon_Rest_1"),
                                       TEXT("Dragon_Rest_2"),
                                       TEXT("Dragon_Rest_3"),
                                       TEXT("a017"),
                                       TEXT("a041"),
                                       TEXT("a021"),
                                       TEXT("taunt_fist"),
                                       TEXT("wave"),
                                       TEXT("fly01"),
                                       TEXT("Unarmed_Idle"),
                                       TEXT("Unarmed_Idle_001")};
    // Filled by SetUp and shared by all players of a test; the fixture does not delete these
    // objects.
    USkeletalMesh* Body = nullptr;
    USkeletalMesh* Horse = nullptr;
    USkeletalMesh* Part = nullptr;
    UMaterial* ShortSkin = nullptr;
    UMaterial* ColouredSkin = nullptr;
};
} // namespace MountTest
