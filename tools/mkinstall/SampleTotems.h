// The totem of the sample installation: a barrier staff of "Totem.dat" (kind
// 1, the mesh "totem_k.to001_k") named after the barrier art; the local
// server lets one of the other players plant it near the own role.
#pragma once

#include "BinaryWriter.h"
#include "InstallWriters.h"
#include "SampleArts.h"

#include "combat/TotemRecord.h"

#include <string>

namespace ZkSampleTotems
{
constexpr WORD Staff = 1;
constexpr BYTE StaffKind = 1;

inline TotemRecord Record()
{
    TotemRecord R{};
    R.ID = Staff;
    R.Look = StaffKind;
    R.Value12 = ZkSampleArts::Barrier;
    return R;
}

// Replaces the generic table (written before it) with the staff alone.
inline void WriteTotemFile(const fs::path& Data)
{
    FBinaryWriter Out;
    Out.U16(0);
    Out.U16(1);
    Out.Record(Record());
    WriteWholeFile(Data / "Totem.dat", Out.Data());
}

inline std::string CatalogueText()
{
    return "\n; The barrier staff a player plants: its mesh with the body bone and the idle loop.\n"
           "SkeletalMesh totem_k.to001_k Materials=totem_t.to001_a Bones=point01:0:0:60 Anims=idle01:30:30\n"
           "Texture totem_t.to001_a\n";
}
} // namespace ZkSampleTotems
