// Chases: effect actors flying along their paths to a followed actor or a
// fixed point, facing it, gone the tick after they arrive or with their
// purged target.
#include "../RoleFixture.h"

#include "roles/FZkChaseMgr.h"

#include <cmath>

namespace
{
using namespace RoleTest;

// SetUp registers this one name, so a chase that asks for another name gets no actors.
const TCHAR Missile[] = TEXT("L7039b");

// The paths are computed in floats, so positions are compared within 0.01 of a unit on each axis.
void ExpectNear(const FVector& A, const FVector& B)
{
    EXPECT_NEAR(A.X, B.X, 1e-2f);
    EXPECT_NEAR(A.Y, B.Y, 1e-2f);
    EXPECT_NEAR(A.Z, B.Z, 1e-2f);
}

class ChasesTest : public RoleFixture
{
protected:
    void SetUp() override
    {
        RoleFixture::SetUp();
        RegisterEffect(Missile);
        Chases = Mgr->m_FZkChaseMgr;
    }
    // Relies on AddChase appending to the list, also for chases that cannot fly, so Last() is the
    // one just made. The pointer is of use only while the chase is in that list: it leaves on the
    // tick after arrival, on a Reset or with its target.
    FZkChase* Fly(ChaseType Type, FVector To, FLOAT Seconds = 1.f, WORD SideYaw = 0, AActor* Target = nullptr,
                  FVector From = FVector(0, 0, 0))
    {
        Chases->AddChase(Missile, From, Target, Seconds, Type, 1.f, To, SideYaw);
        return Chases->Chases.Last();
    }
    // Counts actors in the level and not chases: a twin arc adds two, a triple arc three.
    INT Flying() const { return static_cast<INT>(EmittersNamed(Missile).size()); }

    FZkChaseMgr* Chases = nullptr;
};

// Each flight is 1000 units along X. The arc's 225 is 0.75 of a control height of 300. A side yaw
// of 16384 is a quarter turn, which swings the twins' offset of 225 from Y onto X: 500 - 225 = 275
// and 500 + 225 = 725. The spiral's offsets of 30 change sign between start and end, so it makes
// an odd number of half turns.
TEST_F(ChasesTest, EveryPathPlacesItsActorsOnTheWay)
{
    const FVector End(1000, 0, 0);
    const struct
    {
        const char* What;
        ChaseType Type;
        WORD SideYaw;
        FLOAT Fraction;
        std::vector<FVector> At;
    } Cases[] = {
        {"line halfway", CHASE_Line, 0, 0.5f, {{500, 0, 0}}},
        {"arc halfway at 0.75 of the control height", CHASE_Arc, 0, 0.5f, {{500, 0, 225}}},
        {"twin arcs to both sides along Y", CHASE_TwinArc, 0, 0.5f, {{500, 225, 0}, {500, -225, 0}}},
        {"twin arcs turned a quarter: along X", CHASE_TwinArc, 16384, 0.5f, {{275, 0, 0}, {725, 0, 0}}},
        {"triple arcs: the twins and one upwards",
         CHASE_TripleArc,
         0,
         0.5f,
         {{500, 225, 0}, {500, -225, 0}, {500, 0, 225}}},
        {"spiral starts 30 off the start", CHASE_Spiral, 0, 0.f, {{0, 30, 0}, {0, 0, 30}}},
        {"spiral ends 30 off the target", CHASE_Spiral, 0, 1.f, {{1000, -30, 0}, {1000, 0, -30}}},
        {"spiral turned a quarter", CHASE_Spiral, 16384, 0.f, {{-30, 0, 0}, {0, 0, 30}}},
        {"wave at its first crest", CHASE_Wave, 0, 0.05f, {{50, 0, 20}}},
        {"arcs arrive on the point", CHASE_TripleArc, 0, 1.f, {End, End, End}},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.What);
        // With a flight of one second, the seconds given to Tick are also the fraction of the
        // path.
        FZkChase* Chase = Fly(C.Type, End, 1.f, C.SideYaw);
        // A fatal check, because the loop below indexes Actors by the expected count.
        ASSERT_EQ(Chase->Actors.Num(), static_cast<INT>(C.At.size()));
        // Ticks the chase itself and not the manager, so a chase that arrives cannot be removed
        // before its actors are read. A step of 0 must place the actors too, as the spiral's start
        // shows.
        Chase->Tick(C.Fraction);
        for (size_t i = 0; i < C.At.size(); i++)
            ExpectNear(Chase->Actors(static_cast<INT>(i))->Location, C.At[i]);
        Chases->Reset();
    }
}

TEST_F(ChasesTest, AFollowedTargetIsMetWhereverItMoved)
{
    AActor* Target = Spawn<APawn>(FVector(0, 1000, 0));
    // The point handed over is the origin, where the flight also starts; with a target given, the
    // target's location is the end.
    FZkChase* Chase = Fly(CHASE_Line, FVector(), 1.f, 0, Target);
    AActor* Effect = Chase->Actors(0);
    EXPECT_EQ(Effect->Location, FVector(0, 0, 0));
    // The heading to +Y is yaw 16384, and the effect is turned back by 16384, which leaves 0.
    EXPECT_EQ(Effect->Rotation, FRotator(0, 0, 0)) << "a quarter turn off its heading";

    Chases->Tick(0.5f);
    Target->SetLocation(FVector(1000, 0, 1000));
    Chases->Tick(0.25f);
    // The path is evaluated afresh to where the target stands now: at 0.5 + 0.25 = 0.75 of the way
    // from the origin to (1000, 0, 1000).
    ExpectNear(Effect->Location, FVector(750, 0, 750));
    EXPECT_EQ(Effect->Rotation.Yaw, -16384);
    // The climb is 45 degrees, 8192 units, and lands in the roll with its sign turned. The margin
    // of 2 allows for rounding to whole rotation units.
    EXPECT_NEAR(Effect->Rotation.Roll, -8192, 2) << "its pitch becomes its roll";
    Target->SetLocation(FVector(-400, 300, 0));
    // 0.75 + 0.5 would be 1.25 seconds, past the flight time of 1.
    Chases->Tick(0.5f);
    EXPECT_EQ(Effect->Location, Target->Location) << "on the actor at arrival";
    EXPECT_EQ(Chase->Elapsed, 1.f) << "clamped";
    EXPECT_EQ(Chases->Chases.Num(), 1) << "one frame at the target";
    Chases->Tick(0.1f);
    EXPECT_EQ(Chases->Chases.Num(), 0);
    EXPECT_EQ(Flying(), 0);
}

TEST_F(ChasesTest, ChasesThatCannotFlyWaitOrGoAtTheFirstTick)
{
    FZkChase* Unknown = Fly(ChaseType(9), FVector(100, 0, 0), 0.5f);
    EXPECT_EQ(Unknown->Actors.Num(), 0) << "type 9 spawns nothing";
    FZkChase* Instant = Fly(CHASE_Line, FVector(100, 0, 0), 0.f, 0, nullptr, FVector(5, 5, 5));
    AActor* Unmoved = Instant->Actors(0);
    // A missing effect class still adds a chase, but with its elapsed time already at its 2
    // seconds, so the first tick takes it although its flight was to be long.
    Chases->AddChase(TEXT("NoSuchEffect"), FVector(), nullptr, 2.f, CHASE_TwinArc, 1.f, FVector(1, 0, 0), 0);
    EXPECT_EQ(Chases->Chases.Last()->Elapsed, 2.f) << "no effect, no flight";

    // The instant chase and the one without an effect both go here. The unknown type has used 0.3
    // of its 0.5 seconds and stays, though it has no actors.
    Chases->Tick(0.3f);
    ASSERT_EQ(Chases->Chases.Num(), 1);
    EXPECT_EQ(Chases->Chases(0), Unknown);
    EXPECT_FALSE(InLevel(Unmoved));
    // 0.6 seconds are past the flight time of 0.5, but arriving and being removed take two ticks.
    Chases->Tick(0.3f);
    EXPECT_EQ(Chases->Chases.Num(), 1) << "it arrived in this tick";
    Chases->Tick(0.3f);
    EXPECT_EQ(Chases->Chases.Num(), 0);
}

TEST_F(ChasesTest, APurgedTargetTakesItsChasesAlong)
{
    AActor* Gone = Spawn<APawn>(FVector(0, 500, 0));
    AActor* Stays = Spawn<APawn>(FVector(500, 0, 0));
    Fly(CHASE_TwinArc, FVector(), 1.f, 0, Gone);
    FZkChase* Other = Fly(CHASE_Line, FVector(), 1.f, 0, Stays);
    FZkChase* ToPoint = Fly(CHASE_Arc, FVector(0, 0, 300));
    // Two actors of the twin arc and one each of the line and the arc.
    EXPECT_EQ(Flying(), 4);

    Chases->CheckPurgedChaseTarget(Gone);
    ASSERT_EQ(Chases->Chases.Num(), 2);
    EXPECT_EQ(Chases->Chases(0), Other);
    EXPECT_EQ(Flying(), 2) << "its two actors went with it";
    // No actor: those that fly to a fixed point.
    Chases->CheckPurgedChaseTarget(nullptr);
    ASSERT_EQ(Chases->Chases.Num(), 1);
    // Only the pointer value is compared, since the chase behind it has left the manager. The one
    // that remains follows an actor still in the level.
    EXPECT_NE(Chases->Chases(0), ToPoint);
}

TEST_F(ChasesTest, APathIsBuiltOnceFromWholeInput)
{
    FZkChase* Chase = Fly(CHASE_Arc, FVector(1000, 0, 0));
    EXPECT_EQ(Chase->PointCount, 2);
    const FVector P[2] = {FVector(), FVector(1, 1, 1)};
    const FLOAT K[2] = {0.f, 1.f};
    // The second call is refused even with whole input, so the points an arc got when it was added
    // stay in force.
    EXPECT_FALSE(Chase->Initialize(P, P, K, 2, 1)) << "a path exists";

    FZkChase* Line = Fly(CHASE_Line, FVector(1000, 0, 0));
    // A line gets no points when it is added, which leaves it open to Initialize. Refused calls
    // must leave Points null, or the good call further down would be taken for a second one.
    EXPECT_FALSE(Line->Initialize(P, P, K, 1, 1)) << "one point is no path";
    EXPECT_FALSE(Line->Initialize(P, nullptr, K, 2, 1));
    EXPECT_EQ(Line->Points, nullptr);
    ASSERT_TRUE(Line->Initialize(P, P, K, 2, 1));
    FVector Own[2] = {FVector(7, 0, 0), FVector(9, 0, 0)};
    // Times outside the keys 0 to 1 are held to the ends: -1 gives the first of the points passed
    // in, while 2 gives the chase's own destination and not the last point, (9, 0, 0).
    EXPECT_EQ(Line->EvalPath(-1.f, Own, P, K), FVector(7, 0, 0));
    EXPECT_EQ(Line->EvalPath(2.f, Own, P, K), FVector(1000, 0, 0)) << "the end follows the target";
}
} // namespace
