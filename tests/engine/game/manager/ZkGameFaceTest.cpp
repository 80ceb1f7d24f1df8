// The face's reads and writes of the root: each answers its neutral value
// without a root, the indexed reads stop at the end of their list, and the
// writes land in the root's own members.
#include "../../WorldFixture.h"

#include "game/manager/FZkGameMgr.h"
#include "game/manager/ServerClock.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"

#include <functional>
#include <utility>
#include <vector>

namespace
{
// Tests the ZkGame and ZkUi functions that reach the game manager through the global GZkGameMgr,
// first with that pointer null and then with a manager whose members the test sets and reads
// directly. The fixture makes no manager by itself; a test that needs one calls MakeRoot first.
// TearDown deletes it and clears the global before the base fixture is torn down, so no later test
// meets a dangling pointer.
class ZkGameFaceTest : public WorldFixture
{
protected:
    void TearDown() override
    {
        // Game is still null when a test never called MakeRoot; deleting null does nothing.
        delete Game;
        GZkGameMgr = nullptr;
        WorldFixture::TearDown();
    }
    void MakeRoot()
    {
        // The global is set only once the constructor has returned, so the manager is not
        // reachable through it before.
        Game = new FZkGameMgr();
        GZkGameMgr = Game;
    }
    FZkGameMgr* Game = nullptr;
};

TEST_F(ZkGameFaceTest, EveryReadIsNeutralAndEveryWriteHarmlessWithoutARoot)
{
    // A root left over from another test would make the checks below meaningless, so the test
    // stops here in that case.
    ASSERT_EQ(GZkGameMgr, nullptr);
    // Each entry joins the reads of one area into a single check, and a failure names the area,
    // not the call. Neutral is mostly zero, false or null, but a table index answers -1, as 0
    // would be a valid index.
    const std::vector<std::pair<const char*, std::function<bool()>>> Neutral = {
        {"ServerClock", [] { return ZkGame::ServerClock() == nullptr && ZkGame::LoginDate() == nullptr; }},
        {"switches",
         []
         {
             return !ZkGame::ForceClickGround() && !ZkGame::LightBloomActive() && !ZkGame::Travelling() &&
                    !ZkGame::ShowPlayerNames() && !ZkGame::ShowNpcNames() && !ZkGame::ShowPetNames() &&
                    ZkGame::ShowPlayerMode() == 0 && ZkGame::SightRange() == 0 &&
                    !ZkGame::HideNpcsInMatinee();
         }},
        {"own role",
         []
         {
             return ZkGame::MyRoleAttr() == nullptr && !ZkGame::Married() && !ZkGame::HaveMate() &&
                    !ZkGame::TreasureBagFull() && ZkGame::RestImprisonedTime() == 0.f &&
                    ZkGame::Item39999Count() == 0;
         }},
        {"texts",
         []
         {
             return ZkGame::FormatMoney(5, true) == nullptr && ZkGame::HalfWidth(u"A") == nullptr &&
                    ZkGame::NowMapMusic() == nullptr;
         }},
        {"event blocks",
         []
         {
             return ZkGame::EvtBlockNo() == 0 && ZkGame::CurEvtBlockTableIndex() == -1 &&
                    ZkGame::CurEvtBlock(0) == nullptr;
         }},
        {"clicks",
         []
         {
             WORD X = 0, Y = 0;
             return !ZkGame::CanBeLeftClick() && !ZkGame::SimLeftClick(FVector(1, 2, 3)) &&
                    ZkGame::QueuedTurnCount() == 0 && !ZkGame::MoveReplyPending() &&
                    !ZkGame::SendSuppressed() && !ZkGame::ClickPathPoint(0, X, Y) &&
                    ZkGame::TouchPawnDist() == 0 && ZkGame::CheckHitActorCursor(nullptr, 1) == 0;
         }},
        {"fight",
         []
         {
             return ZkGame::GroundMark() == nullptr && ZkGame::MaxMartialNum() == 0 &&
                    ZkGame::TitleEffectCount() == 0 && ZkGame::TitleEffect(0) == nullptr &&
                    ZkGame::GoldKeyPurpose() == nullptr;
         }},
        {"GUI",
         []
         {
             BYTE Bytes[ZkUi::ItemPageBytes] = {};
             DWORD Value = 0;
             return ZkUi::TraceArea() == nullptr && ZkUi::Emoticon(0) == nullptr && ZkUi::BusyState(0) == 0 &&
                    !ZkUi::ItemPageValues(Bytes, Value) && ZkUi::RoleSavePath().Len() == 0;
         }},
    };
    // EXPECT rather than ASSERT, so that one failing area does not hide the others.
    for (const auto& [Name, Check] : Neutral)
        EXPECT_TRUE(Check()) << Name;
    // The writes find no root and do nothing.
    ZkGame::SetGroundMarkRadii(1.f, 2.f);
    // Nothing can be read back without a root; the test passes if these calls return without using
    // the null pointer.
    ZkGame::SetItem39999Count(3);
    ZkGame::SuppressQueuedSends();
    ZkGame::ResumeLastQueuedTurn();
    ZkGame::SetMyPet(nullptr, nullptr);
    ZkGame::SkillMoveToTarget(7);
    ZkUi::SetTargetWaitSlot(4);
}

TEST_F(ZkGameFaceTest, IndexedReadsStopAtTheEndOfTheirList)
{
    MakeRoot();
    // Fills the last valid slot, so that the next index, MAX_CLICK_PATH itself, is the first one
    // refused.
    Game->ClickPath[FZkGameMgr::MAX_CLICK_PATH - 1] = FI_PathTurn{7, 9, 0, 0};
    WORD X = 0, Y = 0;
    ASSERT_TRUE(ZkGame::ClickPathPoint(FZkGameMgr::MAX_CLICK_PATH - 1, X, Y));
    EXPECT_EQ(X, 7);
    EXPECT_EQ(Y, 9);
    EXPECT_FALSE(ZkGame::ClickPathPoint(FZkGameMgr::MAX_CLICK_PATH, X, Y));
    EXPECT_FALSE(ZkGame::ClickPathPoint(-1, X, Y));

    // The manager's constructor fills this list from a data file when there is one; emptying it
    // makes the count of 1 below certain.
    Game->TitleEffects.Empty();
    Game->TitleEffects.AddItem(VORN_TitleEffect{1, 2, 3, 4, 5});
    ASSERT_EQ(ZkGame::TitleEffectCount(), 1);
    // 5 is the last of the five values given, so the whole record has arrived in order.
    EXPECT_EQ(ZkGame::TitleEffect(0)->Value2, 5);
    EXPECT_EQ(ZkGame::TitleEffect(1), nullptr);

    TArray<R_MapJumpClient*> Blocks;
    // The address only serves as a recognisable pointer that is not null. No such object exists
    // there, so it may be compared but not dereferenced.
    R_MapJumpClient* const First = reinterpret_cast<R_MapJumpClient*>(&Blocks);
    Blocks.AddItem(First);
    // The root now points at a local array of this test.
    Game->CurEvtBlock = &Blocks;
    EXPECT_EQ(ZkGame::CurEvtBlock(0), First);
    EXPECT_EQ(ZkGame::CurEvtBlock(1), nullptr);
    EXPECT_EQ(ZkGame::CurEvtBlock(-1), nullptr);
    // The root lives until TearDown, longer than Blocks, so the pointer is taken back before the
    // array goes out of scope.
    Game->CurEvtBlock = nullptr;
}

TEST_F(ZkGameFaceTest, WritesLandInTheRootsMembers)
{
    MakeRoot();
    // The outer radius comes first, the inner one second; different values would reveal a swap.
    ZkGame::SetGroundMarkRadii(300.f, 40.f);
    EXPECT_EQ(Game->GroundMarkOuterRadius, 300.f);
    EXPECT_EQ(Game->GroundMarkInnerRadius, 40.f);
    ZkGame::SetItem39999Count(12);
    EXPECT_EQ(Game->Item39999Count, 12);
    ZkGame::SuppressQueuedSends();
    // Read back through the face, so this checks that the write and the read agree.
    EXPECT_TRUE(ZkGame::SendSuppressed());
    // Set to 1 first, so that the 0 afterwards can only come from the clearing call; the forced
    // move below is tested the same way.
    Game->bRebornPending = 1;
    ZkGame::ClearRebornPending();
    EXPECT_EQ(Game->bRebornPending, 0);
    Game->bForcedMove = 1;
    ZkGame::ClearForcedMove();
    EXPECT_EQ(Game->bForcedMove, 0);
    // The schedules' clock is the root's, written through the face as the
    // mail does when the server's clock has not come yet.
    Game->LoginDate = FZkServerClock{2026, 12, 29, 5, 30};
    *ZkGame::ServerClock() = *ZkGame::LoginDate();
    // ServerClock() hands out a pointer to the root's own member, so the assignment through it
    // changes the root. The first and last of the five values stand for the whole copy.
    EXPECT_EQ(Game->ServerClock.Year, 2026);
    EXPECT_EQ(Game->ServerClock.Minute, 30);
}
} // namespace
