// The status messages: statuses gained and lost with the own player's
// mirror, the shown flag of a tick (a number and a change of HP only when
// the local player is involved), the kind-21 drain, the area status with
// and without values, the cast bar and the messages whose counts the
// payload cannot hold.
#include "KungfuNetFixture.h"
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GameNativeClasses.h"
#include "world/SceneAttrRecord.h"

#include <gmock/gmock.h>

namespace NetRcvStatusTestLocal
{
using KungfuNetTest::Le;

// A GUI whose page refresh fails, to see an error pass the frames.
class UFailingPageGUI : public URecordingGUI
{
    DECLARE_CLASS(UFailingPageGUI, URecordingGUI, ZkTest)
public:
    // Any page refresh raises an error, so a message that ends in one fails in the middle of its
    // handling.
    void UpDateUI(FString, INT) override { appErrorf(TEXT("Broken page")); }
};
IMPLEMENT_CLASS(UFailingPageGUI)

class NetRcvStatusTest : public KungfuNetWorld
{
protected:
    // A tick of sub 9 or 10 on Role from a source, with an HP after when
    // given.
    static std::string Tick(DWORD Role, BYTE Kind, WORD Value, BYTE SourceKind, DWORD Source,
                            long long HPAfter = -1)
    {
        // 4 + 2 + 1 + 2 + 1 + 4 = 14 bytes, or 18 with the HP after.
        std::string P = Le(Role, 4) + Le(STATUS_PLAIN, 2) + Le(Kind, 1) + Le(Value, 2) + Le(SourceKind, 1) +
                        Le(Source, 4);
        // The parameter is wider than the 4 bytes sent, so that -1 can mean "no field" without
        // taking a value from the DWORD's range.
        return HPAfter < 0 ? P : P + Le(static_cast<DWORD>(HPAfter), 4);
    }
};

TEST_F(NetRcvStatusTest, GainedStatusesWithTheOwnMirror)
{
    // The own player's form goes on behind the status ID with a 4-byte value, twelve bytes more
    // and a final byte; another player's ends after the ID.
    Send(EStatusSub::PlayerAdd,
         Le(OWN, 4) + Le(STATUS_PLAIN, 2) + Le(8000, 4) + Le(1, 4) + Le(2, 4) + Le(3, 4) + Le(7, 1));
    EXPECT_TRUE(Fight->OwnStatus.IsInStatus(STATUS_PLAIN)) << "the own player's status is mirrored";
    EXPECT_TRUE(Own->IsInStatus(STATUS_PLAIN));
    // Sent twice on purpose: the list must hold two entries, so that one removal still leaves one.
    Send(EStatusSub::PlayerAdd, Le(OTHER, 4) + Le(STATUS_LISTED, 2));
    Send(EStatusSub::PlayerAdd, Le(OTHER, 4) + Le(STATUS_LISTED, 2));
    EXPECT_TRUE(Other->IsInStatus(STATUS_LISTED)) << "another player's status carries only its ID";
    EXPECT_FALSE(Fight->OwnStatus.IsInStatus(STATUS_LISTED));
    EXPECT_EQ(Other->ListedStatusIDs.Num(), 2) << "a listed status is listed each time";
    Send(EStatusSub::PlayerRemove, Le(OTHER, 4) + Le(STATUS_LISTED, 2));
    EXPECT_EQ(Other->ListedStatusIDs.Num(), 1) << "one removal takes one entry";
    Send(EStatusSub::PlayerAdd, Le(OWN, 4) + Le(999, 2) + Le(8000, 4) + Le(0, 12) + Le(1, 1));
    EXPECT_FALSE(Fight->OwnStatus.IsInStatus(999)) << "a status without a record is not added";
    EXPECT_TRUE(GUI->Saw("update ZKGUI.XQ_PlayerGoodStatusArrayGUI 0"));

    Send(EStatusSub::PlayerAdd, Le(OWN, 4) + Le(STATUS_ACTIVITY, 2) + Le(8000, 4) + Le(0, 12) + Le(2, 1));
    // The own removal carries one byte more than another player's, the same value here as at the
    // end of its add.
    Send(EStatusSub::PlayerRemove, Le(OWN, 4) + Le(STATUS_ACTIVITY, 2) + Le(2, 1));
    EXPECT_FALSE(Fight->OwnStatus.IsInStatus(STATUS_ACTIVITY));
    EXPECT_TRUE(GUI->Saw("close ZKGUI.JQ_Activity")) << "the end of an activity status closes its page";
}

// The kinds the clicks ask about come with the server's statuses: a player
// under kind 16 shows the attack cursor in a peaceful scene until the
// status goes, and the own kind 24 reaches a target from 630 units.
TEST_F(NetRcvStatusTest, StatusKindsReachTheCursorAndTheTouch)
{
    SceneAttrRecord Scene{};
    Mgr->m_SceneAttr = &Scene;
    auto* Marked = new FZkPlayer();
    Marked->RoleID = 3;
    Marked->Pawn = Spawn<AZkBasePawn>(FVector(OriginX + 300, OriginY + 100, 0));
    // The pawn needs the way back to its player, since the cursor check is given only the actor.
    Cast<AZkBasePawn>(Marked->Pawn)->OwnerRole = Marked;
    Mgr->m_FZkRoleMgr->AddPlayer(Marked);
    const INT AttackPlayer = 28;
    // Asked before the status comes, so that the later 28 can be put down to the status alone.
    EXPECT_EQ(Mgr->CheckHitActorCursor(Marked->Pawn, 1), 0);
    Send(EStatusSub::PlayerAdd, Le(3, 4) + Le(STATUS_ACTIVITY, 2));
    EXPECT_EQ(Mgr->CheckHitActorCursor(Marked->Pawn, 1), AttackPlayer);
    Send(EStatusSub::PlayerRemove, Le(3, 4) + Le(STATUS_ACTIVITY, 2));
    EXPECT_EQ(Mgr->CheckHitActorCursor(Marked->Pawn, 1), 0);

    // A target that does not move, as the distance expected below assumes.
    Marked->Pawn->GroundSpeed = 0.f;
    Mgr->UpdateTargetActor(Marked->Pawn, 1);
    // Kept to show that the removal brings back this very distance, whatever it is.
    const INT BareHanded = Mgr->ZkSetMyTouchPawnDist();
    Send(EStatusSub::PlayerAdd, Le(OWN, 4) + Le(STATUS_REACH, 2) + Le(8000, 4) + Le(0, 12) + Le(3, 1));
    EXPECT_EQ(Mgr->ZkSetMyTouchPawnDist(), 650) << "630 + 20, the target standing";
    Send(EStatusSub::PlayerRemove, Le(OWN, 4) + Le(STATUS_REACH, 2) + Le(3, 1));
    EXPECT_EQ(Mgr->ZkSetMyTouchPawnDist(), BareHanded);
}

TEST_F(NetRcvStatusTest, TheShownFlagDecidesNumberAndHP)
{
    const struct
    {
        const char* Case;
        DWORD Role;
        BYTE SourceKind;
        DWORD Source;
        long long HPAfter;
        INT OtherHP; // Other's HP after the tick of 40 (kind 11)
        INT OwnHP;
    } Cases[] = {
        {"another on another: kind 0", OTHER, 1, NPC, -1, 1000, 500},
        {"the local source with its HP after", OTHER, 1, OWN, 900, 900, 500},
        {"the local player ticking", OWN, 2, NPC, -1, 1000, 460},
    };
    // A tick of 40 on the own player gives 500 - 40 = 460. With the local player as source, the
    // server's 900 is taken and not 1000 - 40 = 960. Between others no HP changes.
    for (const auto& C : Cases)
    {
        Other->CurHP = 1000;
        Own->CurHP = 500;
        Send(EStatusSub::PlayerTick, Tick(C.Role, 11, 40, C.SourceKind, C.Source, C.HPAfter));
        EXPECT_EQ(Other->CurHP, C.OtherHP) << C.Case;
        EXPECT_EQ(Own->CurHP, C.OwnHP) << C.Case;
    }
}

TEST_F(NetRcvStatusTest, KindTwentyOneDrainsTheTargetAndHealsTheSource)
{
    Own->CurHP = 300;
    // The own player is the source, so the message carries the target's HP after; the healing is
    // 300 + 50 = 350.
    Send(EStatusSub::PlayerTick, Tick(OTHER, 21, 50, 1, OWN, 950));
    EXPECT_EQ(Other->CurHP, 950) << "the target's HP after is the server's";
    EXPECT_EQ(Own->CurHP, 350) << "the source heals by the value";

    Own->CurHP = 300;
    // Role 3 is the source and the other player the target, so the local player has no part in it
    // and no HP after is sent.
    Send(EStatusSub::PlayerTick, Tick(OTHER, 21, 50, 1, 3));
    EXPECT_EQ(Own->CurHP, 300) << "a drain among others shows and changes nothing";
}

TEST_F(NetRcvStatusTest, AStatusDrainOfTheLocalCasterHealsIt)
{
    // The HP after is added only for the own caster, the one case in which the message has it.
    const auto Drain = [](DWORD Caster, bool bHPAfter)
    {
        std::string P = Le(1, 1) + Le(OTHER, 4) + Le(STATUS_PLAIN, 2) + Le(60, 2) + Le(60, 2) + Le(Caster, 4);
        return bHPAfter ? P + Le(880, 4) : P;
    };
    Own->CurHP = 300;
    // The target gets the 880 that was sent, not 1000 - 60 = 940, while the caster gets 300 + 60 =
    // 360.
    Send(EStatusSub::DrainHit, Drain(OWN, true));
    EXPECT_EQ(Other->CurHP, 880) << "the target takes the server's HP after";
    EXPECT_EQ(Own->CurHP, 360) << "the caster heals by the tick";

    Other->CurHP = 1000;
    Send(EStatusSub::DrainHit, Drain(3, false));
    EXPECT_EQ(Other->CurHP, 1000) << "among others it shows and changes nothing";
}

TEST_F(NetRcvStatusTest, AreaStatusWithAndWithoutValues)
{
    const auto Area = [](BYTE ValueKind, BYTE NpcCount, const std::string& Records)
    {
        // The value kind decides the size of the records at the end: 8 bytes with a value, 4
        // without.
        return Le(1, 1) + Le(OWN, 4) + Le(STATUS_PLAIN, 2) + Le(NpcCount, 1) + Le(0, 1) + Le(ValueKind, 1) +
               Le(256, 2) + Records;
    };
    // Two records of role ID and value: 1000 - 100 = 900 and 1000 - 30 = 970.
    Send(EStatusSub::AreaStatus, Area(1, 2, Le(NPC, 4) + Le(100, 4) + Le(NPC2, 4) + Le(30, 4)));
    EXPECT_EQ(Dummy->CurHP, 900) << "value kind 1 hits as an inner art";
    EXPECT_EQ(Dummy2->CurHP, 970);

    Dummy->CurHP = Dummy2->CurHP = 1000;
    // The same two targets in 8 bytes. Read as records with values, they would be only one.
    Send(EStatusSub::AreaStatus, Area(0, 2, Le(NPC, 4) + Le(NPC2, 4)));
    EXPECT_EQ(Dummy->CurHP, 1000) << "value kind 0 reads 4-byte records and hits with 0";
    EXPECT_EQ(Dummy2->CurHP, 1000);

    // First a count of 3 over two records, then a second record without its value. The first
    // record is complete in both, yet Dummy keeps its HP: the length is checked before any hit.
    Send(EStatusSub::AreaStatus, Area(1, 3, Le(NPC, 4) + Le(100, 4) + Le(NPC2, 4) + Le(30, 4)));
    Send(EStatusSub::AreaStatus, Area(1, 2, Le(NPC, 4) + Le(100, 4) + Le(NPC2, 4)));
    EXPECT_EQ(Dummy->CurHP, 1000) << "a count the payload cannot hold drops the message";
}

TEST_F(NetRcvStatusTest, CastBarOpensForItsSecondsAndHides)
{
    Send(EStatusSub::CastBarShow, Le(3, 1));
    EXPECT_TRUE(Fight->GetBarState());
    EXPECT_FLOAT_EQ(Fight->BarTotal, 3.f);
    Send(EStatusSub::CastBarHide, Le(77, 1));
    // Hiding may run as a closing phase, so either a bar that is closing or one already gone is
    // accepted.
    EXPECT_TRUE(Fight->bBarClosing || !Fight->GetBarState()) << "sub 12 hides whatever its byte";
}

TEST_F(NetRcvStatusTest, MessagesThatDoNotFitChangeNothing)
{
    // Most entries end just before a field that their form needs; the area status claims 255 and
    // 255 targets but brings one ID.
    const struct
    {
        EStatusSub Sub;
        std::string Payload;
    } Short[] = {
        {EStatusSub::PlayerAdd, Le(OWN, 4) + Le(STATUS_PLAIN, 2) + Le(8000, 4)},
        {EStatusSub::PlayerAdd, Le(OTHER, 4) + Le(STATUS_PLAIN, 1)},
        {EStatusSub::PlayerRemove, Le(OWN, 4) + Le(STATUS_PLAIN, 2)},
        {EStatusSub::NpcAdd, Le(NPC, 4)},
        {EStatusSub::PlayerTick, Tick(OTHER, 11, 40, 1, OWN)}, // the local source's HP after is missing
        {EStatusSub::PlayerTick, Tick(OTHER, 11, 40, 1, 3).substr(0, 10)},
        {EStatusSub::AreaStatus, Le(1, 1) + Le(OWN, 4) + Le(STATUS_PLAIN, 2) + Le(255, 1) + Le(255, 1) +
                                     Le(1, 1) + Le(256, 2) + Le(NPC, 4)},
        {EStatusSub::DrainHit,
         Le(1, 1) + Le(OTHER, 4) + Le(STATUS_PLAIN, 2) + Le(10, 2) + Le(10, 2) + Le(OWN, 4)},
        {EStatusSub::CastBarShow, ""},
        {EStatusSub::ArenaMarker, Le(1, 2) + Le(2, 2) + Le(3, 2)},
    };
    // Nothing is reset between the messages, because none of them may leave a trace; the checks
    // below cover them all together.
    for (const auto& S : Short)
        Send(S.Sub, S.Payload);
    EXPECT_FALSE(Fight->OwnStatus.IsInStatus(STATUS_PLAIN));
    EXPECT_FALSE(Other->IsInStatus(STATUS_PLAIN));
    EXPECT_EQ(Other->CurHP, 1000);
    EXPECT_EQ(Own->CurHP, 500);
    EXPECT_EQ(Dummy->CurHP, 1000);
    EXPECT_FALSE(Fight->GetBarState());
}

TEST_F(NetRcvStatusTest, AnErrorPassesTheSubsFrameAndTheFamilys)
{
    // The controller is global, so the one in use is kept and put back at the end.
    UBaseGUIController* Saved = GGUIController;
    UFailingPageGUI* Failing = ConstructObject<UFailingPageGUI>();
    GGUIController = Failing;
    GIsCriticalError = 0;
    // Emptied so that the history holds only the text of the error raised here.
    GErrorHist[0] = 0;
    EXPECT_THROW(Send(EStatusSub::NpcAdd, Le(NPC, 4) + Le(STATUS_PLAIN, 2)), FFatalError);
    // Each frame the error passes adds its name behind the text, the inner one first: the sub's
    // function, then the family's.
    EXPECT_THAT(appToUtf8(GErrorHist),
                ::testing::EndsWith("Broken page <- FZKNetRcv::RCV_Status_4 <- FZKNetRcv::RCV_Status"));
    // Cleared again, or later tests would start with a critical error already noted.
    GIsCriticalError = 0;
    GErrorHist[0] = 0;
    GGUIController = Saved;
}
} // namespace NetRcvStatusTestLocal
