// The guild tests' world: a game manager with its society manager, a
// recording GUI and network, the own role (1, its record saying so), and
// builders of the guild messages from their documented layouts. The usual
// guild: ID 11 "Wolves", level 5, led by the own role in slot 1, with
// member 5 "Fox" in slot 2 and 7 "Elk" in slot 33.
#pragma once

#include "SocietyFixture.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>
#include <string>
#include <vector>

namespace GuildTest
{
using Wire::B;
using Wire::D;
using Wire::Le;
using Wire::Text;
using Wire::W;

// One member entry after the fixed part.
struct FEntryWire
{
    unsigned Slot;
    std::string Name;
    unsigned A = 0, E = 0, F = 0, G = 0;
    std::string Bytes() const { return B(Slot) + Text(Name) + B(A) + D(E) + W(F) + B(G); }
};

// The full guild record: 1,341 fixed bytes, the entries, the rescue time.
struct FFullWire
{
    std::string Bulletin = "Hello";
    unsigned GuildID = 11, AllyID = 3, Level = 5;
    std::string Name = "Wolves";
    unsigned LeaderID = 1;
    // {slot, rank, role ID}.
    std::vector<std::vector<unsigned>> Slots = {{1, 1, 1}, {2, 0, 5}, {33, 3, 7}};
    unsigned Money = 9000, Minutes = 2, Reputation = 300;
    std::vector<FEntryWire> Entries = {{1, "Own", 4, 0x10005, 6, 8}, {2, "Fox"}, {33, "Elk"}};
    int EntryCount = -1; // the count on the wire; -1: the entries' number
    std::string Rescue = W(2010) + B(1) + B(5) + B(0) + B(0);

    std::string Fixed() const
    {
        std::string S = Bulletin;
        S.resize(400, '\0');
        std::string Flags(40, '\0');
        Flags[0] = 1; // flag 8
        S += Flags;
        S += W(2001) + B(1) + B(2) + D(3) + std::string(29 * 8, '\0');
        S += W(GuildID) + W(AllyID) + B(9) + B(Level);
        std::string NameField = Text(Name);
        NameField.resize(15, '\0');
        S += NameField + D(LeaderID);
        std::string Ranks(33 * 5, '\0');
        for (const auto& Slot : Slots)
            Ranks.replace((Slot[0] - 1) * 5, 5, B(Slot[1]) + D(Slot[2]));
        S += Ranks + std::string(221, '\0') + B(21) + B(22);
        for (int i = 1; i <= 33; i++)
            S += B(i);
        for (int k = 1; k <= 3; k++)
            for (int i = 1; i <= 33; i++)
                S += W(100 * k + i);
        S += D(Money) + D(Minutes) + D(Reputation) + D(77);
        return S;
    }
    std::string Bytes() const
    {
        std::string S = Fixed();
        S += B(EntryCount < 0 ? static_cast<unsigned>(Entries.size()) : static_cast<unsigned>(EntryCount));
        for (const FEntryWire& E : Entries)
            S += E.Bytes();
        return S + Rescue;
    }
};
} // namespace GuildTest

class GuildWorld : public SocietyWorld
{
protected:
    enum : DWORD
    {
        ELK = 7,
    };
    void Full(const GuildTest::FFullWire& Wire = {})
    {
        const std::string Bytes = Wire.Bytes();
        Society->SetRoleGuildDatum(Bytes.data(), static_cast<INT>(Bytes.size()));
    }
    void Update(const std::string& Bytes)
    {
        Society->UpdateRoleGuildDatum(Bytes.data(), static_cast<INT>(Bytes.size()));
    }
    void Brief(const std::string& Bytes)
    {
        Society->UpdateBriefGuildDatum(Bytes.data(), static_cast<INT>(Bytes.size()));
    }
    // A stored brief record of that guild, appended to the arrival list.
    void AddGuild(WORD GuildID, const TCHAR* Name, WORD AllyID = 0)
    {
        FXQ_GuildBriefDatum Datum{};
        appStrncpy(Datum.Name, Name, 15);
        Datum.AllyID = AllyID;
        Datum.bValid = 1;
        Society->SetGuildBriefDatum(GuildID, Datum);
        Society->GuildIDList[Society->GuildIDListNum++] = GuildID;
    }
    // Answers yes to the yes/no box that is waiting.
    void AnswerYes()
    {
        FZkGUIDataMgr::FAnswerProc Yes = Mgr->m_FZkGUIDataMgr->MsgBoxYes;
        ASSERT_NE(Yes, nullptr);
        Yes();
    }
    FXQ_GuildMemberDatum& Member(int Slot) { return Society->RoleGuild.Member[Slot]; }
    std::vector<std::string> Huds() const { return GUI->Of("hud "); }
    bool Refreshed() const { return GUI->Saw("update ZKGUI.JQ_Society 200"); }
    void Clear()
    {
        GUI->Log.clear();
        GUI->Chat.clear();
        Net->Calls.clear();
    }
};
