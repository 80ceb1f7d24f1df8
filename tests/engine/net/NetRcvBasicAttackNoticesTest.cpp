// The PK, duel and combat notices of the basic-attack messages: the PK
// switch's texts for the own player only, the minutes' numerals, the duel's
// invitation, answer, end and result lines (the line number clamped), and
// the death and refusal notices.
#include "BasicAttackFixture.h"

#include "data/OnlineRecord.h"
#include "roles/RoleWorld.h"
#include "roles/managers/FZkRoleMgr.h"
#include "ui/FZkGUIDataMgr.h"

namespace NetRcvBasicAttackNoticesTestLocal
{
using BasicAttackTest::Le;
using ESub = EBasicAttackSub;

class NetRcvBasicAttackNoticesTest : public BasicAttackWorld
{
protected:
    // Registers a role as online, so that messages naming its ID can find a name. A failed
    // ASSERT_TRUE leaves only this helper, and the calling test carries on.
    void Online(DWORD ID, const char* Name)
    {
        // The braces zero the record. Since the copy below stops one byte short of the array, a
        // name too long for it is cut and still ends in a zero.
        auto* Record = new _ZK_RoleOnlineData{};
        Record->RoleID = ID;
        std::strncpy(Record->Name, Name, sizeof(Record->Name) - 1);
        ASSERT_TRUE(Mgr->m_FZkRoleMgr->InsertOnline(Record));
    }
    FZkGUIDataMgr& GUIData() { return *Mgr->m_FZkGUIDataMgr; }
};

TEST_F(NetRcvBasicAttackNoticesTest, ThePKSwitchSpeaksOnlyToTheOwnPlayer)
{
    // The first byte picks the form: 1 carries a role ID and a state, 3 a number of minutes, 4 a
    // state that is stored without a text. Minutes 0 and 4 have no numeral here and stay silent.
    const struct
    {
        std::string Payload;
        const char* Text; // the HUD and chat text, or none
        BYTE Switch;      // the own PK switch afterwards
    } Cases[] = {
        {Le(1, 1) + Le(OWN, 4) + Le(1, 1), "PK狀態開啟中", 1},
        {Le(1, 1) + Le(OWN, 4) + Le(0, 1), "PK狀態關閉中", 0},
        {Le(1, 1) + Le(OTHER, 4) + Le(1, 1), nullptr, 0},
        {Le(3, 1) + Le(0, 1), nullptr, 0},
        {Le(3, 1) + Le(1, 1), "一分鐘內無PK行為即關閉PK狀態", 0},
        {Le(3, 1) + Le(3, 1), "三分鐘內無PK行為即關閉PK狀態", 0},
        {Le(3, 1) + Le(4, 1), nullptr, 0},
        {Le(4, 1) + Le(1, 1), nullptr, 1},
    };
    for (const auto& C : Cases)
    {
        GUI->Log.clear();
        GUI->Chat.clear();
        // Cleared for each case, so a 1 afterwards can only come from that case's message, not
        // from the one before.
        GUIData().PKSwitch = 0;
        Send(ESub::PKSwitch, C.Payload);
        EXPECT_EQ(GUIData().PKSwitch, C.Switch) << (C.Text ? C.Text : "(none)");
        if (!C.Text)
        {
            // The streamed front() is evaluated only when the check fails, that is, when the log
            // holds an entry.
            EXPECT_TRUE(GUI->Log.empty()) << GUI->Log.front();
            EXPECT_TRUE(GUI->Chat.empty());
            continue;
        }
        EXPECT_EQ(GUI->Log, std::vector<std::string>{std::string("hud ") + C.Text + " 5"});
        EXPECT_EQ(GUI->Chat, std::vector<std::string>{std::string("0 ") + C.Text});
    }
    // Form 2 carries four one-byte switches, stored in order as 1, 0, 1, 1.
    Send(ESub::PKSwitch, Le(2, 1) + Le(1, 1) + Le(0, 1) + Le(1, 1) + Le(1, 1));
    // The explicit length 4 keeps the zero byte in the expected string, which would otherwise end
    // after its first character.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(GUIData().PKProtect), 4), std::string("\1\0\1\1", 4));
    // Applied even in part, this message would set the first switch to 0; it still being 1 shows
    // that nothing was stored.
    Send(ESub::PKSwitch, Le(2, 1) + Le(0, 1) + Le(0, 1) + Le(0, 1));
    EXPECT_EQ(GUIData().PKProtect[0], 1) << "three switches are too few";
}

TEST_F(NetRcvBasicAttackNoticesTest, DuelResultLinesClampTheirLineNumber)
{
    Online(3, "Alan");
    Online(4, "Bert");
    Send(ESub::DuelResult, Le(3, 4) + Le(4, 4) + Le(1, 1) + Le(0, 1));
    Send(ESub::DuelResult, Le(3, 4) + Le(4, 4) + Le(1, 1) + Le(9, 1));
    const std::vector<std::string> Expected = {
        "5 \"Bert\"別作無謂的困獸之鬥，這場比試已經分出勝負，我贏了… by 3",
        "5 這次不過是我運氣差了點，\"Alan\"，下次你就沒這麼幸運了… by 4",
        "5 \"Bert\"，你能夠敗在我手中，也算是你的榮幸了… by 3",
        "5 \"Alan\"你別得意，這次我才用上三成功力，有膽就再來過！ by 4",
    };
    EXPECT_EQ(GUI->Chat, Expected);
    EXPECT_EQ(Fight->DuelFlag, nullptr) << "neither duellist is the own player";

    GUI->Chat.clear();
    // Role 5 was never registered, and the online winner's line is held back too.
    Send(ESub::DuelResult, Le(3, 4) + Le(5, 4) + Le(1, 1) + Le(1, 1));
    EXPECT_TRUE(GUI->Chat.empty()) << "the loser is not online";
}

TEST_F(NetRcvBasicAttackNoticesTest, TheDuelFromInvitationToItsEnd)
{
    // Sent before Alan is registered, so the same payload is seen first ignored and then accepted.
    Send(ESub::DuelInvitation, Le(3, 4));
    EXPECT_TRUE(GUI->Log.empty()) << "not an online role";
    Online(3, "Alan");
    Send(ESub::DuelInvitation, Le(3, 4));
    EXPECT_EQ(Fight->DuelOpponentID, 3u);
    EXPECT_TRUE(GUI->Saw("open ZKGUI.XQ_DuelGUI Alan "));
    EXPECT_EQ(GUI->Chat.back(), "0 \"Alan\"想跟你切磋一下武藝，君子之爭，點到即止，是否接受？");

    Send(ESub::DuelAnswer, Le(1, 1));
    EXPECT_EQ(GUI->Chat.back(), "0 「切磋即將開始，還有5秒」");
    Send(ESub::DuelFlag, Le(100, 2) + Le(100, 2) + Le(0, 1));
    ASSERT_NE(Fight->DuelFlag, nullptr);
    EXPECT_TRUE(Fight->IsInDuel());
    const FVector Ground = ZkRoles::WorldPos(100, 100, nullptr, 0);
    EXPECT_FLOAT_EQ(Fight->DuelFlagBaseHeight, Ground.Z - 50.f);
    // The flag starts 300 above its base height, which lies 50 below the ground: -50 + 300 = 250
    // above ground.
    EXPECT_FLOAT_EQ(Fight->DuelFlag->Location.Z, Ground.Z + 250.f) << "it drops from 300 above";

    GUI->Chat.clear();
    // Six reasons give four lines, so two of them end the duel without a text.
    for (BYTE Reason : {1, 2, 6, 7, 8, 9})
        Send(ESub::DuelEnded, Le(Reason, 1));
    EXPECT_EQ(GUI->Chat,
              (std::vector<std::string>{"0 距離過遠無法邀請切磋", "0 對方已經超出範圍了，切磋取消…",
                                        "0 距離過遠無法開始切磋", "0 對方未滿40級無法切磋"}));
    EXPECT_EQ(Fight->DuelOpponentID, 0u);
    EXPECT_FALSE(Fight->bInDuel) << "the flag rises";

    // Set by hand because the end of the duel cleared it; otherwise the refusal's own clearing
    // would not show.
    Fight->DuelOpponentID = 3;
    Send(ESub::DuelAnswer, Le(0, 1));
    EXPECT_EQ(Fight->DuelOpponentID, 0u);
    EXPECT_EQ(GUI->Chat.back(), "0 對方拒絕與你切磋");
}

TEST_F(NetRcvBasicAttackNoticesTest, DeathAndRefusalNotices)
{
    Other->Pawn->ShowName = TEXT("Bert");
    Dummy->Pawn->ShowName = TEXT("Dummy");
    // Cause 1 looks for a player and cause 4 for an NPC, so cause 1 with the NPC's ID gives no
    // line.
    const struct
    {
        BYTE Cause;
        DWORD Killer;
        const char* Text;
    } Deaths[] = {
        {1, OTHER, "你已被玩家「Bert」殺死"},
        {4, NPC, "你已被NPC「Dummy」殺死"},
        {1, NPC, nullptr},
        {13, OTHER, nullptr},
        {11, 99, nullptr},
    };
    for (const auto& D : Deaths)
    {
        GUI->Chat.clear();
        Send(ESub::Killed, Le(D.Cause, 1) + Le(D.Killer, 4));
        if (D.Text)
            EXPECT_EQ(GUI->Chat, std::vector<std::string>{std::string("0 ") + D.Text});
        else
            EXPECT_TRUE(GUI->Chat.empty()) << "cause " << int(D.Cause);
    }

    Send(ESub::KnockedOut, Le(OTHER, 4));
    Send(ESub::KnockedOutBy, Le(OTHER, 4));
    EXPECT_EQ(GUI->Chat.back(), "21 你被「Bert」打倒了！");
    EXPECT_EQ(GUI->Chat[GUI->Chat.size() - 2], "20 你使出強力一擊打倒了「Bert」");

    ASSERT_TRUE(Dummy->IsFading()) << "it fades in as it comes";
    Send(ESub::AttackRefused, Le(10, 1) + Le(NPC, 4));
    EXPECT_EQ(Dummy->FadeType, FADE_In) << "a fading NPC is left alone";
    // Ends the fade-in by hand, so the next refusal finds the NPC at rest and can start its
    // fade-out.
    Dummy->bFading = 0;
    Send(ESub::AttackRefused, Le(11, 1) + Le(NPC, 4));
    EXPECT_TRUE(Dummy->IsFading());
    EXPECT_EQ(Dummy->FadeType, FADE_Out);

    Send(ESub::PKLevel, Le(OTHER, 4) + Le(4, 1));
    EXPECT_EQ(Other->PKColorIndex, 4);
    Send(ESub::FlagrantCrime, Le(3, 2));
    // The message's 3 reads back as 3 * 60 = 180 seconds.
    EXPECT_FLOAT_EQ(Fight->GetFlagrantCrimeSurplusSec(), 180.f);
}
} // namespace NetRcvBasicAttackNoticesTestLocal
