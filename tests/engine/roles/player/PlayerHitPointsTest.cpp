// A player's shown hit points: shares subtracted down to 0, the server's
// value at the last hit, late reports dropped by their stamp (a wrapped
// clock accepted), healing capped at a known maximum, status ticks, the
// kinds that leave hit points alone, and the knock-back flag.
#include "PlayerHitsFixture.h"

#include <gtest/gtest.h>

namespace
{
using PlayerHits::PlayerHitsFixture;

// Checks how a player's CurHP and HPStamp answer to BeAttacked and StatusEffect, and how
// SetKnockBack treats its saved origin and a running animation. The first test plays a table of
// hit sequences, each on a fresh player, and compares only the final hit points. The second sets
// the test clock to get a known stamp, and sets it again at its end. The constant below goes in
// where a hit or tick brings no report, so the subtracted or healed amount stands.
constexpr DWORD NO_HP = 0xFFFFFFFFu;

class PlayerHitPointsTest : public PlayerHitsFixture
{
};

struct FHit
{
    DWORD Kind;
    DWORD Damage;
    DWORD Stamp;
    bool bLast;
    DWORD HPAfter;
};

TEST_F(PlayerHitPointsTest, HitsChangeHitPointsByTheStampRule)
{
    struct FCase
    {
        const char* Name;
        // A MaxHP of 0 stands for an unknown maximum: 900 healed by 500 gives 1400 with it, but
        // stops at 1000 when MaxHP is 1000.
        INT HP, MaxHP;
        std::vector<FHit> Hits;
        INT Expected;
    } Cases[] = {
        {"stamps 1000 then 900: the second is late",
         1000,
         1000,
         {{0, 100, 1000, false, NO_HP}, {0, 100, 900, false, NO_HP}},
         900},
        {"a late last hit does not set its report",
         1000,
         1000,
         {{0, 100, 1000, false, NO_HP}, {0, 0, 999, true, 5}},
         900},
        {"stamp 10 after 0xFFFFFFF0: a wrapped clock",
         1000,
         1000,
         {{0, 100, 0xFFFFFFF0u, false, NO_HP}, {0, 100, 10, false, NO_HP}},
         800},
        {"50 on 30 leaves 0, then the last hit's 17",
         30,
         1000,
         {{0, 50, 1, false, NO_HP}, {0, 0, 2, true, 17}},
         17},
        {"a report counts only at the last hit", 500, 1000, {{0, 10, 1, false, 77}}, 490},
        {"no report at the last hit keeps the shares", 500, 1000, {{0, 10, 1, true, NO_HP}}, 490},
        {"healing 500 on 900 of 1000", 900, 1000, {{17, 500, 1, true, NO_HP}}, 1000},
        {"healing without a known maximum", 900, 0, {{17, 500, 1, true, NO_HP}}, 1400},
        {"extra damage (kind 29) sets the report", 900, 1000, {{29, 25, 1, true, 600}}, 600},
        {"casts of kinds 7 and 8 keep the hit points",
         900,
         1000,
         {{7, 50, 1, true, 1}, {8, 50, 2, true, 1}},
         900},
        {"cast results 13 to 16 keep them", 900, 1000, {{13, 50, 1, true, 1}, {16, 50, 2, true, 1}}, 900},
        {"a miss keeps them", 900, 1000, {{23, 0, 1, true, 1}}, 900},
        {"a kind above 30 is ignored", 900, 1000, {{31, 50, 1, true, 1}}, 900},
        {"a dead player's hit points stay at 0 until a report", 0, 1000, {{0, 50, 1, false, NO_HP}}, 0},
    };
    for (const FCase& C : Cases)
    {
        // A new player for each case keeps the stamps apart. On a shared one, the stamp 1000 of
        // the first case would make the later hits stamped 1 count as late.
        FZkPlayer* P = MakePlayer();
        P->CurHP = C.HP;
        P->MaxHP = C.MaxHP;
        for (const FHit& H : C.Hits)
            P->BeAttacked(ZkDamageQueueType(H.Kind), H.Damage, H.Stamp, H.bLast, true, 0, 0,
                          FRotator(0, 0, 0), ZDC_Unarmed, H.HPAfter);
        EXPECT_EQ(P->CurHP, C.Expected) << C.Name;
    }
}

TEST_F(PlayerHitPointsTest, StatusTicksHealDamageAndStampWithTheCurrentTime)
{
    FZkPlayer* P = MakePlayer();
    P->CurHP = 900;
    P->MaxHP = 1000;
    appSetTestClock(100.0);
    const DWORD Before = appTimeGetTime();
    // 900 + 300 would be 1200, so the cap shows. Type 11 then takes 150 from 1000, and type 21
    // ends at its report of 600, not at 850 - 50 = 800.
    P->StatusEffect(0, 1, 300, NO_HP);
    EXPECT_EQ(P->CurHP, 1000) << "healing is capped";
    P->StatusEffect(0, 11, 150, NO_HP);
    EXPECT_EQ(P->CurHP, 850);
    P->StatusEffect(0, 21, 50, DWORD(600));
    EXPECT_EQ(P->CurHP, 600) << "the report wins";
    P->StatusEffect(0, 5, 50, DWORD(1));
    EXPECT_EQ(P->CurHP, 600) << "other types change nothing";
    // The tick took the current time: a hit queued before it is late.
    EXPECT_GE(P->HPStamp, Before);
    EXPECT_LE(P->HPStamp, appTimeGetTime());
    // The stamp is one below the stored one and the hit is a last hit with report 1, so accepting
    // it would drop the hit points from 600 to 1.
    P->BeAttacked(DQT_Plain, 100, P->HPStamp - 1, true, true, 0, 0, FRotator(0, 0, 0), ZDC_Unarmed, 1);
    EXPECT_EQ(P->CurHP, 600);
    // The checks above are EXPECTs, which carry on after a failure, so this line is still reached
    // and later tests don't inherit the 100.0.
    appSetTestClock(0.0);
}

TEST_F(PlayerHitPointsTest, KnockBackKeepsItsOriginAndSpeedsUpAPlayingAction)
{
    FZkPlayer* P = MakePlayer();
    P->Pawn->SetLocation(FVector(40, 50, 100));
    P->KnockBackProgress = 9;
    P->SetKnockBack(true);
    EXPECT_TRUE(P->bKnockBack);
    EXPECT_EQ(P->KnockBackOrigin, FVector(40, 50, 100));
    EXPECT_EQ(P->KnockBackProgress, 9) << "turning it on leaves the progress";
    // The pawn moves between the two calls so that a second store of the origin would show as (0,
    // 0, 100).
    P->Pawn->SetLocation(FVector(0, 0, 100));
    P->SetKnockBack(true);
    EXPECT_EQ(P->KnockBackOrigin, FVector(40, 50, 100)) << "already on: nothing changes";
    P->SetKnockBack(false);
    EXPECT_FALSE(P->bKnockBack);
    EXPECT_EQ(P->KnockBackProgress, 0);

    // A knock-down holds the queue with its animation: knock-back hurries it.
    P->StatusKnockDown(true, true);
    ASSERT_TRUE(P->IsPlayingAnim());
    const FLOAT Before = P->Pawn->GetMeshInstance()->GetActiveAnimRate(0);
    P->SetKnockBack(true);
    EXPECT_GT(P->Pawn->GetMeshInstance()->GetActiveAnimRate(0), Before);
}
} // namespace
