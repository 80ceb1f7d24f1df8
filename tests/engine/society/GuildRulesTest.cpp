// The guild rules, each check in its order: the verdict and the red reason
// shown only when asked.
#include "GuildFixture.h"

#include "world/SceneAttrRecord.h"

#include <functional>

namespace GuildRulesTestLocal
{
using namespace GuildTest;

// Checks the guild rules with tables of cases, comparing the verdict and the red HUD line of each.
// Run() puts the manager back into one starting state, applies the case's arrangement, clears the
// recorded output and then calls the rule. The starting state is a leader of guild 11 in no
// alliance, at level 10 with 6,000 money, in a scene without restrictions. Because a case breaks
// only what it names, the reason shown tells which check answered first.
class GuildRules : public GuildWorld
{
public:
    // What the cases' arrangements reach.
    using GameRig::Mgr;
    using GuildWorld::SetOwn;
    using GuildWorld::Society;

protected:
    void SetUp() override
    {
        GuildWorld::SetUp();
        Full(); // the own role leads guild 11 at level 5 with 300 reputation
        Society->RoleAlly.AllyID = 0;
        // The cases use own field 41 as the role's level and 238 as the money carried. Level 10 is
        // exactly enough to found a guild, and 6,000 is above the 5,000 needed.
        SetOwn<WORD>(41, 10);
        SetOwn<DWORD>(238, 6000);
        Mgr->m_SceneAttr = &Scene;
        // The copy is taken after Full() so that Run() can restore the loaded guild without
        // parsing the message again.
        Start = Society->RoleGuild;
        Clear();
    }
    void TearDown() override
    {
        if (Mgr)
            Mgr->m_SceneAttr = nullptr;
        GuildWorld::TearDown();
    }

    struct FCase
    {
        const char* Name;
        std::function<void(GuildRules&)> Arrange;
        // Yes/no rules are cast to INT so that they share this type with CanResignGuild, which has
        // three verdicts.
        std::function<INT(FXqSocietyMgr&)> Check;
        INT Result;
        const char* Reason; // null: none shown
    };
    void Run(const std::vector<FCase>& Cases)
    {
        for (const FCase& C : Cases)
        {
            Society->RoleGuild = Start;
            Society->RoleAlly.AllyID = 0;
            SetOwn<WORD>(41, 10);
            SetOwn<DWORD>(238, 6000);
            Scene = SceneAttrRecord{};
            // Set again for each case because an arrangement may have cleared the pointer, as "no
            // scene record" does.
            Mgr->m_SceneAttr = &Scene;
            if (C.Arrange)
                C.Arrange(*this);
            Clear();
            EXPECT_EQ(C.Check(*Society), C.Result) << C.Name;
            // The whole HUD list is compared, so a second reason fails the case just as a missing
            // one does. A null reason requires an empty list.
            const std::vector<std::string> Expected =
                C.Reason ? std::vector<std::string>{std::string("hud ") + C.Reason + " 3"}
                         : std::vector<std::string>{};
            EXPECT_EQ(Huds(), Expected) << C.Name;
        }
    }
    static void NoGuild(GuildRules& T) { T.Society->RoleGuild = FXQ_RoleGuildDatum{}; }
    // Only the own rank changes; slot 1 still holds rank 1. This name hides the fixture's
    // Member(int), so the cases index RoleGuild.Member directly.
    static void Member(GuildRules& T) { T.Society->RoleGuild.MyRank = 0; }

public:
    // Public because the arrangements reach it through a GuildRules reference from inside the test
    // classes, and C++ does not allow protected access through a reference to the base type.
    SceneAttrRecord Scene{};

protected:
    FXQ_RoleGuildDatum Start{};
};

TEST_F(GuildRules, FoundingAndUpgrading)
{
    auto Found = [](FXqSocietyMgr& S) { return INT(S.CanApplyBrandNewGuild(true)); };
    // The first argument asks for the reason to be shown, the second for the reputation to be
    // checked.
    auto Up = [](FXqSocietyMgr& S) { return INT(S.CanUpGradeGuild(true, true)); };
    // The reputation needed belongs to the level being reached: at level 9, 44,999 fails against
    // level 10's 45,000. Rank 3 may upgrade but rank 4 may not. A guild at level 0 is refused
    // without a reason.
    Run({
        {"found: already in a guild", nullptr, Found, 0, "已加入幫會，無法另行成立新幫會！"},
        {"found: level 9", [](GuildRules& T) { NoGuild(T), T.SetOwn<WORD>(41, 9); }, Found, 0,
         "等級未滿 10 級，無法創立！"},
        {"found: 4,999 money", [](GuildRules& T) { NoGuild(T), T.SetOwn<DWORD>(238, 4999); }, Found, 0,
         "身上金額不足5000金幣，無法創立！"},
        {"found: allowed", NoGuild, Found, 1, nullptr},
        {"upgrade: no guild", NoGuild, Up, 0, "尚未加入幫會"},
        {"upgrade: level 0", [](GuildRules& T) { T.Society->RoleGuild.Level = 0; }, Up, 0, nullptr},
        {"upgrade: a scribe", [](GuildRules& T) { T.Society->RoleGuild.MyRank = 4; }, Up, 0,
         "你無執行此功能的權限"},
        {"upgrade: level 10", [](GuildRules& T) { T.Society->RoleGuild.Level = 10; }, Up, 0,
         "幫會已是最高級"},
        {"upgrade: 299 of 300 reputation at level 2",
         [](GuildRules& T) { T.Society->RoleGuild.Level = 2, T.Society->RoleGuild.Reputation = 299; }, Up, 0,
         "幫會聲譽不足"},
        {"upgrade: level 9 needs level 10's 45,000",
         [](GuildRules& T) { T.Society->RoleGuild.Level = 9, T.Society->RoleGuild.Reputation = 44999; }, Up,
         0, "幫會聲譽不足"},
        {"upgrade: a counsellor at level 5",
         [](GuildRules& T) { T.Society->RoleGuild.MyRank = 3, T.Society->RoleGuild.Reputation = 3000; }, Up,
         1, nullptr},
        {"upgrade: reputation not checked", nullptr,
         [](FXqSocietyMgr& S) { return INT(S.CanUpGradeGuild(true, false)); }, 1, nullptr},
        {"upgrade: the reason not asked for", NoGuild,
         [](FXqSocietyMgr& S) { return INT(S.CanUpGradeGuild(false, true)); }, 0, nullptr},
        {"coffer: no guild", NoGuild, [](FXqSocietyMgr& S) { return INT(S.IsValidUseGuildCoffer(true)); }, 0,
         "尚未加入幫會"},
    });
}

TEST_F(GuildRules, Leaving)
{
    // The verdicts are 0 for refused, 1 for leaving and 2 for leaving as the last member, which
    // dissolves the guild.
    auto Leave = [](FXqSocietyMgr& S) { return S.CanResignGuild(true); };
    // Empties the slots of Fox and Elk, so that the own role is the only member left.
    auto Alone = [](GuildRules& T)
    { T.Society->RoleGuild.Member[2].RoleID = T.Society->RoleGuild.Member[33].RoleID = 0; };
    Run({
        {"no scene record", [](GuildRules& T) { T.Mgr->m_SceneAttr = nullptr; }, Leave, 0, nullptr},
        {"no guild", NoGuild, Leave, 0, nullptr},
        {"the scene forbids it", [](GuildRules& T) { T.Scene.NoGuildLeave = 1; }, Leave, 0,
         "在此場景內無法離開幫會"},
        {"a member may leave", Member, Leave, 1, nullptr},
        {"a leader with members", nullptr, Leave, 0, "你是幫主，請先確認繼位者"},
        {"the only member in an alliance",
         [Alone](GuildRules& T) { Alone(T), T.Society->RoleAlly.AllyID = 3; }, Leave, 0,
         "欲解散幫會請先脫離聯盟"},
        {"the only member dissolves", Alone, Leave, 2, nullptr},
    });
}

TEST_F(GuildRules, NamesRanksTitlesAndMoney)
{
    // Run() does not reset the brief records, so this name stays taken throughout the table.
    AddGuild(20, TEXT("Taken"));
    // The limit counts Big5 bytes, not characters: seven characters of two bytes make 14 and pass,
    // while eight make 16 and fail. Fifteen letters fail as well.
    const FString Seven = appBig5ToString("中中中中中中中");   // 14 Big5 bytes
    const FString Eight = appBig5ToString("中中中中中中中中"); // 16
    // The name is captured by value, so the stored check keeps its own copy after the temporary
    // argument is gone.
    auto Name = [](const FString& N)
    { return [N](FXqSocietyMgr& S) { return INT(S.IsGuildNameValid(*N, true)); }; };
    auto Title = [](DWORD RoleID, const char* T)
    {
        return [RoleID, T](FXqSocietyMgr& S)
        { return INT(S.CanConferGuildMemberTitle(RoleID, *FString(T), true)); };
    };
    auto Draw = [](DWORD Amount)
    { return [Amount](FXqSocietyMgr& S) { return INT(S.CanDrawGuildCoffer(Amount, true)); }; };
    auto Deposit = [](DWORD Amount)
    { return [Amount](FXqSocietyMgr& S) { return INT(S.CanDepositGuildCoffer(Amount, true)); }; };
    // Titles may hold 10 bytes, which is five Chinese characters. Carrying 4,999,999 and drawing 2
    // would make 5,000,001, above the limit. Drawing 9,001 stays far below that limit, so the
    // refusal comes from the coffer's 9,000.
    Run({
        {"name: empty", nullptr, Name(FString()), 0, "請輸入幫會名稱"},
        {"name: 14 Big5 bytes", nullptr, Name(Seven), 1, nullptr},
        {"name: 16 Big5 bytes", nullptr, Name(Eight), 0, "幫會名稱太長"},
        {"name: 15 letters", nullptr, Name(FString(TEXT("abcdefghijklmno"))), 0, "幫會名稱太長"},
        {"name: not a name", nullptr, Name(FString(TEXT("a b"))), 0, "幫會名稱不合法"},
        {"name: taken", nullptr, Name(FString(TEXT("Taken"))), 0, "幫會名稱重覆"},
        {"name: taken in another case is free", nullptr, Name(FString(TEXT("taken"))), 1, nullptr},
        {"rank: oneself", nullptr,
         [](FXqSocietyMgr& S) { return INT(S.CanConferMemberGuildRank(OWN, true)); }, 0, "對象不可為自己"},
        {"rank: another", nullptr,
         [](FXqSocietyMgr& S) { return INT(S.CanConferMemberGuildRank(FOX, true)); }, 1, nullptr},
        {"title: for a counsellor", nullptr, Title(ELK, "T"), 0, "只能給幫眾稱號"},
        {"title: a role not in the guild counts as a member", nullptr, Title(99, ""), 1, nullptr},
        {"title: 11 bytes", nullptr, Title(FOX, "abcdefghijk"), 0, "文字長度不可超過5個中文"},
        {"title: not a name", nullptr, Title(FOX, "a b"), 0, "稱號中有不合法文字"},
        {"title: 10 bytes", nullptr, Title(FOX, "abcdefghij"), 1, nullptr},
        {"deposit: 0", nullptr, Deposit(0), 0, "存入金錢不可為0"},
        {"deposit: more than carried", nullptr, Deposit(6001), 0, "身上金錢不足"},
        {"deposit: all carried", nullptr, Deposit(6000), 1, nullptr},
        {"draw: a member", Member, Draw(1), 0, "你無執行此功能的權限"},
        {"draw: 0", nullptr, Draw(0), 0, "領出金錢不可為0"},
        {"draw: above the carrying limit", [](GuildRules& T) { T.SetOwn<DWORD>(238, 4999999); }, Draw(2), 0,
         "超過身上金錢上限"},
        {"draw: more than the coffer", nullptr, Draw(9001), 0, "幫會金庫金錢不足"},
        {"draw: the whole coffer", nullptr, Draw(9000), 1, nullptr},
    });
}
} // namespace GuildRulesTestLocal
