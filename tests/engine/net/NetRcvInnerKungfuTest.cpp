// The inner-art messages: starts on a target, the casts queued on their
// caster (hit kinds 3 and 4 multiply the damage), a cast on ground kind 4
// hit at once, the refusal and cancel tables, the cooldowns (index 3 of the
// long cooldowns is art 230) and the messages whose counts the payload
// cannot hold.
#include "KungfuNetFixture.h"

#include "game/hooks/GameNativeClasses.h"
#include "game/manager/GameMgrRecords.h"
#include "ui/CDStruct.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/SceneAttrRecord.h"

namespace NetRcvInnerKungfuTestLocal
{
using KungfuNetTest::Le;

// Sends inner-art messages into a small world with the local player, another player and two NPCs,
// then looks at the fight queue of the caster, the HP of the targets and the HUD lines. Casts are
// checked as queued records, through Last, not as played animations.
class NetRcvInnerKungfuTest : public KungfuNetWorld
{
protected:
    // An attack cast (sub 5) by a player on NPCs: NpcCount announced, the
    // records given (ID, damage, result), then the HP after when Local.
    static std::string AttackCast(DWORD Caster, BYTE TargetKind, BYTE NpcCount,
                                  const std::vector<std::pair<DWORD, DWORD>>& Records, BYTE HitKind,
                                  bool bHPAfter, DWORD Ground = 0)
    {
        // The ground position is present just for target kinds 3 and 4, so the offset of
        // everything after it depends on the kind.
        std::string P = Le(1, 1) + Le(Caster, 4) + Le(ART_AREA, 2) + Le(TargetKind, 1);
        if (TargetKind == 3 || TargetKind == 4)
            P += Le(Ground, 4);
        // NpcCount is written as given and not taken from Records, which lets a test announce more
        // targets than the payload holds.
        P += Le(NpcCount, 1) + Le(0, 1) + Le(0, 1) + Le(0, 1) + Le(HitKind, 1) + Le(512, 2);
        // A record takes 9 bytes: a 4-byte ID, a 4-byte damage and a result byte, here 0.
        for (const auto& R : Records)
            P += Le(R.first, 4) + Le(R.second, 4) + Le(0, 1);
        if (bHPAfter)
            P += Le(777, 4);
        return P;
    }
};

TEST_F(NetRcvInnerKungfuTest, StartsQueueThePreparation)
{
    // The last two fields are the target's current and maximum HP, 300 of 1200.
    Send(EInnerKungfuSub::ActOnNpc, Le(OWN, 4) + Le(NPC, 4) + Le(ART_AREA, 2) + Le(300, 4) + Le(1200, 4));
    EXPECT_EQ(Dummy->CurHP, 300) << "the local caster's target HP is stored first";
    EXPECT_EQ(Dummy->MaxHP, 1200);
    ASSERT_NE(Last(Own), nullptr);
    EXPECT_EQ(Last(Own)->Kind, FQ_ActInnerKungfuNpc);
    Send(EInnerKungfuSub::ActOnGround, Le(OTHER, 4) + Le(ART_AREA, 2) + Le(0x00140030, 4));
    ASSERT_NE(Last(Other), nullptr);
    EXPECT_EQ(Last(Other)->Kind, FQ_ActInnerKungfuGround);
    // The packed ground position is passed on to the queue unchanged.
    EXPECT_EQ(Last(Other)->Target, 0x00140030u);
}

TEST_F(NetRcvInnerKungfuTest, HitKindsThreeAndFourMultiplyTheDamage)
{
    // Passed is the damage expected in the queue for 100 sent. Kinds 0 and 2 leave it alone, 3
    // doubles it to 200 and 4 triples it to 300.
    const struct
    {
        BYTE HitKind;
        DWORD Passed;
    } Cases[] = {{0, 100}, {2, 100}, {3, 200}, {4, 300}};
    for (const auto& C : Cases)
    {
        Send(EInnerKungfuSub::AttackCast, AttackCast(OWN, 2, 1, {{NPC, 100}}, C.HitKind, true));
        // Last gives the newest queue entry, so the casts of earlier rows may stay in the queue.
        const ZkFightQueueData* Cast = Last(Own);
        ASSERT_NE(Cast, nullptr);
        ASSERT_EQ(Cast->Kind, FQ_CastInnerKungfu);
        ASSERT_EQ(Cast->TargetList->Num(), 1);
        EXPECT_EQ((*Cast->TargetList)(0)->Damage, C.Passed) << int(C.HitKind);
        EXPECT_EQ(Cast->Extra, 777u) << "the local caster's target HP after";
    }
    // Four rows, each with one cast on the same NPC, add up to 4. The count rises on receipt,
    // before the cast is played.
    EXPECT_EQ(Dummy->BeHitCount, 4) << "an attack cast counts on its NPCs";
}

TEST_F(NetRcvInnerKungfuTest, GroundKindFourHitsAtOnceWithoutACast)
{
    // The queue length is compared with its earlier value, since kind 4 must leave the caster's
    // queue as it was.
    const INT Before = Own->FightQueue.Num();
    // The caster is the local player, yet no HP after is appended: for ground kind 4 the message
    // ends with its records.
    Send(EInnerKungfuSub::AttackCast, AttackCast(OWN, 4, 2, {{NPC, 150}, {NPC2, 60}}, 0, false, 0x000A000A));
    EXPECT_EQ(Own->FightQueue.Num(), Before) << "no cast is queued";
    EXPECT_LT(Dummy->CurHP, 1000) << "the listed NPCs are hit at once";
    EXPECT_LT(Dummy2->CurHP, 1000);
}

TEST_F(NetRcvInnerKungfuTest, StatusCastRecordsCarryNoValue)
{
    // Each target is just a 4-byte ID here. The NPC comes first and the player second, and the
    // queued list keeps that order.
    std::string P = Le(1, 1) + Le(OTHER, 4) + Le(ART_AREA, 2) + Le(2, 1) + Le(1, 1) + Le(1, 1) + Le(0, 1) +
                    Le(256, 2) + Le(0, 1) + Le(NPC, 4) + Le(OWN, 4);
    Send(EInnerKungfuSub::StatusCast, P);
    const ZkFightQueueData* Cast = Last(Other);
    ASSERT_NE(Cast, nullptr);
    EXPECT_EQ(Cast->Kind, FQ_CastInnerKungfuF);
    ASSERT_EQ(Cast->TargetList->Num(), 2);
    EXPECT_EQ((*Cast->TargetList)(1)->ID, DWORD(OWN));
    EXPECT_EQ((*Cast->TargetList)(1)->Damage, 0u);
    EXPECT_EQ(Dummy->BeHitCount, 0) << "only an attack cast counts on its NPCs";
}

TEST_F(NetRcvInnerKungfuTest, CountsThePayloadCannotHoldDropTheCast)
{
    // In these rows a count promises more records than follow, or a closing field is missing or
    // cut. The first announces 3 attack records, 27 bytes, and supplies one of 9.
    const struct
    {
        EInnerKungfuSub Sub;
        std::string Payload;
    } Short[] = {
        {EInnerKungfuSub::AttackCast, AttackCast(OWN, 2, 3, {{NPC, 100}}, 0, true)},
        {EInnerKungfuSub::AttackCast, AttackCast(OWN, 2, 1, {{NPC, 100}}, 0, false)}, // no HP after
        {EInnerKungfuSub::AttackCast, AttackCast(OWN, 4, 200, {{NPC, 100}, {NPC2, 100}}, 0, false)},
        {EInnerKungfuSub::HealCast, Le(1, 1) + Le(OWN, 4) + Le(ART_AREA, 2) + Le(1, 1) + Le(0, 1) + Le(2, 1) +
                                        Le(0, 1) + Le(0, 1) + Le(256, 2) + Le(OTHER, 4) + Le(5, 4)},
        {EInnerKungfuSub::StagedCast,
         Le(1, 1) + Le(OWN, 4) + Le(ART_AREA, 2) + Le(2, 1) + Le(9, 1) + Le(0, 1) + Le(1, 1) + Le(256, 2)},
        {EInnerKungfuSub::DrainCast, Le(1, 1) + Le(OWN, 4) + Le(ART_AREA, 2) + Le(2, 1) + Le(1, 1) +
                                         Le(0, 1) + Le(0, 1) + Le(0, 1) + Le(256, 2) + Le(NPC, 4) + Le(5, 4)},
        {EInnerKungfuSub::UltraArea, Le(OWN, 4) + Le(1, 1) + Le(1, 1) + Le(2, 1) + Le(0, 1) + Le(0, 1) +
                                         Le(0, 1) + Le(0, 2) + Le(NPC, 4) + Le(5, 4) + Le(0, 1)},
        {EInnerKungfuSub::ActOnNpc, Le(OWN, 4) + Le(NPC, 4) + Le(ART_AREA, 2) + Le(300, 4)},
        {EInnerKungfuSub::PetAct, Le(OWN, 4) + Le(2, 1) + Le(NPC, 4) + Le(ART_AREA, 2) + Le(300, 4)},
        {EInnerKungfuSub::LongCooldown, Le(3, 1) + Le(5000, 2)},
    };
    // All messages are sent before the checks, which works because none of them may leave a trace.
    for (const auto& S : Short)
        Send(S.Sub, S.Payload);
    EXPECT_EQ(Own->FightQueue.Num(), 0);
    EXPECT_EQ(Dummy->BeHitCount, 0);
    // One of the start messages lacks only its maximum HP. The HP staying at 1000 instead of 300
    // shows that nothing is stored before the length is known to fit.
    EXPECT_EQ(Dummy->CurHP, 1000);
    EXPECT_EQ(Dummy2->CurHP, 1000);
    // The cut cooldown message names the valid index 3, so a missing length check would show up as
    // a running cooldown here.
    EXPECT_FALSE(Mgr->m_FZkGUIDataMgr->CheckCD(CDTIME_Wugon, ART_LONG));
}

TEST_F(NetRcvInnerKungfuTest, RefusalTextsAndTheCancelTables)
{
    // The three subs have separate tables and the same reason can read differently: 15 is about
    // the player's distance in one and the pet's in another. Reasons without a text, and cancels
    // of another player, must show nothing.
    const struct
    {
        EInnerKungfuSub Sub;
        DWORD Role; // 0: the refusal, which names none
        BYTE Reason;
        const char* Shown; // "latest ..." / "hud ..." or null
    } Cases[] = {
        {EInnerKungfuSub::Refused, 0, 1, "latest 距離過遠無法使用 5"},
        {EInnerKungfuSub::Refused, 0, 13, "latest 冷卻中無法使用 5"},
        {EInnerKungfuSub::Refused, 0, 38, "latest 鬥氣不足無法使用 5"},
        {EInnerKungfuSub::Refused, 0, 10, nullptr},
        {EInnerKungfuSub::Refused, 0, 39, nullptr},
        {EInnerKungfuSub::PlayerCancelled, OWN, 3, "hud 對象離開無法使用 5"},
        {EInnerKungfuSub::PlayerCancelled, OWN, 8, "hud 武功施展範圍內無對象 5"},
        {EInnerKungfuSub::PlayerCancelled, OWN, 12, nullptr},
        {EInnerKungfuSub::PlayerCancelled, OWN, 15, "hud 距離過近無法使用 5"},
        {EInnerKungfuSub::PlayerCancelled, OWN, 19, "hud 鬥氣已滿，無法再施展 5"},
        {EInnerKungfuSub::PlayerCancelled, OTHER, 8, nullptr},
        {EInnerKungfuSub::PetCancelled, OWN, 1, "hud 神獸距離目標過遠無法使用 5"},
        {EInnerKungfuSub::PetCancelled, OWN, 15, "hud 神獸距離目標過近無法使用 5"},
        {EInnerKungfuSub::PetCancelled, OWN, 12, nullptr},
        {EInnerKungfuSub::PetCancelled, OTHER, 1, nullptr},
    };
    for (const auto& C : Cases)
    {
        GUI->Log.clear();
        // A refusal is the reason byte alone, while the cancels put the role and the art in front
        // of it.
        Send(C.Sub, C.Sub == EInnerKungfuSub::Refused ? Le(C.Reason, 1)
                                                      : Le(C.Role, 4) + Le(ART_AREA, 2) + Le(C.Reason, 1));
        if (C.Shown)
            EXPECT_EQ(Huds(), std::vector<std::string>{C.Shown}) << int(C.Sub) << " " << int(C.Reason);
        else
            EXPECT_TRUE(Huds().empty()) << int(C.Sub) << " " << int(C.Reason);
    }
}

TEST_F(NetRcvInnerKungfuTest, CancelOfAnotherPlayerStopsItsPreparation)
{
    // The flag is set by hand in place of a start message, so that the cancel meets a preparation
    // under way. Reason 8 shows no text for another player but still has to stop that player.
    Other->bActivatingInnerKungfu = 1;
    Send(EInnerKungfuSub::PlayerCancelled, Le(OTHER, 4) + Le(ART_AREA, 2) + Le(8, 1));
    ASSERT_NE(Last(Other), nullptr);
    EXPECT_EQ(Last(Other)->Kind, FQ_CancelActInnerKungfu);
}

TEST_F(NetRcvInnerKungfuTest, CooldownsOfTheLongTableAndOfAnArt)
{
    FZkGUIDataMgr& Data = *Mgr->m_FZkGUIDataMgr;
    // 0 and 21 lie just outside the accepted indexes 1 to 20.
    Send(EInnerKungfuSub::LongCooldown, Le(0, 1) + Le(5000, 4));
    Send(EInnerKungfuSub::LongCooldown, Le(21, 1) + Le(5000, 4));
    EXPECT_FALSE(Data.CheckCD(CDTIME_Wugon, ART_LONG)) << "indexes 0 and above 20 do nothing";
    // The 5000 is the time already passed in milliseconds, not the time left, which is why 25 of
    // the 30 seconds remain below.
    Send(EInnerKungfuSub::LongCooldown, Le(3, 1) + Le(5000, 4));
    ASSERT_TRUE(Data.CheckCD(CDTIME_Wugon, ART_LONG)) << "index 3 names art 230";
    FLOAT Total = 0, Remaining = 0;
    Data.GetCDTime(CDTIME_Wugon, ART_LONG, Total, Remaining);
    EXPECT_FLOAT_EQ(Remaining, 25.f) << "30 seconds of cooldown, 5 of them gone";

    Send(EInnerKungfuSub::CooldownB, Le(ART_ATTACK, 2) + Le(4000, 4));
    EXPECT_TRUE(Data.CheckCD(CDTIME_Wugon, ART_ATTACK)) << "sub 47 sets the art's own cooldown";
}

TEST_F(NetRcvInnerKungfuTest, NumbersOverTheLocalRoleOnly)
{
    // The numbers are counted relative to the start, so any already present do not matter.
    CI_ZkEffectMgr& Effects = *Mgr->m_CI_ZkEffectMgr;
    const INT Before = Effects.DamageValues.Num();
    Send(EInnerKungfuSub::OwnNumberB, Le(OTHER, 4) + Le(0, 2) + Le(42, 2));
    EXPECT_EQ(Effects.DamageValues.Num(), Before) << "another player's number shows nothing";
    Send(EInnerKungfuSub::OwnNumberB, Le(OWN, 4) + Le(0, 2) + Le(42, 2));
    ASSERT_EQ(Effects.DamageValues.Num(), Before + 1);
    EXPECT_EQ(Effects.DamageValues.Last().Value, 42u);
}

// The art of the fight road as the local server plays it: the start on the
// dummy opens the cast bar, the cast lands on it with the HP after, and the
// cooldown that follows refuses the same art at once.
TEST_F(NetRcvInnerKungfuTest, TheRoadsArtStartCastAndCooldown)
{
    // With no animation playing, the queued start can run straight away, and that is what opens
    // the cast bar.
    Own->bPlayingAnim = 0;
    Send(EInnerKungfuSub::ActOnNpc, Le(OWN, 4) + Le(NPC, 4) + Le(ART_ATTACK, 2) + Le(1000, 4) + Le(1000, 4));
    EXPECT_TRUE(Fight->GetBarState()) << "the preparation opens the cast bar";
    EXPECT_FLOAT_EQ(Fight->BarTotal, 1.5f);
    Own->bPlayingAnim = 1; // the cast stays queued
    // One NPC record with damage 250, followed by the HP after, 750, which fits the 1000 sent with
    // the start. The hit kind is 0, so the damage is not multiplied.
    Send(EInnerKungfuSub::AttackCast, Le(1, 1) + Le(OWN, 4) + Le(ART_ATTACK, 2) + Le(2, 1) + Le(1, 1) +
                                          Le(0, 1) + Le(0, 1) + Le(0, 1) + Le(0, 1) + Le(256, 2) +
                                          Le(NPC, 4) + Le(250, 4) + Le(0, 1) + Le(750, 4));
    ASSERT_NE(Last(Own), nullptr);
    EXPECT_EQ(Last(Own)->Kind, FQ_CastInnerKungfu);
    EXPECT_EQ(Last(Own)->Extra, 750u) << "with the dummy's HP after";
    EXPECT_EQ(Dummy->BeHitCount, 1) << "the cast is on its way to the dummy";
    Send(EInnerKungfuSub::CooldownB, Le(ART_ATTACK, 2) + Le(6000, 4));
    EXPECT_TRUE(Mgr->m_FZkGUIDataMgr->CheckCD(CDTIME_Wugon, ART_ATTACK));

    // The art is entered as learned and indexed before it is triggered, so that the refusal below
    // comes from the cooldown and not from an art the role lacks.
    const _ZK_MartialType Learned{ART_ATTACK, 1, 0, 0};
    std::memcpy(Mgr->GetMyRoleData()->Bytes + 7169 + 5, &Learned, sizeof(Learned));
    Fight->SetLearnedWogonNdx(ART_ATTACK, 1);
    // The record is a local variable, so the manager's pointer to it has to be cleared before the
    // test ends or it would dangle.
    SceneAttrRecord Scene{}; // a scene that allows every art
    Mgr->m_SceneAttr = &Scene;
    GUI->Log.clear();
    EXPECT_FALSE(Fight->TriggerKungfu(ART_ATTACK, true, false));
    EXPECT_EQ(Huds(), std::vector<std::string>{"latest 冷卻中無法使用 5"}) << "the same art at once";
    Mgr->m_SceneAttr = nullptr;
}
// A namespace variable because the event takes a plain function pointer, which cannot carry a
// captured counter.
INT GNpcAnimEnds = 0;
void OnNpcAnimEnd(UObject*, void*)
{
    GNpcAnimEnds++;
}

// An NPC the server has activating an inner art holds its action animation
// at the end of the action channel (12) and raises the script's AnimEnd only
// on the others.
TEST_F(NetRcvInnerKungfuTest, AnActivatingNpcKeepsItsActionAnimation)
{
    // The handler is added to the class, not to the one pawn, so the counter would rise for other
    // NPC pawns as well.
    AZkNpcPawn::StaticClass()->AddEvent(FName(TEXT("AnimEnd")), &OnNpcAnimEnd);
    // Lets the queued start take effect at once, so the NPC is already activating at the next
    // check.
    Dummy->bPlayingAnim = 0;
    Send(EInnerKungfuSub::NpcActInPlace, Le(NPC, 4) + Le(ART_ATTACK, 2) + Le(0, 1));
    ASSERT_TRUE(Dummy->IsActivatingInnerKungfu());
    // Reset after the start, so that animation ends raised while it was being set up are not
    // counted.
    GNpcAnimEnds = 0;
    Dummy->Pawn->NotifyAnimEnd(12);
    EXPECT_EQ(GNpcAnimEnds, 0) << "the action animation plays on";
    // The second channel also proves that the handler is connected, without which the 0 above
    // would mean nothing.
    Dummy->Pawn->NotifyAnimEnd(3);
    EXPECT_EQ(GNpcAnimEnds, 1);
}
} // namespace NetRcvInnerKungfuTestLocal
