// The UI tables of the data model: the three tables only the GUI package
// reads, the suit theme with its items sorted by equipment position, and
// the world cup's matches.
#include "ui/FZkGUIDataMgr.h"
#include "ui/UiDataFileReader.h"

#include "game/manager/GameMgrRecords.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/player/FZkPlayer.h"

#include <cstring>
#include <utility>

namespace
{
// Equipment positions with suit-theme pieces; 18 shares the list of 17.
constexpr BYTE FirstThemePos = 17;
constexpr BYTE LastThemePos = 28;

// Positions 17 and 18 share one range, kept under 17; the first index and count under 18 stay 0.
BYTE ThemeSlot(BYTE Position)
{
    return Position == 18 ? 17 : Position;
}

bool SortsBefore(const SuitThemeItemType& A, const SuitThemeItemType& B)
{
    return A.EquipPos != B.EquipPos ? A.EquipPos < B.EquipPos : A.ItemID < B.ItemID;
}

namespace UiTablesLocal
{
void ReportMissing(const char* File)
{
    UiDataFile::ReportMissing(TEXT("Can not open %s file!"), TEXT("Open %s error!"), File);
}
} // namespace UiTablesLocal

// The first record of "SuitTheme1.dat" (its flag 0 made 1), or all zero.
void ReadSuitTheme(SuitThemeRecord& Theme)
{
    WORD Header[2];
    TArray<SuitThemeRecord> Themes;
    if (!UiDataFile::Read("SuitTheme1.dat", Themes, 1, Header))
        UiTablesLocal::ReportMissing("SuitTheme1.dat");
    std::memset(&Theme, 0, sizeof(Theme));
    if (Themes.Num() == 0)
        return;
    Theme = Themes(0);
    if (Theme.ID == 0)
        Theme.ID = 1;
}

// The pieces of "SuitTheme2.dat" in file order: positions and counts are
// bytes, so only the count's low byte is taken.
void ReadSuitPieces(TArray<SuitThemeItemType>& Pieces)
{
    WORD Header[2];
    if (!UiDataFile::Read("SuitTheme2.dat", Pieces, 255, Header))
        UiTablesLocal::ReportMissing("SuitTheme2.dat");
    // A count of 300 keeps 300 & 0xFF = 44 pieces, although up to 255 were read. After a failed
    // open Read has zeroed the header, so nothing is kept. The limit of 255 also lets every index
    // fit the BYTE in SuitThemeFirst.
    const INT Entries = Header[1] & 0xFF;
    if (Pieces.Num() > Entries)
        Pieces.Remove(Entries, Pieces.Num() - Entries);
}

// A selection sort by (position, item).
void SortSuitPieces(TArray<SuitThemeItemType>& Pieces)
{
    // Brings the pieces of one position together, which the ranges built in InitialSuitTheme
    // depend on.
    for (INT i = 0; i < Pieces.Num(); i++)
    {
        INT Least = i;
        for (INT j = i + 1; j < Pieces.Num(); j++)
            if (SortsBefore(Pieces(j), Pieces(Least)))
                Least = j;
        std::swap(Pieces(i), Pieces(Least));
    }
}

// The item ID in worn slot Slot (0-based) of the own role record, 0 without one.
WORD WornItem(INT Slot)
{
    // Equipment is indexed from 0 while positions count from 1, so callers pass Position - 1:
    // position 17 reads Equipment[16].
    _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    if (!Role || Slot < 0 || Slot >= 32)
        return 0;
    return Role->Equipment[Slot].ItemID;
}
} // namespace

void FZkGUIDataMgr::Load_Takemedicine_TableData()
{
    guard(FZkGUIDataMgr::Load_Takemedicine_TableData);
    // The table is owned here: a second load frees the first one, so pointers to it must not be
    // kept across this call.
    delete m_TakeMedicineTable;
    m_TakeMedicineTable = new TakeMedicineTable("takemedicine.dat", DataFolder);
    unguard;
}

void FZkGUIDataMgr::Load_Petsoul_TableData()
{
    guard(FZkGUIDataMgr::Load_Petsoul_TableData);
    delete m_PetSoulTable;
    m_PetSoulTable = new PetSoulTable("petsoul.dat", DataFolder);
    unguard;
}

void FZkGUIDataMgr::Load_SendMap_TableData()
{
    guard(FZkGUIDataMgr::Load_SendMap_TableData);
    delete m_SendMapTable;
    m_SendMapTable = new SendMapTable("Transmit.dat", DataFolder);
    unguard;
}

// Flag 0 reads the files again and rebuilds the ranges; any other value only clears
// SuitThemeState. The pieces must be sorted before their indexes are recorded.
void FZkGUIDataMgr::InitialSuitTheme(BYTE Flag)
{
    guard(FZkGUIDataMgr::InitialSuitTheme);
    if (Flag == 0)
    {
        ReadSuitTheme(SuitTheme);
        ReadSuitPieces(SuitThemeItems);
        SortSuitPieces(SuitThemeItems);
        std::memset(SuitThemeFirst, 0, sizeof(SuitThemeFirst));
        std::memset(SuitThemeCount, 0, sizeof(SuitThemeCount));
        for (INT i = 0; i < SuitThemeItems.Num(); i++)
        {
            const BYTE Position = SuitThemeItems(i).EquipPos;
            if (Position < FirstThemePos || Position > LastThemePos)
                continue;
            const BYTE Slot = ThemeSlot(Position);
            // Sorting puts the pieces of 17 directly before those of 18, so the first index seen
            // and a running count describe one unbroken range. With three pieces of 17 and two of
            // 18 heading the list, slot 17 gets first 0 and count 5.
            if (SuitThemeCount[Slot] == 0)
                SuitThemeFirst[Slot] = static_cast<BYTE>(i);
            SuitThemeCount[Slot]++;
        }
    }
    SuitThemeState[0] = SuitThemeState[1] = 0;
    unguard;
}

bool FZkGUIDataMgr::IsSuitThemeClothingByEquipPos(BYTE Position) const
{
    WORD Worn = 0;
    const BYTE Slot = ThemeSlot(Position);
    if (Position == 17 || Position == 18)
    {
        if (SuitThemeCount[Slot] == 0)
            return false;
        Worn = WornItem(Position - 1);
    }
    else if (Position >= 19 && Position <= 27)
    {
        // A position from 19 to 27 for which the theme has no piece counts as fulfilled, so it
        // cannot block the full set. Positions 17, 18 and 28 answer false in that case, since one
        // of them alone completes the theme in IsSuitThemeClothing.
        if (SuitThemeCount[Slot] == 0)
            return true;
        Worn = WornItem(Position - 1);
    }
    else if (Position == 28)
    {
        if (SuitThemeCount[Slot] == 0)
            return false;
        // Position 28 is read from the player object, not from the role record's worn slots;
        // without a player nothing is worn there.
        const FZkPlayer* Player = ZkGame::MyPlayer();
        Worn = Player ? Player->Pos28ItemID : 0;
    }
    else
        return false;
    if (Worn == 0)
        return false;
    for (INT i = SuitThemeFirst[Slot];
         i < SuitThemeFirst[Slot] + SuitThemeCount[Slot] && i < SuitThemeItems.Num(); i++)
        if (SuitThemeItems(i).ItemID == Worn)
            return true;
    return false;
}

bool FZkGUIDataMgr::IsSuitThemeClothing(BYTE ShowMessage) const
{
    // One matching piece at 28, 17 or 18 is enough. Otherwise 19 to 27 must all pass, and the loop
    // below stops at the first that does not.
    if (IsSuitThemeClothingByEquipPos(28) || IsSuitThemeClothingByEquipPos(17) ||
        IsSuitThemeClothingByEquipPos(18))
        return true;
    bool bAll = true;
    for (BYTE Position = 19; Position <= 27 && bAll; Position++)
        bAll = IsSuitThemeClothingByEquipPos(Position);
    if (bAll)
        return true;
    if (ShowMessage == 1 && ZkUi::Present())
    {
        const FString Name = appBig5ToString(SuitTheme.Name(), SuitThemeRecord::NameBytes());
        ZkUi::HudMsg(FColor(255, 255, 0, 255), 3.5f, FString::Printf(TEXT("【%s】數量不齊全"), *Name));
    }
    return false;
}

Soccer_WorldCup* FZkGUIDataMgr::GetWorldCupDataByDateID(BYTE DateID)
{
    // 0 is refused before the search, so a record whose DateID is 0 is never returned. The result
    // points at the stored match itself, so writing through it changes WorldCupData.
    if (DateID == 0)
        return nullptr;
    for (Soccer_WorldCup& Match : WorldCupData)
        if (Match.DateID == DateID)
            return &Match;
    return nullptr;
}
