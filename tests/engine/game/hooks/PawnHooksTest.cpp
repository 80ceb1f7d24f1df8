// The game's hooks in the stand-in's actors and pawns: fading, avatar
// slots, which pawns line checks hit, the end of an animation, the
// showed-pawn list before drawing, and the keyboard-movement turning.
#include "../../GameRig.h"
#include "../GameStandIns.h"
#include "game/hooks/GameNativeClasses.h"
#include "game/manager/FZkGameMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"

#include <functional>

namespace
{
// Checks the per-actor and per-pawn decisions of the hooks: whether a change is accepted, a line
// check hits, an event is passed on or a pawn is listed as showed. The answers depend on three
// sources: the pawn's own fields, the role linked through OwnerRole, and the manager's stage,
// selection and hover state. The tests therefore change one source at a time and call the hook
// again. Roles are locals of the tests, linked to spawned pawns by plain pointers.
class PawnHooksTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        AddMgr();
        // Line checks refuse pawns on the login screens, so the tests start from the stage where
        // they can be hit.
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
        AddViewport();
    }
    // A scene node looking from the origin, for the drawing hook.
    void PostRender(APawn* Pawn)
    {
        // The view is at the origin, so a pawn's distance is simply its X: one spawned at (2000,
        // 0, 0) gets ViewDistance 2000.
        FLevelSceneNode Node(Viewport, Level, Viewport->Actor, FVector(), FRotator(), 90.f);
        Pawn->PostRender(&Node, nullptr);
    }
};

TEST_F(PawnHooksTest, FadeAlphaComparesWithTheAppliedOne)
{
    AActor* Actor = Spawn<AActor>();
    const DWORD Revision = Actor->RenderRevision;
    // 100 differs from the applied 255, so it is accepted and the revision rises by one.
    EXPECT_TRUE(Actor->SetFadeAlpha(100));
    EXPECT_EQ(Actor->FadeAlpha, 100);
    EXPECT_EQ(Actor->RenderRevision, Revision + 1);
    // Still pending (the renderer applied 255 last): asking for 255 changes nothing.
    EXPECT_FALSE(Actor->SetFadeAlpha(255));
    EXPECT_EQ(Actor->FadeAlpha, 100);
    EXPECT_EQ(Actor->RenderRevision, Revision + 1);
}

TEST_F(PawnHooksTest, AvatarSlotsKeepTheirPlaceWhenCleared)
{
    AActor* Actor = Spawn<AActor>();
    // A mesh that can't be loaded must not grow the array, even though slot 5 was asked for.
    EXPECT_FALSE(Actor->SetAvatarMesh(5, TEXT("NoSuchMesh"), TEXT("NoPackage")));
    EXPECT_EQ(Actor->AvatarMeshes.Num(), 0);
    EXPECT_FALSE(Actor->ClearAvatarMesh(0));
    Actor->AvatarMeshes.AddZeroed(3);
    // Only the last of three slots is filled. Clearing it empties the slot but keeps the count at
    // 3, so the slot numbers stay valid.
    Actor->AvatarMeshes(2).SkinStream = new FSkinVertexStream();
    EXPECT_TRUE(Actor->ClearAvatarMesh(2));
    EXPECT_EQ(Actor->AvatarMeshes(2).SkinStream, nullptr);
    EXPECT_EQ(Actor->AvatarMeshes.Num(), 3);
    // Slot 3 is one past the end of the three slots, so it is refused.
    EXPECT_FALSE(Actor->ClearAvatarMesh(3));
}

TEST_F(PawnHooksTest, TypeQueriesAnswerInTheirOwnClassOnly)
{
    APawn* Npc = Spawn<AZkNpcPawn>();
    AZkBasePawn* Base = Spawn<AZkBasePawn>();
    APawn* Plain = Spawn<APawn>();
    EXPECT_TRUE(Npc->IsAZkNpcPawn());
    EXPECT_FALSE(Npc->IsAZkBasePawn());
    EXPECT_TRUE(Base->IsAZkBasePawn());
    EXPECT_FALSE(Base->IsMatineeUsePlayer());
    // The same pawn changes its answer once it has a scene name.
    Base->MatineeSceneName = TEXT("Hero");
    EXPECT_TRUE(Base->IsMatineeUsePlayer());
    EXPECT_FALSE(Plain->IsAZkNpcPawn() || Plain->IsAZkBasePawn() || Plain->IsAZkPetPawn());
}

TEST_F(PawnHooksTest, LineChecksPassOverPawnsTheGameRefuses)
{
    FZkNpc Npc;
    APawn* NpcPawn = Spawn<AZkNpcPawn>();
    Cast<AZkNpcPawn>(NpcPawn)->OwnerRole = &Npc;
    APawn* Other = Spawn<APawn>();
    const DWORD Flags = TRACE_Pawns;
    // Both pawns are hit before any condition is set, so each refusal below comes from the one
    // condition its case sets.
    EXPECT_TRUE(Other->ShouldTrace(nullptr, Flags));
    EXPECT_TRUE(NpcPawn->ShouldTrace(nullptr, Flags));

    struct
    {
        const char* Case;
        std::function<void()> Set, Reset;
        APawn* Pawn;
    } Cases[] = {
        {"login screens", [&] { Mgr->m_eZkGameStage = 1; }, [&] { Mgr->m_eZkGameStage = 5; }, Other},
        {"hidden", [&] { Other->bHidden = 1; }, [&] { Other->bHidden = 0; }, Other},
        {"own pawn", [&] { Mgr->SetMyPawn(Other); }, [&] { Mgr->SetMyPawn(nullptr); }, Other},
        {"minimised window", [&] { Viewport->bMinimized = 1; }, [&] { Viewport->bMinimized = 0; }, Other},
        {"dead NPC", [&] { Npc.bDeathPending = 1; }, [&] { Npc.bDeathPending = 0; }, NpcPawn},
        {"NPC mode 56", [&] { Npc.NpcMode = 56; }, [&] { Npc.NpcMode = 0; }, NpcPawn},
    };
    for (auto& C : Cases)
    {
        C.Set();
        EXPECT_FALSE(C.Pawn->ShouldTrace(nullptr, Flags)) << C.Case;
        // The condition is undone and the pawn tested again, so that no case leaks into the next.
        C.Reset();
        EXPECT_TRUE(C.Pawn->ShouldTrace(nullptr, Flags)) << C.Case;
    }
    GZkGameMgr = nullptr;
    EXPECT_FALSE(Other->ShouldTrace(nullptr, Flags)) << "no game manager";
    // The global pointer is restored before the test ends, because code that runs later reads it
    // too.
    GZkGameMgr = Mgr;
}

// Records the player's anim-end notifications and the pawn's script event.
struct FRecordingPlayer : FZkPlayer
{
    std::vector<INT> Ends;
    void AnimEndNotify(INT Channel) override { Ends.push_back(Channel); }
};
// The event handler is a plain function and can't capture a local, so its count is kept in a
// global that the test resets.
INT GPawnAnimEnds = 0;
void OnPawnAnimEnd(UObject*, void*)
{
    GPawnAnimEnds++;
}

TEST_F(PawnHooksTest, AChannelMartialArtKeepsItsActionAnimation)
{
    AZkBasePawn::StaticClass()->AddEvent(FName(TEXT("AnimEnd")), &OnPawnAnimEnd);
    FRecordingPlayer Player;
    APawn* Pawn = Spawn<AZkBasePawn>();
    Cast<AZkBasePawn>(Pawn)->OwnerRole = &Player;
    GPawnAnimEnds = 0;
    Player.ChannelKungfuID = 9;
    // Channel 12 is held back from the script while ChannelKungfuID is set, but the player is
    // still told, as the recorded ends show. Channel 3 reaches both.
    Pawn->NotifyAnimEnd(12);
    EXPECT_EQ(GPawnAnimEnds, 0);
    Pawn->NotifyAnimEnd(3);
    EXPECT_EQ(GPawnAnimEnds, 1);
    Player.ChannelKungfuID = 0;
    Pawn->NotifyAnimEnd(12);
    EXPECT_EQ(GPawnAnimEnds, 2);
    EXPECT_EQ(Player.Ends, (std::vector<INT>{12, 3, 12}));
    // Without its role the game pawn does nothing further.
    Cast<AZkBasePawn>(Pawn)->OwnerRole = nullptr;
    Pawn->NotifyAnimEnd(3);
    EXPECT_EQ(GPawnAnimEnds, 2);
}

TEST_F(PawnHooksTest, ShowedPawnsFollowTheRulesOfTheirKind)
{
    FZkNpc Npc;
    APawn* FarNpc = Spawn<AZkNpcPawn>(FVector(2000, 0, 0));
    Cast<AZkNpcPawn>(FarNpc)->OwnerRole = &Npc;
    APawn* Totem = Spawn<ATotem>(FVector(5000, 0, 0));
    APawn* RolelessNpc = Spawn<AZkNpcPawn>(FVector(10, 0, 0));
    FZkPlayer Player;
    APawn* NearPlayer = Spawn<AZkBasePawn>(FVector(500, 0, 0));
    Cast<AZkBasePawn>(NearPlayer)->OwnerRole = &Player;

    auto Showed = [&](APawn* Pawn)
    {
        // The list is emptied before each draw, so a count of 1 means that this draw added the
        // pawn.
        Mgr->ClearShowedPawn();
        PostRender(Pawn);
        return Mgr->ShowedPawnCount == 1 && Mgr->ShowedPawns[0] == Pawn;
    };
    EXPECT_FALSE(Showed(FarNpc));
    // The distance is written even though the pawn was refused.
    EXPECT_FLOAT_EQ(FarNpc->ViewDistance, 2000.f);
    Mgr->HoverTime = 1.f;
    Mgr->HoveredActor = FarNpc;
    EXPECT_TRUE(Showed(FarNpc)) << "hovered";
    Mgr->HoverTime = 0.f;
    Mgr->LClickActor = FarNpc;
    EXPECT_TRUE(Showed(FarNpc)) << "clicked";
    Mgr->LClickActor = nullptr;
    // The totem is farther away than the refused NPC, 5000 against 2000, so distance does not
    // decide for it.
    EXPECT_TRUE(Showed(Totem)) << "other pawns always";
    // At distance 10 this NPC is closer than the accepted player at 500, so only the lack of a
    // role can rule it out.
    EXPECT_FALSE(Showed(RolelessNpc)) << "no role";
    EXPECT_TRUE(Showed(NearPlayer)) << "near player";
}

TEST_F(PawnHooksTest, KeyMoveGameTurnsAtTheControllersRate)
{
    APawn* Pawn = Spawn<APawn>();
    APlayerController* PC = Viewport->Actor;
    PC->Possess(Pawn);
    PC->ZkTurnRate = 1000;
    PC->bRotateToDesired = 1;
    PC->Rotation = FRotator(0, 16000, 0);
    GZK_GlobalData.bKeyMoveGame = 1;
    Pawn->physicsRotation(0.5f, FVector());
    EXPECT_EQ(Pawn->DesiredRotation.Yaw, 16000);
    EXPECT_EQ(Pawn->Rotation.Yaw, 1000) << "round(2 x 1000 x 0.5)";
    // With turning off, a second half second leaves the yaw at 1000; another step would have made
    // it 2000.
    PC->bRotateToDesired = 0;
    Pawn->physicsRotation(0.5f, FVector());
    EXPECT_EQ(Pawn->Rotation.Yaw, 1000);
    // The flag is global and would otherwise carry over into later tests.
    GZK_GlobalData.bKeyMoveGame = 0;
}
} // namespace
