// The basic-attack messages on the roles of a flat scene: the target's HP
// stored only for the own attacker, hits queued with the server's HP after
// only for the own attacker, automatic play's enemy kept by sub 10's flag
// 3, the lists of ongoing actions with a scene device, towers, and every
// message whose fields or counts need more bytes than it holds dropped
// whole.
#include "BasicAttackFixture.h"

#include "combat/FZkSimulator.h"

namespace NetRcvBasicAttackTestLocal
{
using BasicAttackTest::Le;
using ESub = EBasicAttackSub;

class NetRcvBasicAttackTest : public BasicAttackWorld
{
};

TEST_F(NetRcvBasicAttackTest, StartingAnAttackStoresTheTargetsHPOnlyForTheOwnAttacker)
{
    Send(ESub::PlayerAttacksNpc, Le(OWN, 4) + Le(NPC, 4) + Le(80, 4) + Le(100, 4));
    EXPECT_EQ(Dummy->CurHP, 80);
    EXPECT_EQ(Dummy->MaxHP, 100);
    EXPECT_EQ(Mgr->SpellMark->AttachActor, Dummy->Pawn) << "the fight ring goes under the target";
    EXPECT_FLOAT_EQ(Mgr->SpellMark->MarkScale, 0.4f);
    EXPECT_TRUE(Holds(Own, FQ_FightOn));

    Send(ESub::PlayerAttacksPlayer, Le(OWN, 4) + Le(OTHER, 4) + Le(70, 4) + Le(90, 4));
    EXPECT_EQ(Other->CurHP, 70);
    EXPECT_EQ(Other->MaxHP, 90);
    Send(ESub::PlayerAttacksDevice, Le(OWN, 4) + Le(DEVICE, 4) + Le(60, 4) + Le(500, 4));
    EXPECT_EQ(Device->CurHP, 60u);
    EXPECT_EQ(Device->MaxHP, 500u);
    EXPECT_EQ(Mgr->SpellMark->AttachActor, Device->Pawn);

    // Another attacker's message carries no HP fields and leaves the ring.
    Send(ESub::PlayerAttacksNpc, Le(OTHER, 4) + Le(NPC, 4));
    EXPECT_EQ(Dummy->CurHP, 80);
    EXPECT_EQ(Mgr->SpellMark->AttachActor, Device->Pawn);
    EXPECT_TRUE(Holds(Other, FQ_FightOn));
}

TEST_F(NetRcvBasicAttackTest, AHitCarriesTheHPAfterOnlyForTheOwnAttacker)
{
    const DWORD None = 0xFFFFFFFF;
    const struct
    {
        DWORD Attacker;
        BYTE Flag;
        bool bHPAfter;
        DWORD Expected; // the queued HP after; 0 for no entry
        DWORD Enemy;    // automatic play's engaged monster afterwards
    } Cases[] = {
        {OWN, 0, true, 55, NPC},
        {OWN, 3, true, 55, 0}, // flag 3 keeps automatic play's enemy
        {OWN, 0, false, 0, 0}, // the own hit without its field is dropped
        {OTHER, 0, false, None, 0},
    };
    Mgr->m_FZkSimulator->bIsOn = 1; // automatic play notes the enemy only while on
    Mgr->m_FZkSimulator->OwnPlayer = Own;
    for (const auto& C : Cases)
    {
        FZkPlayer* Attacker = C.Attacker == OWN ? Own : Other;
        for (ZkFightQueueData* Left : Attacker->FightQueue)
            ZkFreeFightQueueData(Left);
        Attacker->FightQueue.Empty();
        Dummy->BeHitCount = 0;
        Mgr->m_FZkSimulator->EngagedNpc = nullptr;
        std::string Hit =
            Le(NPC, 4) + Le(25, 4) + Le(1, 1) + Le(C.Attacker, 4) + Le(1, 1) + Le(600, 2) + Le(C.Flag, 1);
        if (C.bHPAfter)
            Hit += Le(55, 4);
        Send(ESub::HitOnNpc, Hit);
        const ZkFightQueueData* Entry = Last(Attacker);
        if (!C.Expected)
        {
            EXPECT_EQ(Entry, nullptr) << "attacker " << C.Attacker;
            EXPECT_EQ(Dummy->BeHitCount, 0);
            continue;
        }
        ASSERT_NE(Entry, nullptr) << "attacker " << C.Attacker << " flag " << int(C.Flag);
        EXPECT_EQ(Entry->Kind, FQ_AttackNpc);
        EXPECT_EQ(Entry->Target, DWORD(NPC));
        EXPECT_EQ(Entry->Value, 25u);
        EXPECT_EQ(Entry->Extra, C.Expected);
        EXPECT_EQ(Dummy->BeHitCount, 1) << "a hit on its way to the NPC";
        EXPECT_EQ(Mgr->m_FZkSimulator->EngagedNpc, C.Enemy ? Dummy : nullptr) << "flag " << int(C.Flag);
    }
}

TEST_F(NetRcvBasicAttackTest, AnNpcHittingTheOwnPlayerQueuesItsAttack)
{
    Send(ESub::HitOnPlayer,
         Le(OWN, 4) + Le(30, 4) + Le(2, 1) + Le(NPC, 4) + Le(0, 1) + Le(800, 2) + Le(0, 1));
    EXPECT_TRUE(Holds(Dummy, FQ_AttackPlayer));
    EXPECT_EQ(Last(Own), nullptr) << "the victim queues nothing";
    Send(ESub::MissOnPlayer, Le(OWN, 4) + Le(2, 1) + Le(NPC, 4) + Le(800, 2));
    EXPECT_TRUE(Holds(Dummy, FQ_MissPlayer));
}

TEST_F(NetRcvBasicAttackTest, OngoingActionsTurnASceneDeviceIntoADeviceTarget)
{
    const WORD Art = REVIVE_ART;
    // The own player aims at the device as at an NPC; another player
    // prepares an art at a ground point.
    Send(ESub::PlayerActions, Le(2, 2) + Le(OWN, 4) + Le(2, 1) + Le(DEVICE, 4) + Le(Art, 2) + Le(OTHER, 4) +
                                  Le(5, 1) + Le(0x00200010, 4) + Le(Art, 2));
    EXPECT_EQ(Mgr->SpellMark->AttachActor, Device->Pawn) << "kind 3, the device";
    EXPECT_FALSE(Holds(Own, FQ_ActInnerKungfuNpc)) << "a device starts no art";
    EXPECT_TRUE(Holds(Other, FQ_ActInnerKungfuGround));
    EXPECT_FALSE(Holds(Other, FQ_FightOn)) << "a ground point sets no stance";

    // NPCs: at the own player with an art; a ground point starts nothing.
    Send(ESub::NpcActions, Le(2, 2) + Le(NPC, 4) + Le(1, 1) + Le(OWN, 4) + Le(Art, 2) + Le(0, 1) +
                               Le(NPC, 4) + Le(5, 1) + Le(0x00200010, 4) + Le(Art, 2) + Le(0, 1));
    EXPECT_TRUE(Holds(Dummy, FQ_ActInnerKungfuPlayer));
    EXPECT_FALSE(Holds(Dummy, FQ_ActInnerKungfuGround));
}

TEST_F(NetRcvBasicAttackTest, AChaseWalksTheNpcToItsTarget)
{
    Send(ESub::NpcChasesPlayer,
         Le(NPC, 4) + Le(OWN, 4) + Le(10, 2) + Le(10, 2) + Le(200, 2) + Le(150, 2) + Le(5, 1));
    EXPECT_TRUE(Dummy->Pawn->bZkMoving);
}

TEST_F(NetRcvBasicAttackTest, MessagesTooShortForTheirFieldsOrCountsChangeNothing)
{
    const std::string Hit = Le(NPC, 4) + Le(25, 4) + Le(1, 1) + Le(OWN, 4) + Le(1, 1) + Le(600, 2) + Le(0, 1);
    const struct
    {
        ESub Sub;
        std::string Payload;
    } Short[] = {
        {ESub::PlayerAttacksNpc, Le(OWN, 4) + Le(NPC, 4) + Le(80, 4)},
        {ESub::PlayerAttacksTotem, Le(OWN, 4) + Le(5, 2) + Le(80, 4) + Le(9, 2)},
        {ESub::HitOnNpc, Hit + Le(55, 3)},
        {ESub::HitOnDevice, Le(DEVICE, 4) + Le(25, 4) + Le(1, 1) + Le(OWN, 4) + Le(1, 1) + Le(600, 2)},
        {ESub::HitOnTotem, Le(5, 2) + Le(25, 4) + Le(2, 1) + Le(NPC, 4)},
        {ESub::MissOnNpc, Le(NPC, 4) + Le(1, 1) + Le(OWN, 4) + Le(6, 1)},
        {ESub::NpcChasesPlayer, Le(NPC, 4) + Le(OWN, 4) + Le(10, 2) + Le(10, 2) + Le(200, 2) + Le(150, 2)},
        {ESub::NpcBesieges, Le(NPC, 4) + Le(OWN, 2)},
        {ESub::PetAttacks, Le(OWN, 4) + Le(2, 1) + Le(NPC, 4) + Le(5, 4)},
        {ESub::TowerShoots, Le(DEVICE, 4) + Le(1, 1) + Le(OWN, 4) + Le(500, 2)},
        // Counts the payload cannot hold.
        {ESub::TowerAreaHit,
         Le(DEVICE, 4) + Le(9, 4) + Le(2, 1) + Le(NPC, 4) + Le(1, 1) + Le(2, 1) + Le(OWN, 4) + Le(NPC, 4)},
        {ESub::TowerAreaHit, Le(DEVICE, 4) + Le(9, 4) + Le(2, 1) + Le(NPC, 4) + Le(255, 1) + Le(255, 1)},
        {ESub::PlayerActions, Le(2, 2) + Le(OWN, 4) + Le(2, 1) + Le(NPC, 4) + Le(REVIVE_ART, 2)},
        {ESub::PlayerActions, Le(0xFFFF, 2) + Le(OWN, 4) + Le(2, 1) + Le(NPC, 4) + Le(REVIVE_ART, 2)},
        {ESub::NpcActions, Le(1, 2) + Le(NPC, 4) + Le(1, 1) + Le(OWN, 4) + Le(REVIVE_ART, 2)},
        {ESub::PlayerRangeAttack,
         Le(OWN, 4) + Le(1, 1) + Le(1, 1) + Le(0, 1) + Le(0, 1) + Le(256, 2) + Le(9, 4) + Le(NPC, 4)},
        {ESub::NpcRangeAttack,
         Le(NPC, 4) + Le(0, 1) + Le(0, 1) + Le(0, 1) + Le(255, 1) + Le(256, 2) + Le(9, 4)},
    };
    for (const auto& S : Short)
        Send(S.Sub, S.Payload);
    EXPECT_EQ(Own->FightQueue.Num(), 0);
    EXPECT_EQ(Dummy->FightQueue.Num(), 0);
    EXPECT_EQ(Dummy->BeHitCount, 0);
    EXPECT_EQ(Dummy->CurHP, 0);
    EXPECT_EQ(Dummy->MaxHP, 0);
    EXPECT_FALSE(Dummy->Pawn->bZkMoving);
    EXPECT_EQ(Mgr->SpellMark->AttachActor, nullptr);
}

TEST_F(NetRcvBasicAttackTest, UnusedSubIdsChangeNothing)
{
    for (BYTE Sub : {25, 29, 42, 44, 53, 200})
    {
        FSMessagePacket P;
        P.MainID = ZKMSG_BasicAttack;
        P.SubID = Sub;
        P.Length = 8;
        std::memcpy(P.Payload, (Le(OWN, 4) + Le(NPC, 4)).data(), 8);
        FZKNetRcv().RCV_BasicAttack(P);
    }
    EXPECT_EQ(Own->FightQueue.Num(), 0);
    EXPECT_EQ(Dummy->FightQueue.Num(), 0);
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_TRUE(Net->Calls.empty());
}
} // namespace NetRcvBasicAttackTestLocal
