// The totems and their manager: building a totem of a type, replacing one
// under the same ID, the bomb's count-down, binding to the master and the
// master's purge, deletion after the fade-out, the casts and the hits.
#include "TotemFixture.h"

#include "Canvas.h"
#include "Font.h"
#include "roles/FadeSteps.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/player/FightQueueData.h"
#include "ui/FZkGUIDataMgr.h"

#include <gtest/gtest.h>

namespace
{
using namespace TotemTest;

// The tests drive totems through their manager: Insert() goes by way of InsertTotem() and
// GetTotemByID(), and the results are read from the totem, its pawn and the manager's two lists,
// Totems for those that exist and Orphans for those waiting for a master. Time passes only when a
// test calls Tick(), so a fade or a shake stands still until then. Removal has two steps:
// RemoveTotem() marks a totem as dying and starts its fade, and the ticks that end the fade delete
// it. A pointer to a totem therefore holds only until its fade has ended or its ID is inserted
// again. The hit point test uses a bare FTotem without the manager, and the plate tests add a
// canvas.
class TotemsTest : public TotemFixture
{
};

TEST_F(TotemsTest, ATypeIsBuiltWithItsMeshAndArtNameOrNotAtAll)
{
    // A row with bMade false is expected to give no totem, so its Name and Skins are not read.
    // Nameless shows that an art missing from the table costs a totem only its name, while a
    // missing mesh or record costs the totem itself.
    const struct
    {
        WORD Type;
        bool bMade;
        const TCHAR* Name;
        INT Skins;
    } Cases[] = {
        {Staff, true, TEXT("結界法杖"), 0}, // Big5 converted, not widened byte by byte
        {Bomb, true, TEXT("結界法杖"), 1},  // the bomb's extra skin
        {Nameless, true, TEXT(""), 0},      {NoMesh, false, nullptr, 0}, {Missing, false, nullptr, 0},
    };
    WORD ID = 10;
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.Type);
        // The ID rises before use, so the cases get 11 to 15 and none replaces another. The count
        // of 3 after the loop depends on that.
        FTotem* Totem = Insert(++ID, C.Type);
        ASSERT_EQ(Totem != nullptr, C.bMade);
        if (!Totem)
            continue;
        ASSERT_NE(Totem->Pawn, nullptr);
        EXPECT_EQ(Totem->Pawn->ShowName, FString(C.Name));
        EXPECT_EQ(Totem->Pawn->OwnerRole, Totem);
        EXPECT_NE(Totem->Pawn->Mesh, nullptr);
        EXPECT_EQ(Totem->Pawn->Skins.Num(), C.Skins);
        EXPECT_EQ(Totem->Pawn->Location, FVector(100, 200, -50)) << "50 units below its grid point";
        EXPECT_TRUE(Totem->Pawn->ZkActorFlags & AActor::ZKF_AlphaDrawing) << "it fades in";
        EXPECT_EQ(Totem->FadeType, DWORD(FTotem::FADE_In));
    }
    EXPECT_EQ(Totems->Totems.Num(), 3);
    INT Pawns = 0;
    // Counts in the level itself, because a pawn spawned for a failed insert would show in no list
    // of the manager.
    for (AActor* Actor : Level->Actors)
        Pawns += Actor && !Actor->bDeleteMe && Actor->IsA(ATotem::StaticClass());
    EXPECT_EQ(Pawns, 3) << "no pawn is left of a totem that could not be built";
}

TEST_F(TotemsTest, ASecondInsertUnderTheSameIDReplacesTheFirstAtOnce)
{
    // The master has to exist before the insert for the totem to be bound at once. 2001 is the
    // master ID that Insert() uses by default.
    FZkPlayer* Master = AddPlayer(2001);
    FTotem* First = Insert(7);
    ASSERT_NE(First, nullptr);
    EXPECT_EQ(First->Master, Master);
    EXPECT_EQ(Master->bHasTotem, 1);
    // Taken now because First is not to be read once its ID has been given to another totem.
    ATotem* FirstPawn = First->Pawn;

    FTotem* Second = Insert(7, Bomb);
    ASSERT_NE(Second, nullptr);
    EXPECT_EQ(Totems->Totems.Num(), 1);
    EXPECT_FALSE(InLevel(FirstPawn)) << "no fade-out for the old one";
    EXPECT_EQ(Second->Pawn->Mesh->GetName(), FString(TEXT("bo001_k")));
    // The old totem gives up its place in the count and the new one takes it: 1 - 1 + 1 = 1.
    EXPECT_EQ(Master->bHasTotem, 1) << "the master's count stays";

    // Without a master the replaced totem leaves the waiting list too.
    Insert(8, Staff, 3003);
    // Nobody has the ID 3003, so both inserts wait for a master. An entry left behind by the first
    // would make the list 2 long, and totem 7 is bound and adds nothing.
    Insert(8, Staff, 3003);
    EXPECT_EQ(Totems->Orphans.Num(), 1);
    EXPECT_EQ(Totems->Orphans(0), Totems->GetTotemByID(8));
}

TEST_F(TotemsTest, TheBombCountsDownFromNineAndAHigherCountShowsNone)
{
    FTotem* Totem = Insert(7, Bomb);
    ASSERT_NE(Totem, nullptr);
    // The digit before the final b in the effect's name is the count, so 3 gives L7403b and 2
    // gives L7402b.
    Totem->BombCountDown(3);
    ASSERT_NE(Totem->CountDownEmitter, nullptr);
    EXPECT_EQ(FString(Totem->CountDownEmitter->GetClass()->GetName()), FString(TEXT("L7403b")));
    EXPECT_EQ(Totem->CountDownEmitter->Location, Totem->Pawn->Location);

    Totems->BombCountDown(7, 2);
    EXPECT_EQ(LiveEffects(TEXT("L7403b")), 0) << "the count before goes";
    EXPECT_EQ(LiveEffects(TEXT("L7402b")), 1);

    // 10 has no effect of its own, yet it still ends the one shown for 2 and clears the pointer to
    // it.
    Totems->BombCountDown(7, 10);
    EXPECT_EQ(Totem->CountDownEmitter, nullptr);
    EXPECT_EQ(LiveEffects(TEXT("L7402b")), 0);
    Totems->BombCountDown(99, 3);
    EXPECT_EQ(LiveEffects(TEXT("L7403b")), 0) << "an unknown totem is ignored";
}

TEST_F(TotemsTest, ATotemWaitsForItsMasterAndIsUnboundWhenTheMasterIsPurged)
{
    FTotem* Totem = Insert(7);
    ASSERT_NE(Totem, nullptr);
    EXPECT_EQ(Totem->Master, nullptr);
    EXPECT_TRUE(Totems->Orphans.ContainsItem(Totem));

    FZkPlayer* Master = AddPlayer(2001);
    // The player passed is the right one and only the ID differs, so this shows that the match is
    // made on the ID.
    Totems->CheckMasterAppear(2002, Master);
    EXPECT_EQ(Totem->Master, nullptr) << "another role's totems wait on";
    Totems->CheckMasterAppear(2001, Master);
    EXPECT_EQ(Totem->Master, Master);
    EXPECT_EQ(Master->bHasTotem, 1);
    EXPECT_EQ(Totems->Orphans.Num(), 0);

    // The second call must find nothing left to do: the first has already cleared Master and
    // listed the totem, and a second entry would outlive the removal of one.
    Totems->CheckPurgedMaster(Master->Pawn);
    Totems->CheckPurgedMaster(Master->Pawn);
    EXPECT_EQ(Totem->Master, nullptr);
    EXPECT_EQ(Totems->Orphans.Num(), 1) << "listed once";
    EXPECT_EQ(Master->bHasTotem, 1) << "the player object is going away";
    EXPECT_EQ(Totems->Totems.Num(), 1);
}

// A purged master whose totem is fading: the dying totem waits for nobody,
// and once its fade has ended it has left both lists, so a master that
// comes back or a new totem touches nothing freed.
TEST_F(TotemsTest, APurgedMastersFadingTotemLeavesBothListsWhenItsFadeEnds)
{
    // Both totems are bound at once because the master comes first, which makes the count 2.
    // Removing one lowers it to 1 straight away, before the fade has run.
    FZkPlayer* Master = AddPlayer(2001);
    FTotem* Fading = Insert(7);
    FTotem* Standing = Insert(8);
    ASSERT_TRUE(Fading && Standing);
    EXPECT_EQ(Master->bHasTotem, 2);
    Totems->RemoveTotem(2001, 7);
    EXPECT_TRUE(Fading->bDying);
    EXPECT_EQ(Fading->Master, nullptr);
    EXPECT_EQ(Master->bHasTotem, 1);

    Totems->CheckPurgedMaster(Master->Pawn);
    EXPECT_FALSE(Totems->Orphans.ContainsItem(Fading)) << "a dying totem is not listed again";
    EXPECT_TRUE(Totems->Orphans.ContainsItem(Standing));

    // Read before the ticks, since the totem is deleted when its fade ends and Fading may not be
    // followed after that.
    ATotem* FadingPawn = Fading->Pawn;
    TickPastFade();
    EXPECT_EQ(Totems->GetTotemByID(7), nullptr);
    EXPECT_FALSE(InLevel(FadingPawn));
    EXPECT_EQ(Totems->Totems.Num(), 1);
    EXPECT_EQ(Totems->Orphans.Num(), 1);

    // The standing one, removed while waiting, leaves the waiting list at once
    // and, after its fade, the manager altogether.
    Totems->RemoveTotem(2001, 8);
    EXPECT_EQ(Totems->Orphans.Num(), 0);
    TickPastFade();
    EXPECT_EQ(Totems->Totems.Num(), 0);
    // The master comes back when both lists are empty. An entry for a deleted totem left among the
    // orphans would be followed here.
    Totems->CheckMasterAppear(2001, Master);
    EXPECT_NE(Insert(9), nullptr);
}

TEST_F(TotemsTest, TheFadeOutEndsInDeletionAndTheFadeInAtFullAlpha)
{
    FTotem* Totem = Insert(7);
    ASSERT_NE(Totem, nullptr);
    // 25 ticks of 0.1 make 2.5 seconds, more than the 2 seconds of the fade-in, so the pawn has to
    // be opaque and out of alpha drawing.
    TickPastFade();
    EXPECT_EQ(Totem->FadeType, DWORD(FTotem::FADE_None));
    EXPECT_FALSE(Totem->Pawn->ZkActorFlags & AActor::ZKF_AlphaDrawing);
    EXPECT_EQ(Totem->Pawn->DrawAlpha, 255);

    // The totem was inserted for master 2001 and is still removed with master ID 0, so the totem's
    // own ID is enough here.
    Totems->RemoveTotem(0, 7);
    // One second is half of the fade: the alpha has dropped, but the totem must still be found by
    // its ID.
    Totems->Tick(1.f);
    ASSERT_EQ(Totems->GetTotemByID(7), Totem) << "it stays while it fades";
    EXPECT_TRUE(Totem->Pawn->ZkActorFlags & AActor::ZKF_AlphaDrawing);
    EXPECT_LT(Totem->Pawn->DrawAlpha, 255);
    TickPastFade();
    EXPECT_EQ(Totems->Totems.Num(), 0);
}

// The totem fades as a device does: the same alpha at the same time, and a
// fade-out drops only the shadows that still exist (one freed with its
// level is only forgotten).
TEST_F(TotemsTest, TheFadeIsTheDevicesAndForgetsAShadowAlreadyFreed)
{
    FTotem* Totem = Insert(7);
    ASSERT_NE(Totem, nullptr);
    TickPastFade();
    // Two shadows in different states: Kept is a live actor, while the object of Freed is deleted
    // below and leaves its slot with a pointer that may be compared but not followed.
    AActor* Kept = Spawn<AActor>();
    AActor* Freed = Spawn<AActor>();
    Totem->Pawn->ShadowActors[0] = Kept;
    Totem->Pawn->ShadowActors[1] = Freed;
    Level->DestroyActor(Freed);
    // DestroyActor() alone leaves the object in the object array, so it is looked up there and
    // deleted. Freed is only compared as an address.
    for (INT i = 0; i < UObject::GetObjectArrayNum(); i++)
        if (UObject::GetIndexedObject(i) == Freed)
            UObject::DeleteIndexedObject(i);

    Totems->RemoveTotem(0, 7);
    EXPECT_EQ(Totem->Pawn->ShadowActors[0], nullptr);
    EXPECT_EQ(Totem->Pawn->ShadowActors[1], nullptr);
    EXPECT_TRUE(Kept->bDeleteMe);
    Totems->Tick(0.5f);
    // The first check ties the totem to the shared fade function. The second fixes the number, so
    // a change inside that function shows as well.
    EXPECT_EQ(Totem->Pawn->DrawAlpha, ZkFadeAlpha(false, 0.5f, 2.f));
    EXPECT_EQ(Totem->Pawn->DrawAlpha, 191) << "255 - 63.75, cut once";
}

TEST_F(TotemsTest, HitsShakeShowTheirNumberKindAndKeepOrChangeTheHitPoints)
{
    FZkPlayer* Me = AddPlayer(2001);
    // Totem 7 belongs to 2001, so making that player the own one is what lets its numbers show
    // without being asked for.
    Mgr->SetMyPlayer(Me);
    FTotem* Totem = Insert(7);
    ASSERT_NE(Totem, nullptr);
    CI_ZkEffectMgr& Effects = *Mgr->m_CI_ZkEffectMgr;
    // Shake, number and hit points are separate outcomes. DQT_CastA shakes and shows 12 but leaves
    // 1000, while DQT_Extra takes 10 without a shake. HitKind turns the number of a plain hit from
    // 0 into 1.
    const struct
    {
        ZkDamageQueueType Kind;
        BYTE HitKind;
        bool bShakes;
        INT Number; // -1: none
        INT HPAfter;
    } Cases[] = {
        {DQT_Plain, 0, true, 0, 990},
        {DQT_Plain, 1, true, 1, 990},
        {DQT_InnerHit, 0, true, 2, 990},
        {DQT_CastA, 0, true, 12, 1000},
        {DQT_Heal, 0, false, -1, 1000},
        {DQT_SelfEffect, 0, false, 2, 1000},
        {DQT_Extra, 0, false, 3, 990},
        {DQT_Critical, 1, true, 5, 990},
        {ZkDamageQueueType(31), 0, false, -1, 1000},
    };
    DWORD Stamp = 100;
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << "kind " << C.Kind << " hit " << int(C.HitKind));
        // Each case starts from the same state, so a shake or number from the case before cannot
        // pass for its own, and a hit of 10 must leave exactly 990.
        Totem->CurHP = 1000;
        Totem->ShakeState = 0;
        Effects.DamageValues.Empty();
        // The stamp rises with each case, so no hit arrives older than the one before it.
        Totem->BeAttacked(C.Kind, 10, ++Stamp, false, false, C.HitKind, 0, FRotator(), ZDC_None, 0xFFFFFFFF);
        EXPECT_EQ(Totem->ShakeState != 0, C.bShakes);
        EXPECT_EQ(Totem->CurHP, C.HPAfter);
        if (C.Number < 0)
            EXPECT_EQ(Effects.DamageValues.Num(), 0);
        else
        {
            ASSERT_EQ(Effects.DamageValues.Num(), 1) << "the own player's totem shows its numbers";
            EXPECT_EQ(Effects.DamageValues(0).Type, C.Number);
        }
    }
}

TEST_F(TotemsTest, AnotherPlayersTotemShowsNumbersOnlyWhenAskedAndARepeatedHitRestartsTheShake)
{
    FTotem* Totem = Insert(7);
    ASSERT_NE(Totem, nullptr);
    CI_ZkEffectMgr& Effects = *Mgr->m_CI_ZkEffectMgr;
    // No own player is set here, so the totem counts as another's. The two hits differ in the
    // fifth argument, which asks for the number, and in their stamps.
    Totem->BeAttacked(DQT_Plain, 5, 1, false, false, 0, 0, FRotator(), ZDC_None, 0xFFFFFFFF);
    EXPECT_EQ(Effects.DamageValues.Num(), 0);
    Totem->BeAttacked(DQT_Plain, 5, 2, false, true, 0, 0, FRotator(), ZDC_None, 0xFFFFFFFF);
    ASSERT_EQ(Effects.DamageValues.Num(), 1);
    EXPECT_TRUE(Effects.DamageValues(0).Flag) << "another's totem";

    // A shake lasts 0.2 seconds, so about 0.05 are left after this tick. The next hit must bring
    // it back to 0.2 and not add to the rest.
    Totem->Tick(0.15f);
    EXPECT_GT(Totem->ShakeTime, 0.f);
    Totem->BeAttacked(DQT_Plain, 5, 3, false, false, 0, 0, FRotator(), ZDC_None, 0xFFFFFFFF);
    EXPECT_FLOAT_EQ(Totem->ShakeTime, 0.2f);
    // Longer than the whole shake, so it ends within one tick, and the pawn's pivot must be back
    // at 0 rather than at the last offset.
    Totem->Tick(0.25f);
    EXPECT_EQ(Totem->ShakeState, 0);
    EXPECT_EQ(Totem->Pawn->PrePivot.X, 0.f);
}

TEST_F(TotemsTest, OlderHitPointUpdatesAreDroppedUnlessTheClockWrapped)
{
    FTotem Totem;
    Totem.CurHP = 500;
    // With true the third argument is the new value. With false the first is subtracted, so the
    // last call makes 300 - 400 and stops at 0.
    Totem.SetCurHP(0, true, 400, 0x2000000);
    Totem.SetCurHP(0, true, 300, 0x2000000 - 5);
    EXPECT_EQ(Totem.CurHP, 400) << "a little older";
    // 0x2000000 - 0x10 is 0x1FFFFF0, which is above 0xFFFFFF, so the stamp is taken as new. The
    // one only 5 older was dropped.
    Totem.SetCurHP(0, true, 300, 0x10);
    EXPECT_EQ(Totem.CurHP, 300) << "older by more than 0xFFFFFF: a wrapped clock";
    Totem.SetCurHP(400, false, 0, 0x20);
    EXPECT_EQ(Totem.CurHP, 0) << "never below 0";
}

// The counts come from the server: a cast hits no more targets than its
// list holds, and the list is freed with the totem or without it.
TEST_F(TotemsTest, ACastHitsTheListedTargetsOnlyAndFreesTheList)
{
    FZkPlayer* Target = AddPlayer(3001);
    Target->MaxHP = Target->CurHP = 100;
    FTotem* Totem = Insert(7, Caster);
    ASSERT_NE(Totem, nullptr);
    // Builds a list on the heap in the form TotemCastMove() takes. The test keeps no pointer to
    // it, because the call takes over the list and its entries.
    auto Listed = [](std::vector<std::pair<DWORD, DWORD>> Pairs)
    {
        auto* List = new TArray<ZkInnerKungfuTargetData*>();
        for (auto [ID, Value] : Pairs)
            List->AddItem(new ZkInnerKungfuTargetData{ID, Value, 0, 0});
        return List;
    };
    // Two NPCs and three players said, one player listed (after no NPC).
    Totems->TotemCastMove(7, 0, 3, 2, 0, 256, Listed({{3001, 30}}), 3);
    EXPECT_EQ(Target->CurHP, 70);
    EXPECT_EQ(LiveEffects(TEXT("L078b")) + LiveEffects(TEXT("L078z")), 2) << "the cast effect and its feet";

    // One player is announced but the list is empty, so the count alone must not lead to a read of
    // an entry.
    Totems->TotemCastMove(7, 0, 1, 0, 0, 256, new TArray<ZkInnerKungfuTargetData*>(), 3);
    Totems->TotemCastMove(99, 0, 1, 0, 0, 256, Listed({{3001, 30}}), 3);
    EXPECT_EQ(Target->CurHP, 70) << "an unknown totem hits nobody";
}

TEST_F(TotemsTest, AStrikeHitsItsTargetAndSendsTheChaseEffect)
{
    FZkPlayer* Target = AddPlayer(3001);
    Target->MaxHP = Target->CurHP = 100;
    // The totem's pawn stands at (100, 200, -50), so the target is 400 units away on Y at the same
    // height and the chase has a distance to cover.
    Target->Pawn->Location = FVector(100, 600, -50);
    FTotem* Totem = Insert(7, Caster);
    ASSERT_NE(Totem, nullptr);
    Totems->TotemAttackTarget(7, 3001, 1, 25, 0);
    EXPECT_EQ(Target->CurHP, 75);
    EXPECT_EQ(LiveEffects(TEXT("L079b")), 1) << "the chase flies to the target";
    // Same ID and same damage as before. Only the kind differs, so the ID by itself must not find
    // the player.
    Totems->TotemAttackTarget(7, 3001, 3, 25, 0);
    EXPECT_EQ(Target->CurHP, 75) << "kind 3 names no role";
}

// Adds a canvas and one staff totem without a master, and draws its name plate on request. The
// plate's place and distance are plain fields of the pawn that a test may change between two calls
// of Lines().
class TotemPlate : public TotemFixture
{
protected:
    void SetUp() override
    {
        TotemFixture::SetUp();
        Mgr->UserSetting.ShowPlayerName = 1;
        Font = ConstructObject<UFont>();
        Font->CharWidth = Font->WideWidth = 10;
        Canvas = ConstructObject<UCanvas>();
        Canvas->Font = Font;
        Canvas->ClipX = 800.f, Canvas->ClipY = 600.f;
        Totem = Insert(7);
        // A fatal failure in SetUp() keeps the test body from running, so the tests may use Totem
        // unchecked.
        ASSERT_NE(Totem, nullptr);
        Totem->Pawn->LabelScreenPos = FVector(400.f, 300.f, 0.5f);
        Totem->Pawn->ViewDistance = 500.f;
    }
    // The texts drawn, with their tops (a line's top is 2 pixels into its
    // 20-pixel box for the 16-pixel font).
    std::vector<std::pair<FString, FLOAT>> Lines()
    {
        // Emptied first so that the result holds this drawing only. The lines come back in the
        // order they were drawn.
        Canvas->Drawn.Empty();
        Totem->Pawn->ShowInformation(Canvas);
        std::vector<std::pair<FString, FLOAT>> Out;
        for (const FCanvasItem& Item : Canvas->Drawn)
            if (Item.Kind == FCanvasItem::Text)
                Out.emplace_back(Item.String, Item.Y);
        return Out;
    }
    UFont* Font = nullptr;
    UCanvas* Canvas = nullptr;
    FTotem* Totem = nullptr;
};

TEST_F(TotemPlate, TheMastersLineShowsAboveTheTotemsOnceTheMasterIsPresent)
{
    using FLines = std::vector<std::pair<FString, FLOAT>>;
    // The text's top at 262 means a box from 260 to 280, which ends 20 pixels above the label
    // point at 300. The master's line is 25 higher, at 237.
    EXPECT_EQ(Lines(), (FLines{{TEXT("結界法杖"), 262.f}})) << "no master line without the master";

    FZkPlayer* Master = AddPlayer(2001, TEXT("Walker"));
    Master->Pawn->NameWidth = 60;
    // Adding the player does not bind a waiting totem. This call does, and the master's line
    // depends on it.
    Totems->CheckMasterAppear(2001, Master);
    EXPECT_EQ(Lines(), (FLines{{TEXT("Walker"), 237.f}, {TEXT("結界法杖"), 262.f}}));

    static_cast<AZkBasePawn*>(Master->Pawn)->bMaskName = 1;
    EXPECT_EQ(Lines(), (FLines{{TEXT("????"), 237.f}, {TEXT("結界法杖"), 262.f}}));

    Totem->Pawn->ViewDistance = 1500.f;
    EXPECT_TRUE(Lines().empty()) << "too far";
    // The distance stays at 1500, so the selection alone brings the plate back. It is still
    // selected when removed below, so dying outweighs selection.
    Mgr->LClickActor = Totem->Pawn;
    EXPECT_EQ(Lines().size(), 2u) << "the selected totem shows at any distance";
    Totems->RemoveTotem(2001, 7);
    EXPECT_TRUE(Lines().empty()) << "a dying totem has no plate";
}

TEST_F(TotemPlate, ATotemIsTracedUnlessHiddenOrDying)
{
    ATotem* Pawn = Totem->Pawn;
    Pawn->bCollideActors = 1;
    // The qualified call skips the totem's own override and gives the plain pawn's answer. It must
    // not be 0, or the zeros expected below would prove nothing.
    const INT Plain = Pawn->APawn::ShouldTrace(nullptr, TRACE_Pawns);
    ASSERT_NE(Plain, 0);
    EXPECT_EQ(Pawn->ShouldTrace(nullptr, TRACE_Pawns), Plain);
    // The view distance from SetUp() is 500, so 400 puts the totem out of range. It goes back to 0
    // afterwards, so that the later zeros have another cause.
    Pawn->CullDistance = 400.f;
    EXPECT_EQ(Pawn->ShouldTrace(nullptr, TRACE_Pawns), 0) << "beyond its cull distance";
    Pawn->CullDistance = 0.f;
    // No player exists in this test: the totems are found by the master's ID, bound or not.
    Totems->SetMasterTotemsHidden(2001, true);
    EXPECT_TRUE(Pawn->bHidden);
    EXPECT_EQ(Pawn->ShouldTrace(nullptr, TRACE_Pawns), 0);
    // Hiding is undone before the removal, so that the last check rests on dying alone.
    Totems->SetMasterTotemsHidden(2001, false);
    Totems->RemoveTotem(2001, 7);
    EXPECT_EQ(Pawn->ShouldTrace(nullptr, TRACE_Pawns), 0);
}
} // namespace
