// The effect manager: the floating numbers' lives and merging, the activity
// lists, spawning by class name under its guards, the weather, the block
// marker pools and what a reset keeps.
#include "EffectFixture.h"

#include "roles/pawns/AZkPickUp.h"

namespace
{
// Sets up a world with an effect manager for each test, drives that manager and reads the outcome
// from its own lists, timers and pools and from the level's actors. SetUp adds emitter classes and
// two pictures to the base fixture, so that effects requested by name can be spawned; CountOf and
// Last then find them in the level's actor list. Time moves when a test calls Effects->Tick, so
// every age is a plain sum of the steps. Light-effect mode, pause and matinee are shared state
// that can block a spawn, so a test that switches one has to mind the steps after it.
class EffectMgrTest : public EffectFixture
{
protected:
    void SetUp() override
    {
        EffectFixture::SetUp();
        // Registration has to come before the Add calls, because the manager looks its emitters up
        // by class name. An unknown name gives no effect, as NoSuchEffect shows further down.
        for (const TCHAR* Name :
             {TEXT("L2001b"), TEXT("L7024b"), TEXT("L9003b"), TEXT("L8000z"), TEXT("L8001z"),
              TEXT("KungfuNameEmitter"), TEXT("L120b"), TEXT("L120z"), TEXT("FX")})
            RegisterTestEffect(Name);
        // Art 6708, used in the art name test, gets no picture here, and that is what produces its
        // missing-picture case.
        GContent.AddLine(TEXT("Texture Effect_Text_t.KF535a"));
        GContent.AddLine(TEXT("Texture Effect_Text_t.KF4864"));
    }
    // Compares the exact class name without regard to case, so a subclass is not counted. Empty
    // slots and actors marked bDeleteMe are skipped; a destroyed effect therefore drops out of the
    // count even while it still sits in the array.
    INT CountOf(const TCHAR* ClassName) const
    {
        INT N = 0;
        for (AActor* Actor : Level->Actors)
            N += Actor && !Actor->bDeleteMe && appStricmp(Actor->GetClass()->GetName(), ClassName) == 0;
        return N;
    }
    // Searches from the end of the actor list, which gives the newest live actor of the class as
    // long as the level appends what it spawns. The result is null when none is left or when the
    // match is not an emitter.
    AEmitter* Last(const TCHAR* ClassName) const
    {
        for (INT i = Level->Actors.Num() - 1; i >= 0; i--)
            if (AActor* A = Level->Actors(i);
                A && !A->bDeleteMe && appStricmp(A->GetClass()->GetName(), ClassName) == 0)
                return Cast<AEmitter>(A);
        return nullptr;
    }
};

TEST_F(EffectMgrTest, DamageNumbersStoreTheirDigitsAndLiveByType)
{
    // Zero still counts as one digit, and ~0ull is 18446744073709551615, the largest QWORD, with
    // 20 digits. The expected life depends on the type: 4 s for 23, 1.3 s for 9, 1 s for 8, 12, 15
    // and 22, and 0.6 s for the other types tried.
    const struct
    {
        QWORD Value;
        INT Type;
        BYTE Digits;
        FLOAT Life;
    } Cases[] = {
        {0, 0, 1, 0.6f}, {9, 13, 1, 0.6f}, {10, 9, 2, 1.3f}, {1234, 8, 4, 1.f}, {5, 12, 1, 1.f},
        {5, 15, 1, 1.f}, {5, 22, 1, 1.f},  {5, 23, 1, 4.f},  {5, 30, 1, 0.6f},  {~0ull, 11, 20, 0.6f},
    };
    for (const auto& C : Cases)
    {
        // Emptying the list puts the number under test at index 0 and leaves nothing from the case
        // before for it to merge with.
        Effects->DamageValues.Empty();
        EXPECT_TRUE(Effects->AddDamageValueEffect(C.Value, EDamageValueType(C.Type), true, FVector(1, 2, 3)));
        ASSERT_EQ(Effects->DamageValues.Num(), 1);
        const DamageValueEffect& E = Effects->DamageValues(0);
        EXPECT_EQ(E.Digits, C.Digits) << C.Value;
        EXPECT_FLOAT_EQ(E.Duration, C.Life) << "type " << C.Type;
        EXPECT_EQ(E.Age, 0.f);
        EXPECT_TRUE(E.Flag);
        // It lives its duration and not longer.
        Effects->Tick(C.Life - 0.01f);
        EXPECT_EQ(Effects->DamageValues.Num(), 1) << "type " << C.Type;
        // The two steps add up to 0.01 s past the life, so the end is bracketed without asking for
        // exact float equality.
        Effects->Tick(0.02f);
        EXPECT_EQ(Effects->DamageValues.Num(), 0) << "type " << C.Type;
    }
}

TEST_F(EffectMgrTest, GainsInOneBurstMergeIntoTheFreshNumber)
{
    Effects->AddDamageValueEffect(95, EDamageValueType(23), false, FVector(0, 0, 0));
    // A gain 0.05 s old still takes the next one in: 95 + 10 gives 105, which needs the digit
    // count to go from 2 to 3.
    Effects->Tick(0.05f);
    Effects->AddDamageValueEffect(10, EDamageValueType(23), false, FVector(0, 0, 0));
    ASSERT_EQ(Effects->DamageValues.Num(), 1);
    EXPECT_EQ(Effects->DamageValues(0).Value, 105u);
    EXPECT_EQ(Effects->DamageValues(0).Digits, 3) << "recounted";
    EXPECT_EQ(Effects->DamageValues(0).Age, 0.f) << "its age starts again";

    Effects->AddDamageValueEffect(7, EDamageValueType(24), false, FVector(0, 0, 0));
    EXPECT_EQ(Effects->DamageValues.Num(), 2) << "another type does not merge";
    // The merge set the type 23 number back to age 0, so it is 0.2 s old now and, with its life of
    // 4 s, still listed. The new number starts because the old one is no longer fresh, not because
    // it is gone.
    Effects->Tick(0.2f);
    Effects->AddDamageValueEffect(1, EDamageValueType(23), false, FVector(0, 0, 0));
    EXPECT_EQ(Effects->DamageValues.Num(), 3) << "0.2 s later a new number starts";
    // A direct merge that finds no partner adds nothing itself. The final count confirms it: 3
    // numbers before this call plus the 2 plain ones make 5.
    EXPECT_FALSE(Effects->MergeDamageValue(EDamageValueType(0), 5)) << "nothing of that type";

    // Plain numbers never merge.
    Effects->AddDamageValueEffect(5, EDamageValueType(0), false, FVector(0, 0, 0));
    Effects->AddDamageValueEffect(5, EDamageValueType(0), false, FVector(0, 0, 0));
    EXPECT_EQ(Effects->DamageValues.Num(), 5);
}

TEST_F(EffectMgrTest, ActivityValuesPicturesAndTheBannerAgeOut)
{
    // The sign is stored apart from the amount: -250 becomes Sign 2 with the unsigned Value 250.
    // Zero takes Sign 1 and, unlike a floating damage number, has no digits.
    Effects->AddActValueEffect(0, 10, 20, 1.f);
    Effects->AddActValueEffect(-250, 10, 20, 1.f);
    ASSERT_EQ(Effects->ActValues.Num(), 2);
    EXPECT_EQ(Effects->ActValues(0).Sign, 1);
    EXPECT_EQ(Effects->ActValues(0).Digits, 0) << "the value 0 has no digits";
    EXPECT_EQ(Effects->ActValues(1).Sign, 2);
    EXPECT_EQ(Effects->ActValues(1).Value, 250u);
    EXPECT_EQ(Effects->ActValues(1).Digits, 3);

    Effects->AddActPattern(ACTPAT_None, 0, 0, 1.f, 1.f);
    Effects->AddActPattern(ACTPAT_First, 0, 0, -0.5f, 1.f);
    EXPECT_EQ(Effects->ActPatterns.Num(), 0) << "pattern 0 and a negative duration add nothing";
    // This is the one picture that gets into the list; its 2 s outlast the values and the banner
    // in the steps below.
    Effects->AddActPattern(ACTPAT_First, 0, 0, 2.f, 1.f);

    // A timer of -1 means that no banner runs, while 0 means that one has just begun, so a refused
    // stage can be told from a fresh start.
    Effects->ShowActivityStage(100);
    EXPECT_EQ(Effects->BannerTimer, -1.f) << "stage 100 changes nothing";
    Effects->ShowActivityStage(12);
    EXPECT_EQ(Effects->BannerState, CI_ZkEffectMgr::BANNER_Stage);
    EXPECT_EQ(Effects->BannerStage, 12);
    EXPECT_EQ(Effects->BannerTimer, 0.f);

    // The steps add up to 0.69, 0.71, 1.01 and 2.01 s. They pass the 0.7 s of the values, the 1 s
    // of the banner and the 2 s of the picture one after the other.
    Effects->Tick(0.69f);
    EXPECT_EQ(Effects->ActValues.Num(), 2);
    Effects->Tick(0.02f);
    EXPECT_EQ(Effects->ActValues.Num(), 0) << "gone after 0.7 s";
    Effects->Tick(0.3f);
    EXPECT_EQ(Effects->BannerTimer, -1.f) << "the banner lasts one second";
    EXPECT_EQ(Effects->ActPatterns.Num(), 1);
    Effects->Tick(1.f);
    EXPECT_EQ(Effects->ActPatterns.Num(), 0);
}

TEST_F(EffectMgrTest, NothingAgesWhileAMatineePlays)
{
    Effects->AddDamageValueEffect(5, EDamageValueType(0), false, FVector(0, 0, 0));
    Effects->AddActValueEffect(5, 0, 0, 1.f);
    Effects->ShowActivityStart();
    Effects->m_ArenaEffect->Timers[0] = 3.f;
    Mgr->SetInMatinee(true, false, false, false);
    // Ten seconds would outlast everything set up here: the 0.6 s number, the 0.7 s value, the 1 s
    // banner and the 3 s arena timer. Whatever is unchanged afterwards was not advanced at all.
    Effects->Tick(10.f);
    EXPECT_EQ(Effects->DamageValues.Num(), 1);
    EXPECT_EQ(Effects->DamageValues(0).Age, 0.f);
    EXPECT_EQ(Effects->ActValues.Num(), 1);
    EXPECT_EQ(Effects->BannerTimer, 0.f);
    EXPECT_EQ(Effects->m_ArenaEffect->Timers[0], 3.f);
    Mgr->SetInMatinee(false, false, false, false);
    // Ageing resumes where it stopped, without catching up on the 10 s: the arena timer counts
    // down from 3 to 2, while the number counts up past its 0.6 s and goes.
    Effects->Tick(1.f);
    EXPECT_EQ(Effects->DamageValues.Num(), 0);
    EXPECT_EQ(Effects->m_ArenaEffect->Timers[0], 2.f);
}

TEST_F(EffectMgrTest, AddEffectAtAPlaceHonoursItsGuards)
{
    AEmitter* Shown = Effects->AddEffect(TEXT("FX"), FVector(1, 2, 3), FRotator(10, 100, 20), 2.f, false);
    ASSERT_NE(Shown, nullptr);
    EXPECT_EQ(Shown->Location, FVector(1, 2, 3));
    // A full turn is 65536 units, so the yaw 100 becomes 100 - 16384 = -16284. Pitch and roll pass
    // through unchanged.
    EXPECT_EQ(Shown->Rotation, FRotator(10, 100 - 16384, 20)) << "a quarter turn off the game's heading";
    EXPECT_FLOAT_EQ(Shown->Emitters(0)->AccumulatedScale, 2.f);
    EXPECT_EQ(Effects->AddEffect(TEXT("NoSuchEffect"), FVector(0, 0, 0), FRotator(0, 0, 0), 1.f, true),
              nullptr);

    // Force overrides the light-effect setting alone. A paused viewport and a matinee refuse even
    // a forced effect. Each state is put back before the next is tried, so that one refusal cannot
    // hide another.
    Mgr->LightEffectMode = 0;
    EXPECT_EQ(Effects->AddEffect(TEXT("FX"), FVector(0, 0, 0), FRotator(0, 0, 0), 1.f, false), nullptr)
        << "\"LightEffect\" 0 without force";
    EXPECT_NE(Effects->AddEffect(TEXT("FX"), FVector(0, 0, 0), FRotator(0, 0, 0), 1.f, true), nullptr)
        << "forced";
    Mgr->LightEffectMode = 1;
    Viewport->bPaused = 1;
    EXPECT_EQ(Effects->AddEffect(TEXT("FX"), FVector(0, 0, 0), FRotator(0, 0, 0), 1.f, true), nullptr);
    Viewport->bPaused = 0;
    Mgr->SetInMatinee(true, false, false, false);
    EXPECT_EQ(Effects->AddEffect(TEXT("FX"), FVector(0, 0, 0), FRotator(0, 0, 0), 1.f, true), nullptr);
    Mgr->SetInMatinee(false, false, false, false);
    // Of the five requests for FX, the plain one at the start and the forced one under mode 0 came
    // through.
    EXPECT_EQ(CountOf(TEXT("FX")), 2);

    Effects->Reset();
    EXPECT_EQ(CountOf(TEXT("FX")), 2) << "a reset leaves the level's effects alone";
}

TEST_F(EffectMgrTest, AddEffectAtAnActorAttachesAndSetsTheProjection)
{
    APawn* Pawn = Spawn<APawn>(FVector(50, 60, 70));
    // The typed null selects the overload that takes an actor; without an actor there is no
    // effect.
    EXPECT_FALSE(Effects->AddEffect(TEXT("FX"), static_cast<AActor*>(nullptr), FVector(0, 0, 1), true));
    Mgr->LightEffectMode = 0;
    ASSERT_TRUE(Effects->AddEffect(TEXT("FX"), Pawn, FVector(0, 1, 0), true)) << "the setting is not asked";
    AEmitter* E = Last(TEXT("FX"));
    ASSERT_NE(E, nullptr);
    EXPECT_EQ(E->Location, Pawn->Location);
    EXPECT_TRUE(E->bSpAttachment);
    EXPECT_EQ(E->Owner, Pawn);
    EXPECT_EQ(E->AttachmentBone, FName(TEXT("Bip01")));
    USpriteEmitter* Sprite = Cast<USpriteEmitter>(E->Emitters(0));
    ASSERT_NE(Sprite, nullptr);
    // The call passed (0, 1, 0), but this sprite is not in the PTDU_Normal mode, so it keeps (0,
    // 0, 1).
    EXPECT_EQ(Sprite->ProjectionNormal, FVector(0, 0, 1)) << "not in the normal-projected mode";

    AZkPickUp* Item = Spawn<AZkPickUp>();
    // Light-effect mode is still 0 at this point, so the setting does not hold back an effect on a
    // ground item either.
    ASSERT_TRUE(Effects->AddEffect(TEXT("FX"), Item, FVector(0, 0, 1), false));
    EXPECT_EQ(Item->AttachedActor, Last(TEXT("FX"))) << "the ground item keeps its effect";
    EXPECT_FALSE(Last(TEXT("FX"))->bSpAttachment);
    Mgr->SetInMatinee(true, false, false, false);
    EXPECT_FALSE(Effects->AddEffect(TEXT("FX"), Pawn, FVector(0, 0, 1), false));
}

TEST_F(EffectMgrTest, SpritesInTheNormalModeTakeTheProjectionNormal)
{
    // An emitter whose sprite switches to PTDU_Normal in PostBeginPlay, that is, during the spawn.
    // Setting the mode on the returned effect would be too late, because AddEffect has handed out
    // the normal by then.
    struct ANormalEffect : AEmitter
    {
        static UObject* Make() { return new ANormalEffect(); }
        void PostBeginPlay() override
        {
            Cast<USpriteEmitter>(AddEmitter())->UseDirectionAs = USpriteEmitter::PTDU_Normal;
        }
    };
    appRegisterClass(TEXT("ZkEffect"), TEXT("NormalFX"), AEmitter::StaticClass(), &ANormalEffect::Make,
                     sizeof(ANormalEffect));
    APawn* Pawn = Spawn<APawn>();
    ASSERT_TRUE(Effects->AddEffect(TEXT("NormalFX"), Pawn, FVector(0, 1, 0), false));
    EXPECT_EQ(Cast<USpriteEmitter>(Last(TEXT("NormalFX"))->Emitters(0))->ProjectionNormal, FVector(0, 1, 0));
}

TEST_F(EffectMgrTest, PlainAttackEffectsByDamageClass)
{
    // Counting all actors, not those of one class, also catches an emitter of an unexpected class.
    const INT Actors = Level->Actors.Num();
    Effects->AddNormalAttackEffect(ZkDamageClass(38), FVector(0, 0, 0), FRotator(0, 0, 0), 1.f);
    Effects->AddNormalAttackEffect(ZkDamageClass(1000), FVector(0, 0, 0), FRotator(0, 0, 0), 1.f);
    EXPECT_EQ(Level->Actors.Num(), Actors) << "38 and above show nothing";
    const INT Before = CountOf(TEXT("L2001b"));
    Effects->AddNormalAttackEffect(ZkDamageClass(5), FVector(0, 0, 0), FRotator(0, 0, 0), 1.f);
    Effects->AddNormalAttackEffect(ZkDamageClass(11), FVector(0, 0, 0), FRotator(0, 0, 0), 1.f);
    EXPECT_EQ(CountOf(TEXT("L2001b")), Before + 2) << "classes 5 and 11 share their emitter";
    // Classes 0 and 37 are the two ends of the range that shows something. The counts expect one
    // L7024b and one L9003b without telling which class gave which.
    Effects->AddNormalAttackEffect(ZkDamageClass(0), FVector(0, 0, 0), FRotator(0, 0, 0), 1.f);
    Effects->AddNormalAttackEffect(ZkDamageClass(37), FVector(0, 0, 0), FRotator(0, 0, 0), 1.f);
    EXPECT_EQ(CountOf(TEXT("L7024b")), 1);
    EXPECT_EQ(CountOf(TEXT("L9003b")), 1);
}

TEST_F(EffectMgrTest, AKungfuEffectSpawnsBothEndsAtTheirPlaces)
{
    // Art number 120 leads to two emitters, L120b at the first place and L120z at the second.
    // Different places are passed so that a swap would show.
    Effects->AddKungfuEffect(OwnPawn, 120, FVector(1, 0, 0), FVector(2, 0, 0), FRotator(0, 0, 0), 1.f,
                             ZkDamageClass(0), EAT_None);
    ASSERT_NE(Last(TEXT("L120b")), nullptr);
    ASSERT_NE(Last(TEXT("L120z")), nullptr);
    EXPECT_EQ(Last(TEXT("L120b"))->Location, FVector(1, 0, 0));
    EXPECT_EQ(Last(TEXT("L120z"))->Location, FVector(2, 0, 0));
}

TEST_F(EffectMgrTest, ArtNamesShowWithTheirPictureAndOnlyExceptionsWithEffectsOff)
{
    Effects->AddKungfuNameEffect(OwnPawn, 535, 1, FVector(0, 0, 10));
    AEmitter* Name = Last(TEXT("KungfuNameEmitter"));
    ASSERT_NE(Name, nullptr);
    EXPECT_EQ(Name->Location, FVector(0, 0, 50)) << "raised by 40";
    EXPECT_EQ(Name->Base, OwnPawn);
    EXPECT_TRUE(Name->bHardAttach);
    ASSERT_NE(Name->Emitters(0)->Texture, nullptr);
    EXPECT_EQ(FString(Name->Emitters(0)->Texture->GetName()), TEXT("KF535a")) << "variant 1 is \"a\"";

    // Variant 255 adds no letter to the picture's name, and a null pawn does not keep the name
    // from showing.
    Effects->AddKungfuNameEffect(nullptr, 4864, 255, FVector(0, 0, 0));
    EXPECT_EQ(FString(Last(TEXT("KungfuNameEmitter"))->Emitters(0)->Texture->GetName()), TEXT("KF4864"));

    Mgr->LightEffectMode = 0;
    // Earlier names are still in the level, so the checks below compare against this count and not
    // against zero.
    const INT Shown = CountOf(TEXT("KungfuNameEmitter"));
    Effects->AddKungfuNameEffect(OwnPawn, 100, 255, FVector(0, 0, 0));
    EXPECT_EQ(CountOf(TEXT("KungfuNameEmitter")), Shown) << "not an exception";
    // Art 6708 is an exception and shows although effects are off. Its missing picture leaves the
    // texture null but does not stop the emitter.
    Effects->AddKungfuNameEffect(OwnPawn, 6708, 255, FVector(0, 0, 0));
    EXPECT_EQ(CountOf(TEXT("KungfuNameEmitter")), Shown + 1);
    EXPECT_EQ(Last(TEXT("KungfuNameEmitter"))->Emitters(0)->Texture, nullptr) << "a missing picture";
    EXPECT_TRUE(Effects->IsExceptionWogon(535));
    EXPECT_FALSE(Effects->IsExceptionWogon(534));
}

TEST_F(EffectMgrTest, WeatherIsReplacedByKindAndSurvivesAReset)
{
    EXPECT_TRUE(Effects->SetWeather(CI_ZkEffectMgr::WEATHER_Snow, OwnPawn));
    EXPECT_TRUE(Effects->SetWeather(CI_ZkEffectMgr::WEATHER_Snow, OwnPawn));
    EXPECT_EQ(CountOf(TEXT("ZKSnow")), 1) << "set twice, one snow";
    Effects->Reset();
    EXPECT_NE(Effects->WeatherActor, nullptr);
    // The manager holds one weather actor, so the rain takes the place of the snow. No pawn is
    // needed for it.
    EXPECT_TRUE(Effects->SetWeather(CI_ZkEffectMgr::WEATHER_Rain, nullptr));
    EXPECT_EQ(CountOf(TEXT("ZKSnow")), 0);
    EXPECT_EQ(CountOf(TEXT("ZKRain")), 1);
    EXPECT_TRUE(Effects->SetWeather(CI_ZkEffectMgr::WEATHER_None, OwnPawn)) << "255 removes it";
    EXPECT_EQ(CountOf(TEXT("ZKRain")), 0);
    EXPECT_EQ(Effects->WeatherActor, nullptr);

    // With the spawn made to fail, the call answers false. WEATHER_None answered true although it
    // left no actor, so false stands for a failed spawn and not for the absence of weather.
    Level->SpawnFailures = 1;
    EXPECT_FALSE(Effects->SetWeather(CI_ZkEffectMgr::WEATHER_Rain, nullptr));
    Level->SpawnFailures = 0;
}

TEST_F(EffectMgrTest, BlockMarkersAreHiddenForReuseOrForgotten)
{
    for (INT i = 0; i < 5; i++)
        Effects->AddBlockEffect(3, FVector(i * 100.f, 0, 0), 1.f);
    Effects->AddBlockEffect(2, FVector(0, 0, 0), 0.5f);
    // Kind 1 goes into neither of the two pools, as the counts of 5 and 1 show.
    Effects->AddBlockEffect(1, FVector(0, 0, 0), 1.f);
    ASSERT_EQ(Effects->BlockPool3.Num(), 5);
    ASSERT_EQ(Effects->BlockPool2.Num(), 1);
    EXPECT_EQ(CountOf(TEXT("L8000z")), 5);
    EXPECT_FLOAT_EQ(Effects->BlockPool2(0)->Emitters(0)->AccumulatedScale, 0.5f);
    EXPECT_EQ(Effects->BlockPool3(0)->LifeSpan, 0.f) << "a pooled marker lasts";

    // Passing false hides the pooled markers and starts their reuse again from the first; passing
    // true, further down, empties the pools.
    Effects->CleanBlockEffect(false);
    for (AEmitter* E : Effects->BlockPool3)
        EXPECT_TRUE(E->bHidden);
    EXPECT_TRUE(Effects->BlockPool2(0)->bHidden);
    Effects->Reset();
    EXPECT_EQ(Effects->BlockPool3.Num(), 5) << "a reset keeps the pools";
    // Three calls take the pool places 0, 1 and 2 in turn and give those markers their new place
    // and scale. Place 3 stays hidden, and no sixth L8000z is spawned.
    for (INT i = 0; i < 3; i++)
        Effects->AddBlockEffect(3, FVector(7, 8, 9), 2.f);
    AEmitter* Third = Effects->BlockPool3(2);
    EXPECT_FALSE(Third->bHidden);
    EXPECT_EQ(Third->Location, FVector(7, 8, 9)) << "the third marker reuses the third pooled";
    EXPECT_FLOAT_EQ(Third->Emitters(0)->AccumulatedScale, 2.f);
    EXPECT_TRUE(Effects->BlockPool3(3)->bHidden);
    EXPECT_EQ(CountOf(TEXT("L8000z")), 5);

    // The pools let go of their pointers while the five actors stay in the level, so the next
    // marker is the sixth.
    Effects->CleanBlockEffect(true);
    EXPECT_EQ(Effects->BlockPool3.Num(), 0);
    EXPECT_EQ(CountOf(TEXT("L8000z")), 5) << "forgotten, not destroyed";
    Effects->AddBlockEffect(3, FVector(0, 0, 0), 1.f);
    EXPECT_EQ(CountOf(TEXT("L8000z")), 6) << "after forgetting a new one is spawned";
}

TEST_F(EffectMgrTest, AResetEmptiesTheDecorationsAndTheArenaTimers)
{
    Effects->AddDamageValueEffect(5, EDamageValueType(0), false, FVector(0, 0, 0));
    Effects->AddActValueEffect(5, 0, 0, 1.f);
    Effects->AddActPattern(ACTPAT_Second, 0, 0, 1.f, 1.f);
    Effects->ShowActivityStage(3);
    Effects->m_ArenaEffect->Timers[1] = 4.f;
    Effects->Reset();
    // No count can be negative, so a sum of 0 means that all three lists are empty.
    EXPECT_EQ(Effects->DamageValues.Num() + Effects->ActValues.Num() + Effects->ActPatterns.Num(), 0);
    EXPECT_EQ(Effects->BannerTimer, -1.f);
    // BannerState alone does not tell whether a banner is running: after the reset it still names
    // a stage while the timer says -1.
    EXPECT_EQ(Effects->BannerState, CI_ZkEffectMgr::BANNER_Stage) << "state and stage stay";
    EXPECT_EQ(Effects->BannerStage, 3);
    EXPECT_EQ(Effects->m_ArenaEffect->Timers[1], 0.f);
}

TEST_F(EffectMgrTest, TheNumberTexturesAndSizesComeFromTheCatalogue)
{
    // The fixture puts these sizes into the catalogue before it creates the manager; added later,
    // they would come too late for the textures the manager loads.
    EXPECT_FLOAT_EQ(Effects->DigitWidth, EffectTest::DigitW);
    EXPECT_FLOAT_EQ(Effects->WordWidth, EffectTest::WordW);
    EXPECT_FLOAT_EQ(Effects->NumberHeight, EffectTest::DigitH);
    // The sets differ in length. Each must have a texture in every place below its SetEntries and
    // null in the rest, so a gap and a surplus entry both fail. The root flag keeps garbage
    // collection from freeing the textures.
    for (INT Set = 0; Set < CI_ZkEffectMgr::NUM_SETS; Set++)
        for (INT i = 0; i < CI_ZkEffectMgr::NUM_MAX_ENTRIES; i++)
        {
            UTexture* T = Effects->NumberTextures[Set][i];
            EXPECT_EQ(T != nullptr, i < CI_ZkEffectMgr::SetEntries[Set]) << Set << " " << i;
            if (T)
            {
                EXPECT_TRUE(T->GetFlags() & RF_RootSet);
            }
        }
    EXPECT_NE(Effects->GainWordTexture, nullptr);

    EXPECT_EQ(Effects->ActivityTextures[0], nullptr) << "loaded on demand";
    Effects->InitActivityTexture();
    for (UTexture* T : Effects->ActivityTextures)
        ASSERT_NE(T, nullptr);
    ASSERT_NE(Effects->ActivityPictures[0], nullptr);
    EXPECT_EQ(FString(Effects->ActivityPictures[1]->GetName()), TEXT("act_005g"));
    // Kept aside because the array slot is nulled by the destroy call. The texture object itself
    // can still be read, and must have lost its root flag.
    UTexture* Start = Effects->ActivityTextures[0];
    Effects->DestroyActivityTexture();
    EXPECT_EQ(Effects->ActivityTextures[0], nullptr);
    EXPECT_FALSE(Start->GetFlags() & RF_RootSet);
}
} // namespace
