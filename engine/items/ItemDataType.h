// An item definition of "Object.dat" as stored there, packed. Texts are
// Big5 and zero-terminated inside their field; a mesh name whose first
// character is "0" means none. Several fields mean something else by the
// item's type (mounts above all); the names are their common meaning.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

#pragma pack(push, 1)
struct _ZK_ItemDataType
{
    enum
    {
        NAME_LEN = 22,
        MODEL_LEN = 9,
    };
    WORD ItemID;                   // 0
    char Name[NAME_LEN];           // 2
    WORD IconNo;                   // 24
    WORD GroundModelNo;            // 26
    WORD Unread28;                 // 28
    WORD ItemType;                 // 30
    BYTE Unread32;                 // 32
    BYTE EquipPos;                 // 33: also the wearable kind
    BYTE Unread34;                 // 34
    BYTE MaxDurability;            // 35
    WORD ValueLow;                 // 36: also the most places a limited item takes
    WORD ValueHigh;                // 38: also 1 = limited by ValueLow
    WORD Weight;                   // 40
    WORD NeedLevel;                // 42
    WORD Unread44;                 // 44
    WORD LifeSkill;                // 46: a mount's size percent, the weapon range
    BYTE StackMode;                // 48
    BYTE StackMax;                 // 49
    BYTE IgnoreSpace;              // 50: not 0 = picked up without bag room (a free byte, our choice)
    WORD Effect1;                  // 51
    WORD Value1;                   // 53
    WORD Effect2;                  // 55
    WORD Value2;                   // 57
    WORD Effect3;                  // 59
    WORD Value3;                   // 61
    BYTE Unread63;                 // 63
    WORD ClosetNo;                 // 64
    BYTE Unread66[2];              // 66
    BYTE MountNo;                  // 68
    BYTE MountAltMode;             // 69
    BYTE BindType;                 // 70
    BYTE Unread71;                 // 71
    WORD EquipClass;               // 72: grade; a weapon's ribbon and enchant kind
    WORD Rank;                     // 74
    WORD KeyItemID;                // 76
    BYTE Unread78[2];              // 78
    BYTE GatherMaterial;           // 80: not 0 = a material the gather filter keeps
    WORD ProductID;                // 81
    BYTE ProductCount;             // 83
    WORD QuestID;                  // 84
    BYTE Unread86;                 // 86
    WORD MountRadius;              // 87
    BYTE MountHidePart;            // 89
    WORD MountHeight;              // 90
    BYTE MountAnimFlag;            // 92
    BYTE Unread93[2];              // 93
    BYTE PassengerAnimFlag;        // 95
    BYTE Unread96[2];              // 96
    BYTE SceneOnly;                // 98
    WORD SceneNo;                  // 99
    BYTE UseRestrict;              // 101
    BYTE Unread102[8];             // 102
    WORD AtkRankID;                // 110
    WORD AddPointID;               // 112
    char ModelPackageA[MODEL_LEN]; // 114
    char ModelMeshA[MODEL_LEN];    // 123
    BYTE ModelVariantA;            // 132
    char ModelPackageB[MODEL_LEN]; // 133
    char ModelMeshB[MODEL_LEN];    // 142
    BYTE ModelVariantB;            // 151
    BYTE Unread152[2];             // 152
    WORD SoundNo;                  // 154
    BYTE SheatheHighR;             // 156
    BYTE SheatheHighL;             // 157
    WORD BuffStatusID;             // 158
    BYTE Unread160[3];             // 160
    WORD EffFirst;                 // 163: set by the item code after loading
    BYTE EffCount;                 // 165
    char MountAnim[MODEL_LEN];     // 166
    char PassengerAnim[MODEL_LEN]; // 175
    BYTE Unread184[20];            // 184

    // A quest item (kind 32) may limit how many quest-bag places hold it;
    // the limit takes the pair of fields of the life-skill items' level
    // limit (our choice of fields).
    bool LimitsCount() const { return ValueHigh == 1; }
    INT CountLimit() const { return ValueLow; }
    // The weapon's attack range, in the field that a mount keeps its size in.
    INT WeaponRange() const { return LifeSkill; }
    // A resource collector (kind 48) keeps its collector type (1 to 4) in its
    // first effect word; 0 for any other item.
    WORD CollectorType() const { return ItemType == 48 && Effect1 >= 1 && Effect1 <= 4 ? Effect1 : 0; }
};
#pragma pack(pop)

static_assert(sizeof(_ZK_ItemDataType) == 204);
static_assert(offsetof(_ZK_ItemDataType, ItemType) == 30);
static_assert(offsetof(_ZK_ItemDataType, IgnoreSpace) == 50);
static_assert(offsetof(_ZK_ItemDataType, EquipClass) == 72);
static_assert(offsetof(_ZK_ItemDataType, MountHeight) == 90);
static_assert(offsetof(_ZK_ItemDataType, ModelPackageA) == 114);
static_assert(offsetof(_ZK_ItemDataType, ModelVariantB) == 151);
static_assert(offsetof(_ZK_ItemDataType, EffFirst) == 163);
static_assert(offsetof(_ZK_ItemDataType, PassengerAnim) == 175);
