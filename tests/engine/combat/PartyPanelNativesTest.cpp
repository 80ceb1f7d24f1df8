// The party panel's natives over the team: a member's place as the panel
// reads it (nothing past the members; a new portrait told once), the
// panel's switches written and read back, and its commands reaching the
// team's sends with the place or role they name.
#include "TeamFixture.h"

#include "game/hooks/PartyPanelPageRecords.h"

#include <gtest/gtest.h>

namespace
{
using Calls = std::vector<FNetCall>;

class PartyPanelNatives : public TeamTest
{
protected:
    template <class P> void Call(const TCHAR* Name, P& Parms)
    {
        const FNativeEvent Native = UBaseGUIController::StaticClass()->FindEvent(FName(Name));
        ASSERT_NE(Native, nullptr) << appToAnsi(Name);
        Native(GUI, &Parms);
    }
};

TEST_F(PartyPanelNatives, AMembersPlaceShowsItsValuesAndANewPortraitOnce)
{
    Add(11, "甲");
    Add(12, "乙", false);
    Fight().SetTeamMemberLook(12, _ZK_TeamMemberLook{});
    FGUINativePartyMember Member;
    Member.Index = 1;
    Call(TEXT("GetPartyMember"), Member);
    ASSERT_EQ(Member.ReturnValue, 1);
    EXPECT_EQ(Member.RoleID, 12);
    EXPECT_EQ(ZkTest::Big5(Member.Name), "乙");
    EXPECT_EQ(Member.bOnline, 0);
    EXPECT_EQ(Member.bNamedByID, 1);
    EXPECT_EQ(Member.bLookChanged, 1);
    Call(TEXT("GetPartyMember"), Member);
    EXPECT_EQ(Member.bLookChanged, 0) << "the panel took the new portrait";
    Member.Index = 2;
    Call(TEXT("GetPartyMember"), Member);
    EXPECT_EQ(Member.ReturnValue, 0) << "past the members";
}

TEST_F(PartyPanelNatives, TheSwitchesAreKeptAndTheCommandsNameTheirPlaceOrRole)
{
    Add(11, "甲");
    Add(12, "乙");
    FGUINativePartyState State;
    State.bMini = 1;
    State.PrivateMode = 2;
    State.bAcceptJoin = 1;
    Call(TEXT("SetPartyState"), State);
    FGUINativePartyState Read;
    Call(TEXT("GetPartyState"), Read);
    EXPECT_EQ(Read.Count, 2);
    EXPECT_EQ(Read.bMini, 1);
    EXPECT_EQ(Read.PrivateMode, 2);
    EXPECT_EQ(Read.bAcceptJoin, 1);
    Clear();
    for (const auto& [Native, Value] : std::vector<std::pair<const TCHAR*, INT>>{
             {TEXT("TeamRequestOther"), 55},
             {TEXT("UninviteTeamMember"), 1},
             {TEXT("PromoteToLeader"), 1},
             {TEXT("DisbandTeam"), 0},
         })
    {
        FGUINativePartyCommand Command;
        Command.Value = Value;
        Call(Native, Command);
    }
    EXPECT_EQ(Team(), (Calls{TeamCall(1, 55, 0, 1), TeamCall(9, 12, 1, 1), TeamCall(10, 12, 1, 1),
                             TeamCall(7, 0, 0, 1)}));
}
} // namespace
