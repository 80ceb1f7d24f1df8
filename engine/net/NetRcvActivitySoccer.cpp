// The activity family's football pages: the daily events (the whole table
// or one entry by its date), a match's value, and the world cup's record.
// The table keeps 32 entries of 4 matches; what a message carries beyond
// that is read past, so the later entries keep their places.
#include "data/PacketReader.h"
#include "game/manager/ZkGame.h"
#include "net/NetRcvActivityParts.h"
#include "net/NetRcvActivitySubs.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

using namespace ZkActivity;

namespace
{
constexpr INT EntryBytes = sizeof(Soccer_WorldCup);
constexpr INT EntryCount = 32;
constexpr INT MatchBytes = 7;
constexpr INT MatchesKept = 4;
constexpr INT FirstMatch = 4;
// The one-entry form looks for its date among the first 31 entries.
constexpr INT DatesSearched = 31;
constexpr INT ListBytes = 8;

using FEntry = BYTE[EntryBytes];
using FTable = BYTE[EntryCount * EntryBytes];

const TCHAR* const DailyEventsPage = TEXT("ZKGUI.JQ_SoccerDailyEvents");
const TCHAR* const WorldCupPage = TEXT("ZKGUI.JQ_SoccerWorldCup");
constexpr INT MainMenuSoccer = 609;

// An entry as the message carries it: its bytes 1, 0 and 2, the match
// count and the matches. Entry null reads it past.
void ReadEntry(FPacketReader& In, BYTE* Entry)
{
    BYTE Head[3];
    Head[1] = In.Byte();
    Head[0] = In.Byte();
    Head[2] = In.Byte();
    const BYTE Matches = In.Byte();
    if (Entry)
    {
        std::memcpy(Entry, Head, sizeof(Head));
        Entry[3] = Matches < MatchesKept ? Matches : MatchesKept;
    }
    for (INT K = 0; K < Matches && In.Ok(); K++)
    {
        if (Entry && K < MatchesKept)
            In.Bytes(Entry + FirstMatch + MatchBytes * K, MatchBytes, MatchBytes);
        else
            In.Skip(MatchBytes);
    }
}

void RefreshWorldCup()
{
    Refresh(WorldCupPage, 0);
    Refresh(MainMenuPage, MainMenuSoccer);
}

bool HasData()
{
    return ZkGame::Ui() != nullptr;
}

// The whole table: every entry is read before the table is replaced.
bool WholeTable(FZkGUIDataMgr& Data, FPacketReader& In, BYTE Count)
{
    FTable Table{};
    for (INT E = 0; E < Count && In.Ok(); E++)
        ReadEntry(In, E < EntryCount ? Table + E * EntryBytes : nullptr);
    if (!In.Ok())
        return false;
    std::memcpy(Data.WorldCupData, Table, sizeof(Table));
    return true;
}

// One entry over the entry of the same date; a new date is not added.
bool OneEntry(FZkGUIDataMgr& Data, FPacketReader& In)
{
    FEntry Entry{};
    ReadEntry(In, Entry);
    if (!In.Ok())
        return false;
    for (INT E = 0; E < DatesSearched; E++)
    {
        if (Data.WorldCupData[E].DateID != Entry[2])
            continue;
        std::memcpy(&Data.WorldCupData[E], Entry, sizeof(Entry));
        Refresh(DailyEventsPage, 0);
        break;
    }
    return true;
}
} // namespace

bool ZkRcvActivityDailyEvents(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Count = In.Byte();
    if (!In.Ok())
        return false;
    if (!HasData())
        return true;
    FZkGUIDataMgr& Data = *ZkGame::Ui();
    if (!(Count >= 2 ? WholeTable(Data, In, Count) : OneEntry(Data, In)))
        return false;
    RefreshWorldCup();
    return true;
}

// Match K (from 1) of a date's entry gets its byte 5; only the kept matches.
bool ZkRcvActivityMatchValue(FZkGameMgr&, FPacketReader& In)
{
    const BYTE DateID = In.Byte();
    const BYTE Match = In.Byte();
    const BYTE Value = In.Byte();
    if (!In.Ok())
        return false;
    if (!HasData())
        return true;
    Soccer_WorldCup* Entry = ZkGame::Ui()->GetWorldCupDataByDateID(DateID);
    if (Entry && Match >= 1 && Match <= MatchesKept)
        reinterpret_cast<BYTE*>(Entry)[FirstMatch + MatchBytes * (Match - 1) + 5] = Value;
    Refresh(DailyEventsPage, 0);
    Refresh(MainMenuPage, MainMenuSoccer);
    return true;
}

bool ZkRcvActivityWorldCupFinal(FZkGameMgr&, FPacketReader& In)
{
    const BYTE First = In.Byte();
    const BYTE Second = In.Byte();
    if (!In.Ok())
        return false;
    if (!HasData())
        return true;
    BYTE* Record = ZkGame::Ui()->WorldCupRecord;
    Record[16] = First;
    Record[18] = Second;
    RefreshWorldCup();
    return true;
}

// Pair I gives bytes I and 8 + I of the two lists (the first 8 pairs), the
// last byte goes to byte 17.
bool ZkRcvActivityWorldCupRounds(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Count = In.Byte();
    BYTE Lists[2 * ListBytes];
    std::memset(Lists, 0, sizeof(Lists));
    for (INT I = 0; I < Count && In.Ok(); I++)
    {
        const BYTE A = In.Byte();
        const BYTE B = In.Byte();
        if (I < ListBytes)
        {
            Lists[I] = A;
            Lists[ListBytes + I] = B;
        }
    }
    const BYTE Last = In.Byte();
    if (!In.Ok())
        return false;
    if (!HasData())
        return true;
    BYTE* Record = ZkGame::Ui()->WorldCupRecord;
    for (INT I = 0; I < Count && I < ListBytes; I++)
    {
        Record[I] = Lists[I];
        Record[ListBytes + I] = Lists[ListBytes + I];
    }
    Record[17] = Last;
    RefreshWorldCup();
    return true;
}
