// The alliance tests' world: a game manager with its society manager, a
// recording GUI and network, the own role (1, its record saying so), and
// builders of the alliance messages from their documented layouts. The
// usual alliance: ID 3, level 2, named "Lions", guild 11 (the own, in slot
// 1) and guild 12 (slot 2) with their masters 1 and 5 in member slot 1.
#pragma once

#include "SocietyFixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace AllyTest
{
using Wire::B;
using Wire::D;
using Wire::Le;
using Wire::Text;
using Wire::W;

// One member record of the full form (texts with their whole length).
struct FMemberWire
{
    unsigned GuildID;
    unsigned Slot;
    std::string Name;
    unsigned RoleID;
    unsigned GuildRank = 0;
    std::string Title = {};
    unsigned ValueA = 0, ValueB = 0, ValueC = 0, ValueD = 0;
    unsigned Donate[3] = {};

    std::string Bytes() const
    {
        return W(GuildID) + B(Slot) + Text(Name) + B(ValueA) + D(RoleID) + B(GuildRank) + D(ValueB) +
               Text(Title) + W(Donate[0]) + W(Donate[1]) + W(Donate[2]) + B(ValueD) + W(ValueC);
    }
};

// The full record's payload: the fixed part of 3,832 bytes, then the
// member count and the members.
struct FFullWire
{
    std::string Bulletin = "Hello";
    std::string Flags = std::string(40, '\0');
    unsigned AllyID = 3;
    unsigned Level = 2;
    std::string Name = "Lions";
    unsigned LeaderID = 1;
    unsigned LeaderGuildID = 11;
    // {rank, guild ID} of guild slots 1 to 10.
    std::vector<std::pair<unsigned, unsigned>> Guilds = {{1, 11}, {0, 12}};
    unsigned Money = 7000;
    std::vector<unsigned> Rights = {9};
    std::vector<unsigned> Reputations = {15, 24};
    // {warehouse slot, item ID}.
    std::vector<std::pair<int, unsigned>> Items = {{0, 501}, {119, 502}};
    std::vector<FMemberWire> Members = {{11, 1, "Own", 1, 1}, {12, 1, "Fox", 5, 1}};
    int MemberCount = -1; // the count on the wire; -1: the members' number

    std::string Bytes() const
    {
        std::string S = Bulletin;
        S.resize(400, '\0');
        S += Flags;
        S += std::string(800, '\0');
        S += W(AllyID) + B(Level);
        std::string NameField = Text(Name);
        NameField.resize(15, '\0');
        S += NameField + D(LeaderID) + W(LeaderGuildID);
        for (size_t i = 0; i < 10; i++)
            S += i < Guilds.size() ? B(Guilds[i].first) + W(Guilds[i].second) : std::string(3, '\0');
        S += D(Money);
        for (size_t i = 0; i < 20; i++)
            S += D(i < Rights.size() ? Rights[i] : 0);
        S += W(31) + B(32) + D(33) + B(34) + B(35) + B(36) + W(37);
        for (size_t i = 0; i < 10; i++)
            S += D(i < Reputations.size() ? Reputations[i] : 0);
        std::string Warehouse(2400, '\0');
        for (const auto& [Slot, ItemID] : Items)
            Warehouse.replace(Slot * 20, 2, W(ItemID));
        S += Warehouse;
        S += W(MemberCount < 0 ? static_cast<unsigned>(Members.size()) : static_cast<unsigned>(MemberCount));
        for (const FMemberWire& M : Members)
            S += M.Bytes();
        return S;
    }
};
} // namespace AllyTest

class AllyWorld : public SocietyWorld
{
protected:
    void SetUp() override
    {
        SocietyWorld::SetUp();
        Society->RoleGuild.GuildID = 11;
        Society->RoleGuild.AllyID = 3;
        Society->RoleGuild.LeaderID = OWN;
        Society->RoleGuild.Level = 5;
    }
    void Full(const AllyTest::FFullWire& Wire = {})
    {
        const std::string Bytes = Wire.Bytes();
        Society->SetRoleAllyDatum(Bytes.data(), static_cast<INT>(Bytes.size()));
    }
    void Update(const std::string& Bytes)
    {
        Society->UpdateRoleAllyDatum(Bytes.data(), static_cast<INT>(Bytes.size()));
    }
    void Brief(const std::string& Bytes)
    {
        Society->UpdateBriefAllyDatum(Bytes.data(), static_cast<INT>(Bytes.size()));
    }
    // A stored brief record of that alliance.
    void AddAlly(WORD AllyID, const TCHAR* Name, BYTE Force = 0)
    {
        FXQ_AllyBriefDatum Datum{};
        appStrncpy(Datum.Name, Name, 15);
        Datum.ForceID = Force;
        Datum.bValid = 1;
        Society->SetAllyBriefDatum(AllyID, Datum);
    }
    // The record's member at guild slot G, member slot M.
    FXQ_AllyMemberDatum& Member(int G, int M) { return Society->RoleAlly.Guild[G].Member[M]; }
    bool Refreshed() const { return GUI->Saw("update ZKGUI.JQ_Society 500"); }
};
