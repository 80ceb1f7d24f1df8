// The arena marker: the share of a value shortens the marker's wait and its
// particles' life, on at most two remembered cells.
#include "EffectFixture.h"

namespace
{
// The marker: a skipped particle emitter, an empty slot, and one of 1.5 to
// 8 s particles.
class AArenaMarker : public AEmitter
{
public:
    // The factory given to appRegisterClass below, through which the engine makes a marker when
    // the class is spawned by name.
    static UObject* Make() { return new AArenaMarker(); }
    void PostBeginPlay() override
    {
        AddEmitter()->EmitterFlags = UParticleEmitter::EF_Skip;
        // The empty slot makes the code under test check each entry for null; it also puts the
        // emitter with real particles at index 2, where the first test looks for it.
        Emitters.AddItem(nullptr);
        UParticleEmitter* Shown = AddEmitter();
        Shown->LifetimeRange.Min = 1.5f;
        Shown->LifetimeRange.Max = 8.f;
    }
};

class ArenaEffectTest : public EffectFixture
{
protected:
    void SetUp() override
    {
        EffectFixture::SetUp();
        // SetUp runs once for each test, so the name is looked up first and registered only when
        // it is not known yet.
        if (!appFindClass(TEXT("ZkEffect.L8588z")))
            appRegisterClass(TEXT("ZkEffect"), TEXT("L8588z"), AEmitter::StaticClass(), &AArenaMarker::Make,
                             sizeof(AArenaMarker));
        Arena = Effects->m_ArenaEffect;
    }
    // The live markers in the order of the level's actor list. They are told by class name,
    // without regard to case, since spawned markers share the AEmitter class with other effects.
    std::vector<AEmitter*> Markers() const
    {
        std::vector<AEmitter*> Found;
        for (AActor* A : Level->Actors)
            if (A && !A->bDeleteMe && appStricmp(A->GetClass()->GetName(), TEXT("L8588z")) == 0)
                Found.push_back(static_cast<AEmitter*>(A));
        return Found;
    }
    ArenaEffect* Arena = nullptr;
};

TEST_F(ArenaEffectTest, TheShareShortensTheWaitAndTheParticlesLife)
{
    // With s = min(Current, 1200) / Maximum, the wait is 10 - 5s, both life ends lose 5s and the
    // warmup is s. For 300 of 1200, s is 0.25: a wait of 8.75, a life of 0.25 to 6.75. Only
    // Current is capped, so 1200 of 100 gives s = 12 and a wait of -50.
    const struct
    {
        WORD Current, Maximum;
        FLOAT Timer, LifeMin, LifeMax, Warmup;
    } Cases[] = {
        {600, 600, 5.f, -3.5f, 3.f, 1.f},    // the particles of 1.5-8 s live 5 s less
        {2000, 1000, 4.f, -4.5f, 2.f, 1.2f}, // capped at 1200
        {0, 100, 10.f, 1.5f, 8.f, 0.f},      {300, 1200, 8.75f, 0.25f, 6.75f, 0.25f},
        {1200, 100, -50.f, 0.f, 0.f, 12.f}, // shrinking past the upper end: both 0
    };
    for (const auto& C : Cases)
    {
        Arena->Reset();
        // Reset clears the timers but not the remembered cells, so these are emptied by hand;
        // otherwise a case would start with the cell of the one before.
        ArenaEffect::RememberedCells[0] = ArenaEffect::RememberedCells[1] = ArenaEffect::FCell{0.f, 0.f};
        const size_t Before = Markers().size();
        Arena->HandleArenaEffect(10, 20, C.Current, C.Maximum);
        ASSERT_EQ(Markers().size(), Before + 1) << C.Current;
        AEmitter* Marker = Markers().back();
        EXPECT_FLOAT_EQ(Arena->Timers[1], C.Timer) << "the last free slot is taken";
        EXPECT_EQ(Marker->Location, FVector(10, 20, -100)) << "the cell, 100 below";
        EXPECT_EQ(Marker->Emitters(0)->RelativeWarmupTime, 0.f) << "a skipped emitter is passed over";
        EXPECT_EQ(Marker->Emitters(0)->LifetimeRange.Max, 1.f);
        const UParticleEmitter* P = Marker->Emitters(2);
        EXPECT_FLOAT_EQ(P->WarmupTicksPerSecond, 1.f);
        EXPECT_FLOAT_EQ(P->RelativeWarmupTime, C.Warmup);
        EXPECT_NEAR(P->LifetimeRange.Min, C.LifeMin, 1e-4f) << C.Current;
        EXPECT_NEAR(P->LifetimeRange.Max, C.LifeMax, 1e-4f) << C.Current;
    }
}

TEST_F(ArenaEffectTest, ACellRespawnsOnlyAfterItsWaitAndAThirdCellShowsNothing)
{
    Arena->HandleArenaEffect(1, 1, 0, 100);
    EXPECT_FLOAT_EQ(Arena->Timers[1], 10.f);
    Effects->Tick(3.f);
    Arena->HandleArenaEffect(1, 1, 50, 100);
    EXPECT_EQ(Markers().size(), 1u) << "3 s later the same cell waits";
    EXPECT_FLOAT_EQ(Arena->Timers[1], 7.f);

    Arena->HandleArenaEffect(2, 2, 50, 100);
    EXPECT_EQ(Markers().size(), 2u) << "the second cell takes slot 0";
    EXPECT_FLOAT_EQ(Arena->Timers[0], 7.5f);
    Arena->HandleArenaEffect(3, 3, 50, 100);
    Arena->HandleArenaEffect(3, 3, 50, 0);
    EXPECT_EQ(Markers().size(), 2u) << "a third cell and a maximum of 0 show nothing";

    // Slot 1 falls from 7 to -1 and slot 0 from 7.5 to -0.5, so the first cell may spawn again in
    // its own slot.
    Effects->Tick(8.f);
    EXPECT_LT(Arena->Timers[1], 0.f) << "a timer may end below 0";
    Arena->HandleArenaEffect(1, 1, 0, 100);
    EXPECT_EQ(Markers().size(), 3u);
    Effects->Reset();
    EXPECT_EQ(Arena->Timers[0], 0.f);
    EXPECT_EQ(ArenaEffect::RememberedCells[1].X, 1.f) << "the cells outlive a reset";
}

TEST_F(ArenaEffectTest, AMissingClassLeavesTheTimerSoTheNextCallTriesAgain)
{
    // The spawn is made to fail once. Had the failed call started the timer, the second call for
    // the same cell would only wait and show nothing.
    Level->SpawnFailures = 1;
    Arena->HandleArenaEffect(5, 5, 100, 100);
    EXPECT_EQ(Arena->Timers[1], 0.f);
    Level->SpawnFailures = 0;
    Arena->HandleArenaEffect(5, 5, 100, 100);
    EXPECT_FLOAT_EQ(Arena->Timers[1], 5.f);
    EXPECT_EQ(Markers().size(), 1u);
}

} // namespace
