// The martial-art messages on the own player, another player and two NPCs:
// stances, hits with and without the target's HP after, misses, the
// refusal texts, the charge times of a power-up, the spear splashes and the
// messages that do not fit their payload.
#include "KungfuNetFixture.h"

#include "ui/FZkGUIDataMgr.h"

namespace NetRcvKungfuAttackTestLocal
{
using KungfuNetTest::Le;

// Besides the hit builder, tests use the attackers' fight queues and the NPCs' hit counts to see
// what a message did.
class NetRcvKungfuAttackTest : public KungfuNetWorld
{
protected:
    // A hit of sub 5, 6 or 16 up to the attack speed.
    static std::string HitHead(DWORD Attacker, DWORD Target, DWORD Damage)
    {
        // The head is 19 bytes long, ending with the speed of 800. A hit by the own player needs
        // four more for the target's HP after it; a hit by another player is complete at 19.
        return Le(Attacker, 4) + Le(Target, 4) + Le(ART_ATTACK, 2) + Le(2, 1) + Le(Damage, 4) + Le(7, 1) +
               Le(1, 1) + Le(800, 2);
    }
};

TEST_F(NetRcvKungfuAttackTest, HitsQueueOnTheAttackerAndCountOnTheNpc)
{
    Send(EKungfuAttackSub::HitNpc, HitHead(OWN, NPC, 120) + Le(880, 4));
    const ZkFightQueueData* Own1 = Last(Own);
    // The entry is checked before its fields are read, since the queue may be empty.
    ASSERT_NE(Own1, nullptr);
    EXPECT_EQ(Own1->Kind, FQ_KungfuAttackNpc);
    EXPECT_EQ(Own1->Target, DWORD(NPC));
    EXPECT_EQ(Own1->Value, 120u);
    EXPECT_EQ(Own1->Extra, 880u) << "the local attacker's hit carries the target's HP after";
    EXPECT_EQ(Dummy->BeHitCount, 1);

    Send(EKungfuAttackSub::HitNpc, HitHead(OTHER, NPC, 50));
    const ZkFightQueueData* Other1 = Last(Other);
    ASSERT_NE(Other1, nullptr) << "another attacker's hit is whole without the HP after";
    // All bits set means that no HP was sent, which keeps it apart from a target left with 0 HP.
    EXPECT_EQ(Other1->Extra, 0xFFFFFFFFu);
    EXPECT_EQ(Dummy->BeHitCount, 2);

    Send(EKungfuAttackSub::HitPlayer, HitHead(OWN, OTHER, 10) + Le(990, 4));
    EXPECT_EQ(Last(Own)->Kind, FQ_KungfuAttackPlayer);
    EXPECT_EQ(Dummy->BeHitCount, 2) << "a hit on a player counts on no NPC";
}

TEST_F(NetRcvKungfuAttackTest, MissesOnlyOnPlayersAndNpcs)
{
    // Only the target kind varies between the two messages. Kind 2 is an NPC.
    const auto Miss = [](BYTE Kind) {
        return Le(OTHER, 4) + Le(Kind, 1) + Le(NPC, 4) + Le(ART_ATTACK, 2) + Le(1, 1) + Le(600, 2) + Le(0, 1);
    };
    Send(EKungfuAttackSub::Miss, Miss(0));
    EXPECT_EQ(Other->FightQueue.Num(), 0) << "target kind 0 queues nothing";
    Send(EKungfuAttackSub::Miss, Miss(2));
    ASSERT_EQ(Other->FightQueue.Num(), 1);
    EXPECT_EQ(Last(Other)->Kind, FQ_KungfuMissNpc);
}

TEST_F(NetRcvKungfuAttackTest, RefusalTextsByReason)
{
    const struct
    {
        BYTE Reason;
        const char* Text; // null: nothing shown
    } Cases[] = {
        {0, nullptr},          {1, "兵器不符，無法施展此外功"},     {6, "尚未習得此武功"},
        {8, "冷卻中無法使用"}, {9, "被施放黑手魔功，無法施展外功"}, {10, nullptr},
        {255, nullptr},
    };
    for (const auto& C : Cases)
    {
        GUI->Log.clear();
        Send(EKungfuAttackSub::Refused, Le(C.Reason, 1));
        // The null text is handled separately because adding a null pointer to a std::string is
        // undefined.
        if (!C.Text)
            EXPECT_TRUE(Huds().empty()) << int(C.Reason);
        else
            EXPECT_EQ(Huds(), std::vector<std::string>{std::string("latest ") + C.Text + " 5"})
                << int(C.Reason);
    }
}

TEST_F(NetRcvKungfuAttackTest, ChargeTimesByStanceLevel)
{
    FZkGUIDataMgr& Data = *Mgr->m_FZkGUIDataMgr;
    // At stage 1, stance level 2 gives 5 seconds, level 3 gives 10 and level 1 none.
    const struct
    {
        BYTE Level;
        DWORD Player;
        BYTE Stage;
        FLOAT Seconds; // the charge bar's total after the message
    } Cases[] = {
        {2, OWN, 1, 5.f},   {3, OWN, 1, 10.f}, {1, OWN, 1, 0.f}, {3, OWN, 2, 0.f}, // stage 2 sets no time
        {3, OTHER, 1, 0.f}, // another player's charge neither
    };
    for (const auto& C : Cases)
    {
        // Reset for each row, or the 10 seconds from the second row would still be there in the
        // third.
        Data.PowerUpTotal = 0.f;
        // The level is set on the own player even when the other one charges. The last row would
        // show 10 seconds if the message's player were ignored.
        Own->KungfuStatusLv = C.Level;
        FZkPlayer* Charging = C.Player == OWN ? Own : Other;
        // The queues keep growing over the rows, so the new entry is counted against the length
        // before the message.
        const INT Queued = Charging->FightQueue.Num();
        Send(EKungfuAttackSub::PowerUp, Le(C.Player, 4) + Le(C.Stage, 1));
        EXPECT_FLOAT_EQ(Data.PowerUpTotal, C.Seconds) << int(C.Level) << " " << int(C.Stage);
        ASSERT_EQ(Charging->FightQueue.Num(), Queued + 1) << "the stance changes whatever the time";
        EXPECT_EQ(Last(Charging)->Kind, FQ_KungfuStatusOn);
    }
}

TEST_F(NetRcvKungfuAttackTest, StanceAndStartOfAnAttack)
{
    Send(EKungfuAttackSub::StanceOn, Le(OWN, 4) + Le(ART_ATTACK, 2) + Le(5, 2) + Le(6, 2));
    EXPECT_EQ(Fight->GetKungfuID(), ART_ATTACK) << "the own stance's art is kept";
    // The own player's start message ends with the target's current and maximum HP, here 640 of
    // 900.
    Send(EKungfuAttackSub::StartOnNpc, Le(OWN, 4) + Le(NPC, 4) + Le(ART_ATTACK, 2) + Le(640, 4) + Le(900, 4));
    EXPECT_EQ(Dummy->CurHP, 640);
    EXPECT_EQ(Dummy->MaxHP, 900);
    // A second NPC is the target, so its untouched 1000 HP cannot be mixed up with the values just
    // set.
    Send(EKungfuAttackSub::StartOnNpc, Le(OTHER, 4) + Le(NPC2, 4) + Le(ART_ATTACK, 2));
    EXPECT_EQ(Dummy2->CurHP, 1000) << "another attacker carries no HP";
    ASSERT_NE(Last(Other), nullptr);
    EXPECT_EQ(Last(Other)->Kind, FQ_FightOn) << "the attacker takes up its stance toward the target";
}

TEST_F(NetRcvKungfuAttackTest, SplashListsEveryIdWithTheDamage)
{
    // One count and one damage value come before the IDs, so both targets share the 75.
    Send(EKungfuAttackSub::SplashNpcs, Le(OWN, 4) + Le(2, 1) + Le(75, 4) + Le(NPC, 4) + Le(NPC2, 4));
    const ZkFightQueueData* Entry = Last(Own);
    ASSERT_NE(Entry, nullptr);
    EXPECT_EQ(Entry->Kind, FQ_SpRangeAttackNpc);
    // Both entries must exist before index 1 is read.
    ASSERT_EQ(Entry->TargetList->Num(), 2);
    EXPECT_EQ((*Entry->TargetList)(1)->ID, DWORD(NPC2));
    EXPECT_EQ((*Entry->TargetList)(1)->Damage, 75u);
    EXPECT_EQ(Dummy->BeHitCount + Dummy2->BeHitCount, 2);
}

TEST_F(NetRcvKungfuAttackTest, MessagesThatDoNotFitChangeNothing)
{
    // The first row announces three IDs and holds two, the second announces 255 and holds one. In
    // the fourth row the 19-byte head is cut to 18, which leaves half a speed.
    const struct
    {
        EKungfuAttackSub Sub;
        std::string Payload;
    } Short[] = {
        {EKungfuAttackSub::SplashNpcs, Le(OWN, 4) + Le(3, 1) + Le(75, 4) + Le(NPC, 4) + Le(NPC2, 4)},
        {EKungfuAttackSub::SplashPlayers, Le(OWN, 4) + Le(255, 1) + Le(75, 4) + Le(OTHER, 4)},
        {EKungfuAttackSub::HitNpc, HitHead(OWN, NPC, 120)}, // the local attacker's HP after is missing
        {EKungfuAttackSub::HitNpc, HitHead(OTHER, NPC, 120).substr(0, 18)},
        {EKungfuAttackSub::StartOnNpc, Le(OWN, 4) + Le(NPC, 4) + Le(ART_ATTACK, 2) + Le(640, 4)},
        {EKungfuAttackSub::Miss, Le(OTHER, 4) + Le(2, 1) + Le(NPC, 4)},
        {EKungfuAttackSub::PowerUp, Le(OWN, 4)},
        {EKungfuAttackSub::StanceOn, Le(OWN, 4) + Le(ART_ATTACK, 2)},
        {EKungfuAttackSub::Refused, ""},
    };
    // All messages are sent before the checks, so the final state must be untouched by every one
    // of them.
    for (const auto& S : Short)
        Send(S.Sub, S.Payload);
    EXPECT_EQ(Own->FightQueue.Num(), 0);
    EXPECT_EQ(Other->FightQueue.Num(), 0);
    EXPECT_EQ(Dummy->BeHitCount, 0);
    EXPECT_EQ(Dummy->CurHP, 1000);
    EXPECT_EQ(Fight->GetKungfuID(), 0);
    EXPECT_TRUE(Huds().empty());
}
} // namespace NetRcvKungfuAttackTestLocal
