/*
 * Turns raw login message bytes into terminated texts, a role record, a checked address and an
 * escaped web address. The two lobby functions share one table of text positions and rewrite the
 * caller's bytes in place, so a text must be converted once: a second pass would take its first
 * character for a length. The role record is built in a separate copy and handed over after the
 * last read.
 */
#include "net/NetRcvLoginRecords.h"

#include "data/PacketReader.h"
#include "game/manager/RoleDataRecord.h"
#include "game/login/LoginConnection.h"

#include <cctype>
#include <cstring>
#include <string>

namespace
{
// A length-prefixed text of a lobby record: where its length byte sits and
// the most bytes its field holds before the next field.
struct FRecordText
{
    INT Offset;
    INT MaxChars;
};
// The first text has its length byte at 5 and up to 14 characters at 6 to 19, so it ends just
// before the next one at 20.
const FRecordText RecordTexts[] = {{5, 14}, {20, 20}, {51, 14}, {68, 14}, {86, 10}};

void TerminateText(BYTE* Record, const FRecordText& Text)
{
    INT Len = Record[Text.Offset];
    if (Len > Text.MaxChars)
        Len = Text.MaxChars;
    // Source and target overlap, hence memmove. With offset 5 and length 3, bytes 6 to 8 move to 5
    // to 7 and the zero lands on 8; at length 14 it lands on 19, still inside the field.
    std::memmove(Record + Text.Offset, Record + Text.Offset + 1, Len);
    Record[Text.Offset + Len] = 0;
}

// Records of {1-byte slot, an Entry} placed at Table[slot - First]; a slot
// outside First..First+Slots-1 names no entry and is read and not placed.
template <class Entry> void ReadSlotted(FPacketReader& In, INT Count, Entry* Table, INT First, INT Slots)
{
    for (INT i = 0; i < Count; ++i)
    {
        const INT Slot = In.Byte() - First;
        Entry Scratch;
        // An entry without a place is still consumed, or the next fields would be read from the
        // wrong position. With First 1, a slot byte of 0 gives -1 and goes to Scratch.
        Entry& Dest = Slot >= 0 && Slot < Slots ? Table[Slot] : Scratch;
        In.Bytes(&Dest, sizeof(Entry), sizeof(Entry));
    }
}

bool IsUnreserved(unsigned char C)
{
    return std::isalnum(C) || C == '-' || C == '_' || C == '.' || C == '~';
}

// Bytes are taken as unsigned so that those above 127 index Hex correctly. An '&' (0x26) becomes
// %26 and cannot start another query parameter.
std::string PercentEscape(const char* Text)
{
    static const char Hex[] = "0123456789ABCDEF";
    std::string Out;
    for (const unsigned char* P = reinterpret_cast<const unsigned char*>(Text); *P; ++P)
    {
        if (IsUnreserved(*P))
            Out += static_cast<char>(*P);
        else
        {
            Out += '%';
            Out += Hex[*P >> 4];
            Out += Hex[*P & 15];
        }
    }
    return Out;
}

void LogURL(const FString& URL)
{
    GLog->Logf(TEXT("Web check page: %s"), *URL);
}
} // namespace

// Only logs the address until another function is assigned; null turns launching off.
FZkLaunchURLProc GZkLaunchURL = &LogURL;

void ZkLaunchURL(const FString& URL)
{
    if (GZkLaunchURL)
        GZkLaunchURL(URL);
}

void ZkLobbyRecordTexts(BYTE* Record)
{
    for (const FRecordText& Text : RecordTexts)
        TerminateText(Record, Text);
}

void ZkLobbyRecordName(BYTE* Record)
{
    TerminateText(Record, RecordTexts[0]);
}

bool ZkReadOwnRoleRecord(FPacketReader& In, const BYTE* LobbyRecord, _ZK_RoleDataType& Record,
                         FZkWorldEntryTail* Tail)
{
    using R = _ZK_RoleDataType;
    auto* Copy = new _ZK_RoleDataType{};
    if (LobbyRecord)
        std::memcpy(&Copy->Lobby, LobbyRecord, sizeof(Copy->Lobby));
    In.Bytes(&Copy->Attrib, sizeof(Copy->Attrib), sizeof(Copy->Attrib));
    Copy->Obj.Weight = Copy->Attrib.Weight;
    Copy->Obj.WeightLimit = Copy->Attrib.WeightLimit;

    INT EquipCount = In.Byte();
    if (EquipCount > R::EQUIP_SLOTS)
        EquipCount = R::EQUIP_SLOTS;
    ReadSlotted(In, EquipCount, Copy->Equipment, 1, R::EQUIP_SLOTS);

    Copy->Obj.ItemCount = In.Byte();
    ReadSlotted(In, Copy->Obj.ItemCount, Copy->Obj.Items, 1, _ZK_RoleObjType::PLACES);
    Copy->Obj.Capacity = 36;

    const WORD FlagCount = In.Word();
    for (INT i = 0; i < FlagCount; ++i)
    {
        const WORD Index = In.Word();
        const BYTE Value = In.Byte();
        if (Index < R::EVENT_FLAGS)
            Copy->EventFlags[Index] = Value;
    }
    ReadSlotted(In, In.Byte(), Copy->DynaMarks, 0, R::DYNA_MARKS);
    ReadSlotted(In, In.Byte(), Copy->SecondMarks, 0, R::SECOND_MARKS);
    In.Bytes(Copy->Block7162, sizeof(Copy->Block7162), sizeof(Copy->Block7162));
    FZkWorldEntryTail Values;
    Values.GuiValue = In.Byte();
    Values.TpTime = In.Word();
    if (Values.TpTime != 0)
        In.Bytes(Values.Tp, sizeof(Values.Tp), sizeof(Values.Tp));

    const bool bOk = In.Ok();
    if (bOk)
    {
        Record = *Copy;
        if (Tail)
            *Tail = Values;
    }
    delete Copy;
    return bOk;
}

bool ZkParseShiftIP(const char* Payload, INT Length, char* Dest, INT DestSize)
{
    std::memset(Dest, 0, DestSize);
    while (Length > 0 && Payload[Length - 1] == 0)
        --Length;
    if (Length < 7 || Length >= DestSize)
        return false;
    INT Parts = 0, Digits = 0, Value = 0;
    for (INT i = 0; i <= Length; ++i)
    {
        const char C = i < Length ? Payload[i] : '.';
        if (C >= '0' && C <= '9')
        {
            Value = Value * 10 + (C - '0');
            if (++Digits > 3 || Value > 255)
                return false;
        }
        else if (C == '.' && Digits > 0)
        {
            ++Parts;
            Digits = Value = 0;
        }
        else
            return false;
    }
    if (Parts != 4)
        return false;
    std::memcpy(Dest, Payload, Length);
    return true;
}

FString ZkWebCheckURL(const char* AccountID, const char* Mac, const char* Check)
{
    for (const char* P = Check; *P; ++P)
        if (!std::isalnum(static_cast<unsigned char>(*P)))
            return FString();
    const std::string Host = appToAnsi(*ZkWebCheckHost());
    const std::string URL = "http://" + Host + "/Check_Factory.aspx?gamename=" + PercentEscape(AccountID) +
                            "&idtype=3&mac=" + PercentEscape(Mac) + "&check=" + PercentEscape(Check);
    return appBig5ToString(URL.c_str());
}
