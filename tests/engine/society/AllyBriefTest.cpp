// The brief records of the server's alliances: the table's bounds, the
// brief update messages, the players' plates and the end of an alliance.
#include "AllyFixture.h"

#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"

namespace AllyBriefTestLocal
{
using namespace AllyTest;

using AllyBrief = AllyWorld;

// Checks the table of alliance briefs and what a change to it sets off in players, guilds, windows
// and network requests. The table is indexed by alliance ID up to 1000, and AllyBriefNum is the
// highest stored ID plus one, not a count, which is what GetAllyNum gives. Data comes in through
// the fixture's AddAlly or as raw messages through Brief; the effects are read from Society and
// from the recording GUI and Net.
TEST_F(AllyBrief, TableHoldsIDsUpTo1000AndCountsOnlyUpwards)
{
    AddAlly(1001, TEXT("Far"));
    EXPECT_EQ(Society->AllyBriefNum, 0);
    EXPECT_FALSE(Society->IsAllyBriefDatumExists(1001));
    AddAlly(1000, TEXT("Edge"));
    AddAlly(4, TEXT("Four"));
    EXPECT_EQ(Society->AllyBriefNum, 1001);
    EXPECT_EQ(Big5(Society->GetAllyName(1000)), "Edge");
    EXPECT_EQ(Big5(Society->GetAllyName(5)), "");
    EXPECT_EQ(Society->GetAllyNum(), 2);
    // ID 0 is never an alliance, stored or not.
    AddAlly(0, TEXT("Zero"));
    EXPECT_FALSE(Society->IsAllyBriefDatumExists(0));
    EXPECT_EQ(Society->GetAllyNum(), 2);
}

// A new brief gives the alliance's players its name and force again.
TEST_F(AllyBrief, StoringRefreshesTheAlliancesPlayers)
{
    // The player is in view before the brief comes, so the name and force can only reach him
    // through the storing.
    FZkPlayer* Player = new FZkPlayer();
    Player->RoleID = 40;
    Player->AllyID = 4;
    Mgr->m_FZkRoleMgr->AddPlayer(Player);
    AddAlly(4, TEXT("Four"), 2);
    EXPECT_EQ(Big5(Player->AllyName), "Four");
    EXPECT_EQ(Player->ForceID, 2);
}

TEST_F(AllyBrief, UpdateKinds)
{
    AddAlly(4, TEXT("Four"));
    // A message is the alliance ID as a WORD, a kind byte and the kind's data: 1 a name, 2 a level
    // byte, 3 a flag version as a DWORD, 4 a force byte, 5 a score as a WORD.
    Brief(W(4) + B(1) + Text("Fifth"));
    EXPECT_EQ(Big5(Society->GetAllyName(4)), "Fifth");
    EXPECT_TRUE(GUI->Saw("hud <Four>已將名稱更改為<Fifth> 5"));

    Brief(W(4) + B(2) + B(6));
    // The whole chat is compared, which also proves that the renaming went to the HUD and wrote no
    // chat line.
    EXPECT_EQ(GUI->Chat, std::vector<std::string>{"0 恭禧聯盟<Fifth>提升為6級"});

    Brief(W(4) + B(4) + B(3));
    Brief(W(4) + B(5) + W(250));
    EXPECT_EQ(Society->GetForceID(4), 3);
    EXPECT_EQ(Society->GetAllyScore(4), 250);

    // Kinds 3 to 5 store into a slot not yet used, without its flag.
    Brief(W(9) + B(5) + W(70));
    // ID 9 raises the number to 10. The getter still answers 0 for the unflagged slot, though the
    // score is in it.
    EXPECT_EQ(Society->AllyBriefNum, 10);
    EXPECT_EQ(Society->GetAllyScore(9), 0);
    EXPECT_EQ(Society->AllyBrief[9].Score, 70);

    // No player of the alliance in view, no contest scene: nobody is asked.
    Brief(W(4) + B(3) + D(2));
    EXPECT_EQ(Society->AllyBrief[4].FlagVer, 2u);
    EXPECT_TRUE(Net->CallsTo("Send_AskAllyFlagData").empty());

    const FXQ_AllyBriefDatum Before = Society->AllyBrief[4];
    Brief(W(1001) + B(5) + W(1));
    // One byte where the score needs two: the message must be dropped whole, leaving 250.
    Brief(W(4) + B(5) + B(1)); // cut short
    EXPECT_EQ(Society->AllyBrief[4].Score, Before.Score);
}

TEST_F(AllyBrief, NewFlagIsAskedForWhenAPlayerOfTheAllianceIsInView)
{
    FXQ_GuildBriefDatum Guild{};
    Guild.bValid = 1;
    Guild.AllyID = 4;
    Society->SetGuildBriefDatum(21, Guild);
    FZkPlayer* Player = new FZkPlayer();
    Player->RoleID = 40;
    // The player's own AllyID is not set here; he belongs to alliance 4 through guild 21, so the
    // search has to go by the guild's brief.
    Player->GuildID = 21;
    Mgr->m_FZkRoleMgr->AddPlayer(Player);
    Brief(W(4) + B(3) + D(2));
    ASSERT_EQ(Net->CallsTo("Send_AskAllyFlagData").size(), 1u);
    EXPECT_EQ(Net->CallsTo("Send_AskAllyFlagData")[0].Args, (std::vector<FNetArg>{4, 0}));
}

TEST_F(AllyBrief, DeletingAnUnknownAllianceChangesNothing)
{
    Full();
    // Emptied after Full, so that whatever is logged below comes from DeleteAlly.
    GUI->Log.clear();
    Society->DeleteAlly(7);
    EXPECT_EQ(Society->RoleAlly.AllyID, 3);
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(AllyBrief, DeletingTheOwnAllianceClearsItsGuildsAndTheRecord)
{
    // The own alliance 3 lies between 2 and 8, so its removal has to close a gap in the ID list.
    AddAlly(2, TEXT("Two"));
    AddAlly(3, TEXT("Lions"));
    AddAlly(8, TEXT("Eight"));
    FXQ_GuildBriefDatum Guild{};
    Guild.bValid = 1;
    Guild.AllyID = 3;
    // Two guilds, so that clearing must go on after the first match.
    Society->SetGuildBriefDatum(11, Guild);
    Society->SetGuildBriefDatum(12, Guild);
    Full();
    GUI->Log.clear();

    Society->DeleteAlly(3);
    EXPECT_FALSE(Society->IsAllyBriefDatumExists(3));
    EXPECT_EQ(Society->GetGuildAllyRelation(11), 0);
    EXPECT_EQ(Society->GetGuildAllyRelation(12), 0);
    EXPECT_EQ(Society->RoleGuild.AllyID, 0);
    EXPECT_EQ(Society->RoleAlly.AllyID, 0);
    EXPECT_EQ(Society->AllyIDListNum, 2);
    EXPECT_EQ(Society->AllyIDList[0], 2u);
    EXPECT_EQ(Society->AllyIDList[1], 8u);
    const std::vector<std::string> Expected = {"update ZKGUI.JQ_Society 500", "update ZKGUI.JQ_Society 700",
                                               "update ZKGUI.JQ_Society 1300"};
    // The vector comparison fixes the order and number of the window updates as well.
    EXPECT_EQ(GUI->Of("update ZKGUI.JQ_Society"), Expected);
}
} // namespace AllyBriefTestLocal
