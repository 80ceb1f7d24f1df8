// The checks before an alliance request, each test in its order (a row
// breaks its condition and every later one, so its own text must come
// first), the title over another player, and the forces.
#include "AllyFixture.h"

#include "combat/FZkFightMgr.h"
#include "data/OnlineRecord.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"

#include <functional>

namespace AllyRulesTestLocal
{
using namespace AllyTest;

// Tests the checks that run before an alliance request by comparing both the answer and the HUD
// text. Where the order of the conditions matters, a test hands ExpectInOrder a good state, a list
// of breaking steps and the check itself; the others walk through a table of cases. AddOnline and
// AddGuild supply the other players and guilds that the look-ups need. The log is cleared before
// each check, because the GUI keeps recording across cases.
class AllyRules : public AllyWorld
{
protected:
    struct FStep
    {
        const char* Refusal; // the HUD text, null for a silent no
        // May write a field that another step writes too; the last write then stands, which is why
        // the order of the breaks matters.
        std::function<void()> Break;
    };
    // For each step: the good state of Good, that step's condition and all
    // later ones broken, then Check must say no with the step's text.
    void ExpectInOrder(const std::function<void()>& Good, const std::vector<FStep>& Steps,
                       const std::function<bool()>& Check)
    {
        for (size_t i = 0; i < Steps.size(); i++)
        {
            SCOPED_TRACE(i);
            // Runs before every step, so it must restore each field that any step breaks, or a
            // condition broken earlier would leak into the next round.
            Good();
            // The test compares before it decrements, so with four steps and i = 1 the body sees
            // 3, 2 and 1. In the test for raising the alliance, the level is thus set to 10 first
            // and then to 11, and step 1 finds its own value.
            for (size_t j = Steps.size(); j-- > i;)
                Steps[j].Break(); // later ones first, so that the earlier win
            GUI->Log.clear();
            EXPECT_FALSE(Check());
            // The recorded line is the word hud, the text and a 3. A silent refusal expects an
            // empty list, so an unexpected text fails as well.
            const std::vector<std::string> Expected =
                Steps[i].Refusal ? std::vector<std::string>{std::string("hud ") + Steps[i].Refusal + " 3"}
                                 : std::vector<std::string>{};
            EXPECT_EQ(GUI->Of("hud"), Expected);
        }
        // The unbroken state must pass and log nothing whatever. Without this, a check that always
        // refuses could satisfy the silent steps.
        Good();
        GUI->Log.clear();
        EXPECT_TRUE(Check());
        EXPECT_TRUE(GUI->Log.empty());
    }
    void SetTeam(INT Count) { Mgr->m_FZkFightMgr->PartyMemberCount = Count; }
    // An online role with a guild and ranks, and its player in view.
    FZkPlayer* AddOnline(DWORD RoleID, WORD GuildID, INT GuildRank, INT AllyRank, const TCHAR* Title)
    {
        // The guild, ranks and title are kept on the online record and the view mode on the
        // player. The shared role ID is what ties the two together.
        auto* Record = new _ZK_RoleOnlineData{};
        Record->RoleID = RoleID;
        Record->GuildID = GuildID;
        Record->GuildRank = GuildRank;
        Record->AllyRank = AllyRank;
        appStrncpy(Record->Title, Title, _ZK_RoleOnlineData::TITLE_LEN);
        Mgr->m_FZkRoleMgr->InsertOnline(Record);
        FZkPlayer* Player = new FZkPlayer();
        Player->RoleID = RoleID;
        Mgr->m_FZkRoleMgr->AddPlayer(Player);
        return Player;
    }
    void AddGuild(WORD GuildID, WORD AllyID)
    {
        // An alliance ID of 0 makes a guild that belongs to no alliance.
        FXQ_GuildBriefDatum Guild{};
        Guild.bValid = 1;
        Guild.AllyID = AllyID;
        Society->SetGuildBriefDatum(GuildID, Guild);
    }
};

TEST_F(AllyRules, FoundingAnAlliance)
{
    // The level, money and team size sit right at their limits, and the steps go one past them:
    // level 4 for 5, 99,999 for 100,000 and a team of four for three. RoleGuild.AllyID keeps the 3
    // from SetUp even in the good state, so membership is judged by RoleAlly.
    auto Good = [&]
    {
        Society->RoleGuild.GuildID = 11;
        Society->RoleGuild.LeaderID = OWN;
        Society->RoleGuild.Level = 5;
        Society->RoleAlly = {};
        SetOwn<DWORD>(238, 100000);
        SetTeam(3);
    };
    ExpectInOrder(Good,
                  {
                      {"尚未加入幫會，無法創立聯盟", [&] { Society->RoleGuild.GuildID = 0; }},
                      {"需為幫主才可創立聯盟", [&] { Society->RoleGuild.LeaderID = FOX; }},
                      {"已加入聯盟，無法另行成立新聯盟！", [&] { Society->RoleAlly.AllyID = 3; }},
                      {"隊長幫會需滿五級，成員幫會需滿三級", [&] { Society->RoleGuild.Level = 4; }},
                      {"身上金額不足，無法創立！", [&] { SetOwn<DWORD>(238, 99999); }},
                      {"需組隊2-3人", [&] { SetTeam(4); }},
                  },
                  [&] { return Society->CanApplyBrandNewAlly(true); });
    Good();
    // One is below the smallest team of two, the other end from the four tried above. With false
    // as argument the refusal stays, but its text is not shown.
    SetTeam(1);
    GUI->Log.clear();
    EXPECT_FALSE(Society->CanApplyBrandNewAlly(false));
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(AllyRules, AllianceNames)
{
    AddAlly(4, TEXT("Four"));
    // Fourteen bytes are the limit: 14 letters pass and 15 do not. Fifteen exclamation marks get
    // the length text, so the length is checked before the characters. Names differ by case, which
    // lets "four" pass beside the stored "Four", and Chinese characters are allowed.
    const std::pair<const char*, const char*> Cases[] = {
        {"", "請輸入聯盟名稱"},
        {"aaaaaaaaaaaaaaa", "聯盟名稱太長"},
        {"!!!!!!!!!!!!!!!", "聯盟名稱太長"},
        {"a!b", "聯盟名稱不合法"},
        {"Four", "聯盟名稱重覆"},
        {"four", nullptr},
        {"aaaaaaaaaaaaaa", nullptr},
        {"獅子王", nullptr},
    };
    for (const auto& [Name, Refusal] : Cases)
    {
        SCOPED_TRACE(Name);
        GUI->Log.clear();
        EXPECT_EQ(Society->IsAllyNameValid(*appBig5ToString(Name), true), Refusal == nullptr);
        const std::vector<std::string> Expected =
            Refusal ? std::vector<std::string>{std::string("hud ") + Refusal + " 3"}
                    : std::vector<std::string>{};
        EXPECT_EQ(GUI->Of("hud"), Expected);
    }
}

TEST_F(AllyRules, RaisingTheAlliance)
{
    auto Good = [&]
    {
        Full();
        Society->RoleAlly.Level = 5;
    };
    // The second and fourth steps both write the level. Level 11 is out of range and refused
    // silently before the rank is looked at, while level 10 is refused with a text after it.
    ExpectInOrder(Good,
                  {
                      {"尚未加入聯盟", [&] { Society->RoleAlly.AllyID = 0; }},
                      {nullptr, [&] { Society->RoleAlly.Level = 11; }},
                      {"你無執行此功能的權限", [&] { Society->RoleAlly.Guild[1].AllyRank = 4; }},
                      {"聯盟已是最高級", [&] { Society->RoleAlly.Level = 10; }},
                  },
                  [&] { return Society->CanUpGradeAlly(true); });
    // An ordinary member of a level-10 alliance hears of his rank first.
    Good();
    Society->RoleAlly.Level = 10;
    Society->RoleAlly.Guild[1].AllyRank = 0;
    GUI->Log.clear();
    EXPECT_FALSE(Society->CanUpGradeAlly(true));
    EXPECT_EQ(GUI->Of("hud"), std::vector<std::string>{"hud 你無執行此功能的權限 3"});
}

TEST_F(AllyRules, LeavingTheAlliance)
{
    struct FCase
    {
        const char* Name;
        std::function<void(FXqSocietyMgr&)> Setup;
        // 0 is a refusal, 1 lets the guild leave, and 2 is the answer for a leader whose guild is
        // the last one in the alliance.
        INT Expected;
        const char* Refusal;
    };
    const std::vector<FCase> Cases = {
        {"no alliance", [](FXqSocietyMgr& S) { S.RoleAlly.AllyID = 0; }, 0, nullptr},
        {"the leader of two guilds", [](FXqSocietyMgr&) {}, 0, "你是盟主，請先確認繼位者"},
        {"the leader of one guild", [](FXqSocietyMgr& S) { S.RoleAlly.Guild[2].GuildID = 0; }, 2, nullptr},
        {"a vice leader", [](FXqSocietyMgr& S) { S.RoleAlly.Guild[1].AllyRank = 2; }, 1, nullptr},
        {"a general", [](FXqSocietyMgr& S) { S.RoleAlly.Guild[1].AllyRank = 4; }, 1, nullptr},
        {"rank 5", [](FXqSocietyMgr& S) { S.RoleAlly.Guild[1].AllyRank = 5; }, 0, nullptr},
        {"a guild master without a rank",
         [](FXqSocietyMgr& S)
         {
             // Without an alliance rank the rank in the own guild decides: a master (1) may leave,
             // while a plain member (0) is refused with a text.
             S.RoleAlly.Guild[1].AllyRank = 0;
             S.RoleGuild.MyRank = 1;
         },
         1, nullptr},
        {"a plain member",
         [](FXqSocietyMgr& S)
         {
             S.RoleAlly.Guild[1].AllyRank = 0;
             S.RoleGuild.MyRank = 0;
         },
         0, "資格不符"},
    };
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        // Restores the alliance for each row but not RoleGuild.MyRank, so a row that depends on
        // that rank sets it itself.
        Full();
        C.Setup(*Society);
        GUI->Log.clear();
        EXPECT_EQ(Society->CanResignAlly(true), C.Expected);
        const std::vector<std::string> Expected =
            C.Refusal ? std::vector<std::string>{std::string("hud ") + C.Refusal + " 3"}
                      : std::vector<std::string>{};
        EXPECT_EQ(GUI->Of("hud"), Expected);
    }
}

TEST_F(AllyRules, ConferringATitle)
{
    Full();
    Member(2, 2).RoleID = 6; // a plain member of guild 12
    struct FCase
    {
        DWORD RoleID;
        const char* Title;
        bool bExpected;
        const char* Refusal;
    };
    // Role 9 is not in the alliance and is refused without a text. FOX is the master of guild 12
    // and role 6 is not, which alone decides between them for valid titles. A Chinese character
    // takes two bytes in Big5, so five fill the title's 10 bytes and six would need 12. An empty
    // title is allowed.
    const FCase Cases[] = {
        {9, "Hero", false, nullptr},
        {6, "Hero", false, "只能給幫主稱號"},
        {FOX, "", true, nullptr},
        {FOX, "一二三四五", true, nullptr},
        {FOX, "一二三四五六", false, "文字長度不可超過5個中文"},
        {FOX, "a b", false, "稱號中有不合法文字"},
    };
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(C.Title);
        GUI->Log.clear();
        EXPECT_EQ(Society->CanConferAllyMemberTitle(C.RoleID, *appBig5ToString(C.Title), true), C.bExpected);
        const std::vector<std::string> Expected =
            C.Refusal ? std::vector<std::string>{std::string("hud ") + C.Refusal + " 3"}
                      : std::vector<std::string>{};
        EXPECT_EQ(GUI->Of("hud"), Expected);
    }
}

TEST_F(AllyRules, InvitingAGuild)
{
    Full();
    // Guild 21 is free to join and guild 22 is already in alliance 8. Role 40 meets every
    // condition, and each of the others fails one.
    AddGuild(21, 0);
    AddGuild(22, 8);
    AddOnline(40, 21, 1, 0, TEXT(""));
    AddOnline(41, 21, 2, 0, TEXT(""));
    AddOnline(42, 22, 1, 0, TEXT(""));
    AddOnline(43, 0, 1, 0, TEXT(""));
    EXPECT_TRUE(Society->CanInviteJoinAlly(40));
    EXPECT_FALSE(Society->CanInviteJoinAlly(41)); // not the guild's master
    EXPECT_FALSE(Society->CanInviteJoinAlly(42)); // his guild has an alliance
    EXPECT_FALSE(Society->CanInviteJoinAlly(43)); // no guild
    EXPECT_FALSE(Society->CanInviteJoinAlly(44)); // not online
    // Role 40 was accepted just before and nothing about him changes, so the refusal comes from
    // the inviting side.
    Society->RoleAlly.Guild[1].AllyRank = 0;
    EXPECT_FALSE(Society->CanInviteJoinAlly(40)); // the player holds no rank
}

TEST_F(AllyRules, TitleOverAnotherPlayer)
{
    AddAlly(8, TEXT("Eight"));
    AddGuild(21, 8);
    AddGuild(22, 9); // an alliance without a brief
    struct FCase
    {
        const char* Name;
        WORD GuildID;
        INT GuildRank, AllyRank;
        BYTE AllyView;
        const char* Expected;
    };
    // The guild view shows the guild rank's name, or the player's own title when that rank is 0.
    // The alliance view puts the alliance rank first; without one, a guild master shows his own
    // title and guild rank 3 its name. A missing brief of the guild, or of the alliance in the
    // alliance view, gives an empty text.
    const FCase Cases[] = {
        {"guild view, a rank", 21, 2, 1, 0, "副幫主"},
        {"guild view, no rank", 21, 0, 1, 0, "Knight"},
        {"alliance view, an alliance rank", 21, 2, 3, 1, "軍師"},
        {"alliance view, a guild master", 21, 1, 0, 1, "Knight"},
        {"alliance view, a guild rank", 21, 3, 0, 1, "參謀"},
        {"alliance view, an unknown alliance", 22, 2, 3, 1, ""},
        {"a guild without a brief", 23, 2, 3, 0, ""},
    };
    // Counts up before use, so the rows get roles 51 to 57 and no row finds the record of an
    // earlier one. Role 99 further down has no online record.
    DWORD RoleID = 50;
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        FZkPlayer* Player = AddOnline(++RoleID, C.GuildID, C.GuildRank, C.AllyRank, TEXT("Knight"));
        Player->AllyFlagMode = C.AllyView;
        EXPECT_EQ(Big5(Society->GetGuildAllyTitleFromOnlineData(RoleID)), C.Expected);
    }
    EXPECT_EQ(Big5(Society->GetGuildAllyTitleFromOnlineData(99)), "");
}

TEST_F(AllyRules, Forces)
{
    AddAlly(4, TEXT("Four"), 2);
    AddAlly(5, TEXT("Five"), 1);
    Society->AllyBrief[6].ForceID = 3; // a slot not in use still answers
    EXPECT_EQ(Society->GetForceID(4), 2);
    EXPECT_EQ(Society->GetForceID(6), 3);
    EXPECT_EQ(Society->GetForceID(1001), 0);
    EXPECT_EQ(Society->GetForceAllyCount(0), -1);
    EXPECT_EQ(Society->GetForceAllyCount(4), -1);
    // Alliances 4 and 5 make two, although they belong to different forces. Slot 6 carries force 3
    // but was never marked valid, and it is not counted.
    EXPECT_EQ(Society->GetForceAllyCount(3), 2); // all forces together
    EXPECT_EQ(Big5(Society->GetForceNameByAllyID(4)), "");
    Society->SetForceBalanceMoney(70);
    EXPECT_EQ(Society->GetForceBalanceMoney(), 70u);
}
} // namespace AllyRulesTestLocal
