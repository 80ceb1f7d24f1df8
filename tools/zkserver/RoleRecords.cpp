#include "RoleRecords.h"

#include "PayloadBuilder.h"

#include "mkinstall/SampleBag.h"

#include <iterator>

namespace
{
// The 207-byte lobby record in its wire form: the texts length-prefixed.
void PutRoleRecord(const FServerRole& Role, FPayload& List)
{
    const int Start = List.Length();
    List.U8(static_cast<BYTE>(Role.Slot)).U32(Role.RoleID);
    List.U8(static_cast<BYTE>(Role.Name.size())).Bytes(Role.Name.data(), static_cast<int>(Role.Name.size()));
    List.PadTo(Start + 41).U16(static_cast<WORD>(Role.Level));
    List.PadTo(Start + 97).U8(static_cast<BYTE>(Role.Gender));
    List.PadTo(Start + 197).U8(static_cast<BYTE>(Role.Faction));
    List.PadTo(Start + 200).U16(2024).U8(1).U8(1); // the creation date: year, month, day
    List.PadTo(Start + ZK_ROLE_RECORD);
}
} // namespace

void BuildRoleList(const FServerAccount& Account, FSMessagePacket& Packet)
{
    FPayload List;
    List.U8(static_cast<BYTE>(Account.Roles.size()));
    for (const FServerRole& Role : Account.Roles)
        PutRoleRecord(Role, List);
    Packet.Clear();
    Packet.Add(List.Get().Payload, List.Length());
}

void PutItemSlot(const ZkSampleBag::FBagSlot& Slot, FPayload& Out)
{
    constexpr BYTE Durability = 100;
    Out.U8(Slot.Slot).U16(Slot.ItemID).U8(Durability).U8(Durability);
    Out.U16(0).U16(0).U16(0).U16(0).U16(0); // enhancement, inlays, effects
    Out.U8(0).U32(Slot.Count).U8(0);        // state, quantity, time lock
}

void BuildEnterWorld(const FServerRole& /*Role*/, FSMessagePacket& Packet)
{
    // Attribute part (103; it lands at byte 207 of the role record) with
    // the current HP, MP and rage that the skill gate checks, then the
    // equipment count, the bag (bag head at record byte 950, its slots from
    // 956), event-flag count (16-bit), dynamic and second mark counts, 7
    // bytes, the GUI byte and the 16-bit time value 0.
    constexpr int AttributePart = 103, HP = 215 - 207, MP = 219 - 207, Rage = 225 - 207;
    FPayload Record;
    Record.PadTo(HP).U32(RoleHP).PadTo(MP).U16(RoleMP).PadTo(Rage).U8(RoleRage).PadTo(AttributePart);
    Record.U8(0);
    Record.U8(static_cast<BYTE>(std::size(ZkSampleBag::Slots)));
    for (const ZkSampleBag::FBagSlot& Slot : ZkSampleBag::Slots)
        PutItemSlot(Slot, Record);
    Record.Zeros(2 + 1 + 1 + 7 + 1 + 2);
    Packet.Clear();
    Packet.Add(Record.Get().Payload, Record.Length());
}
