// The scene device of the sample installation: a gate near the own role's
// start in the first scene, its layout (kind 4), device record and NPC type,
// and its meshes. The base mesh has the loops of states 1 and 2 and the
// transition 1to2; its "d" variant, which state 3 uses, has the loop of 3
// and the transition 2to3, so that the change to 3 swaps the mesh. The
// local server drives it by the same definitions.
#pragma once

#include "SampleScenes.h"

#include "events/EventNpcRecords.h"
#include "roles/managers/NpcRecords.h"

#include <cstring>
#include <string>

namespace ZkSampleDevices
{
// The device's NPC type, its layout and its record of
// "NPC_DeviceDatClient.dat"; the villager's and monster's come before.
constexpr WORD GateType = 3;
constexpr WORD GateLayout = 3;
constexpr INT GateRecord = 1;
constexpr DWORD GateEventID = 7001;
constexpr WORD GateNameID = 3;
// Where it stands: this far from the own role's start, in world units.
constexpr FLOAT OffsetX = 160.f, OffsetY = -120.f;

// Big5.
inline const char* GateName()
{
    return "城門機關";
}

inline _ZK_NpcClientDataType GateNpcType()
{
    _ZK_NpcClientDataType T{};
    std::memcpy(T.MeshName, "gate001", 7);
    std::memcpy(T.PackageName, "DevGate", 7);
    T.NameID = GateNameID;
    T.CollisionRadius = 40;
    T.CollisionHeight = 60;
    return T;
}

inline R_NPCLayoutClient GateLayoutRecord()
{
    R_NPCLayoutClient L{};
    L.EventIndex = -1;
    L.EventID = GateEventID;
    L.Kind = LAYOUT_Device;
    L.RecordNo = GateRecord;
    return L;
}

inline R_NPCDevice GateDeviceRecord()
{
    const ZkSampleScenes::FSampleScene& Scene = ZkSampleScenes::Scenes().front();
    R_NPCDevice D{};
    D.NpcNo = GateType;
    D.bShowName = 1;
    D.Location[0] = Scene.StartX + OffsetX;
    D.Location[1] = Scene.StartY + OffsetY;
    D.Location[2] = Scene.StartZ - 60.f;
    D.DrawScale3D[0] = D.DrawScale3D[1] = D.DrawScale3D[2] = 1.f;
    return D;
}

// The content catalogue's lines of the gate's meshes and skin.
inline std::string CatalogueText()
{
    return "\n; The sample scene device: a gate, its loops, transitions and hit reactions.\n"
           "SkeletalMesh DevGate.gate001 Materials=DevGate.gate_bda "
           "Anims=1:30:30,2:30:30,1to2:30:30,1Hit:15:30,2Hit:15:30\n"
           "SkeletalMesh DevGate.gate00d Materials=DevGate.gate_bda Anims=3:30:30,2to3:30:30\n"
           "Texture DevGate.gate_bda\n";
}
} // namespace ZkSampleDevices
