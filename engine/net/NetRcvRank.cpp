// The ranking boards: the server sends each board as a table whose rows are
// laid out by the board's definition from the rank data files; the table is
// copied into a buffer of that layout, which the ranking page reads. The pet
// look of a ranked player and the hanging board of the treasure news page
// come the same way.
//
// The definitions' layout: a board's header size is the first of its three
// bytes and a hanging board's two header sizes are its two bytes; a row's
// fields are the columns, each W (its size) x 256 + V (its kind, 1 a text),
// and the row size is the sum of the W. A text takes 15 bytes in a row
// whatever its W.
#include "data/ZKNetRcv.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvFamily.h"
#include "ui/FZkGUIDataMgr.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
enum : BYTE
{
    SUB_PetLook = 14,
    SUB_ClassRows = 15,
    SUB_Hanging = 16,
    SUB_Hanging2 = 17,
    SUB_Reset = 20,
};

const INT MaxRows = 100;
const BYTE TextKind = 1;
// A text in a row: up to 14 bytes and a zero.
const INT TextBytes = 15;
const BYTE HangingDefinition = 1;
const INT PetNameMax = 13, PetEntryBytes = 21;
// The GUI data's rank definitions: of the whole server, and by class.
const INT AllRankEntries = 0, ClassRankEntries = 1;
const TCHAR* const RankPage = TEXT("ZKGUI.VORN_TopRank");

void Refresh(const TCHAR* Page, INT Value)
{
    ZkUi::UpdatePage(FString(Page), Value);
}

// Where the rows of a table go, and how they end.
struct FRowTarget
{
    BYTE* Buffer;
    INT Size;
    INT At; // the next byte to write
    // A row with only fixed fields, all zero, ends the table.
    bool bEmptyRowEnds;
    // Set when a field did not fit the buffer (the table then ended).
    bool bOverflow = false;
};

// Copies one row; false when the table ends at it (a text length of 0 or
// above 14, an empty row, a field that does not fit the buffer, or the
// payload ending inside it).
bool ReadRow(FPacketReader& In, const TArray<WORD>& Columns, FRowTarget& Out)
{
    bool bAnyText = false, bAnyValue = false;
    for (INT i = 0; i < Columns.Num(); i++)
    {
        const BYTE Kind = BYTE(Columns(i) & 0xFF);
        const INT Width = Kind == TextKind ? TextBytes : Columns(i) >> 8;
        if (Out.At + Width > Out.Size)
        {
            Out.bOverflow = true;
            return false;
        }
        BYTE* Field = Out.Buffer + Out.At;
        if (Kind == TextKind)
        {
            const BYTE Length = In.Byte();
            if (!In.Ok() || Length == 0 || Length >= TextBytes || In.Remaining() < Length)
                return false;
            In.Bytes(Field, TextBytes, Length);
            Field[Length] = 0;
            bAnyText = true;
        }
        else
        {
            if (In.Remaining() < Width)
                return false;
            In.Bytes(Field, Width, Width);
            for (INT b = 0; b < Width; b++)
                bAnyValue = bAnyValue || Field[b];
        }
        Out.At += Width;
    }
    return !(Out.bEmptyRowEnds && !bAnyText && !bAnyValue);
}

// Reads up to Count rows; returns how many were complete.
INT ReadRows(FPacketReader& In, const TArray<WORD>& Columns, INT Count, FRowTarget& Out)
{
    INT Rows = 0;
    while (Rows < Count && ReadRow(In, Columns, Out))
        Rows++;
    return Rows;
}

// The fewest payload bytes a row takes (a text is its length and at least one
// byte); 0 when its columns read nothing.
INT MinRowBytes(const TArray<WORD>& Columns)
{
    INT Bytes = 0;
    for (INT i = 0; i < Columns.Num(); i++)
        Bytes += BYTE(Columns(i) & 0xFF) == TextKind ? 2 : Columns(i) >> 8;
    return Bytes;
}

const TopRankData* RankDefinition(const FZkGUIDataMgr& GUI, BYTE Sub, FPacketReader& In, WORD& RankID)
{
    const BYTE Class = In.Byte();
    const bool bClassRank = Sub == SUB_ClassRows;
    const BYTE SubClass = bClassRank ? In.Byte() : 0;
    if (!In.Ok())
        return nullptr;
    RankID = bClassRank ? GUI.GetCTopRankID(Class, SubClass) : GUI.GetTopRankID(Sub, Class);
    return RankID ? GUI.RankEntries[bClassRank ? ClassRankEntries : AllRankEntries].Find(RankID) : nullptr;
}

// The buffer held for a board, grown or shrunk to Size bytes and zeroed.
BYTE* RankBuffer(FZkGUIDataMgr& GUI, WORD RankID, INT Size)
{
    void** Held = GUI.RankListBuffers.Find(RankID);
    void* Buffer = std::realloc(Held ? *Held : nullptr, Size);
    if (!Buffer)
        return nullptr;
    GUI.RankListBuffers.Set(RankID, Buffer);
    std::memset(Buffer, 0, Size);
    return static_cast<BYTE*>(Buffer);
}

bool RankRows(FZkGameMgr&, FPacketReader& In)
{
    FZkGUIDataMgr& GUI = *ZkGame::Ui();
    WORD RankID = 0;
    const TopRankData* Rank = RankDefinition(GUI, In.SubID(), In, RankID);
    if (!In.Ok())
        return false;
    if (!Rank || RankID != WORD(GUI.CurrentRankPage.Fields[0]))
        return true;
    const INT Header = Rank->Bytes[0];
    const INT HeaderAt = In.Offset();
    In.Skip(Header);
    const BYTE Count = In.Byte();
    if (!In.Ok())
        return false;
    if (Count > MaxRows)
        return true;
    const INT Size = Count * Rank->WidthSum + Header + 1;
    BYTE* Buffer = RankBuffer(GUI, RankID, Size);
    if (!Buffer)
        return true;
    In.Seek(HeaderAt);
    In.Bytes(Buffer, Size, Header);
    In.Skip(1);
    FRowTarget Out{Buffer, Size, Header + 1, true};
    const INT Rows = ReadRows(In, Rank->Columns, Count, Out);
    Buffer[Header] = BYTE(Rows);
    if (!Out.bOverflow)
        Refresh(RankPage, Rows);
    return true;
}

bool PetLook(FZkGameMgr&, FPacketReader& In)
{
    FZkGUIDataMgr& GUI = *ZkGame::Ui();
    FRankPetLook& Look = GUI.RankPetLook;
    const WORD First = In.Word();
    const WORD Second = In.Word();
    const BYTE NameLength = In.Byte();
    if (!In.Ok())
        return false;
    Look.First = First;
    Look.Second = Second;
    if (NameLength > PetNameMax)
        return true;
    char Name[sizeof(Look.Name)]{};
    In.Bytes(Name, sizeof(Name), NameLength);
    const BYTE Byte = In.Byte();
    const DWORD Value = In.Dword();
    BYTE Bytes[sizeof(Look.Bytes)]{};
    In.Bytes(Bytes, sizeof(Bytes), sizeof(Bytes));
    const BYTE Entries = In.Byte();
    if (!In.Ok())
        return false;
    std::memcpy(Look.Name, Name, sizeof(Name));
    Look.Byte = Byte;
    Look.Value = Value;
    std::memcpy(Look.Bytes, Bytes, sizeof(Bytes));
    TArray<FRankPageEntry>& List = GUI.CurrentRankPage.Entries;
    List.Empty();
    for (INT i = 0; i < Entries && In.Remaining() >= PetEntryBytes; i++)
    {
        FRankPageEntry Entry;
        In.Bytes(Entry.Bytes, sizeof(Entry.Bytes), PetEntryBytes);
        List.AddItem(Entry);
    }
    Refresh(TEXT("ZKGUI.VORN_TopRankPetLook"), 0);
    return true;
}

bool ResetRanks(FZkGameMgr&, FPacketReader&)
{
    FZkGUIDataMgr& GUI = *ZkGame::Ui();
    const INT Asked = GUI.CurrentRankPage.Fields[0];
    GUI.ResetTopRank();
    if (ZkUi::PageOpen(RankPage))
        Refresh(RankPage, Asked + 1000);
    return true;
}

bool HangingRows(FZkGameMgr&, FPacketReader& In)
{
    FZkGUIDataMgr& GUI = *ZkGame::Ui();
    const HangRankInfo* Hang = GUI.HangingRanks.Find(HangingDefinition);
    if (!Hang)
        return true;
    const INT First = Hang->Bytes[0], Second = Hang->Bytes[1];
    In.Skip(First + Second);
    WORD Count = In.Word();
    if (!In.Ok())
        return false;
    // The board holds no more rows than the payload can carry: the rows read
    // and the count written are the same, and a short reply that claims
    // 65535 rows does not make the client take megabytes for it.
    if (const INT Least = MinRowBytes(Hang->Columns))
        Count = WORD(std::min<INT>(Count, In.Remaining() / Least));
    TArray<BYTE>& Buffer = GUI.HangRankBuffer;
    Buffer.Empty();
    const INT Size = First + Count * Hang->WidthSum + Second + 2;
    Buffer.AddZeroed(Size);
    In.Seek(0);
    In.Bytes(Buffer.GetData() + 2, Size - 2, First + Second);
    In.Skip(2);
    FRowTarget Out{Buffer.GetData(), Size, First + Second + 2, false};
    const WORD Rows = WORD(ReadRows(In, Hang->Columns, Count, Out));
    std::memcpy(Buffer.GetData(), &Rows, sizeof(Rows));
    Refresh(TEXT("ZKGUI.JQ_TreaNews"), 0);
    return true;
}

bool HasGUIData(const FZkGameMgr&)
{
    return ZkGame::Ui() != nullptr;
}

const FZkRcvCase RankCases[] = {
    {BYTE(0), &RankRows},     {BYTE(1), &RankRows},  {BYTE(2), &RankRows},    {BYTE(3), &RankRows},
    {BYTE(4), &RankRows},     {BYTE(5), &RankRows},  {BYTE(6), &RankRows},    {BYTE(7), &RankRows},
    {BYTE(8), &RankRows},     {BYTE(9), &RankRows},  {BYTE(10), &RankRows},   {BYTE(11), &RankRows},
    {BYTE(12), &RankRows},    {BYTE(13), &RankRows}, {SUB_PetLook, &PetLook}, {SUB_ClassRows, &RankRows},
    {SUB_Reset, &ResetRanks},
};
const FZkRcvFamily RankFamily{TEXT("FZKNetRcv::RCV_Rank"), RankCases, &HasGUIData};

const FZkRcvCase HangingCases[] = {
    {SUB_Hanging, &HangingRows},
    {SUB_Hanging2, &HangingRows},
};
const FZkRcvFamily HangingFamily{TEXT("FZKNetRcv::RCV_HangRank"), HangingCases, &HasGUIData};
} // namespace

void FZKNetRcv::RCV_Rank(FSMessagePacket& Packet)
{
    if (Packet.SubID == SUB_Hanging || Packet.SubID == SUB_Hanging2)
        RCV_HangRank(Packet);
    else
        ZkRcvDispatch(RankFamily, Packet);
}

void FZKNetRcv::RCV_HangRank(FSMessagePacket& Packet)
{
    ZkRcvDispatch(HangingFamily, Packet);
}
