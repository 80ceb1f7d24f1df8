// What mounting reads of a mount's item record and of its item-effect
// records, by their places in the stored records, and the few things of the
// world that riding touches: the own player's camera and the ground clicks.
#pragma once

#include <bit>

#include "Core.h"
#include "items/ItemDataType.h"
#include "items/ItemEffRecord.h"

class AActor;
class APlayerController;
class FZkBaseRole;

namespace ZkMounts
{
// A mount item's fields; several share their place with other items' fields.
struct FMountItem
{
    const _ZK_ItemDataType& Item;

    bool IsMount() const { return Item.ItemType >= 49 && Item.ItemType <= 51; }
    // Size in percent; 0 counts as 100 (a size of 0 would undo to nothing).
    FLOAT Scale() const { return Item.LifeSkill ? Item.LifeSkill * 0.01f : 1.f; }
    BYTE TransformedSlopeMode() const { return Item.MountAltMode; }
    // The low byte of the rank field.
    BYTE SlopeMode() const { return static_cast<BYTE>(Item.Rank & 0xFF); }
    // In the places of the product and the quest fields.
    bool HidesRiderWeapons() const { return Item.ProductID == 1; }
    bool HidesRiderBack() const { return Item.ProductCount == 1; }
    bool HidesPassengerBack() const { return Item.QuestID == 1; }
    bool HidesShields() const { return Item.MountHidePart == 1; }
    BYTE RiderAnimMode() const { return Item.MountAnimFlag; }
    BYTE PassengerAnimMode() const { return Item.PassengerAnimFlag; }
    FString MeshPackage() const { return appBig5ToString(Item.ModelPackageA, _ZK_ItemDataType::MODEL_LEN); }
    FString MeshName() const { return appBig5ToString(Item.ModelMeshA, _ZK_ItemDataType::MODEL_LEN); }
    BYTE MaterialVariant() const { return Item.ModelVariantA; }
    // "0" as first character: the common riding pose.
    FString PassengerAnim() const { return PoseOr(Item.ModelPackageB); }
    FString RiderAnim() const { return PoseOr(Item.ModelMeshB); }
    FString RiderExtraAnim() const { return appBig5ToString(Item.MountAnim, _ZK_ItemDataType::MODEL_LEN); }
    FString PassengerExtraAnim() const
    {
        return appBig5ToString(Item.PassengerAnim, _ZK_ItemDataType::MODEL_LEN);
    }

private:
    static FString PoseOr(const char* Field)
    {
        return Field[0] == '0' ? FString(TEXT("fr001")) : appBig5ToString(Field, _ZK_ItemDataType::MODEL_LEN);
    }
};

// An item-effect record's emitter on a bone of the mount.
struct FMountEffect
{
    FString Emitter;
    FName Bone;
    FVector Location;
    FRotator Rotation;
};

inline FMountEffect ReadMountEffect(const ItemEffRecord& Record)
{
    // The parameters hold the placement: three floats of the location, then
    // pitch and roll, and the yaw in the sixth.
    const auto Float = [](DWORD Bits) { return std::bit_cast<FLOAT>(Bits); };
    const auto Int = [](DWORD Bits) { return static_cast<INT>(Bits); };
    FMountEffect Effect;
    Effect.Emitter = appBig5ToString(Record.EmitterName, ItemEffRecord::NAME_LEN);
    Effect.Bone = FName(*appBig5ToString(Record.BoneName, ItemEffRecord::NAME_LEN));
    Effect.Location = FVector(Float(Record.Params[0]), Float(Record.Params[1]), Float(Record.Params[2]));
    Effect.Rotation = FRotator(Int(Record.Params[3]), Int(Record.Param6), Int(Record.Params[4]));
    return Effect;
}

// The mount item of that ID, or null.
const _ZK_ItemDataType* FindItem(WORD ItemID);
// The local player's controller, or null.
APlayerController* OwnController();
bool IsOwnRole(const FZkBaseRole* Role);
// The ground-click targeting ends when the own player mounts or dismounts.
void EndClickGround();
// The height of a bone of the actor's mesh.
FLOAT BoneZ(AActor* Actor, const TCHAR* Bone);
// Sets the own player's camera height offset (nothing without a controller).
void SetCameraHeightOffset(FLOAT Offset);
} // namespace ZkMounts
