// The equipment effect tables of the sample installation beyond the
// generic sample records: the random effect and the inlay of the coat the
// sample role wears (SampleRole.h), so that its attribute totals show them.
#include "BinaryWriter.h"
#include "InstallWriters.h"
#include "SampleRole.h"

#include "items/EquipDigEffType.h"
#include "items/EquipEffMainType.h"

#include <vector>

namespace
{
// The generic records 1 to 3 stay as the generic files have them.
template <class Record> std::vector<Record> GenericRows()
{
    std::vector<Record> Rows(3, Record{});
    for (WORD ID = 1; ID <= 3; ID++)
        Rows[ID - 1].ID = ID;
    return Rows;
}

std::vector<EquipEffMainType> EffectRows()
{
    std::vector<EquipEffMainType> Rows = GenericRows<EquipEffMainType>();
    Rows.push_back(
        {ZkSampleRole::CoatRandomEffect, ZkSampleRole::CoatRandomKind, ZkSampleRole::CoatRandomValue});
    Rows.push_back(
        {ZkSampleRole::CoatInlayEffect, ZkSampleRole::CoatInlayKind, ZkSampleRole::CoatInlayValue});
    return Rows;
}

std::vector<EquipDigEffType> InlayRows()
{
    std::vector<EquipDigEffType> Rows = GenericRows<EquipDigEffType>();
    EquipDigEffType Inlay{};
    Inlay.ID = ZkSampleRole::CoatInlay;
    Inlay.Effect1 = ZkSampleRole::CoatInlayEffect;
    Rows.push_back(Inlay);
    return Rows;
}
} // namespace

void WriteRoleEffectFiles(const fs::path& Data)
{
    WriteWholeFile(Data / "Effect_All.dat", CountedFile(EffectRows()));
    WriteWholeFile(Data / "Effect_Dig.dat", CountedFile(InlayRows()));
}
