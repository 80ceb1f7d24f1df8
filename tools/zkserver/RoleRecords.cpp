/*
 * Builds the login family's role payloads from the scenario's accounts. SampleRoleRecord fills one
 * builder per role, taking slot, ID, name, level, gender and faction from the role and the rest
 * from sample constants. The role list takes the builder's lobby part and world entry its full
 * message, so both replies describe the same role. Either result replaces the packet's content.
 */
#include "RoleRecords.h"

#include "SampleGuild.h"

#include "PayloadBuilder.h"

#include "RoleRecordBuilder.h"
#include "mkinstall/SampleBag.h"
#include "mkinstall/SampleLifeSkill.h"
#include "mkinstall/SampleRole.h"

#include <algorithm>
#include <iterator>

namespace
{
void Send(const std::string& Payload, FSMessagePacket& Packet)
{
    Packet.Clear();
    Packet.Add(Payload.data(), static_cast<int>(Payload.size()));
}

// The coat the sample role wears.
_ZK_ObjType Coat()
{
    // Starts from a plain item slot and sets only the first entry of each effect array; the others
    // stay as ZkItemSlot left them.
    _ZK_ObjType Item = ZkItemSlot(ZkSampleRole::Coat);
    Item.Value = ZkSampleRole::CoatDefence;
    Item.Effect[0] = ZkSampleRole::CoatRandomEffect;
    Item.InlayEff[0] = ZkSampleRole::CoatInlay;
    return Item;
}
} // namespace

FRoleRecordBuilder SampleRoleRecord(const FServerRole& Role)
{
    FRoleRecordBuilder B;
    _ZK_RoleLobbyData& Lobby = B.Record.Lobby;
    Lobby.Slot = static_cast<BYTE>(Role.Slot);
    Lobby.RoleID = Role.RoleID;
    B.Name(Role.Name.c_str());
    Lobby.Level = static_cast<WORD>(Role.Level);
    Lobby.MaxHP = ZkSampleRole::MaxHP;
    Lobby.MaxMP = ZkSampleRole::MaxMP;
    // The look is zeroed before the gender goes in; the other order would wipe the gender.
    Lobby.Look = _ZK_RoleBaseLook{};
    Lobby.Look.Gender = static_cast<BYTE>(Role.Gender);
    Lobby.Faction = static_cast<BYTE>(Role.Faction);
    // The guild it leads and that guild's alliance (the "guild" road).
    Lobby.GuildID = ZkSampleGuild::GuildID;
    Lobby.AllianceID = ZkSampleGuild::AllyID;
    Lobby.Year = 2024; // the creation date
    Lobby.Month = 1;
    Lobby.Day = 1;

    _ZK_RoleAttribData& Attrib = B.Record.Attrib;
    Attrib.HP = RoleHP;
    Attrib.MP = RoleMP;
    Attrib.Rage = RoleRage;
    Attrib.MaxRage = ZkSampleRole::MaxRage;
    // Copies as many values as the sample array has, so Attrib.Allocated must be at least that
    // long.
    std::copy(std::begin(ZkSampleRole::Allocated), std::end(ZkSampleRole::Allocated), Attrib.Allocated);
    Attrib.AttrPoints = ZkSampleRole::AttrPoints;
    Attrib.Money = ZkSampleRole::Money;
    Attrib.Weight = ZkSampleRole::Weight;
    Attrib.WeightLimit = ZkSampleRole::WeightLimit;
    Attrib.CastLevel = ZkSampleLifeSkill::FatigueLevel;

    B.Wear(ZkSampleRole::CoatSlot, Coat());
    for (const ZkSampleBag::FBagSlot& Slot : ZkSampleBag::Slots)
        B.Carry(Slot.Slot, ZkItemSlot(Slot.ItemID, Slot.Count));
    return B;
}

void BuildRoleList(const FServerAccount& Account, FSMessagePacket& Packet)
{
    // The count is one byte, and an account without roles still sends it, as a single zero. Two
    // roles give 1 + 2 * 207 = 415 bytes.
    std::string List(1, static_cast<char>(Account.Roles.size()));
    for (const FServerRole& Role : Account.Roles)
        List += SampleRoleRecord(Role).LobbyRecord();
    Send(List, Packet);
}

void PutItemSlot(const ZkSampleBag::FBagSlot& Slot, FPayload& Out)
{
    // The struct's memory is sent as it lies, so its layout is the wire layout.
    const _ZK_ObjType Item = ZkItemSlot(Slot.ItemID, Slot.Count);
    Out.U8(Slot.Slot).Bytes(&Item, sizeof(Item));
}

void BuildEnterWorld(const FServerRole& Role, FSMessagePacket& Packet)
{
    Send(SampleRoleRecord(Role).WorldEntry(), Packet);
}
