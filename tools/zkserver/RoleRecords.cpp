#include "RoleRecords.h"

#include <cstring>

namespace
{
void PutWord(char* At, unsigned Value)
{
    At[0] = static_cast<char>(Value & 0xFF);
    At[1] = static_cast<char>((Value >> 8) & 0xFF);
}

void PutDword(char* At, unsigned Value)
{
    PutWord(At, Value & 0xFFFF);
    PutWord(At + 2, Value >> 16);
}

// The 207-byte lobby record in its wire form: the texts length-prefixed.
void PutRoleRecord(const FServerRole& Role, char* Record)
{
    std::memset(Record, 0, ZK_ROLE_RECORD);
    Record[0] = static_cast<char>(Role.Slot);
    PutDword(Record + 1, Role.RoleID);
    Record[5] = static_cast<char>(Role.Name.size());
    std::memcpy(Record + 6, Role.Name.data(), Role.Name.size());
    PutWord(Record + 41, static_cast<unsigned>(Role.Level));
    Record[97] = static_cast<char>(Role.Gender);
    Record[197] = static_cast<char>(Role.Faction);
    PutWord(Record + 200, 2024); // the creation date: year, month, day
    Record[202] = 1;
    Record[203] = 1;
}
} // namespace

void BuildRoleList(const FServerAccount& Account, FSMessagePacket& Packet)
{
    Packet.Clear();
    const char Count = static_cast<char>(Account.Roles.size());
    Packet.Add(&Count, 1);
    for (const FServerRole& Role : Account.Roles)
    {
        char Record[ZK_ROLE_RECORD];
        PutRoleRecord(Role, Record);
        Packet.Add(Record, ZK_ROLE_RECORD);
    }
}

void BuildEnterWorld(const FServerRole& /*Role*/, FSMessagePacket& Packet)
{
    // Attribute part (103), equipment count, bag count, event-flag count
    // (16-bit), dynamic and second mark counts, 7 bytes, the GUI byte and
    // the 16-bit time value 0.
    const char Zeros[103 + 1 + 1 + 2 + 1 + 1 + 7 + 1 + 2] = {};
    Packet.Clear();
    Packet.Add(Zeros, sizeof(Zeros));
}
