// Path following: speeds and animations by speed index and role state, the
// per-frame heading, turning at each turn (also when the pawn overshoots)
// and the stop on the ground at the end; the pet follower's back-to-master
// pacing.
#include "../WorldFixture.h"

#include "Pawn.h"
#include "RecordingNet.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "pets/FTzPet.h"
#include "pets/FTzPetMgr.h"
#include "roles/pawns/AZkPetPawn.h"
#include "roles/player/FZkPlayer.h"
#include "world/FPetPathMove.h"
#include "roles/pawns/AZkBasePawn.h"
#include "world/FZkPathMove.h"

#include <string>

namespace
{
using FTurn = ZkMap::FI_PathTurn;

// Z defaults to 0, so the flat routes below need only X and Y.
FTurn TurnAt(FLOAT X, FLOAT Y, FLOAT Z = 0.f)
{
    FTurn Turn;
    Turn.Loc = FVector(X, Y, Z);
    return Turn;
}

// Goes through plain text so that a failed check prints the animation names themselves.
std::string Name(const FName& N)
{
    return FString(*N).ToAnsi();
}
} // namespace

// Nothing here ticks the world: a test puts the pawn somewhere with SetLocation, calls CheckMove
// for one frame and looks at what the mover did to the pawn. Walk must come after SetPawn, since a
// new route acts on the pawn at once.
class PathFollow : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        // A player's pawn, so that a player can own it.
        Pawn = Spawn<AZkBasePawn>(FVector(0, 0, 100));
        // The expected standing heights are built on this 40: 60 where the line check finds
        // nothing and 40 where it finds the ground.
        Pawn->CollisionHeight = 40.f;
        Mover.SetPawn(Pawn);
    }
    void Walk(std::initializer_list<FTurn> Turns)
    {
        // This copy dies when Walk returns, yet CheckMove still needs the turns afterwards, so the
        // mover may not hold on to the pointer it is given.
        const std::vector<FTurn> List(Turns);
        Mover.SetMovePath(List.data(), INT(List.size()));
    }

    AZkBasePawn* Pawn = nullptr;
    FZkPathMove Mover;
};

// In the rows that move, the animation speed is (Index + 1) * 24: 18 * 24 = 432 and 5 * 24 = 120.
// Index 0 is a standstill, not 24. The two fast rows scale the ground speed by (1.82 + Index /
// 1000) / 2, so 432 * 0.9185 = 396.792; index 4 is left unscaled.
TEST_F(PathFollow, SpeedIndexSetsSpeedsAndAnimation)
{
    const struct
    {
        BYTE Index;
        FLOAT AnimSpeed, MoveSpeed;
        const char* Anim;
        FLOAT Rate;
    } Cases[] = {
        {17, 432.f, 396.792f, "Sprint", 1.2f},
        {4, 120.f, 120.f, "Run", 0.5f},
        {0, 0.f, 0.f, "Run", 0.f},
        {59, 1440.f, 1440.f * (1.82f + 0.059f) / 2.f, "Charge", 1440.f / 1160.f},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(int(C.Index));
        Mover.UpdateSpeednAnim(C.Index);
        EXPECT_FLOAT_EQ(Pawn->ZkAnimSpeed, C.AnimSpeed);
        EXPECT_NEAR(Pawn->GroundSpeed, C.MoveSpeed, 1e-3);
        EXPECT_EQ(Name(Pawn->ZkMovementAnims[0]), C.Anim);
        // The copy must change together with the live slots, or the two sets would name different
        // animations.
        EXPECT_EQ(Name(Pawn->ZkMovementAnimsCopy[0]), C.Anim);
        EXPECT_NEAR(Pawn->ZkMovementAnimRate, C.Rate, 1e-4);
        EXPECT_FLOAT_EQ(Mover.GetSavedMoveSpeed(), Pawn->GroundSpeed);
    }
}

// Each row changes a fresh player through a captureless lambda, then checks all four slots. A
// sheathed orb falls back to the plain names. Mounted rates divide the animation speed by a pace
// that depends on the animation: 432 / 216 = 2 for run01 and 120 / 48 = 2.5 for walk01. Dazed
// plays at rate 1 even at index 17.
TEST_F(PathFollow, RoleStateChoosesTheAnimation)
{
    const struct
    {
        const char* What;
        void (*Set)(FZkPlayer&);
        BYTE Index;
        const char* Anims[4];
        FLOAT Rate;
    } Cases[] = {
        {"orb drawn, sprinting",
         [](FZkPlayer& P) { P.CurEWT = EWT_Orb; },
         17,
         {"Orb_Sprint", "Orb_Sprint_K", "Orb_Sprint_L", "Orb_Sprint_R"},
         1.2f},
        {"orb sheathed",
         [](FZkPlayer& P) { P.CurEWT = EWT_Orb, P.bSheathed = true; },
         17,
         {"Sprint", "Sprint_K", "Sprint_L", "Sprint_R"},
         1.2f},
        {"dagger running",
         [](FZkPlayer& P) { P.CurEWT = EWT_Dagger; },
         4,
         {"Da_Run", "Da_Run_K", "Da_Run_L", "Da_Run_R"},
         0.5f},
        {"mounted",
         [](FZkPlayer& P) { P.bMounting = true; },
         17,
         {"run01", "run01", "run01", "run01"},
         432.f / 216.f},
        {"mounted slowly",
         [](FZkPlayer& P) { P.bMounting = true; },
         4,
         {"walk01", "walk01", "walk01", "walk01"},
         120.f / 48.f},
        {"mount transformed",
         [](FZkPlayer& P) { P.bMounting = P.bMountTransformed = true; },
         17,
         {"run02", "run02", "run02", "run02"},
         2.f},
        {"flying", [](FZkPlayer& P) { P.bFlying = true; }, 17, {"fly02", "fly02", "fly02", "fly02"}, 1.2f},
        {"dazed",
         [](FZkPlayer& P) { P.bDazing = true; },
         17,
         {"dizzy01", "dizzy01", "dizzy01", "dizzy01"},
         1.f},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.What);
        FZkPlayer Player;
        Pawn->OwnerRole = &Player;
        C.Set(Player);
        // Set beforehand so that the check below proves UpdateSpeednAnim clears this bit and does
        // not merely find it clear.
        Pawn->ZkAnimFlags = 0x10;
        Mover.UpdateSpeednAnim(C.Index);
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(Name(Pawn->ZkMovementAnims[i]), C.Anims[i]) << "slot " << i;
        EXPECT_NEAR(Pawn->ZkMovementAnimRate, C.Rate, 1e-4);
        EXPECT_EQ(Pawn->ZkAnimFlags & 0x10, 0u);
        // Player dies at the end of this pass, so the pawn must let go of it first.
        Pawn->OwnerRole = nullptr;
    }
}

// High above the level's ground the line check finds nothing: the map's
// ground (none here: 0) plus the collision height plus 20.
TEST_F(PathFollow, OneTurnPlacesAndGroundsThePawn)
{
    // With a single turn there is nowhere to walk: the pawn is placed at once, and the turn's own
    // height of 500 is not used.
    Walk({TurnAt(300, 400, 500)});
    EXPECT_EQ(Pawn->Location, FVector(300, 400, 0 + 40 + 20));
    EXPECT_FALSE(Pawn->bZkMoving);
    EXPECT_EQ(Mover.GetTurnCount(), 1);
}

TEST_F(PathFollow, HeadsForEachTurnAndStopsAtTheLast)
{
    Pawn->GroundSpeed = 300.f;
    Pawn->SetLocation(FVector(0, 0, 0));
    // Turn 0 is where the pawn already stands, so the walk heads for index 1 from the start.
    Walk({TurnAt(0, 0), TurnAt(200, 0), TurnAt(200, 300)});
    EXPECT_EQ(Mover.GetTurnIndex(), 1);
    EXPECT_TRUE(Pawn->bZkMoving);
    Mover.CheckMove(0.1f);
    EXPECT_EQ(Pawn->Acceleration, FVector(FZkPathMove::Push, 0, 0)) << "straight at turn 1, flat";

    // 20 units short of turn 1 it still heads there; 10 units short it
    // turns to the next, whose height is the ground's plus 50.
    Pawn->SetLocation(FVector(180, 0, 100));
    Mover.CheckMove(0.1f);
    EXPECT_EQ(Mover.GetTurnIndex(), 1);
    Pawn->SetLocation(FVector(190, 0, 100));
    Mover.CheckMove(0.1f);
    EXPECT_EQ(Mover.GetTurnIndex(), 2);
    EXPECT_EQ(Pawn->ZkMoveTarget, FVector(200, 300, 50));
    EXPECT_FLOAT_EQ(Pawn->GroundSpeed, 300.f);

    // Past the last turn (40 units beyond it) the pawn stops on it, standing
    // on the level's ground that the line check finds at height 0.
    Pawn->SetLocation(FVector(200, 340, 100));
    // A nonzero velocity, pointing on past the turn, makes it visible that the stop clears it.
    Pawn->Velocity = FVector(0, 300, 0);
    Mover.CheckMove(0.1f);
    EXPECT_FALSE(Pawn->bZkMoving);
    EXPECT_EQ(Pawn->Velocity, FVector());
    EXPECT_EQ(Pawn->Acceleration, FVector());
    EXPECT_EQ(Pawn->GroundSpeed, 0.f);
    // Ground 0 plus the collision height 40. The extra 20 applies only when the line check finds
    // nothing.
    EXPECT_EQ(Pawn->Location, FVector(200, 300, 40));
}

// The pawn is 40 units past the turn and 30 to the side, far outside the distance that counts as
// arrival. Passing a turn must count too, or a fast pawn that steps over it in one frame would
// head back.
TEST_F(PathFollow, OvershootTakesTheNextTurnFromAfar)
{
    Walk({TurnAt(0, 0), TurnAt(200, 0), TurnAt(400, 0)});
    Pawn->SetLocation(FVector(240, 30, 0)); // past turn 1, 50 units from it
    Mover.CheckMove(0.1f);
    EXPECT_EQ(Mover.GetTurnIndex(), 2);
}

// The route is cut at its tail: turn 99 at X = 9900 is the last one kept and the 101st, at 10000,
// is dropped.
TEST_F(PathFollow, RoutesKeepAHundredTurns)
{
    std::vector<FTurn> Turns;
    for (int i = 0; i < 101; i++)
        Turns.push_back(TurnAt(100.f * i, 0));
    Mover.SetMovePath(Turns.data(), INT(Turns.size()));
    EXPECT_EQ(Mover.GetTurnCount(), 100);
    EXPECT_EQ(Mover.GetTurn(99).Loc.X, 9900.f);
}

// These tests judge the pet follower by the Send_PetMove calls it makes. The recording net takes
// the place of the engine's net and must be in place before a follower runs.
class PetFollow : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Net = ConstructObject<URecordingNet>();
        Engine->ZKNet = Net;
    }
    void TearDown() override
    {
        // Cleared before the base class tears the world down, so that the engine does not keep
        // this test's net.
        Engine->ZKNet = nullptr;
        WorldFixture::TearDown();
    }
    int Sent(BYTE Kind) const
    {
        int Count = 0;
        // The kind is the first argument; the test for empty arguments must come before the index.
        for (const FNetCall& Call : Net->Calls)
            Count += Call.Name == "Send_PetMove" && !Call.Args.empty() && Call.Args[0] == FNetArg(Kind);
        return Count;
    }
    URecordingNet* Net = nullptr;
    FPetPathMove Pet;
};

// A knocked-back pet slides with the players' knock-back animation (its
// rate stays as it was when the mesh lacks it); otherwise it runs.
TEST_F(PetFollow, AKnockedBackPetPlaysTheSlide)
{
    FTzPet Owner(0, 0, 0, nullptr, 0, 0, 0, 0, 0);
    AZkPetPawn* PetPawn = Spawn<AZkPetPawn>(FVector(0, 0, 0));
    PetPawn->Pet = &Owner;
    PetPawn->GroundSpeed = 432.f;
    // A value the speed formula would not give, so a rate left alone can be told from one worked
    // out again. Running gives 432 / 216 = 2.
    PetPawn->ZkMovementAnimRate = 0.7f;
    FZkPathMove Follower;
    Follower.SetPawn(PetPawn);
    Follower.SetKind(FZkPathMove::KIND_Pet);
    Owner.bKnockBack = 1;
    Follower.PetCheckChangeAnim();
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(Name(PetPawn->ZkMovementAnims[i]), "shock01") << "slot " << i;
    EXPECT_FLOAT_EQ(PetPawn->ZkMovementAnimRate, 0.7f);
    Owner.bKnockBack = 0;
    Follower.PetCheckChangeAnim();
    EXPECT_EQ(Name(PetPawn->ZkMovementAnims[0]), "run01");
    EXPECT_FLOAT_EQ(PetPawn->ZkMovementAnimRate, 2.f);
    // Owner is a local and dies with this test, so the pawn must not keep pointing at it.
    PetPawn->Pet = nullptr;
}

TEST_F(PetFollow, BackToMasterAtMostOnceASecond)
{
    // The times are in milliseconds. T0 is far from zero, so a last-sent time that starts at zero
    // cannot hold back the first call.
    const DOUBLE T0 = 1.0e7;
    Pet.PetBacktoMasterAt(T0);
    Pet.PetBacktoMasterAt(T0 + 600);
    EXPECT_EQ(Sent(15), 1);
    // This is 1200 after the call that was sent but only 600 after the refused one, so a refused
    // call must not restart the wait.
    Pet.PetBacktoMasterAt(T0 + 1200);
    EXPECT_EQ(Sent(15), 2);
}

TEST_F(PetFollow, TheNextLegGoesOnceTheOwnPetsPawnHasArrived)
{
    FZkGameMgr Mgr;
    // The global points at a local manager, so it has to be reset before the test returns.
    GZkGameMgr = &Mgr;
    // The temporary vector lives only until the end of this statement, so the turns must be copied
    // during the call.
    Pet.SetMovePath(std::vector<FTurn>{TurnAt(0, 0), TurnAt(200, 0), TurnAt(400, 0)}.data(), 3);
    APawn* PetPawn = Spawn<APawn>(FVector(188, 0, 0));
    PetPawn->ZkMoveTarget = FVector(200, 0, 0);
    Pet.CheckMove(0.1f);
    EXPECT_EQ(Sent(11), 0) << "no pet is out";
    // From here on a pet is out, and only its distance holds the leg back: 12 units is too far, 10
    // is enough.
    Mgr.m_FTzPetMgr->MyPetPawn = PetPawn;
    Pet.CheckMove(0.1f);
    EXPECT_EQ(Sent(11), 0) << "12 units short";
    PetPawn->SetLocation(FVector(190, 0, 0));
    Pet.CheckMove(0.1f);
    EXPECT_EQ(Sent(11), 1);
    GZkGameMgr = nullptr;
}

TEST_F(PetFollow, NoRouteWithoutAMap)
{
    Pet.SetPawn(Spawn<APawn>(FVector(10, 10, 0)));
    EXPECT_FALSE(Pet.PetSetMove(FVector(500, 500, 0)));
    EXPECT_EQ(Sent(11), 0);
}

// The own player's follower reports each route point it reaches and its
// stop, as the click path holds them, or says that the rest of a long route
// is still on its way.
class UPathFollowTestGUI : public UBaseGUIController
{
    DECLARE_CLASS(UPathFollowTestGUI, UBaseGUIController, ZkTest)
public:
    std::vector<std::string> Lines;
    // Keeps the text alone, converted to Big5, so expected lines have to be in the same encoding.
    void AddHUDMsg(FColor, FLOAT, FString Text) override { Lines.push_back(appStringToBig5(*Text)); }
};
IMPLEMENT_CLASS(UPathFollowTestGUI)

class OwnPathFollow : public PathFollow
{
protected:
    void SetUp() override
    {
        PathFollow::SetUp();
        Net = ConstructObject<URecordingNet>();
        Engine->ZKNet = Net;
        GUI = ConstructObject<UPathFollowTestGUI>();
        // Only plain pointers refer to this object, so it is rooted against garbage collection
        // until TearDown removes the root.
        GUI->AddToRoot();
        GGUIController = GUI;
        Mgr = new FZkGameMgr();
        GZkGameMgr = Mgr;
        Mgr->SetMyPawn(Pawn);
        // One click point for each turn of the route below, matched by index: turn 2 goes with
        // (102, 202). This is the global FI_PathTurn with WORD coordinates, not the ZkMap one that
        // the mover walks.
        for (WORD i = 0; i < 3; i++)
            Mgr->ClickPath[i] = ::FI_PathTurn{WORD(100 + i), WORD(200 + i), 0, 0};
        Pawn->SetLocation(FVector(0, 0, 0));
        Walk({TurnAt(0, 0), TurnAt(200, 0), TurnAt(400, 0)});
    }
    void TearDown() override
    {
        delete Mgr;
        GZkGameMgr = nullptr;
        GGUIController = nullptr;
        GUI->RemoveFromRoot();
        Engine->ZKNet = nullptr;
        PathFollow::TearDown();
    }
    // Walks to turn 1 and on to the end.
    void WalkToTheEnd()
    {
        // 5 units short of turn 1, then 2 units short of turn 2: both count as arrival, and each
        // CheckMove handles one turn.
        Pawn->SetLocation(FVector(195, 0, 0));
        Mover.CheckMove(0.1f);
        Pawn->SetLocation(FVector(398, 0, 0));
        Mover.CheckMove(0.1f);
    }
    std::vector<FNetCall> Moves() const
    {
        std::vector<FNetCall> Out;
        for (const FNetCall& Call : Net->Calls)
            if (Call.Name == "Send_Move")
                Out.push_back(Call);
        return Out;
    }
    static FNetCall Move(BYTE Kind, WORD X, WORD Y)
    {
        const WORD Point[2] = {X, Y};
        // The length is given because the point is raw bytes: a WORD such as 102 contains a zero
        // byte, which would end a C string early.
        return FNetCall{"Send_Move",
                        {Kind, 0, std::string(reinterpret_cast<const char*>(Point), sizeof(Point)), 0}};
    }

    URecordingNet* Net = nullptr;
    UPathFollowTestGUI* GUI = nullptr;
    FZkGameMgr* Mgr = nullptr;
};

TEST_F(OwnPathFollow, ReportsReachedPointsAndTheStop)
{
    // Set first so that its clearing by the end of the walk shows. Both reports carry
    // ClickPath[2], (102, 202); the point of turn 1, (101, 201), is not sent.
    Mgr->bForcedMove = 1;
    WalkToTheEnd();
    EXPECT_EQ(Moves(), (std::vector<FNetCall>{Move(10, 102, 202), Move(3, 102, 202)}));
    EXPECT_EQ(Mgr->bForcedMove, 0);
    EXPECT_TRUE(GUI->Lines.empty());
}

TEST_F(OwnPathFollow, WaitingClickPointsHoldTheStop)
{
    // One point still waiting means the route goes on: the kind 10 report is sent as before, but
    // the kind 3 stop is held back and the player gets a single HUD line instead.
    Mgr->QueuedTurnCount = 1;
    WalkToTheEnd();
    EXPECT_EQ(Moves(), (std::vector<FNetCall>{Move(10, 102, 202)}));
    EXPECT_EQ(GUI->Lines, std::vector<std::string>{"路徑搜尋接續中,請稍候!"});
}
