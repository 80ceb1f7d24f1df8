// The click handler's refusals, the six-point chunks of a click path with
// their pacing, and the right click's pacing.
#include "../ClickFixture.h"
#include "CursorTable.h"
#include "game/clicks/ClickGUIModes.h"
#include "combat/FZkFightMgr.h"
#include "game/manager/FZkGameMgr.h"

#include <cstring>
#include <functional>

namespace
{
using FMapTurn = ZkMap::FI_PathTurn;

// The tests work in two stages: Queue and Move plan a path and fill the send buffer, then
// CheckSendLeftClick gets the seconds that have passed and sends the buffer once the interval is
// over. Time moves only by the amounts passed in, so the results do not depend on how fast the
// test runs.
class ClickMoveTest : public ClickTest
{
protected:
    void SetUp() override
    {
        ClickTest::SetUp();
        Net->ConnectState = UZKNet::CONNECT_Connected;
        // The modes are global, and a pick left pending by one test would make the next test's
        // click be refused.
        GZkGUIClickModes = FZkGUIClickModes{};
    }
    // A queued path of Count terrain turns, 100 units apart along X.
    void Queue(INT Count)
    {
        // Turn 0 lies at X 100 and turn 8 at X 900, and each turn's contact index is its own
        // number, so a sent point can be traced back to its turn. Count is not checked against the
        // size of QueuedTurns.
        for (INT i = 0; i < Count; i++)
        {
            FMapTurn& T = Mgr->QueuedTurns[i];
            T = FMapTurn{};
            T.Loc = FVector(100.f * (i + 1), 0, 0);
            T.ContactIdx = i;
        }
        Mgr->QueuedTurnCount = Count;
    }
    // Mirrors one point in the data of a sent move: four 16-bit words, eight bytes. The order and
    // size of the members must match that data, since Points copies the bytes straight over them.
    struct FPoint
    {
        WORD X, Y, FloorID, Contact;
    };
    std::vector<FPoint> Points(const FNetCall& Call, INT Arg = 2) const
    {
        // The number of points follows from the byte count: 48 bytes make 6. Arg is 2 by default,
        // the place of the points in Send_Move.
        std::vector<FPoint> Out(Call.Args[Arg].Data.size() / sizeof(FPoint));
        std::memcpy(Out.data(), Call.Args[Arg].Data.data(), Out.size() * sizeof(FPoint));
        return Out;
    }
    void Move()
    {
        // The destination stays at its defaults; the points these tests expect come from the
        // queued turns.
        FMapTurn Dest;
        Mgr->LeftClickMove(Dest, true);
    }
};

TEST_F(ClickMoveTest, APathOfNineTurnsSendsSixPointsAndQueuesFour)
{
    Queue(9);
    Move();
    // The chunk covers turns 0 to 5, with the own pawn's place standing in for turn 0. Turn 5 both
    // ends this chunk and begins the next one, so 9 - 5 = 4 turns stay queued, at X 600 to 900.
    EXPECT_EQ(Mgr->QueuedTurnCount, 4);
    EXPECT_EQ(Mgr->QueuedTurns[0].Loc, FVector(600, 0, 0)); // turn 5
    EXPECT_EQ(Mgr->QueuedTurns[3].Loc, FVector(900, 0, 0));
    // Nothing goes before the interval (0.3 s at least).
    Mgr->CheckSendLeftClick(0.2f);
    EXPECT_TRUE(Net->CallsTo("Send_Move").empty());
    // The waits add up: 0.2 + 0.11 = 0.31 seconds is just past the interval.
    Mgr->CheckSendLeftClick(0.11f);
    const auto Sent = Net->CallsTo("Send_Move");
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0].Args[0].Value, 1); // kind 1: no surface change
    EXPECT_EQ(Sent[0].Args[1].Value, 6);
    const auto P = Points(Sent[0]);
    ASSERT_EQ(P.size(), 6u);
    EXPECT_EQ(P[0].X, 0); // the own pawn's place
    EXPECT_EQ(P[5].X, 600);
    EXPECT_EQ(Mgr->PendingDestX, 600);
    // The buffer is spent.
    Mgr->CheckSendLeftClick(1.f);
    EXPECT_EQ(Net->CallsTo("Send_Move").size(), 1u);
}

TEST_F(ClickMoveTest, PacingFollowsTheRoundTripWithinItsBounds)
{
    struct Case
    {
        FLOAT RoundTrip, Wait;
        bool bSent;
    };
    // Each pair of waits closes in on one interval: about 0.3 s without a round trip, about 0.42 s
    // for 0.7 s, and about 0.5 s for 2 s. The interval grows with the round trip but stays between
    // a lower and an upper bound.
    const Case Cases[] = {{0.f, 0.29f, false}, {0.f, 0.31f, true},  {0.7f, 0.41f, false},
                          {0.7f, 0.43f, true}, {2.f, 0.49f, false}, {2.f, 0.51f, true}};
    for (const Case& C : Cases)
    {
        Net->Calls.clear();
        // The clock keeps its time between calls, so without this reset the previous case's wait
        // would count towards this one.
        Mgr->ClickSend.Clock = 0.f;
        Mgr->MoveRoundTrip = C.RoundTrip;
        // A standing pawn: no stop report goes ahead of the chunk.
        Mgr->GetMyPawn()->bZkMoving = 0;
        Queue(3);
        Move();
        Mgr->CheckSendLeftClick(C.Wait);
        EXPECT_EQ(!Net->CallsTo("Send_Move").empty(), C.bSent) << C.RoundTrip << " " << C.Wait;
        // A case that ends before its interval leaves its chunk in the buffer; emptying it keeps
        // that chunk out of the next case.
        Mgr->ClickSend.Count = 0;
    }
}

TEST_F(ClickMoveTest, SurfaceChangeSkillMoveAndSuppression)
{
    Queue(3);
    // One floor turn among terrain turns is enough to make the move kind 2 instead of 1.
    Mgr->QueuedTurns[1].Type = ZkMap::PATHTURN_Floor;
    Mgr->QueuedTurns[1].ID = 7;
    Move();
    Mgr->CheckSendLeftClick(0.31f);
    auto Sent = Net->CallsTo("Send_Move");
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0].Args[0].Value, 2);
    const auto P = Points(Sent[0]);
    // Points keep the numbers of their turns, so point 1 carries floor 7. Point 2 is terrain again
    // and has floor 0, but its contact is 1, from turn 1, where its own index would be 2.
    EXPECT_EQ(P[1].FloorID, 7);
    EXPECT_EQ(P[2].FloorID, 0);
    EXPECT_EQ(P[2].Contact, 1); // a terrain turn after a floor takes its contact
    // The approach of a martial art goes its own way.
    Mgr->SkillMove = 1;
    Mgr->SkillMoveID = 55;
    Queue(2);
    Move();
    Mgr->CheckSendLeftClick(0.31f);
    auto Skill = Net->CallsTo("Send_MoveForKungfu");
    ASSERT_EQ(Skill.size(), 1u);
    EXPECT_EQ(Skill[0].Args[2].Value, 55);
    // While the fight holds sending, nothing goes.
    Mgr->SkillMove = 0;
    Queue(2);
    Move();
    Mgr->SendSuppressed = 1;
    Mgr->CheckSendLeftClick(1.f);
    // The one call is the move from the start of this test; the skill move went out under another
    // name and the held one not at all.
    EXPECT_EQ(Net->CallsTo("Send_Move").size(), 1u);
}

TEST_F(ClickMoveTest, NotConnectedTheOwnPawnWalksAtOnce)
{
    Net->ConnectState = 0;
    Queue(9);
    // Without a connection there is no answer to wait for, so the walk starts within this call and
    // the later send step finds nothing to send.
    Move();
    EXPECT_FLOAT_EQ(Mgr->GetMyPawn()->GroundSpeed, 250.f);
    Mgr->CheckSendLeftClick(1.f);
    EXPECT_TRUE(Net->CallsTo("Send_Move").empty());
}

// A knock-back or a move the server drives keeps the own pawn on the
// server's way: a click plans nothing and sends nothing until it ends.
TEST_F(ClickMoveTest, AKnockedBackOrServerMovedPlayerDoesNotWalk)
{
    // The pointer to member runs the same steps for both flags. Each is cleared at the end of its
    // round, so each has to block the click alone.
    for (BYTE FZkBaseRole::*Flag : {&FZkBaseRole::bKnockBack, &FZkBaseRole::bMoveEffect})
    {
        Own->*Flag = 1;
        Queue(3);
        Move();
        Mgr->CheckSendLeftClick(1.f);
        EXPECT_TRUE(Net->CallsTo("Send_Move").empty());
        EXPECT_EQ(Mgr->QueuedTurnCount, 3) << "the queue waits";
        Own->*Flag = 0;
    }
    // Nothing is queued anew here: the three turns that waited through the last round make up the
    // chunk once no flag is set.
    Move();
    Mgr->CheckSendLeftClick(1.f);
    EXPECT_EQ(Net->CallsTo("Send_Move").size(), 1u);
}

TEST_F(ClickMoveTest, LeftClickRefusals)
{
    EXPECT_TRUE(Mgr->CanbeLeftClick());
    struct Case
    {
        const char* What;
        std::function<void(ClickMoveTest&)> Set;
    };
    // Each entry sets a single condition. The loop then resets all of them, so a refusal can only
    // come from the entry under test; a new entry needs its own reset there, or the cases after it
    // would be refused for the wrong reason.
    const Case Cases[] = {
        {"travelling", [](ClickMoveTest& T) { T.Mgr->bTravelling = 1; }},
        {"role lobby", [](ClickMoveTest& T) { T.Mgr->m_eZkGameStage = FZkGameMgr::STAGE_RoleLobby; }},
        {"fading", [](ClickMoveTest& T) { T.Camera->ScreenFade = 0.5f; }},
        {"matinee", [](ClickMoveTest& T) { T.Camera->bZkMatineeView = 1; }},
        {"modal", [](ClickMoveTest&) { GZkGUIClickModes.ModalWindow = 1; }},
        {"dead", [](ClickMoveTest& T) { T.Own->RoleState = FZkPlayer::STATE_Dead; }},
        {"sitting", [](ClickMoveTest& T) { T.Own->SitStatus = ZkSitType(3); }},
        {"no map data", [](ClickMoveTest& T) { std::swap(GGameEngine->MapDataManager, T.SavedMap); }},
    };
    for (const Case& C : Cases)
    {
        C.Set(*this);
        EXPECT_FALSE(Mgr->CanbeLeftClick()) << C.What;
        Mgr->bTravelling = 0;
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
        Camera->ScreenFade = 0.f;
        Camera->bZkMatineeView = 0;
        GZkGUIClickModes.ModalWindow = 0;
        Own->RoleState = 0;
        Own->SitStatus = ZST_Stand;
        // The "no map data" case swaps the map with the null SavedMap instead of deleting it, and
        // the same swap puts it back. The check skips this for the other cases, which would
        // otherwise lose their map.
        if (!Engine->MapDataManager)
            std::swap(Engine->MapDataManager, SavedMap);
    }
    EXPECT_TRUE(Mgr->CanbeLeftClick());
    // The offline entry always clicks.
    Mgr->bTravelling = 1;
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_Offline;
    EXPECT_TRUE(Mgr->CanbeLeftClick());
}

TEST_F(ClickMoveTest, TheFifthClickWhileAnAnswerIsPendingGoesThrough)
{
    Mgr->MoveReplyPending1 = 1;
    // CanbeLeftClick counts the refusals, so an extra call here would shift the result. Four calls
    // are refused, the fifth passes and clears the pending flag, and the sixth passes because
    // nothing is pending any more. An answer that never arrives therefore cannot block clicking
    // for good.
    for (INT i = 0; i < 4; i++)
        EXPECT_FALSE(Mgr->CanbeLeftClick()) << i;
    EXPECT_TRUE(Mgr->CanbeLeftClick());
    EXPECT_EQ(Mgr->MoveReplyPending1, 0);
    EXPECT_TRUE(Mgr->CanbeLeftClick());
}

TEST_F(ClickMoveTest, APendingGuiModeEndsWithTheClick)
{
    GZkGUIClickModes.PendingPicks[2] = 1;
    GZkGUIClickModes.PendingSlot = 4;
    appSetCursor(9);
    // A refused click ends one mode at a time. The first clears the pick and sets the cursor back
    // to 1 but leaves slot 4 waiting, the second sets the slot to -1, and only the third is free
    // to act.
    EXPECT_FALSE(Mgr->CanbeLeftClick());
    EXPECT_EQ(GZkGUIClickModes.PendingPicks[2], 0);
    EXPECT_EQ(GZkGUIClickModes.PendingSlot, 4);
    EXPECT_EQ(appGetCursorIndex(), 1);
    EXPECT_FALSE(Mgr->CanbeLeftClick());
    EXPECT_EQ(GZkGUIClickModes.PendingSlot, -1);
    EXPECT_TRUE(Mgr->CanbeLeftClick());
}

TEST_F(ClickMoveTest, RoleStatesTellTheServer)
{
    Own->RoleState = FZkPlayer::STATE_CollectA;
    EXPECT_FALSE(Mgr->CanbeLeftClick());
    Own->RoleState = FZkPlayer::STATE_PetAction;
    EXPECT_FALSE(Mgr->CanbeLeftClick());
    // The whole list is compared, so each refused click must send exactly its own message, in this
    // order.
    EXPECT_EQ(Net->Names(), (std::vector<std::string>{"Send_ResourceCollect", "Send_PetCommand"}));
}

TEST_F(ClickMoveTest, ClickingTheSelectedPawnWalksUpToIt)
{
    FZkPlayer* Other = AddPlayer(2, FVector(800, 0, 0));
    Mgr->HitActor = Other->Pawn;
    Mgr->HitActorType = 1;
    // A first click selects.
    EXPECT_TRUE(Mgr->OnLeftClick());
    EXPECT_EQ(Mgr->LClickActor, nullptr); // no selection ring in this world
    // The first click left no selection here, so the test sets it by hand to make the next click
    // fall on a selected pawn.
    Mgr->LClickActor = Other->Pawn;
    EXPECT_TRUE(Mgr->OnLeftClick());
    EXPECT_EQ(Mgr->GetTargetActor(), Other->Pawn);
    EXPECT_EQ(Mgr->TargetActorType, 1);
    EXPECT_EQ(Mgr->TouchPawnDist, 10); // not in straight line: to the spot
}

TEST_F(ClickMoveTest, AttackingFromTooFarShowsTheDistance)
{
    FZkPlayer* Other = AddPlayer(2, FVector(1300, 0, 0));
    Mgr->m_SceneNo = 5005; // every player may be attacked
    // Hit and selection are the same pawn, so the click counts as an attack on it and not as a
    // first selection.
    Mgr->HitActor = Mgr->LClickActor = Other->Pawn;
    Mgr->HitActorType = 1;
    EXPECT_FALSE(Mgr->OnLeftClick());
    ASSERT_EQ(HUD().size(), 1u);
    EXPECT_EQ(HUD()[0], U8(u8"gui.HUD 距離太遠 3.000000"));
    // The own pawn stands at the origin, so the distance drops from 1300, which was refused, to
    // 1000, which is accepted. The limit lies somewhere between; the test does not pin it down.
    Other->Pawn->SetLocation(FVector(1000, 0, 0));
    EXPECT_TRUE(Mgr->OnLeftClick());
    // Comparing the full list also proves that the refused click before it sent no fight command.
    EXPECT_EQ(Net->CallsTo("Send_FightCommand"), (std::vector<FNetCall>{{"Send_FightCommand", {2, 2, 0}}}))
        << "a fight with player 2";
    EXPECT_TRUE(Other->Pawn->bZkTouchPending);
}

TEST_F(ClickMoveTest, ARightClickWithinATenthIsIgnoredUnlessOnTheSelection)
{
    EXPECT_TRUE(Mgr->CanbeRightClick());
    // The two calls run back to back, well within a tenth of a second.
    EXPECT_FALSE(Mgr->CanbeRightClick());
    AActor* Actor = Spawn<AZkBasePawn>();
    Mgr->HitActor = Mgr->LClickActor = Actor;
    EXPECT_TRUE(Mgr->CanbeRightClick());
    // Once the selected pawn is also the target, the exception for the selection no longer applies
    // and the pacing holds again.
    Mgr->TargetActor = Actor;
    EXPECT_FALSE(Mgr->CanbeRightClick());
}
} // namespace

namespace
{
TEST_F(ClickMoveTest, TheLeftClickWordReachesTheClickHandling)
{
    // A ground click drops the target first, whether or not the ground is
    // walkable there.
    Mgr->UpdateTargetActor(Spawn<AZkBasePawn>(FVector(500, 0, 0)), 1);
    Viewport->SetMousePosition(400, 450);
    EXPECT_TRUE(Engine->Exec(TEXT("LeftClick"), *GLog));
    EXPECT_EQ(Mgr->GetTargetActor(), nullptr);
}
} // namespace
