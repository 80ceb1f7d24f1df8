// The NPC's action queue: which entries stay at the head and which go at
// once, the attack fitted into the server's time, the death that waits for
// the hits announced against the NPC, the cast's aim, the cast animation by
// the message's slot, knock-down, drama animations and transformations.
#include "NpcFightFixture.h"

#include "Emitter.h"
#include "combat/FZkFightMgr.h"

#include <functional>

using namespace NpcFight;

namespace
{
// Feeds actions to an NPC and checks how its FightQueue drains. An entry whose animation plays
// stays at the head until AnimEndNotify on channel 0, which EndAnim sends; entries without one are
// run and dropped in the same call, and the next one starts. Most tests therefore queue actions,
// end animations by hand and look at the queue length, the animation playing and the NPC's state.
// Time is moved by the test clock for attack budgets and by Tick for the death's wait and the
// fade.
class NpcFightQueueTest : public NpcFightWorld
{
};

TEST_F(NpcFightQueueTest, EntriesWithAnAnimationStayAtTheHeadTheOthersGoAtOnce)
{
    FZkPlayer* Victim = Player(50);
    const struct
    {
        const char* What;
        std::function<void(FZkNpc*)> Queue;
        // 1 means the entry holds the head with its animation, 0 that it has already run or was
        // refused.
        INT LeftInQueue;
        const TCHAR* Plays; // null: the stance's own animation
    } Cases[] = {
        {"fight on", [](FZkNpc* N) { N->SetFightingStatus(true, 1, 50); }, 0, TEXT("ready01")},
        {"fight off keeps the stance",
         [](FZkNpc* N)
         {
             // The stance is set by hand first, so that the check after the loop can tell that the
             // fight-off entry left it alone.
             N->bFighting = 1;
             N->SetFightingStatus(false, 1, 50);
         },
         0, nullptr},
        {"attack on a known player", [](FZkNpc* N) { N->AttackTarget(50, 1, 10, 0, 2000); }, 1, nullptr},
        {"attack on an unknown player", [](FZkNpc* N) { N->AttackTarget(51, 1, 10, 0, 2000); }, 0, nullptr},
        {"attack of an unknown target code", [](FZkNpc* N) { N->AttackTarget(50, 9, 10, 0, 2000); }, 0,
         nullptr},
        {"drama animation the mesh has", [](FZkNpc* N) { N->NpcDramaAnim(7); }, 1, TEXT("07attack01")},
        {"drama animation the mesh lacks", [](FZkNpc* N) { N->NpcDramaAnim(5); }, 0, nullptr},
        {"drama value outside the names", [](FZkNpc* N) { N->NpcDramaAnim(24); }, 0, nullptr},
        {"knock-down with the fall", [](FZkNpc* N) { N->StatusKnockDown(true, true); }, 1, TEXT("down01")},
        {"knock-down without the fall", [](FZkNpc* N) { N->StatusKnockDown(true, false); }, 0, TEXT("lie01")},
        {"dazing", [](FZkNpc* N) { N->StatusDazingAnim(1); }, 0, TEXT("dizzy01")},
        {"stop besieging", [](FZkNpc* N) { N->SetStopBesiege(); }, 0, nullptr},
    };
    // The ID is raised before use, so the first row gets 101 and the fight-off row 102, the NPC
    // looked up after the loop.
    DWORD ID = 100;
    for (const auto& C : Cases)
    {
        FZkNpc* Npc = Dummy(++ID);
        ASSERT_NE(Npc, nullptr);
        C.Queue(Npc);
        EXPECT_EQ(Npc->FightQueue.Num(), C.LeftInQueue) << C.What;
        // IsPlayingAnim speaks of a held entry, not of any animation on the mesh: the knock-down
        // without the fall shows lie01 and still expects false.
        EXPECT_EQ(Npc->IsPlayingAnim(), C.LeftInQueue == 1) << C.What;
        if (C.Plays)
        {
            EXPECT_EQ(Playing(Npc), FString(C.Plays)) << C.What;
        }
    }
    EXPECT_TRUE(Npcs->GetNpcbyID(102)->bFighting) << "a fight-off entry does not end the stance";
    EXPECT_NE(Victim, nullptr);
}

TEST_F(NpcFightQueueTest, AHeldEntryEndsWithItsAnimationAndTheNextOneStarts)
{
    FZkNpc* Npc = Dummy(10);
    // The target must be known to the role manager, or the attack would leave the queue at once
    // and hold nothing.
    Player(50);
    Npc->AttackTarget(50, 1, 10, 0, 2000);
    Npc->NpcDramaAnim(7);
    // Alone this entry would go at once; here it has to wait for its turn behind two held ones.
    Npc->SetStopBesiege();
    ASSERT_EQ(Npc->FightQueue.Num(), 3);
    // The attack picks atk01 or atk02 at random, so only the common prefix is compared.
    EXPECT_EQ(Playing(Npc).Left(3), FString(TEXT("atk")));
    EndAnim(Npc);
    EXPECT_EQ(Npc->FightQueue.Num(), 2) << "the drama animation holds behind the attack";
    EXPECT_EQ(Playing(Npc), FString(TEXT("07attack01")));
    Npc->AnimEndNotify(12);
    EXPECT_EQ(Npc->FightQueue.Num(), 2) << "only channel 0 ends an entry";
    // Ending the drama animation also runs the stop-besiege entry behind it, so one call takes the
    // queue from 2 to 0.
    EndAnim(Npc);
    EXPECT_EQ(Npc->FightQueue.Num(), 0);
    EXPECT_FALSE(Npc->IsPlayingAnim());
}

TEST_F(NpcFightQueueTest, AttacksAreFittedIntoTheTimeLeftAndNeverSlowed)
{
    Player(50);
    // An attack animation lasts 30 frames at 30 a second, so one second. With 2000 ms left it
    // keeps rate 1, and with 500 ms it plays about twice as fast. After 400 of 500 ms only 100 are
    // left, and after 3000 of 500 the rest is -2500; both are too little to animate. Read as
    // unsigned, that last value would look like plenty of time.
    const struct
    {
        INT WaitedMs, BudgetMs;
        FLOAT Rate; // 0: not animated
    } Cases[] = {
        {0, 2000, 1.f},
        {0, 500, 2.0004f},
        {400, 500, 0.f},
        {3000, 500, 0.f}, // waited past its budget: signed time left
    };
    DWORD ID = 200;
    for (const auto& C : Cases)
    {
        FZkNpc* Npc = Dummy(++ID);
        Npc->bFighting = 1;
        // The budget runs from the moment the attack is queued, so a held entry in front lets the
        // clock eat into it before the attack starts.
        Npc->NpcDramaAnim(7); // the attack waits behind it
        Npc->AttackTarget(50, 1, 10, 0, static_cast<WORD>(C.BudgetMs));
        // This entry behind the attack shows the outcome: 2 left means that the attack holds the
        // head, 0 that both have gone.
        Npc->SetStopBesiege();
        appAdvanceTestClock(C.WaitedMs * 0.001);
        EndAnim(Npc);
        if (C.Rate == 0.f)
        {
            EXPECT_EQ(Npc->FightQueue.Num(), 0) << "the hit shows at once and the next entry runs";
            EXPECT_FALSE(Npc->IsPlayingAnim());
        }
        else
        {
            ASSERT_EQ(Npc->FightQueue.Num(), 2) << C.BudgetMs;
            EXPECT_NEAR(PlayingRate(Npc), C.Rate, 1e-4f) << C.BudgetMs;
        }
    }
}

TEST_F(NpcFightQueueTest, ANormalAttackIsOneTheMeshHas)
{
    Player(50);
    FZkNpc* Npc = Dummy(10);
    // The fixed seed makes the random choice repeatable, and 30 draws are plenty for both attacks
    // to turn up.
    appSRand(7);
    bool Seen[3] = {};
    for (INT i = 0; i < 30; i++)
    {
        Npc->AttackTarget(50, 1, 10, 0, 2000);
        // AttackIndex counts from 0, so index 1 plays atk02.
        ASSERT_LT(Npc->AttackIndex, 2) << "no third normal attack on this mesh";
        Seen[Npc->AttackIndex] = true;
        EXPECT_EQ(Playing(Npc), FString::Printf(TEXT("atk0%d"), Npc->AttackIndex + 1));
        EndAnim(Npc);
    }
    EXPECT_TRUE(Seen[0] && Seen[1]);
}

TEST_F(NpcFightQueueTest, TheDeathWaitsForTheAnnouncedHitsThenFadesAndTheNpcGoes)
{
    FZkNpc* Npc = Dummy(10);
    // Two hits are announced before the death is queued; each BeAttacked below takes one off, and
    // the death may start when none is left.
    Npc->IncBeHitCount();
    Npc->IncBeHitCount();
    Npc->SetDeath();
    EXPECT_TRUE(Npc->IsDead());
    EXPECT_FALSE(Npc->bDying) << "two hits are still to be shown";
    Npc->BeAttacked(DQT_Plain, 100, 1, true, false, 0, 0, FRotator(0, 0, 0), ZDC_Unarmed, 0xFFFFFFFF);
    EXPECT_FALSE(Npc->bDying);
    Npc->BeAttacked(DQT_Plain, 100, 2, true, false, 1, 0, FRotator(0, 0, 0), ZDC_Unarmed, 0xFFFFFFFF);
    EXPECT_TRUE(Npc->bDying) << "the last hit lets the death go on in the same call";
    EXPECT_EQ(Playing(Npc), FString(TEXT("die02"))) << "after a critical hit";
    // Once dying, the pawn has lost ZKPF_TypeFlag and carries ZKGF_TypeFlag instead.
    EXPECT_EQ(Npc->Pawn->ZkPawnFlags & APawn::ZKPF_TypeFlag, 0u);
    EXPECT_NE(Npc->Pawn->ZkGameFlags & APawn::ZKGF_TypeFlag, 0u);
    EndAnim(Npc);
    EXPECT_TRUE(Npc->IsFading());
    EXPECT_EQ(Npc->FightQueue.Num(), 0);
    // Ten steps of 0.35 s make 3.5 s, enough for the fade. The NPC is looked up by its ID each
    // time because the manager deletes it on the way and Npc then points to freed memory.
    for (INT i = 0; i < 10 && Npcs->GetNpcbyID(10); i++)
        Npcs->Tick(0.35f);
    EXPECT_EQ(Npcs->GetNpcbyID(10), nullptr) << "deleted after the three-second fade";
}

TEST_F(NpcFightQueueTest, TheDeathWaitsAtMostTwoSecondsAndPlaysTheFirstAnimationAfterAPlainHit)
{
    FZkNpc* Npc = Dummy(10);
    // A critical hit comes first and a plain one after it; the later hit decides, hence die01 at
    // the end.
    Npc->BeAttacked(DQT_Plain, 100, 1, false, false, 1, 0, FRotator(0, 0, 0), ZDC_Unarmed, 0xFFFFFFFF);
    Npc->BeAttacked(DQT_Plain, 100, 2, false, false, 0, 0, FRotator(0, 0, 0), ZDC_Unarmed, 0xFFFFFFFF);
    // This hit is announced but not delivered, so only the time limit can release the death: 1.5 s
    // is still below two seconds, and 1.5 + 0.6 = 2.1 s is past them.
    Npc->IncBeHitCount();
    Mgr->m_FZkFightMgr->SetNpcDeath(10);
    Npc->Tick(1.5f);
    EXPECT_FALSE(Npc->bDying);
    Npc->Tick(0.6f);
    EXPECT_TRUE(Npc->bDying);
    EXPECT_EQ(Playing(Npc), FString(TEXT("die01")));
}

TEST_F(NpcFightQueueTest, ACastAimsAtTheFirstTargetOfTheGroupItsModeNames)
{
    // The list holds the groups one after another: NPCs, players, pets, totems, with Counts giving
    // their sizes. The index of a group's first target is the sum of the counts before it. Mode 1
    // with counts 2, 1 gives index 2, so ID 1002; mode 5 with 2, 1, 1 gives 3, so 1003. Mode 6
    // with 1, 1, 1, 1 also gives 3, but the list has 3 records, so the index must be checked
    // against its size.
    const struct
    {
        BYTE Mode;
        BYTE Counts[4];
        INT ListSize;
        BYTE Kind;
        DWORD ID; // the list's IDs are 1000, 1001, ...
    } Cases[] = {
        {2, {2, 1, 0, 0}, 3, FTargetIndicator::TARGET_Npc, 1000},
        {1, {2, 1, 0, 0}, 3, FTargetIndicator::TARGET_Player, 1002},
        {1, {2, 0, 0, 0}, 2, 0, 0}, // no player in the list: the indicator stays
        {5, {2, 1, 1, 0}, 4, FTargetIndicator::TARGET_Pet, 1003},
        {6, {1, 1, 1, 1}, 3, 0, 0}, // the totem is beyond the list
        {2, {0, 0, 0, 0}, 0, 0, 0},
    };
    DWORD NpcID = 300;
    for (const auto& C : Cases)
    {
        FZkNpc* Npc = Dummy(++NpcID);
        std::vector<DWORD> IDs;
        for (INT i = 0; i < C.ListSize; i++)
            IDs.push_back(1000 + i);
        // None of the listed IDs belongs to a role in this world, so the aim has to come from the
        // list itself and not from a lookup.
        Npc->CastInnerKungfu(AREA_ART, C.Mode, C.Counts[0], C.Counts[1], C.Counts[2], C.Counts[3], 0, 256,
                             List(IDs), FQ_CastInnerKungfu, 0);
        EXPECT_EQ(Npc->Target.Kind, C.Kind) << int(C.Mode);
        EXPECT_EQ(Npc->Target.ID, C.ID) << int(C.Mode);
        EndAnim(Npc);
        EXPECT_EQ(Npc->Target.Kind, 0) << "the cast's end clears the aim";
    }
}

TEST_F(NpcFightQueueTest, TheCastAnimationComesFromTheSlotsRowOnlyInsideTheRows)
{
    // The dummy type sets CastAnims[1] to 2, so slot 1 plays the second strong attack, atks02. The
    // other slots fall back to a normal attack, and a value such as 200 must not be used as an
    // index.
    const struct
    {
        BYTE Slot;
        const TCHAR* Plays; // null: a normal attack
    } Cases[] = {{1, TEXT("atks02")}, {0, nullptr}, {3, nullptr}, {4, nullptr}, {200, nullptr}};
    DWORD ID = 400;
    for (const auto& C : Cases)
    {
        FZkNpc* Npc = Dummy(++ID);
        // The slot comes with the activation, while the cast that follows carries none; the NPC
        // has to remember it between the two. The activation does not hold the queue, so the cast
        // alone is left in it.
        Npc->ActInnerKungfu(ID, GATHER_ART, FQ_ActInnerKungfuSelf, C.Slot);
        Npc->CastInnerKungfu(AREA_ART, 2, 1, 0, 0, 0, 0, 256, List({ID}), FQ_CastInnerKungfu, 0);
        ASSERT_EQ(Npc->FightQueue.Num(), 1) << int(C.Slot);
        if (C.Plays)
        {
            EXPECT_EQ(Playing(Npc), FString(C.Plays));
        }
        else
            EXPECT_TRUE(Playing(Npc) == TEXT("atk01") || Playing(Npc) == TEXT("atk02")) << int(C.Slot);
        EXPECT_EQ(Playing(Npc, 12), Playing(Npc)) << "on both channels";
        EndAnim(Npc);
    }
}

TEST_F(NpcFightQueueTest, AnActivationShowsItsEmitterUntilAnotherKindEndsIt)
{
    FZkNpc* Npc = Dummy(10);
    Npc->ActInnerKungfu(50, GATHER_ART, FQ_ActInnerKungfuPlayer, 0);
    EXPECT_TRUE(Npc->bActivatingInnerKungfu);
    EXPECT_TRUE(Npc->bFighting) << "an art of stance kind 2 enters the stance";
    EXPECT_EQ(Playing(Npc), FString(TEXT("gather01")));
    // The emitter is based on the pawn, so it moves along with the NPC for as long as the
    // activation lasts.
    ASSERT_NE(Npc->ActivationEmitter, nullptr);
    EXPECT_EQ(Npc->ActivationEmitter->Base, Npc->Pawn);
    Npc->SetFightingStatus(true, 1, 50);
    EXPECT_TRUE(Npc->bActivatingInnerKungfu) << "a stance entry keeps the activation";
    // Unlike the stance entry, this kind ends the activation, and the pointer to the emitter must
    // be cleared with it.
    Npc->SetStopBesiege();
    EXPECT_FALSE(Npc->bActivatingInnerKungfu);
    EXPECT_EQ(Npc->ActivationEmitter, nullptr);
}

TEST_F(NpcFightQueueTest, AKnockDownFallsHoldsAndGetsUp)
{
    FZkNpc* Npc = Dummy(10);
    Npc->StatusKnockDown(true, true);
    // The standing animation is already the lying one while the fall still plays, so the NPC stays
    // on the ground when down01 ends.
    EXPECT_EQ(Npc->NpcPawn->StandAnim, FName(TEXT("lie01")));
    EXPECT_EQ(Playing(Npc, 12), FString(TEXT("down01")));
    EndAnim(Npc);
    // The same hit on a standing NPC plays Hit01; the knock-down state selects the other reaction.
    Npc->BeAttacked(DQT_Plain, 10, 1, true, false, 0, 0, FRotator(0, 0, 0), ZDC_Unarmed, 0xFFFFFFFF);
    EXPECT_EQ(Playing(Npc), FString(TEXT("liehit01"))) << "the hit reaction on the ground";
    Npc->StatusKnockDown(false, true);
    // The state ends when getting up begins, although up01 still plays and holds the queue until
    // its end.
    EXPECT_FALSE(Npc->IsKnockDown());
    EXPECT_EQ(Playing(Npc), FString(TEXT("up01")));
    EndAnim(Npc);
    EXPECT_EQ(Npc->FightQueue.Num(), 0);
}

TEST_F(NpcFightQueueTest, DramaHundredSaysAQuestionMarkForThreeSeconds)
{
    FZkNpc* Npc = Dummy(10);
    const FString Before = Playing(Npc);
    Mgr->m_FZkFightMgr->SetNpcDramaAnim(99, 100); // an unknown NPC: nothing
    Mgr->m_FZkFightMgr->SetNpcDramaAnim(10, 100);
    EXPECT_EQ(Npc->Pawn->SpeechText, FString(TEXT("？")));
    EXPECT_EQ(Npc->SpeechShowTime, 3.f);
    EXPECT_EQ(Npc->FightQueue.Num(), 0);
    EXPECT_EQ(Playing(Npc), Before) << "no animation";
}

TEST_F(NpcFightQueueTest, ATransformationGrowsInItsLeadInThenTakesTheNewLooks)
{
    FZkNpc* Npc = Dummy(10);
    // The lead-in takes its values from the dummy's record: drama animation 7, which is
    // 07attack01, and scale 150 in percent, which is 1.5.
    Npc->NpcTransform(false);
    EXPECT_EQ(Playing(Npc), FString(TEXT("07attack01")));
    EXPECT_FLOAT_EQ(Npc->DesiredScaleFactor, 1.5f);
    EXPECT_EQ(Npc->FightQueue.Num(), 1);
    // The second half waits behind the lead-in, so the type changes only when the lead-in's
    // animation ends.
    Npc->NpcTransform(true);
    EndAnim(Npc);
    EXPECT_EQ(Npc->FightQueue.Num(), 0);
    EXPECT_EQ(Npc->NpcTypeOverride, RANGED);
    EXPECT_EQ(Effects(TEXT("L1251z")), 1);
}

TEST_F(NpcFightQueueTest, AnNpcWithoutAPawnEndsEveryHeldEntryAtOnce)
{
    // This NPC has no pawn and so no animation whose end could release an entry. Each kind that
    // normally holds the head must leave by itself, or the death at the end would not be reached.
    FZkNpc Npc;
    Npc.NpcID = 77;
    Npc.StatusKnockDown(true, true);
    Npc.NpcDramaAnim(7);
    Npc.NpcTransform(false);
    // The cast names three NPCs but lists two, so the count goes beyond the list here as well.
    Npc.CastInnerKungfu(AREA_ART, 2, 3, 0, 0, 0, 0, 256, List({1, 2}), FQ_CastInnerKungfu, 0);
    Npc.CastInnerKungfu(AREA_ART, 2, 1, 0, 0, 0, 0, 256, List({1}), FQ_Emotion, 0);
    Npc.SetDeath();
    EXPECT_EQ(Npc.FightQueue.Num(), 0);
    EXPECT_TRUE(Npc.bDying);
    EXPECT_FALSE(Npc.IsPlayingAnim());
}
} // namespace
