#include "net/NetRcvLoginRecords.h"

#include "game/manager/GameMgrRecords.h"
#include "game/login/LoginConnection.h"
#include "net/PacketReader.h"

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
const FRecordText RecordTexts[] = {{5, 14}, {20, 20}, {51, 14}, {68, 14}, {86, 10}};

void TerminateText(BYTE* Record, const FRecordText& Text)
{
    INT Len = Record[Text.Offset];
    if (Len > Text.MaxChars)
        Len = Text.MaxChars;
    std::memmove(Record + Text.Offset, Record + Text.Offset + 1, Len);
    Record[Text.Offset + Len] = 0;
}

// Offsets of the own role record.
enum
{
    ATTRIB = 207,
    ATTRIB_LEN = 103,
    EQUIP = 310,
    EQUIP_SLOTS = 32,
    OBJ = 950,
    BAG_COUNT = 954,
    BAG_SIZE = 955,
    BAG = 956,
    BAG_SLOTS = 200,
    SLOT_LEN = 20,
    EVENT_FLAGS = 4956,
    EVENT_FLAG_NUM = 1126,
    MARKS = 6082,
    MARK_NUM = 201,
    MARK_LEN = 5,
    MARKS2 = 7087,
    MARK2_NUM = 15,
    TAIL = 7162,
    TAIL_LEN = 7,
};

// Records of {1-byte slot, Width bytes} placed at Base + (slot - First) * Width;
// a slot outside First..First+Slots-1 is read and not placed.
void ReadSlotted(FPacketReader& In, INT Count, BYTE* Base, INT First, INT Slots, INT Width)
{
    BYTE Scratch[SLOT_LEN];
    for (INT i = 0; i < Count; ++i)
    {
        const INT Slot = In.Byte() - First;
        if (Slot >= 0 && Slot < Slots)
            In.Bytes(Base + Slot * Width, Width, Width);
        else
            In.Bytes(Scratch, sizeof(Scratch), Width);
    }
}

bool IsUnreserved(unsigned char C)
{
    return std::isalnum(C) || C == '-' || C == '_' || C == '.' || C == '~';
}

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

bool ZkReadOwnRoleRecord(FPacketReader& In, const BYTE* LobbyRecord, _ZK_RoleDataType& Record)
{
    auto* Copy = new _ZK_RoleDataType;
    BYTE* R = Copy->Bytes;
    std::memset(R, 0, sizeof(Copy->Bytes));
    if (LobbyRecord)
        std::memcpy(R, LobbyRecord, ATTRIB);
    In.Bytes(R + ATTRIB, ATTRIB_LEN, ATTRIB_LEN);
    std::memcpy(R + OBJ, R + 254, 4);

    INT EquipCount = In.Byte();
    if (EquipCount > EQUIP_SLOTS)
        EquipCount = EQUIP_SLOTS;
    ReadSlotted(In, EquipCount, R + EQUIP, 1, EQUIP_SLOTS, SLOT_LEN);

    const BYTE BagCount = In.Byte();
    R[BAG_COUNT] = BagCount;
    ReadSlotted(In, BagCount, R + BAG, 1, BAG_SLOTS, SLOT_LEN);
    R[BAG_SIZE] = 36;

    const WORD FlagCount = In.Word();
    for (INT i = 0; i < FlagCount; ++i)
    {
        const WORD Index = In.Word();
        const BYTE Value = In.Byte();
        if (Index < EVENT_FLAG_NUM)
            R[EVENT_FLAGS + Index] = Value;
    }
    ReadSlotted(In, In.Byte(), R + MARKS, 0, MARK_NUM, MARK_LEN);
    ReadSlotted(In, In.Byte(), R + MARKS2, 0, MARK2_NUM, MARK_LEN);
    In.Bytes(R + TAIL, TAIL_LEN, TAIL_LEN);
    In.Skip(1); // the GUI package's value
    if (In.Word() != 0)
        In.Skip(4); // the teleport times of the GUI data model

    const bool bOk = In.Ok();
    if (bOk)
        std::memcpy(Record.Bytes, R, sizeof(Record.Bytes));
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
