// Ribbon trails: added into their owner's handle, fading when told to die,
// destroyed on the manager's tick after their fade, at once when they cannot
// fade, and with their handle.
#include "../RoleFixture.h"

#include "roles/effects/RibbonEffectMgr.h"
#include "roles/effects/RibbonHandle.h"

namespace RibbonTrailsTestLocal
{
using namespace RoleTest;

class RibbonTrailsTest : public RoleFixture
{
protected:
    void SetUp() override
    {
        RoleFixture::SetUp();
        // Three kinds of emitter with different ends: the first can fade, the second is a ribbon
        // without a fade, the third is no ribbon at all.
        RegisterEffect(TEXT("TrailFading"), &ATestTrail<URibbonEmitterEx_A>::Make);
        RegisterEffect(TEXT("TrailPlain"), &ATestTrail<URibbonEmitter>::Make);
        RegisterEffect(TEXT("NotATrail"), &ATestTrail<USpriteEmitter>::Make);
        Owner = Spawn<APawn>();
    }
    // The default start bone is made anew at each call, so its name is not created before the core
    // is up. The end bone is the same for each trail.
    void Add(RibbonHandle* Handle, const TCHAR* Class, FName Start = FName(TEXT("b.Weapon02")))
    {
        Ribbons().AddRibbonEffect(Handle, ROT_Role, Class, TEXT("ZkEffect"), NAME_None, FVector(0, 0, 0),
                                  FRotator(0, 0, 0), nullptr, 0, 0, Owner, Start, FName(TEXT("b.Weapon03")),
                                  nullptr, 0);
    }
    RibbonEffectMgr& Ribbons() { return *Mgr->m_RibbonEffectMgr; }
    // Takes the first emitter of the i-th fading trail in the level, counting over all handles.
    // There must be such a trail, as nothing is checked here.
    URibbonEmitterEx_Base* FadingRibbon(INT i)
    {
        return Cast<URibbonEmitterEx_Base>(EmittersNamed(TEXT("TrailFading"))[i]->Emitters(0));
    }
    APawn* Owner = nullptr;
};

TEST_F(RibbonTrailsTest, AFadingTrailStaysUntilItsFadeEndsThenTheNextTickTakesIt)
{
    // A handle registers itself with the manager when it is made and leaves it when destroyed. As
    // a local it goes at the end of the test body, before TearDown, while the manager still
    // exists.
    RibbonHandle Handle;
    EXPECT_EQ(Ribbons().GetRibbonHandleNum(), 1);
    Add(&Handle, TEXT("TrailFading"));
    // An unknown class adds no entry to the handle, not even an empty one.
    Add(&Handle, TEXT("NoSuchTrail"));
    ASSERT_EQ(Handle.GetRibbonNum(), 1);
    URibbonEmitterEx_Base* Ribbon = FadingRibbon(0);
    EXPECT_EQ(Ribbon->StartBoneName, FName(TEXT("b.Weapon02")));
    EXPECT_EQ(Ribbon->EndBoneName, FName(TEXT("b.Weapon03")));

    Ribbons().SetRibbonDying(&Handle);
    EXPECT_TRUE(Ribbon->bDying);
    // The manager's tick does not advance the fade, it only collects trails that have finished.
    Ribbons().Tick(0.1f);
    EXPECT_EQ(Handle.GetRibbonNum(), 1) << "still fading";
    // The emitter fades with the level's ticks (255 a second).
    Level->Tick(LEVELTICK_All, 0.5f);
    Ribbons().Tick(0.1f);
    EXPECT_EQ(Handle.GetRibbonNum(), 1);
    // 0.5 + 0.6 seconds at 255 a second are more than the full 255, so the fade is over; the trail
    // still stands until the manager ticks.
    Level->Tick(LEVELTICK_All, 0.6f);
    EXPECT_TRUE(Ribbon->bFinished);
    Ribbons().Tick(0.1f);
    EXPECT_EQ(Handle.GetRibbonNum(), 0);
    EXPECT_EQ(EmittersNamed(TEXT("TrailFading")).size(), 0u);
}

TEST_F(RibbonTrailsTest, WhatCannotFadeGoesAtOnceOrOnlyWithAClear)
{
    RibbonHandle Handle;
    Add(&Handle, TEXT("TrailPlain"));
    Add(&Handle, TEXT("NotATrail"));
    // A trail without a start bone is still added, so the handle now has two plain ribbons and one
    // emitter of another sort.
    Add(&Handle, TEXT("TrailPlain"), NAME_None);
    EXPECT_EQ(Handle.GetRibbonNum(), 3);
    // Both plain ribbons go within this call, without a tick. The sprite emitter is left alone by
    // dying and by ticks, and only ClearRibbon removes it.
    Ribbons().SetRibbonDying(&Handle);
    EXPECT_EQ(Handle.GetRibbonNum(), 1) << "plain engine ribbons go at once";
    EXPECT_EQ(EmittersNamed(TEXT("TrailPlain")).size(), 0u);
    Ribbons().Tick(0.1f);
    EXPECT_EQ(Handle.GetRibbonNum(), 1) << "another emitter stays";
    Ribbons().ClearRibbon(&Handle);
    EXPECT_EQ(Handle.GetRibbonNum(), 0);
    EXPECT_EQ(EmittersNamed(TEXT("NotATrail")).size(), 0u);
}

TEST_F(RibbonTrailsTest, ADisabledKindAddsNothingAndTheOthersLiveOn)
{
    RibbonHandle Handle;
    Add(&Handle, TEXT("TrailFading"));
    // Stops new trails of this kind only; the one already there is kept and can still die.
    Ribbons().DisableRibbonEffect(ROT_Role);
    Add(&Handle, TEXT("TrailFading"));
    EXPECT_EQ(Handle.GetRibbonNum(), 1);
    Ribbons().SetRibbonDying(&Handle);
    // Set by hand in place of the level ticks that would run the fade to its end.
    FadingRibbon(0)->bFinished = 1;
    Ribbons().Tick(0.1f);
    EXPECT_EQ(Handle.GetRibbonNum(), 0) << "still dying and destroyed";
    // 4 is outside the valid kinds and must change nothing: ROT_Role stays off, so the trail added
    // next is refused.
    Ribbons().EnableRibbonEffect(static_cast<ERibbonOwnerType>(4));
    Add(&Handle, TEXT("TrailFading"));
    EXPECT_EQ(Handle.GetRibbonNum(), 0) << "kind 4 is no kind";
    Ribbons().EnableRibbonEffect(ROT_Role);
    Add(&Handle, TEXT("TrailFading"));
    EXPECT_EQ(Handle.GetRibbonNum(), 1);
    Ribbons().AddRibbonEffect(nullptr, ROT_Role, TEXT("TrailFading"), TEXT("ZkEffect"), NAME_None,
                              FVector(0, 0, 0), FRotator(0, 0, 0), nullptr, 0, 0, Owner, NAME_None, NAME_None,
                              nullptr, 0);
    EXPECT_EQ(EmittersNamed(TEXT("TrailFading")).size(), 1u) << "nothing without a handle";
}

TEST_F(RibbonTrailsTest, AHandleTakesItsTrailsWithItAndAResetEmptiesEveryHandle)
{
    RibbonHandle Kept;
    // On the heap, so the test chooses the moment it is destroyed.
    auto* Gone = new RibbonHandle();
    Add(&Kept, TEXT("TrailFading"));
    Add(Gone, TEXT("TrailFading"));
    Ribbons().SetRibbonDying(Gone);
    EXPECT_EQ(Ribbons().GetRibbonNum(), 2);
    // Its trail was told to die but has not finished, and it goes with the handle all the same.
    delete Gone;
    EXPECT_EQ(Ribbons().GetRibbonHandleNum(), 1);
    EXPECT_EQ(EmittersNamed(TEXT("TrailFading")).size(), 1u) << "fading or not";
    Ribbons().Reset();
    // Reset takes the trails but leaves the handle registered, so its owner can go on using it.
    EXPECT_EQ(Ribbons().GetRibbonHandleNum(), 1);
    EXPECT_EQ(Ribbons().GetRibbonNum(), 0);

    Ribbons().Handles.AddItem(nullptr);
    EXPECT_EQ(Ribbons().GetRibbonNum(), 0);
    EXPECT_EQ(Ribbons().GetRibbonHandleNum(), 1) << "a null entry goes on the next walk";
}
} // namespace RibbonTrailsTestLocal
