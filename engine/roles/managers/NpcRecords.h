// The NPC records: the NPC as the server announces it, and the NPC types and
// names of "NPC_CLIENT.DAT" and "NPC_NAME_Clinet.DAT" as they lie on disk.
#pragma once

#include "Core.h"

#include "roles/status/FZkStatusArray.h"

// The attack mode the server gives an NPC: two kinds of friendly NPC (they
// may carry a mission hint; a device of them triggers its event when
// touched), two kinds of hostile NPC, and the NPCs built after all others.
namespace ZkNpcAttackMode
{
constexpr BYTE Friendly = 1;
constexpr BYTE FriendlyB = 2;
constexpr BYTE Hostile = 3;
constexpr BYTE HostileB = 4;
constexpr BYTE BuiltLast = 5;
inline bool IsFriendly(BYTE Mode)
{
    return Mode == Friendly || Mode == FriendlyB;
}
inline bool IsHostile(BYTE Mode)
{
    return Mode == Hostile || Mode == HostileB;
}
} // namespace ZkNpcAttackMode

#pragma pack(push, 1)
// The head of an announced NPC as it travels: 19 bytes, and the
// destination when SpeedClass is not 0.
struct _ZK_NpcAttribWire
{
    DWORD NpcID;
    WORD LayoutIndex;
    BYTE LayoutMember; // 255: LayoutIndex is the NPC type (a device's state)
    WORD GridX;
    WORD GridY;
    BYTE FloorID;
    WORD Yaw;
    BYTE AttackMode; // a ZkNpcAttackMode
    BYTE Party;      // a device's organisation number
    WORD NpcType;    // 0: the layout's type, else the type + 1
    BYTE SpeedClass; // 0: standing
    WORD DestGridX;
    WORD DestGridY;
};

// One NPC type of "NPC_CLIENT.DAT".
struct _ZK_NpcClientDataType
{
    WORD TypeID;      // the NPC type this record describes
    char MeshName[9]; // characters 4 and 5 also name the eye materials
    WORD ModelScale;  // 10,001 to 10,027 select a size factor
    WORD WeaponItem;
    WORD CollisionRadius;
    WORD NameID;
    BYTE LevelLow; // the level's low byte; its high byte is CastAnims[0]
    BYTE CastAnims[4];
    BYTE PawnFlagKind; // a PAWNFLAGS_ value
    BYTE CollisionHeight;
    BYTE WeaponAlwaysShown;
    BYTE SmallWeapon;
    BYTE Unused28;
    BYTE EnchantLevel;
    WORD TransformType;
    WORD CastWeaponItem;
    WORD TransformAnim;
    WORD TransformScale;
    BYTE Rank; // the NPC's rank
    BYTE St;
    BYTE Unused40[7];
    BYTE LookKind; // 0: skeletal mesh, 1 to 3: avatar-built
    BYTE MoveKind; // 2: always walks
    BYTE Unused49;
    BYTE BodyType;
    BYTE Unused51;
    WORD LookParts[6]; // the sixth is also the mount item
    BYTE RangedAttacker;
    WORD SpEmitter;
    char SkinLetter; // replaces character 6 of each material name
    BYTE Unused68;
    char PackageName[8];
    BYTE DamageClass[3];
    BYTE Unused80;
    BYTE NameColourClass;

    WORD Level() const { return static_cast<WORD>(LevelLow | (CastAnims[0] << 8)); }

    // PawnFlagKind: the pawn's type flag of its game flags cleared, or set
    // with (or without) the type flag of its pawn flags.
    enum : BYTE
    {
        PAWNFLAGS_Clear = 0,
        PAWNFLAGS_SetBoth = 1,
        PAWNFLAGS_SetGameOnly = 2,
    };
};

// One name of "NPC_NAME_Clinet.DAT".
struct _ZK_NpcNameDataType
{
    WORD NameID;
    char Name[15];
};
#pragma pack(pop)

static_assert(sizeof(_ZK_NpcAttribWire) == 23);
static_assert(offsetof(_ZK_NpcAttribWire, SpeedClass) == 18);
static_assert(sizeof(_ZK_NpcClientDataType) == 82);
static_assert(offsetof(_ZK_NpcClientDataType, Rank) == 38);
static_assert(offsetof(_ZK_NpcClientDataType, St) == 39);
static_assert(offsetof(_ZK_NpcClientDataType, LookKind) == 47);
static_assert(offsetof(_ZK_NpcClientDataType, SpEmitter) == 65);
static_assert(offsetof(_ZK_NpcClientDataType, PackageName) == 69);
static_assert(sizeof(_ZK_NpcNameDataType) == 17);

// An announced NPC: the wire record with its statuses and the walking
// velocity in grid units a second that the manager works out.
struct _ZK_NpcAttribData : _ZK_NpcAttribWire
{
    FZkStatusArray Status;
    FLOAT VelocityX{};
    FLOAT VelocityY{};
};

// The bytes of the wire record before the destination.
inline constexpr INT NPC_WIRE_HEAD = 19;
// The bound of the type and name tables.
inline constexpr INT MAX_NPC_TYPES = 10000;
// The speed classes of the speed table; larger ones move as the last.
inline constexpr BYTE LAST_SPEED_CLASS = 59;

// One more attack mode of the NPCs and devices that can be fought, beside
// the hostile ones and BuiltLast; it colours no plate of its own.
namespace ZkNpcAttackMode
{
constexpr BYTE HostileC = 7;
} // namespace ZkNpcAttackMode
