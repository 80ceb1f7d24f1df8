// The records of the event data's NPC files, as they lie on disk
// (little-endian, packed). Bytes the client does not read keep their room.
#pragma once

#include "Core.h"

#pragma pack(push, 1)
// "NPC_EventDat.dat": a layout, one placed NPC of the event data.
struct R_NPCLayoutClient
{
    INT EventIndex; // position of its event in the event table, negative: none
    DWORD EventID;
    BYTE Kind;    // ELayoutKind
    INT RecordNo; // record of the kind's table
    BYTE Unused[14];
};

// "NPC_SingleDat.dat": a single NPC.
struct R_NPCSingle
{
    BYTE Unused0[7];
    BYTE TalkMode; // 3: automatic sentences in turn, else at random
    DWORD CmnTalkNo;
    DWORD CmbtTalkNo;
    BYTE Unused16[3];
    WORD NpcNo;
    WORD NameID; // 0: the NPC table's name
    BYTE AttackKind;
    BYTE NpcMode;
    WORD CollisionRadius;
    BYTE CollisionHeight;
    WORD ModelScale;
    WORD TitleID;
};

// One member of a crowd.
struct R_NPCCrowdMember
{
    WORD NpcNo;
    INT SingleNo; // a single record that describes the member, 0: none
    BYTE Unused;
    BYTE AttackKind;
    BYTE NpcMode;
};

// "NPC_CrowdDat.dat": a crowd of up to five members.
struct R_NPCCrowd
{
    WORD Head;
    R_NPCCrowdMember Members[5];
};

// "NPC_RoamDat.dat": a roaming NPC.
struct R_NPCRoam
{
    WORD Unused0;
    WORD NpcNo;
    WORD NameID;
    BYTE AttackKind;
    BYTE Unused7[17];
    BYTE NpcMode;
    WORD CollisionRadius;
    BYTE CollisionHeight;
    WORD ModelScale;
};

// "NPC_DeviceDatClient.dat": a scene device.
struct R_NPCDevice
{
    WORD NpcNo;
    BYTE DynBlockID;
    WORD NameID;
    BYTE bShowName; // 1: the device shows its name
    FLOAT Location[3];
    INT Rotation[3]; // pitch, yaw, roll
    FLOAT DrawScale3D[3];
    BYTE bSceneHide; // hidden while a cut-scene plays
    WORD CollisionRadius;
    BYTE CollisionHeight;
    BYTE NpcMode;
};
#pragma pack(pop)

static_assert(sizeof(R_NPCLayoutClient) == 27);
static_assert(sizeof(R_NPCSingle) == 32);
static_assert(sizeof(R_NPCCrowdMember) == 9);
static_assert(sizeof(R_NPCCrowd) == 47);
static_assert(sizeof(R_NPCRoam) == 30);
static_assert(sizeof(R_NPCDevice) == 47);

// What a layout places.
enum ELayoutKind : BYTE
{
    LAYOUT_Single = 1,
    LAYOUT_Crowd = 2,
    LAYOUT_Roam = 3,
    LAYOUT_Device = 4,
};

// The member byte of an NPC placed without an event layout: the layout
// index is then the NPC type itself.
inline constexpr BYTE NO_LAYOUT_MEMBER = 255;
