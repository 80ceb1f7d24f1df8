// One change of the own guild and of a guild's brief: each sub-code's
// effect and chat line, the sub-codes that end before the refresh, and
// changes whose fields do not fit.
#include "GuildFixture.h"

#include <functional>

namespace GuildUpdateTestLocal
{
using namespace GuildTest;

// Feeds single change messages to the manager and checks the stored record, the chat and HUD lines
// and whether the society window refreshes. A change of the own guild starts with its sub-code,
// while a brief change starts with the guild ID and then the sub-code. The tables cover accepted
// changes, complete messages with unusable values, and messages cut short. These last two differ:
// a complete message may store part of its data before it ends, but in the cases here one cut
// short leaves the guild record as it was.
class GuildUpdate : public GuildWorld
{
protected:
    void SetUp() override
    {
        GuildWorld::SetUp();
        Full();
        // Guild 11 now exists both as the own record and as a brief record. Own changes write the
        // first, brief changes the second.
        AddGuild(11, TEXT("Wolves"));
        // Switched on for the whole fixture; case 27 expects the applicant's chat line under this
        // setting.
        Mgr->UserSetting.OrganApplicationMsg = 1;
        Clear();
    }
};

TEST_F(GuildUpdate, SubCodesAndWhetherTheyRefresh)
{
    struct FCase
    {
        const char* Name;
        std::string Bytes;
        // False marks a change that ends early, before the society window's refresh.
        bool bRefresh;
        std::vector<std::string> Chat;
        std::function<void(FXqSocietyMgr&)> Check;
    };
    // Case 14 tells of money only when the last amount is negative: -50,000 is shown as 5萬, while
    // +500 says nothing. Case 15 sends 0x70009 and expects 9, the low 16 bits. Case 4 refuses a
    // bulletin of length 0 or 400 and keeps the old text, whereas length 0 in case 3 does empty
    // the name.
    const std::vector<FCase> Cases = {
        {"2: the level", B(2) + B(7), true, {}, [](FXqSocietyMgr& S) { EXPECT_EQ(S.RoleGuild.Level, 7); }},
        {"3: a new name",
         B(3) + Text("Bears"),
         true,
         {},
         [](FXqSocietyMgr& S) { EXPECT_EQ(Big5(S.RoleGuild.Name), "Bears"); }},
        {"3: length 0 empties the name and ends",
         B(3) + B(0),
         false,
         {},
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.RoleGuild.Name[0], 0); }},
        {"4: a bulletin",
         B(4) + W(3) + "New",
         true,
         {},
         [](FXqSocietyMgr& S) { EXPECT_EQ(Big5(S.RoleGuild.Bulletin), "New"); }},
        {"4: length 0 ends",
         B(4) + W(0),
         false,
         {},
         [](FXqSocietyMgr& S) { EXPECT_EQ(Big5(S.RoleGuild.Bulletin), "Hello"); }},
        {"4: length 400 ends",
         B(4) + W(400) + std::string(400, 'x'),
         false,
         {},
         [](FXqSocietyMgr& S) { EXPECT_EQ(Big5(S.RoleGuild.Bulletin), "Hello"); }},
        {"5: both members: the abdication",
         B(5) + D(FOX),
         true,
         {"6 Own將幫主這光榮的位階禪讓給Fox了！", "6 恭喜Fox成為本幫新任的幫主！"},
         [](FXqSocietyMgr& S)
         {
             // The leader ID moves to Fox and the old leader's slot falls to rank 0. The old
             // leader is the own role, so the own rank must fall with it.
             EXPECT_EQ(S.RoleGuild.LeaderID, FOX);
             EXPECT_EQ(S.RoleGuild.Member[1].Rank, 0u);
             EXPECT_EQ(S.GetMyGuildRank(), GUILD_RANK_None);
         }},
        {"5: a new leader who is no member changes no rank",
         B(5) + D(99),
         true,
         {},
         [](FXqSocietyMgr& S)
         {
             // The new ID is stored even though no slot holds role 99, but the old leader keeps
             // rank 1 and nothing is announced.
             EXPECT_EQ(S.RoleGuild.LeaderID, 99u);
             EXPECT_EQ(S.RoleGuild.Member[1].Rank, 1u);
         }},
        {"6: a rank",
         B(6) + D(FOX) + B(4),
         true,
         {"6 恭喜Fox成為本幫新任的文士！"},
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.RoleGuild.Member[2].Rank, 4u); }},
        {"8: a title",
         B(8) + D(FOX) + B(2) + Text("Scout"),
         true,
         {},
         [](FXqSocietyMgr& S) { EXPECT_EQ(Big5(S.RoleGuild.Member[2].Title), "Scout"); }},
        {"8: the slot of another role ends",
         B(8) + D(FOX) + B(1) + Text("Scout"),
         false,
         {},
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.RoleGuild.Member[1].Title[0], 0); }},
        {"9: values B, C, D",
         B(9) + D(FOX) + B(2) + W(1) + W(2) + W(3),
         true,
         {},
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.RoleGuild.Member[2].ValueD, 3); }},
        {"10: a member joins",
         B(10) + D(20) + B(3) + Text("Yak"),
         true,
         {"6 歡迎Yak成為Wolves的一份子"},
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.GetGuildMemberDatumIndexByRoleID(20), 3); }},
        {"10: an empty name leaves the role without a name",
         B(10) + D(20) + B(3) + B(0),
         false,
         {},
         [](FXqSocietyMgr& S)
         {
             // The role ID is written before the name is examined, so an empty name ends the
             // change with the slot already taken.
             EXPECT_EQ(S.RoleGuild.Member[3].RoleID, 20u);
             EXPECT_EQ(S.RoleGuild.Member[3].Name[0], 0);
         }},
        {"10: slot 34 does not exist",
         B(10) + D(20) + B(34) + Text("Yak"),
         false,
         {},
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.GetGuildMemberCount(), 3); }},
        {"11: a member leaves",
         B(11) + D(FOX) + B(2),
         true,
         {"6 Fox已脫離幫會"},
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.RoleGuild.Member[2].RoleID, 0u); }},
        {"11: not in the named slot still drops the order",
         B(11) + D(FOX) + B(3),
         false,
         {},
         [](FXqSocietyMgr& S)
         {
             // The message names slot 3, but Fox is in slot 2, so the member stays. The convening
             // order is dropped all the same, because that step does not depend on the slot
             // matching.
             EXPECT_EQ(S.RoleGuild.Member[2].RoleID, FOX);
             EXPECT_EQ(S.FindGuildSOS(FOX), -1);
         }},
        {"12: the slot check only", B(12) + D(FOX) + B(2) + B(9), true, {}, [](FXqSocietyMgr&) {}},
        {"14: money drawn",
         B(14) + D(4000) + D(FOX) + D(-50000),
         true,
         {"6 Fox自幫倉領出了5萬金幣"},
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.RoleGuild.Money, 4000u); }},
        {"14: money stored tells nothing",
         B(14) + D(9500) + D(FOX) + D(500),
         true,
         {},
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.RoleGuild.Money, 9500u); }},
        {"15: values E and G",
         B(15) + D(FOX) + B(2) + D(0x70009) + B(4),
         true,
         {},
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.RoleGuild.Member[2].ValueE, 9); }},
        {"16: value A",
         B(16) + D(FOX) + B(2) + B(6),
         true,
         {},
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.RoleGuild.Member[2].ValueA, 6); }},
        {"17: a static flag",
         B(17) + W(9) + B(1),
         true,
         {},
         [](FXqSocietyMgr& S) { EXPECT_TRUE(S.GetGuildStaticFlag(9)); }},
        {"18: a dynamic flag",
         B(18) + W(500) + B(1) + B(2) + D(3),
         true,
         {},
         [](FXqSocietyMgr& S) { EXPECT_NE(S.GetGuildDynamicFlag(500), nullptr); }},
        {"19: a dynamic flag cleared",
         B(19) + W(2001),
         true,
         {},
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.GetGuildDynamicFlag(2001), nullptr); }},
        {"22: convening minutes given",
         B(22) + D(FOX) + D(30),
         true,
         {"6 Fox為幫會貢獻了「幫會召集令」一張！"},
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.RoleGuild.SOSMinutes, 30u); }},
        {"23: reputation",
         B(23) + D(1234),
         true,
         {},
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.RoleGuild.Reputation, 1234u); }},
        {"26: value F",
         B(26) + D(FOX) + B(2) + W(77),
         true,
         {},
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.RoleGuild.Member[2].ValueF, 77); }},
        {"27: an applicant",
         B(27) + D(0) + Text("Cub"),
         true,
         {"6 Cub申請加入幫會，等待審核"},
         [](FXqSocietyMgr&) {}},
        {"29: an introduction",
         B(29) + B(3) + Text("Hi"),
         true,
         {},
         [](FXqSocietyMgr& S) { EXPECT_EQ(Big5(S.RoleGuild.Intro), "Hi"); }},
        {"29: length 101 keeps the value only",
         B(29) + B(4) + Text(std::string(101, 'i')),
         false,
         {},
         [](FXqSocietyMgr& S)
         {
             // The value byte is stored before the length is judged, so a text of 101 bytes is
             // refused while the 4 in front of it remains.
             EXPECT_EQ(S.RoleGuild.IntroValue, 4);
             EXPECT_EQ(S.RoleGuild.Intro[0], 0);
         }},
        {"30: the last value",
         B(30) + B(8),
         true,
         {},
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.RoleGuild.LastValue, 8); }},
        {"7: only the refresh", B(7) + D(1), true, {}, [](FXqSocietyMgr&) {}},
        {"31: only the refresh", B(31), true, {}, [](FXqSocietyMgr&) {}},
    };
    // Every case starts from this copy. Only the guild record is put back; the manager's other
    // state carries over from one case to the next.
    const FXQ_RoleGuildDatum Before = Society->RoleGuild;
    for (const FCase& C : Cases)
    {
        Society->RoleGuild = Before;
        // Gives Fox a convening order before each case, so that case 11 has one to drop. It comes
        // before Clear() so that output from adding it cannot count against the case.
        Society->AddGuildSOS({FOX, {}, 1, 2, 3, 0.f});
        Clear();
        Update(C.Bytes);
        EXPECT_EQ(Refreshed(), C.bRefresh) << C.Name;
        // The whole chat list is compared, so the order of lines matters: the abdication must be
        // told before the new leader is congratulated.
        EXPECT_EQ(GUI->Chat, C.Chat) << C.Name;
        C.Check(*Society);
    }
}

TEST_F(GuildUpdate, ChangesThatDoNotFitChangeNothing)
{
    // Each message stops before its last field is complete. For example, sub-code 4 announces 5
    // bytes but brings 3, sub-code 5 brings two bytes of a four-byte role ID, and sub-code 11
    // lacks the slot. Sub-code 29 has its value byte, yet even that must not be stored when the
    // text is cut short.
    const std::vector<std::string> Cases = {
        "",
        B(2),
        B(4) + W(5) + "abc",
        B(5) + W(5),
        B(10) + D(20) + B(3) + B(5) + "Ya",
        B(11) + D(FOX),
        B(14) + D(1) + D(FOX),
        B(18) + W(500) + B(1),
        B(22) + D(FOX),
        B(27) + D(0) + B(9) + "Cub",
        B(29) + B(3) + B(5) + "Hi",
    };
    const FXQ_RoleGuildDatum Before = Society->RoleGuild;
    // Added once, outside the loop, because it has to outlast the whole table. The shortened
    // sub-code 11 would otherwise be the one to drop it.
    Society->AddGuildSOS({FOX, {}, 1, 2, 3, 0.f});
    for (const std::string& Bytes : Cases)
    {
        Clear();
        Update(Bytes);
        // Comparing the raw bytes catches a change in any field without naming them. The record is
        // not restored between cases, so a stray write would also show in the cases that follow.
        EXPECT_EQ(std::memcmp(&Society->RoleGuild, &Before, sizeof(Before)), 0) << Bytes.size();
        EXPECT_TRUE(GUI->Log.empty()) << Bytes.size();
        EXPECT_TRUE(GUI->Chat.empty()) << Bytes.size();
    }
    EXPECT_EQ(Society->FindGuildSOS(FOX), 0);
}

TEST_F(GuildUpdate, JoiningAndLeavingTheAlliance)
{
    FXQ_AllyBriefDatum Ally{};
    appStrncpy(Ally.Name, TEXT("Lions"), 15);
    Ally.bValid = 1;
    // Alliance 4 needs a stored brief record, since the joining message carries only its ID and
    // the chat line has to name it.
    Society->SetAllyBriefDatum(4, Ally);
    Update(B(1) + W(4) + B(2));
    EXPECT_EQ(Society->RoleGuild.AllyID, 4);
    EXPECT_EQ(GUI->Chat,
              std::vector<std::string>{"7 「Wolves」幫會不負眾望，一行人浩浩蕩蕩的加入聯盟「Lions」"});
    Clear();
    appStrncpy(Society->RoleAlly.Name, TEXT("Lions"), 15);
    // The own alliance record is filled in by hand so that leaving has an alliance to resign from
    // and a name to tell.
    Society->RoleAlly.AllyID = 4;
    // An alliance ID of 0 means that the guild leaves. Besides the chat line, the own alliance
    // record is emptied and the main menu is updated.
    Update(B(1) + W(0) + B(0));
    EXPECT_EQ(GUI->Chat, std::vector<std::string>{"7 「Wolves」幫會已脫離「Lions」聯盟了！"});
    EXPECT_EQ(Society->RoleAlly.AllyID, 0); // resigned
    EXPECT_TRUE(GUI->Saw("update ZKGUI.ZK_MainMenu 203"));
}

TEST_F(GuildUpdate, BriefChanges)
{
    struct FCase
    {
        const char* Name;
        std::string Bytes;
        std::vector<std::string> Chat;
        std::vector<std::string> Huds;
        std::function<void(FXqSocietyMgr&)> Check;
    };
    // A rename shows the old and the new name together, so the old one must be read before it is
    // overwritten. Guild 7001 carries the same level change that produces a chat line for guild
    // 11, so its silence comes from the ID alone. The last case brings one byte of a two-byte
    // score.
    const std::vector<FCase> Cases = {
        {"1: the alliance",
         W(11) + B(1) + W(6),
         {},
         {},
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.GetGuildAllyRelation(11), 6); }},
        {"2: a rename",
         W(11) + B(2) + Text("Bears"),
         {},
         {"hud <Wolves>已將名稱更改為<Bears> 5"},
         [](FXqSocietyMgr& S) { EXPECT_EQ(Big5(S.GetGuildName(11)), "Bears"); }},
        {"2: a rename to an empty name",
         W(11) + B(2) + B(0),
         {},
         {"hud <Wolves>已將名稱更改為<> 5"},
         [](FXqSocietyMgr& S) { EXPECT_EQ(Big5(S.GetGuildName(11)), ""); }},
        {"3: a level is told, not stored",
         W(11) + B(3) + B(4),
         {"0 恭禧幫會<Wolves>提升為4級"},
         {},
         [](FXqSocietyMgr&) {}},
        {"4: a score",
         W(11) + B(4) + W(900),
         {},
         {},
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.GetGuildScore(11), 900); }},
        {"guild 7001 is ignored", W(7001) + B(3) + B(4), {}, {}, [](FXqSocietyMgr&) {}},
        {"sub-code 5 is ignored", W(11) + B(5) + B(4), {}, {}, [](FXqSocietyMgr&) {}},
        {"a score that does not fit",
         W(11) + B(4) + B(9),
         {},
         {},
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.GetGuildScore(11), 0); }},
    };
    for (const FCase& C : Cases)
    {
        // Stores a fresh brief record before each case, which undoes the previous one. The score
        // of 900 would otherwise remain, and the last case expects 0.
        AddGuild(11, TEXT("Wolves"));
        Clear();
        Brief(C.Bytes);
        EXPECT_EQ(GUI->Chat, C.Chat) << C.Name;
        EXPECT_EQ(Huds(), C.Huds) << C.Name;
        // Unlike most changes of the own guild, these brief changes do not refresh the society
        // window, even though guild 11 is the own one.
        EXPECT_FALSE(Refreshed()) << C.Name;
        C.Check(*Society);
    }
}
} // namespace GuildUpdateTestLocal
