// The relays of the server's updates to players, the own player's emotion
// and sheathe requests with their gates, and the co-mount invitation, which
// is always answered.
#include "RoleMgrFixture.h"

#include "items/ItemDataType.h"
#include "roles/npc/FZkNpc.h"
#include "roles/managers/FZkNpcMgr.h"
#include "ui/FZkGUIDataMgr.h"

namespace PlayerRelaysTestLocal
{
// Two directions are tested. Server updates are fed to the manager's Player... methods and checked
// on the player; the own player's requests start from the Trigger... methods and are checked in
// the recorded network calls and GUI log. Those records grow until they are cleared, so each case
// clears them before it acts. Gates are tried by setting the player's fields directly, one at a
// time.
class PlayerRelaysTest : public RoleMgrFixture
{
protected:
    std::vector<FNetCall> Sent(const char* Name) const { return Net->CallsTo(Name); }
    // Frames enough for a posture's animation to end.
    void Settle()
    {
        // Forty frames of 0.05 seconds make two seconds. The level is ticked for its actors, the
        // pawns among them, and the manager for its players.
        for (INT Frame = 0; Frame < 40; Frame++)
        {
            Level->Tick(LEVELTICK_All, 0.05f);
            Roles->Tick(0.05f);
        }
    }
};

const char* const GatheringText = "資源採集中，無法使用情感動作";

TEST_F(PlayerRelaysTest, RelaysToAnUnknownRoleFindNothing)
{
    EnterOwn();
    EXPECT_FALSE(Roles->PlayerUseItem(9, 1, 1101, 0));
    EXPECT_FALSE(Roles->PutOnEquipment(9, 1101, APT_Weapon));
    EXPECT_FALSE(Roles->TakeOffEquipment(9, APT_Weapon));
    EXPECT_FALSE(Roles->PlayerPlayEmotion(9, 1));
    EXPECT_FALSE(Roles->PlayerSetSitStatus(9, 1));
    EXPECT_FALSE(Roles->PlayerSheathe(9, 0));
    Queue(10);
    EXPECT_FALSE(Roles->PlayerPlayEmotion(10, 1)) << "the map relays do not build a queued role";
    EXPECT_EQ(Roles->GetPlayerHashbyID(10), nullptr);
}

TEST_F(PlayerRelaysTest, UsingItemZeroTakesThePartOffAndKeepsTheEnchantValues)
{
    EnterOwn();
    FZkPlayer* Player = Insert(42);
    ASSERT_NE(Player, nullptr);
    // The 7 is a marker: taking the weapon off with item 0 must ignore the 99 that comes along.
    // Later the weapon takes 30 and the second weapon 40, while the headwear's 50 must touch
    // neither.
    Player->WeaponWDValue = 7;
    EXPECT_TRUE(Roles->PlayerUseItem(42, APT_Weapon, 0, 99));
    EXPECT_EQ(Player->WeaponWDValue, 7);
    Roles->PlayerUseItem(42, APT_Weapon, 1101, 30);
    Roles->PlayerUseItem(42, APT_SecondWeapon, 1102, 40);
    Roles->PlayerUseItem(42, APT_HeadWear, 2001, 50);
    EXPECT_EQ(Player->WeaponWDValue, 30);
    EXPECT_EQ(Player->SecondWeaponWDValue, 40);
}

TEST_F(PlayerRelaysTest, PosturesSitMeditateAndStandUp)
{
    EnterOwn();
    FZkPlayer* Player = Insert(42);
    ASSERT_NE(Player, nullptr);
    // Posture 1 sits, 3 meditates and 2 stands up from either. An unknown number such as 9 still
    // answers true but leaves the posture as it was.
    const struct
    {
        BYTE Posture;
        ZkSitType Before, After;
    } Cases[] = {
        {1, ZST_Stand, ZST_Seat1}, {3, ZST_Stand, ZST_Zazen}, {2, ZST_Zazen, ZST_Stand},
        {2, ZST_Seat1, ZST_Stand}, {9, ZST_Seat1, ZST_Seat1},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << int(C.Posture) << " from " << int(C.Before));
        // The cases run on one player, so it is first brought to the starting posture if the last
        // case left it elsewhere. After the first case it is seated, for instance, and the second
        // sends 2 to make it stand. Going through the relay keeps the animation in step with
        // SitStatus.
        if (Player->SitStatus != C.Before)
            Roles->PlayerSetSitStatus(42, C.Before == ZST_Zazen ? 3 : C.Before == ZST_Seat1 ? 1 : 2);
        // The posture's animation must have ended before the next change is asked for, or the case
        // would not start from a settled state.
        Settle();
        ASSERT_EQ(Player->SitStatus, C.Before);
        EXPECT_TRUE(Roles->PlayerSetSitStatus(42, C.Posture));
        Settle();
        EXPECT_EQ(Player->SitStatus, C.After);
    }
}

TEST_F(PlayerRelaysTest, EmotionsAreRefusedWhileGatheringOrBusy)
{
    FZkPlayer* Own = EnterOwn();
    ASSERT_NE(Own, nullptr);
    // All seven states hold the request back, but only the two gathering ones, mining and robot,
    // tell the player why. The others are refused without a word.
    const struct
    {
        const char* What;
        void (*Set)(FZkPlayer&);
        bool bMessage;
    } Cases[] = {
        {"mining", [](FZkPlayer& P) { P.RoleState = 21; }, true},
        {"robot", [](FZkPlayer& P) { P.RobotID = 5; }, true},
        {"walking", [](FZkPlayer& P) { P.Pawn->bZkMoving = 1; }, false},
        {"sitting", [](FZkPlayer& P) { P.SitStatus = ZST_Seat1; }, false},
        {"playing", [](FZkPlayer& P) { P.bPlayingAnim = 1; }, false},
        {"mounted", [](FZkPlayer& P) { P.bMounting = 1; }, false},
        {"dead", [](FZkPlayer& P) { P.bDead = 1; }, false},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.What);
        GUI->Log.clear();
        Net->Calls.clear();
        C.Set(*Own);
        Roles->TriggerEmotion(3);
        EXPECT_TRUE(Sent("Send_Emotion").empty());
        EXPECT_EQ(GUI->Saw(std::string("hud ") + GatheringText + " 5"), C.bMessage);
        // Every gate is opened again, so that the next case is refused for its own state alone.
        Own->RoleState = 0;
        Own->RobotID = 0;
        Own->Pawn->bZkMoving = 0;
        Own->SitStatus = ZST_Stand;
        Own->bPlayingAnim = 0;
        Own->bMounting = 0;
        Own->bDead = 0;
    }
    // An idle emotion does not hold a request back.
    Own->bPlayingAnim = 1;
    // The "playing" case above shows that bPlayingAnim alone refuses. Kind 255 marks the idle
    // emotion and lifts that gate.
    Own->PlayingEmotionKind = 255;
    Roles->TriggerEmotion(3);
    EXPECT_EQ(Sent("Send_Emotion").size(), 1u);
}

TEST_F(PlayerRelaysTest, AnEmotionNamesTheSelectedOtherPlayer)
{
    FZkPlayer* Own = EnterOwn();
    FZkPlayer* Other = Insert(42);
    ASSERT_TRUE(Own && Other);
    // The NPC is handed to the manager by AddNpc and not deleted here.
    auto* Npc = new FZkNpc(7, 100, 0, FVector(0, 0, 0), FRotator(0, 0, 0), 1);
    Npc->Pawn = Spawn<APawn>();
    Mgr->m_FZkNpcMgr->AddNpc(Npc);
    // The request goes out in every case; only its target ID varies. It is 42 when the kind is 1
    // and the actor is another player's pawn, and 0 otherwise, even for that same pawn under kind
    // 2.
    const struct
    {
        const char* What;
        AActor* Target;
        INT Kind;
        long long ID;
    } Cases[] = {
        {"another player", Other->Pawn, 1, 42},
        {"the own pawn", Own->Pawn, 1, 0},
        {"an NPC", Npc->Pawn, 1, 0},
        {"a player of another kind", Other->Pawn, 2, 0},
        {"nothing", nullptr, 0, 0},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.What);
        Net->Calls.clear();
        Mgr->TargetActor = C.Target;
        Mgr->TargetActorType = C.Kind;
        Roles->TriggerEmotion(4);
        ASSERT_EQ(Sent("Send_Emotion").size(), 1u);
        EXPECT_EQ(Sent("Send_Emotion")[0], (FNetCall{"Send_Emotion", {5, 4, C.ID}}));
    }
    Mgr->TargetActor = nullptr;
}

TEST_F(PlayerRelaysTest, SheathingNeedsAWeaponAndNoAction)
{
    FZkPlayer* Own = EnterOwn();
    ASSERT_NE(Own, nullptr);
    Roles->TriggerSheathe();
    EXPECT_TRUE(Sent("Send_ItemCommand").empty()) << "no weapon";
    // An empty item record is enough, as the gate asks only whether there is weapon data. It lives
    // on this stack, so the player's pointer to it is taken back before the test ends.
    _ZK_ItemDataType Sword{};
    Own->WeaponData = &Sword;
    Own->bFighting = 1;
    Roles->TriggerSheathe();
    EXPECT_TRUE(Sent("Send_ItemCommand").empty()) << "fighting";
    Own->bFighting = 0;
    // The fourth value of the command follows the state at the time of asking: 1 from a sheathed
    // weapon, 0 from a drawn one. The state is set by hand between the two requests.
    Own->bSheathed = 1;
    Roles->TriggerSheathe();
    Own->bSheathed = 0;
    Roles->TriggerSheathe();
    Own->WeaponData = nullptr;
    EXPECT_EQ(Sent("Send_ItemCommand"), (std::vector<FNetCall>{{"Send_ItemCommand", {3, 3, 0, 1, 0, 0}},
                                                               {"Send_ItemCommand", {3, 3, 0, 0, 0, 0}}}));
}

TEST_F(PlayerRelaysTest, ACoMountInvitationAsksAndIsAnsweredOrRefusedWhileABoxIsOpen)
{
    EnterOwn();
    // The name in the box's text comes from this roster record.
    AddOnline(77, "Rider");
    Roles->CoMountRequest(77);
    const std::string Box = std::string("open ") + ZkTest::Big5(FZkGUIDataMgr::MessageBoxPage(0)) + " " +
                            ZkTest::Big5(appBig5ToString("Rider 邀請你共乘")) + "|10 ";
    EXPECT_TRUE(GUI->Saw(Box)) << testing::PrintToString(GUI->Log);
    EXPECT_TRUE(Sent("Send_CoMountReply").empty()) << "the box waits for the answer";
    ASSERT_NE(Mgr->m_FZkGUIDataMgr->MsgBoxYes, nullptr);
    // Calling the stored handler stands for pressing yes. The reply's second value is the answer:
    // 1 here, and 0 for the refusal below.
    Mgr->m_FZkGUIDataMgr->MsgBoxYes();
    EXPECT_EQ(Sent("Send_CoMountReply"), (std::vector<FNetCall>{{"Send_CoMountReply", {2, 1}}}));

    // The box is still open: a second invitation is refused at once.
    Net->Calls.clear();
    Roles->CoMountRequest(78);
    EXPECT_EQ(Sent("Send_CoMountReply"), (std::vector<FNetCall>{{"Send_CoMountReply", {2, 0}}}));
}
} // namespace PlayerRelaysTestLocal
