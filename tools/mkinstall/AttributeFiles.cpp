// The attribute manager's and the transformation's files of the sample
// installation: the 25 paragon entries of "limit.dat" (each raising one
// attribute kind by one a point) and the 40 celestial stones of
// "Mosan.dat" (each adding 10 melee damage while owned).
#include "BinaryWriter.h"
#include "InstallWriters.h"

#include "items/ParagonLevelsData.h"
#include "items/VORN_HenshinMgr.h"

#include <vector>

namespace
{
std::vector<ParagonLevelsData> ParagonEntries()
{
    std::vector<ParagonLevelsData> Entries;
    for (BYTE ID = 1; ID <= 25; ID++)
    {
        ParagonLevelsData Entry{};
        Entry.ID = ID;
        Entry.Kind = static_cast<BYTE>(1 + (ID - 1) % 5); // the five primaries in turn
        Entry.ValuePerPoint = 1;
        Entries.push_back(Entry);
    }
    return Entries;
}

std::vector<CeletialStoneData> Stones()
{
    std::vector<CeletialStoneData> List;
    for (WORD Slot = 1; Slot <= VORN_HenshinMgr::SLOTS; Slot++)
    {
        CeletialStoneData Stone{};
        Stone.SlotNo = Slot;
        Stone.StoneID = static_cast<WORD>(52000 + Slot);
        Stone.OwnKind[0] = 30;
        Stone.OwnValue[0] = 10;
        Stone.FormKind[0] = 17;
        Stone.FormValue[0] = 50;
        List.push_back(Stone);
    }
    return List;
}
} // namespace

void WriteAttributeFiles(const fs::path& Data)
{
    WriteWholeFile(Data / "limit.dat", CountedFile(ParagonEntries()));
    WriteWholeFile(Data / "Mosan.dat", CountedFile(Stones()));
}
