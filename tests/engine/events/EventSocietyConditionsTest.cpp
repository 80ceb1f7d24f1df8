// The conditions on the role's place in the game: the fixed verdicts,
// equipment, team, mate, escort, the GUI's value and the week, and the
// society (master and apprentice, guild and alliance counts, flags and
// values, friends).
#include "../items/ItemDataFiles.h"
#include "EventConditionRig.h"
#include "combat/FZkFightMgr.h"
#include "pets/FTzPetMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "society/FXqSocietyMgr.h"
#include "society/activity/FTzActivity.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The table gives this item level 40, the left side of the level rows of condition 138.
const WORD Sword = 3001;    // in the item table, worn in slot 2
const WORD Unlisted = 3002; // not in the item table

// One expected verdict. Row names only the columns it sets, so a column left out is unset and not
// 0; Name is printed when the verdict differs.
struct FCase
{
    const char* Name;
    FScriptRow Row;
    INT Verdict;
};

class StateConditions : public ConditionRig
{
protected:
    // Leaves a single item in the table: older item files are removed first, then Object.dat is
    // written with the sword alone, so that Unlisted cannot be found in it.
    void WriteTables() override
    {
        ItemFiles::RemoveAll();
        _ZK_ItemDataType Item = ItemFiles::Item(Sword, 83);
        Item.NeedLevel = 40;
        Item.EquipClass = 2;
        ItemFiles::Write("Object.dat", std::vector<_ZK_ItemDataType>{Item});
    }
    void TearDown() override
    {
        // The game is torn down before the item files go; removing them keeps this table from
        // reaching later tests that share the installation folder.
        ConditionRig::TearDown();
        ItemFiles::RemoveAll();
    }
    // Judges the rows in order against one game state, so whatever they read must be set before
    // the call. A wrong verdict does not stop the loop, and the rest are still judged.
    void Check(const std::vector<FCase>& Cases)
    {
        for (const FCase& C : Cases)
            EXPECT_EQ(Verdict(C.Row), C.Verdict) << C.Name;
    }
    // A team of Count: the own role (ID 9) leads, the others are online.
    void MakeTeam(INT Count)
    {
        // Must equal the first ID added below, or the own role would not be a member. MakeTeam(3)
        // adds IDs 9, 10 and 11, each in scene 1201.
        Role().Lobby.RoleID = 9;
        for (INT i = 0; i < Count; i++)
            Mgr->m_FZkFightMgr->AddTeamMember(9 + i, 0, nullptr, true, 1, 1, 1, 1201, 1, 1,
                                              _ZK_TeamMemberLook{});
    }
    FXqSocietyMgr& Society() { return *Mgr->m_FXqSocietyMgr; }
};

TEST_F(StateConditions, FixedVerdictsAndEquipment)
{
    // Slots in the rows count from 1 and the array from 0: index 1 is slot 2, which the rows of
    // 153 ask for, and index 0 below is slot 1, which the rows of 138 select through column 11.
    Role().Equipment[1].ItemID = Sword;
    Role().Equipment[0].ItemID = Sword;
    // In 138, columns 8 and 9 hold the level's operator and limit: operator 5 is "less than", so
    // 40 < 30 fails. The row without column 11 selects no slot, so its limit of 99 is never
    // compared.
    Check({
        {"119 always holds", {119}, V_True},
        {"145 is the server's", {145}, V_Server},
        {"147 is the server's", {147}, V_Server},
        {"153 slot 0", {153, {{1, 1}, {2, 0}, {3, Sword}}}, V_False},
        {"153 slot 33", {153, {{1, 1}, {2, 33}, {3, Sword}}}, V_False},
        {"153 slot 2 holds the sword", {153, {{1, 1}, {2, 2}, {3, Sword}}}, V_True},
        {"153 slot 3 does not", {153, {{1, 1}, {2, 3}, {3, Sword}}}, V_False},
        {"153 an item not in the table", {153, {{1, 1}, {2, 2}, {3, Unlisted}}}, V_False},
        {"153 column 1 not 1", {153, {{2, 2}, {3, Sword}}}, V_Server},
        {"138 selecting nothing passes", {138, {{1, 1}, {2, 1}, {3, 99}}}, V_True},
        {"138 slot 1: level 40 < 30 fails", {138, {{1, 1}, {8, 5}, {9, 30}, {11, 1}}}, V_False},
        {"138 slot 1: operator 7 never fails", {138, {{1, 1}, {8, 7}, {9, 30}, {11, 1}}}, V_True},
        {"138 slot 1: grade 2 = 2", {138, {{1, 1}, {2, 2}, {3, 2}, {11, 1}}}, V_True},
    });
}

TEST_F(StateConditions, TeamWithoutATeam)
{
    // Without a team, 137 goes to the server although 0 >= 0 would hold. In 133, column 7 asks for
    // the mate in the team, and column 6 for the marriage: 2 wants none, 3 wants one.
    Check({
        {"137 team, any count", {137, {{1, 1}, {2, 5}, {3, 1}, {4, 0}}}, V_Server},
        {"133 mate in a team of two", {133, {{1, 1}, {7, 2}}}, V_False},
        {"133 not married", {133, {{1, 1}, {6, 2}}}, V_True},
        {"133 married wanted", {133, {{1, 1}, {6, 3}}}, V_False},
    });
}

TEST_F(StateConditions, TeamCounts)
{
    MakeTeam(3);
    // The same scene as MakeTeam gives its members, so all three count as present.
    Mgr->m_SceneNo = 1201;
    // Column 2 picks the count (5 size, 1 in the scene, 3 online), column 3 the operator and
    // column 4 the limit. Operator 6 is a strict "greater", so 3 > 3 fails.
    Check({
        {"size 3 >= 3", {137, {{1, 1}, {2, 5}, {3, 1}, {4, 3}}}, V_True},
        {"in the scene: 3 > 3", {137, {{1, 1}, {2, 1}, {3, 6}, {4, 3}}}, V_False},
        {"online: 3 = 3", {137, {{1, 1}, {2, 3}, {3, 2}, {4, 3}}}, V_True},
        {"count 2 is the server's", {137, {{1, 1}, {2, 2}, {3, 1}, {4, 0}}}, V_Server},
        {"operator 9 passes", {137, {{1, 1}, {2, 5}, {3, 9}, {4, 99}}}, V_True},
        {"group 4 counts 0", {137, {{1, 4}, {2, 5}, {3, 2}, {4, 0}}}, V_True},
    });
}

TEST_F(StateConditions, EscortedNpc)
{
    // Must come before the player is made: the same row holds once there is one.
    EXPECT_EQ(Verdict({115, {{1, 1}, {7, 3}}}), V_Server) << "no own player";
    FZkPlayer* Own = new FZkPlayer();
    Own->RoleID = 9;
    Mgr->m_FZkRoleMgr->AddPlayer(Own);
    Mgr->SetMyPlayer(Own);
    Mgr->m_FTzPetMgr->FollowNpcTimeLeft = 600.f; // 10 minutes
    // Column 6 is the NPC, 7 the mode, 11 the time's operator and 12 its limit in minutes. In the
    // first row 10 < 0 would fail, so its true verdict shows that mode 3 leaves the time out.
    Check({
        {"mode 3, following none: the time is not read", {115, {{1, 1}, {7, 3}, {11, 1}, {12, 0}}}, V_True},
        {"mode 4, following none", {115, {{1, 1}, {7, 4}}}, V_False},
        {"mode 1, another NPC", {115, {{1, 1}, {6, 77}, {7, 1}}}, V_False},
        {"mode 2, none followed, 10 minutes < 12",
         {115, {{1, 1}, {6, 77}, {7, 2}, {11, 1}, {12, 12}}},
         V_True},
        {"10 minutes > 12", {115, {{1, 1}, {7, 5}, {11, 2}, {12, 12}}}, V_False},
        {"operator 6 skips the time", {115, {{1, 1}, {7, 5}, {11, 6}, {12, 12}}}, V_True},
        {"operator 7", {115, {{1, 1}, {7, 5}, {11, 7}, {12, 12}}}, V_Server},
    });
    // Following NPC 77 turns both modes round: mode 1 wants that NPC followed, mode 2 wants it not
    // followed.
    Own->SetFollowNpcData(77);
    EXPECT_EQ(Verdict({115, {{1, 1}, {6, 77}, {7, 1}}}), V_True);
    EXPECT_EQ(Verdict({115, {{1, 1}, {6, 77}, {7, 2}}}), V_False);
}

TEST_F(StateConditions, GuiValueAndWeek)
{
    GUI->EventCondValue = 105; // read modulo 100: 5
    Mgr->m_FTzActivity->WeekValue = 3;
    // Operator codes belong to their condition: 1 is "at most" in 121 but "at least" in 137.
    // Operator 0 fails in 149, passes in 146 and is malformed in 144.
    Check({
        {"121 5 <= 5", {121, {{1, 1}, {2, 5}}}, V_True},
        {"121 5 <> 5", {121, {{1, 4}, {2, 5}}}, V_False},
        {"121 5 >= 6", {121, {{1, 3}, {2, 6}}}, V_False},
        {"121 operator 5", {121, {{1, 5}, {2, 5}}}, V_Server},
        {"121 value 256", {121, {{1, 1}, {2, 256}}}, V_Server},
        {"149 week 3 = 3", {149, {{1, 2}, {2, 3}}}, V_True},
        {"149 operator 0", {149, {{1, 0}, {2, 3}}}, V_False},
        {"149 operator 7", {149, {{1, 7}, {2, 3}}}, V_Server},
        {"149 value 101", {149, {{1, 2}, {2, 101}}}, V_Server},
    });
}

TEST_F(StateConditions, MasterAndApprentice)
{
    GUI->EventCondValue = 42;
    Society().MasterPupilValue = 42;
    Society().MasterPupilValues[0] = 2;
    // In 113, column 2 = 5 compares the GUI's value with MasterPupilValue, here 42 = 42. Columns 6
    // and 7 are the operator and limit for the first of MasterPupilValues.
    Check({
        {"113 column 2 = 1", {113, {{1, 1}, {2, 1}}}, V_False},
        {"113 column 2 = 5, the values agree", {113, {{1, 1}, {2, 5}}}, V_True},
        {"113 column 3 = 3", {113, {{1, 1}, {3, 3}}}, V_False},
        {"113 first value 2 >= 3", {113, {{1, 1}, {6, 1}, {7, 3}}}, V_False},
        {"113 operator 8 skips the values", {113, {{1, 1}, {6, 8}, {7, 3}}}, V_True},
        {"113 an art not in the table, must not be", {113, {{1, 1}, {11, 2}, {16, 9999}}}, V_True},
        {"113 an art not in the table, must be", {113, {{1, 1}, {11, 1}, {16, 9999}}}, V_False},
        {"114 unset columns", {114, {{1, 1}}}, V_True},
        {"114 column 2 = 2", {114, {{1, 1}, {2, 2}}}, V_False},
        {"114 column 1 not 1", {114, {}}, V_Server},
    });
    // Only the GUI's side changes, so the row that held above now fails with 41 against 42.
    GUI->EventCondValue = 41;
    EXPECT_EQ(Verdict({113, {{1, 1}, {2, 5}}}), V_False);
}

TEST_F(StateConditions, GuildAndAllianceFlags)
{
    // Flag 5 at step 2 with time 9. Only the guild gets flags, so the rows with column 1 = 2,
    // which ask the alliance, find none.
    Society().SetGuildDynamicFlag(FXQ_GADynamicFlag{5, 2, 9, 0});
    Society().SetGuildStaticFlag(3, 1);
    // In 142, columns 2 and 3 are the operators for step and time, 6 is the flag, 11 the step and
    // 16 the time. Operator 7 wants a match, and step 2 is not 3.
    Check({
        {"142 an absent flag with step limit 0 is skipped",
         {142, {{1, 1}, {2, 1}, {3, 1}, {6, 6}, {11, 0}}},
         V_True},
        {"142 an absent flag with step limit 1", {142, {{1, 1}, {2, 1}, {3, 1}, {6, 6}, {11, 1}}}, V_False},
        {"142 step = 2, time >= 9", {142, {{1, 1}, {2, 2}, {3, 1}, {6, 5}, {11, 2}, {16, 9}}}, V_True},
        {"142 step 7 without a match", {142, {{1, 1}, {2, 7}, {3, 7}, {6, 5}, {11, 3}}}, V_False},
        {"142 the alliance has none", {142, {{1, 2}, {2, 1}, {3, 1}, {6, 5}, {11, 1}}}, V_False},
        {"143 guild flag 3 set", {143, {{1, 1}, {2, 1}, {6, 3}, {11, 1}}}, V_True},
        {"143 any one: flag 4", {143, {{1, 1}, {2, 3}, {6, 4}, {11, 1}}}, V_False},
        {"143 the alliance's flag 3", {143, {{1, 2}, {2, 1}, {6, 3}, {11, 1}}}, V_False},
        {"143 flag 321", {143, {{1, 1}, {2, 1}, {6, 321}, {11, 1}}}, V_Malformed},
        {"143 stated 2", {143, {{1, 1}, {2, 1}, {6, 3}, {11, 2}}}, V_Malformed},
    });
}

TEST_F(StateConditions, GuildValuesAndFriends)
{
    FXQ_RoleGuildDatum Guild{};
    Guild.GuildID = 12;
    Guild.Level = 4;
    Society().SetRoleGuildDatum(Guild);
    // No member entry is added for role 9, so the rows on a member value fail even where the
    // wanted value is 0.
    Role().Lobby.RoleID = 9;
    Role().DynaMarks[1].MarkID = 1500; // a quest mark: 24 places left
    // The counts are set by hand and must agree with the entries filled in below.
    Society().FriendNum = 2;
    Society().FriendList[0] = FXQ_FriendDatum{21, FString(), 1};
    Society().FriendList[1] = FXQ_FriendDatum{22, FString(), 0};
    Society().FateNum = 1;
    Society().FateList[0].RoleID = 31;
    // In 159, column 1 = 1 counts everyone and 2 only those online; column 3 = 1 turns from
    // friends to the fated. Friend 21 is online and 22 is not, so two friends pass the limit of 2
    // and one online friend does not.
    Check({
        {"144 guild level 4 = 4", {144, {{1, 2}, {6, 4}}}, V_True},
        {"144 without an own member entry", {144, {{1, 2}, {8, 0}}}, V_False},
        {"144 operator 7", {144, {{1, 7}, {6, 4}}}, V_Server},
        {"144 operator 0", {144, {{1, 0}, {6, 4}}}, V_Malformed},
        {"146 quest-mark room 24 = 24", {146, {{1, 1}, {2, 2}, {9, 24}}}, V_True},
        {"146 operator 0 passes", {146, {{1, 1}, {2, 0}, {9, 99}}}, V_True},
        {"146 operator 7", {146, {{1, 1}, {2, 7}, {9, 24}}}, V_Server},
        {"146 society value 0 = 0", {146, {{1, 1}, {2, 2}, {10, 0}}}, V_True},
        {"146 society value 0 = 1", {146, {{1, 1}, {2, 2}, {10, 1}}}, V_False},
        {"146 member value without an own member entry", {146, {{1, 1}, {2, 2}, {3, 0}}}, V_False},
        {"146 column 8 is ignored", {146, {{1, 1}, {2, 2}, {8, 5}}}, V_True},
        {"159 two friends >= 2", {159, {{1, 1}, {2, 2}}}, V_True},
        {"159 one online friend >= 2", {159, {{1, 2}, {2, 2}}}, V_False},
        {"159 one fated one >= 1", {159, {{1, 1}, {2, 1}, {3, 1}}}, V_True},
        {"159 no fated one online", {159, {{1, 2}, {2, 1}, {3, 1}}}, V_False},
    });
}
} // namespace
