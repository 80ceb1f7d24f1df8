// Particle emitters: counts, the end of emitters that do not respawn, and
// the emitter actor that goes when all its emitters are dead.
#include "EngineFixture.h"

using EmitterTest = LevelFixture;

TEST_F(EmitterTest, ABurstDiesAfterItsLifetimeAndTakesTheActor)
{
    AEmitter* Burst = Spawn<AEmitter>();
    UParticleEmitter* E = Burst->AddEmitter();
    E->MaxParticles = 5;
    // Equal ends take the chance out of the range, so the moment of death is known.
    E->LifetimeRange.Min = E->LifetimeRange.Max = 1.f;
    E->RespawnDeadParticles = 0;
    Burst->AutoDestroy = 1;
    TickFor(0.1f, 0.1f);
    // No rate is set, so the whole burst of five is there after the first tick.
    EXPECT_EQ(E->ActiveParticles, 5);
    EXPECT_FALSE(E->AllParticlesDead);
    TickFor(0.8f, 0.1f);
    EXPECT_FALSE(Burst->bDeleteMe);
    // The ticks so far add up to 0.9 seconds, just short of the life of 1; these three bring them
    // to 1.2.
    TickFor(0.3f, 0.1f);
    EXPECT_TRUE(E->AllParticlesDead);
    EXPECT_TRUE(Burst->bDeleteMe);
}

TEST_F(EmitterTest, ARateSpawnsOverTimeUpToTheMaximum)
{
    AEmitter* Stream = Spawn<AEmitter>();
    UParticleEmitter* E = Stream->AddEmitter();
    E->MaxParticles = 10;
    E->ParticlesPerSecond = 4.f;
    // The life is far longer than the test, so no particle dies and the count only grows: 4 a
    // second for one second gives 4, and five more seconds would give 24 but stop at the maximum
    // of 10.
    E->LifetimeRange.Min = E->LifetimeRange.Max = 100.f;
    TickFor(1.f, 0.25f);
    EXPECT_EQ(E->ActiveParticles, 4);
    TickFor(5.f, 0.25f);
    EXPECT_EQ(E->ActiveParticles, 10);
}

TEST_F(EmitterTest, KillStopsARespawningEmitterAndLetsTheActorGo)
{
    AEmitter* Smoke = Spawn<AEmitter>();
    UParticleEmitter* A = Smoke->AddEmitter();
    UParticleEmitter* B = Smoke->AddEmitter(UMeshEmitter::StaticClass());
    A->LifetimeRange.Min = A->LifetimeRange.Max = 0.2f;
    B->LifetimeRange.Min = B->LifetimeRange.Max = 5.f;
    // After a second A's first particles, which live 0.2, are long dead, but it respawns, so the
    // actor stays.
    TickFor(1.f, 0.1f);
    EXPECT_FALSE(Smoke->AllEmittersDead());
    Smoke->Kill();
    // One second outlasts A's particles but not B's, which live 5. The actor must wait for the
    // slower emitter, and goes once 5.5 seconds have passed since Kill.
    TickFor(1.f, 0.1f);
    EXPECT_TRUE(A->AllParticlesDead);
    EXPECT_FALSE(B->AllParticlesDead);
    EXPECT_FALSE(Smoke->bDeleteMe);
    TickFor(4.5f, 0.1f);
    EXPECT_TRUE(Smoke->bDeleteMe);
}

TEST_F(EmitterTest, ADisabledEmitterSpawnsNothing)
{
    AEmitter* Off = Spawn<AEmitter>();
    UParticleEmitter* E = Off->AddEmitter();
    E->Disabled = 1;
    TickFor(1.f, 0.1f);
    EXPECT_EQ(E->ActiveParticles, 0);
    // An emitter that has never spawned counts as dead, so it cannot hold its actor back.
    EXPECT_TRUE(E->AllParticlesDead);
}

TEST_F(EmitterTest, AWarmUpRunsItsShareOfALifeBeforeTheFirstFrame)
{
    AEmitter* Warm = Spawn<AEmitter>();
    UParticleEmitter* E = Warm->AddEmitter();
    E->MaxParticles = 100;
    E->ParticlesPerSecond = 10.f;
    E->LifetimeRange.Min = E->LifetimeRange.Max = 4.f;
    E->WarmupTicksPerSecond = 4.f;
    E->RelativeWarmupTime = 0.5f; // two seconds of a four-second life, in eight ticks
    // No time passes in this call, so what is there comes from the warm-up: 10 a second for 2
    // seconds is 20, none of them old enough to die.
    E->UpdateParticles(0.f);
    EXPECT_EQ(E->ActiveParticles, 20);
    E->UpdateParticles(0.f);
    EXPECT_EQ(E->ActiveParticles, 20) << "only before the first frame";
    E->Reset();
    E->UpdateParticles(0.f);
    EXPECT_EQ(E->ActiveParticles, 20) << "and again after a reset";
}
