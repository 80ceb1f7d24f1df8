// The fight manager's martial-art, cast and status relays: which targets
// count a hit on the way, counts used only as far as the list holds
// records, lists of unknown casters freed, the marked NPC and the own
// player's combo states.
#include "../net/KungfuNetFixture.h"

#include "combat/TargetLists.h"

namespace
{
// Calls the relays directly, as if a server message had just been decoded, and reads the effect
// from the hit counters of the two dummies, the queues of the players and the fields of the
// manager. The counters are never reset within a test, so each expected value is a running total.
// ID 99 stands for a caster nobody knows.
class KungfuRelaysTest : public KungfuNetWorld
{
protected:
    // A list of these NPC IDs with a damage of 10 each.
    static TArray<ZkInnerKungfuTargetData*>* List(std::initializer_list<DWORD> IDs)
    {
        // The list and its records are on the heap because the relay takes them over. Build a new
        // list for each call; passing one twice would use memory the relay may already have freed.
        auto* Out = new TArray<ZkInnerKungfuTargetData*>();
        for (DWORD ID : IDs)
            Out->AddItem(new ZkInnerKungfuTargetData{ID, 10, 0, 0});
        return Out;
    }
};

TEST_F(KungfuRelaysTest, CastsCountHitsOnlyAsAttacksAndOnlyOnHeldRecords)
{
    Fight->PlayerCastInnerKungfu(OWN, ART_AREA, 2, 2, 0, 0, 0, 0, 256, List({NPC, NPC2}), FQ_CastInnerKungfuD,
                                 0xFFFFFFFF, 0);
    EXPECT_EQ(Dummy->BeHitCount + Dummy2->BeHitCount, 0) << "a heal cast counts nothing";
    // Stops the test here if nothing was queued, since the next line follows the pointer.
    ASSERT_NE(Last(Own), nullptr);
    EXPECT_EQ(Last(Own)->TargetList->Num(), 2) << "but the list is still passed";

    // The message claims 200 targets but the list holds one record. Trusting the count would read
    // far past the end of the list.
    Fight->PlayerCastInnerKungfu(OWN, ART_AREA, 2, 200, 0, 0, 0, 0, 256, List({NPC}), FQ_CastInnerKungfu,
                                 0xFFFFFFFF, 0);
    EXPECT_EQ(Dummy->BeHitCount, 1) << "a count beyond the list counts the records it holds";
    // Both dummies are in the list but the count is 1, so just the first gains a hit: Dummy goes
    // from 1 to 2 and Dummy2 stays at 0.
    Fight->NpcRangeAttack(NPC2, 1, 1, 0, 0, 256, List({NPC, NPC2}));
    EXPECT_EQ(Dummy->BeHitCount, 2) << "the first NpcCount records are the NPCs";
    EXPECT_EQ(Dummy2->BeHitCount, 0);

    // Unknown casters free the lists (the sanitizer's leak check sees them).
    Fight->PlayerCastInnerKungfu(99, ART_AREA, 2, 1, 0, 0, 0, 0, 256, List({NPC}), FQ_CastInnerKungfu,
                                 0xFFFFFFFF, 0);
    Fight->NpcCastInnerKungfu(99, ART_AREA, 2, 1, 0, 0, 0, 0, 256, List({NPC}), FQ_CastInnerKungfu, 0);
    Fight->PetCastInnerKungfu(99, ART_AREA, 2, 1, 0, 0, 0, 0, 256, List({NPC}), FQ_CastInnerKungfu,
                              0xFFFFFFFF, 0);
    Fight->PlayerUltraAreaEffect(99, 0, 0, 1, 0, 0, 0, 0, List({NPC}));
    Fight->PlayerRangeAttack(99, 1, 0, 0, 0, 256, List({NPC}));
    // The caster is known here, but there is no list although the count says 1, so the count alone
    // must not lead to a read.
    Fight->PlayerCastInnerKungfu(OWN, ART_AREA, 2, 1, 0, 0, 0, 0, 256, nullptr, FQ_CastInnerKungfu, 0, 0);
    EXPECT_EQ(Dummy->BeHitCount, 2) << "an unknown caster counts nothing";
}

TEST_F(KungfuRelaysTest, HitCountsByTargetKind)
{
    // The two calls differ in the target kind alone, so a total of 1 proves that kind 1 was left
    // out.
    Fight->PlayerKungfuAttackTarget(OWN, NPC, 0, 10, ART_ATTACK, 1, 0, 0, 500, 0xFFFFFFFF);
    Fight->PlayerKungfuAttackTarget(OWN, NPC, 1, 10, ART_ATTACK, 1, 0, 0, 500, 0xFFFFFFFF);
    EXPECT_EQ(Dummy->BeHitCount, 1) << "martial-art hits count with attack target kind 0";
    // The kind numbers differ between the relays: here 0 adds nothing and 2 counts, the reverse of
    // the martial-art hit, where 0 counts. The two calls with kind 2 raise the total from 1 to 3.
    Fight->PlayerCastAbsorbKungfu(OWN, ART_AREA, 0, NPC, 1, 5, 0xFFFFFFFF);
    Fight->PlayerCastAbsorbKungfu(OWN, ART_AREA, 2, NPC, 1, 5, 0xFFFFFFFF);
    Fight->PlayerUltraAttack(OWN, 1, 2, NPC, 0, 0, 5, 0, 0xFFFFFFFF);
    EXPECT_EQ(Dummy->BeHitCount, 3) << "absorbing and ultimate attacks count with role kind 2";
    Fight->PlayerKungfuAttackTarget(99, NPC, 0, 10, ART_ATTACK, 1, 0, 0, 500, 0xFFFFFFFF);
    EXPECT_EQ(Dummy->BeHitCount, 3) << "an unknown attacker counts nothing";
}

TEST_F(KungfuRelaysTest, TheMarkedNpcAndItsStatus)
{
    // The neighbouring status is tried first, while MarkedNpcID is still 0; after a real mark a
    // wrong one with the same ID would go unnoticed.
    Fight->NpcAddStatus(19162, STATUS_MARK + 1);
    EXPECT_EQ(Fight->MarkedNpcID, 0u) << "status 1811 marks nothing";
    Fight->NpcAddStatus(19162, STATUS_MARK);
    EXPECT_EQ(Fight->MarkedNpcID, 19162u);
    Fight->NpcAddStatus(NPC, STATUS_PLAIN);
    EXPECT_TRUE(Dummy->IsInStatus(STATUS_PLAIN));
    Fight->NpcRemoveStatus(NPC, STATUS_PLAIN);
    EXPECT_FALSE(Dummy->IsInStatus(STATUS_PLAIN));
}

TEST_F(KungfuRelaysTest, OwnComboStatesAndStance)
{
    // The state is stored and played separately: 3 is stored as 0, yet an entry still reaches the
    // queue.
    Fight->PlayerActComboStatus(OWN, 1, 3);
    EXPECT_EQ(Fight->ComboStates[1], 0) << "state 3 is kept as 0";
    ASSERT_NE(Last(Own), nullptr);
    EXPECT_EQ(Last(Own)->Kind, FQ_ComboStatus);
    Fight->PlayerActComboStatus(OWN, 0, 2);
    EXPECT_EQ(Fight->ComboStates[0], 2);
    // The length is taken beforehand so that the check does not depend on what else is in the
    // other player's queue.
    const INT Queued = Other->FightQueue.Num();
    Fight->PlayerActComboStatus(OTHER, 0, 0);
    EXPECT_EQ(Other->FightQueue.Num(), Queued) << "state 0 plays nothing";
    EXPECT_EQ(Fight->ComboStates[0], 2) << "another player's state is not kept";

    // The other player comes first, while the kept art is still 0, so that a wrongly stored one
    // would show.
    Fight->SetPlayerKungfuStatus(OTHER, true, ART_AREA);
    EXPECT_EQ(Fight->GetKungfuID(), 0) << "only the own stance's art is kept";
    Fight->SetPlayerKungfuStatus(OWN, true, ART_ATTACK);
    EXPECT_EQ(Fight->GetKungfuID(), ART_ATTACK);
}
} // namespace
