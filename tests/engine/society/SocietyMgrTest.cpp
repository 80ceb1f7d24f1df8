// The society manager's records and life cycle: the limits of the guild and
// alliance tables, the member slots, the static flag rule, what a login
// keeps and what it clears, and the frame's timers.
#include "GuildFixture.h"

namespace SocietyMgrTestLocal
{
using namespace GuildTest;

// Adds nothing to GuildWorld and only gives these tests a suite name of their own.
class SocietyMgr : public GuildWorld
{
};

TEST_F(SocietyMgr, BriefTablesStopAtTheirLastID)
{
    FXQ_GuildBriefDatum Guild{};
    Guild.bValid = 1;
    // 7000 is the last guild ID that is kept, and 7001 is dropped. One record brings GuildBriefNum
    // to 7001, so it is the highest ID plus one and not the number of guilds. Alliances follow the
    // same rule with 1000 as their last ID.
    Society->SetGuildBriefDatum(7000, Guild);
    Society->SetGuildBriefDatum(7001, Guild);
    EXPECT_NE(Society->GetGuildBriefDatum(7000), nullptr);
    EXPECT_EQ(Society->GetGuildBriefDatum(7001), nullptr);
    EXPECT_EQ(Society->GuildBriefNum, 7001);

    FXQ_AllyBriefDatum Ally{};
    Ally.bValid = 1;
    Society->SetAllyBriefDatum(1000, Ally);
    Society->SetAllyBriefDatum(1001, Ally);
    EXPECT_NE(Society->GetAllyBriefDatum(1000), nullptr);
    EXPECT_EQ(Society->GetAllyBriefDatum(1001), nullptr);
    EXPECT_EQ(Society->AllyBriefNum, 1001);
}

TEST_F(SocietyMgr, MemberSlotsAreOneTo33)
{
    // Slot 0 is never a member. Full() gives three members and puts ELK into the last slot, so
    // slots may stay empty in between: the count is 3 although the highest slot is 33. A loop over
    // the members must walk all the slots.
    Full();
    EXPECT_EQ(Society->GetGuildMemberDatumByIndex(0), nullptr);
    ASSERT_NE(Society->GetGuildMemberDatumByIndex(33), nullptr);
    EXPECT_EQ(Society->GetGuildMemberDatumByIndex(33)->RoleID, ELK);
    EXPECT_EQ(Society->GetGuildMemberDatumByIndex(34), nullptr);
    EXPECT_EQ(Society->GetGuildMemberDatumIndexByRoleID(ELK), 33);
    // Role ID 0 is refused with -1 and not matched with an empty slot.
    EXPECT_EQ(Society->GetGuildMemberDatumIndexByRoleID(0), -1);
    EXPECT_EQ(Society->GetGuildMemberCount(), 3);
}

TEST_F(SocietyMgr, StaticFlagBitsAndLimits)
{
    struct FCase
    {
        WORD Flag;
        int Byte;
        BYTE Bit; // 0: the flag is never stored
    };
    // The byte is (flag - 1) / 8, but the bit is flag % 8. Flag 8 therefore lands in byte 0 as
    // 0x01 and flag 9 in byte 1 as 0x02, while 320 reaches the last byte, 39. Flags 0 and 321 lie
    // outside and leave all 40 bytes alone.
    const FCase Cases[] = {{8, 0, 0x01}, {9, 1, 0x02}, {1, 0, 0x02}, {320, 39, 0x01}, {0, 0, 0}, {321, 0, 0}};
    for (const FCase& C : Cases)
    {
        // The flags are wiped for each case, so a bit left by the case before cannot pass for the
        // right one.
        std::memset(Society->RoleGuild.StaticFlag, 0, 40);
        Society->SetGuildStaticFlag(C.Flag, 1);
        EXPECT_EQ(Society->GetGuildStaticFlag(C.Flag), C.Bit != 0) << C.Flag;
        if (C.Bit)
            EXPECT_EQ(Society->RoleGuild.StaticFlag[C.Byte], C.Bit) << C.Flag;
        else
            EXPECT_EQ(std::string(reinterpret_cast<char*>(Society->RoleGuild.StaticFlag), 40),
                      std::string(40, '\0'));
        Society->SetGuildStaticFlag(C.Flag, 0);
        EXPECT_FALSE(Society->GetGuildStaticFlag(C.Flag)) << C.Flag;
    }
}

TEST_F(SocietyMgr, ConstructionStartsTheSelectionsAndRelationFlags)
{
    // 255 is also the value that Reset() returns the selection to.
    EXPECT_EQ(Society->GuildApplySelect, 255);
    EXPECT_EQ(Society->bACEvaluateReady, 1);
    EXPECT_EQ(Society->FriendList[99].Relation1, 1);
    EXPECT_EQ(Society->FriendList[99].Relation2, 1);
}

TEST_F(SocietyMgr, ResetKeepsWhatTheServerSendsAgainLater)
{
    // Each field gets a value other than its cleared one, mostly a number of its own from 40 to
    // 49, so a value that is cleared or lands in the wrong field can be told.
    Full();
    Society->FriendNum = 1;
    Society->FriendList[0].RoleID = 40;
    Society->EnemyNum = 1;
    Society->EnemyList[0].RoleID = 41;
    Society->FateNum = 1;
    Society->FateList[0].RoleID = 42;
    Society->TraceData.Target = 43;
    Society->SalaryOnLineTime = 44;
    Society->ThisMonthSalaryOnLineTime = 45;
    Society->SalaryDblID[0] = 46;
    Society->WHPower[0] = 47;
    Society->ForceBalanceMoney = 48;
    Society->BlackNum = 1;
    Society->BlackList[0].RoleID = 49;
    Society->AddGuildSOS({FOX, {}, 1, 2, 3, 0.f});
    Society->SetGuildSOSCDTime(50.f);
    Society->GuildApplySelect = 3;
    Society->GuildIDList[0] = 11;
    Society->GuildIDListNum = 1;
    Society->GuildMsgData[0].Number = 1;
    Society->GuildMsgData[0].Text[0] = 'x';
    Society->RoleAlly.AllyID = 3;
    AddGuild(11, TEXT("Wolves"));
    // The GUI's record is emptied last, so the board update expected at the end can only come from
    // Reset().
    Clear();

    Society->Reset();

    // From here to ForceBalanceMoney stand the values that survive, except FateNum: it falls to 0
    // while the records behind it stay.
    EXPECT_EQ(Society->FriendNum, 1);
    EXPECT_EQ(Society->FriendList[0].RoleID, 40u);
    EXPECT_EQ(Society->EnemyNum, 1);
    EXPECT_EQ(Society->EnemyList[0].RoleID, 41u);
    EXPECT_EQ(Society->FateNum, 0);
    EXPECT_EQ(Society->FateList[0].RoleID, 42u); // an old fated one can still be found
    EXPECT_EQ(Society->TraceData.Target, 43u);
    EXPECT_EQ(Society->SalaryOnLineTime, 44u);
    EXPECT_EQ(Society->ThisMonthSalaryOnLineTime, 45u);
    EXPECT_EQ(Society->SalaryDblID[0], 46);
    EXPECT_EQ(Society->WHPower[0], 47u);
    EXPECT_EQ(Society->ForceBalanceMoney, 48u);

    // From here on stand the values that must be gone, so that one role's guild, alliance and
    // orders do not show up for the next.
    EXPECT_EQ(Society->BlackNum, 0); // no saved blacklist file
    EXPECT_EQ(Society->RoleGuild.GuildID, 0);
    EXPECT_EQ(Society->RoleAlly.AllyID, 0);
    EXPECT_EQ(Society->GetGuildBriefDatum(11), nullptr);
    EXPECT_EQ(Society->GuildBriefNum, 0);
    EXPECT_EQ(Society->GuildIDListNum, 0);
    EXPECT_EQ(Society->GetGuildSOSNum(), 0);
    EXPECT_EQ(Society->GuildSOSCDTime, 0.f);
    EXPECT_EQ(Society->GuildApplySelect, 255);
    EXPECT_EQ(Society->GuildMsgData[0].Number, 0);
    EXPECT_EQ(Society->GuildMsgList.Num(), 0);
    EXPECT_TRUE(GUI->Saw("update ZKGUI.JQ_Society 1400")); // the board was cleared
}

TEST_F(SocietyMgr, TickAgesOrdersAndCountsConveningMinutes)
{
    Full(); // 2 convening minutes
    Society->AddGuildSOS({FOX, {}, 1, 2, 3, 0.f});
    // The cooldown is 1 s and the tick 60 s. It may run below zero and is not held at 0, so it
    // should be tested by its sign.
    Society->SetGuildSOSCDTime(1.f);
    Clear();
    Mgr->m_FXqSocietyMgr->Tick(60.f);
    EXPECT_LT(Society->GuildSOSCDTime, 0.f);
    EXPECT_EQ(Society->GetGuildSOSNum(), 1);
    // Each full minute takes one from the two convening minutes and updates the menu.
    EXPECT_EQ(Society->RoleGuild.SOSMinutes, 1u);
    EXPECT_TRUE(GUI->Saw("update ZKGUI.ZK_MainMenu 501"));
    // At 60 s the order was still there, at 120.5 s it is gone. The second minute ends in the same
    // tick and leaves 0.
    Society->Tick(60.5f); // the order is 120.5 s old
    EXPECT_EQ(Society->GetGuildSOSNum(), 0);
    EXPECT_EQ(Society->RoleGuild.SOSMinutes, 0u);
    Clear();
    // SOSMinutes is checked again as 0: one more step down would wrap it round to a huge number.
    Society->Tick(60.f); // no minutes left: nothing to count
    EXPECT_EQ(Society->RoleGuild.SOSMinutes, 0u);
    EXPECT_FALSE(GUI->Saw("update ZKGUI.ZK_MainMenu 501"));
}
} // namespace SocietyMgrTestLocal
