// The equipment tables of the sample installation beyond the generic
// sample records: the refinement values of "AtkRank_Val.dat", whose first
// row is the sword's (the other rows stay zero, as the generic file has
// them).
#include "BinaryWriter.h"
#include "InstallWriters.h"
#include "SampleItems.h"

#include "items/EquipAddPointAtkDefType.h"

#include <vector>

namespace
{
std::vector<EquipAddPointAtkDefType> RefinementRows()
{
    std::vector<EquipAddPointAtkDefType> Rows;
    for (WORD ID = 1; ID <= 3; ID++)
    {
        EquipAddPointAtkDefType Row{};
        Row.ID = ID;
        if (ID == ZkSampleItems::SwordRankRow)
            for (WORD Level = 0; Level < EquipAddPointAtkDefType::LEVELS; Level++)
                Row.Value[Level] = static_cast<WORD>(ZkSampleItems::SwordAttackPerLevel * Level);
        Rows.push_back(Row);
    }
    return Rows;
}
} // namespace

void WriteEquipFiles(const fs::path& Data)
{
    WriteWholeFile(Data / "AtkRank_Val.dat", CountedFile(RefinementRows()));
}
