// The NPC messages on the NPC manager and the devices of a flat scene:
// records of 19 and 23 bytes with their statuses, devices kept out of the
// load queue, counted lists refused whole when the payload is short, moves,
// stops, states, life and the appearance notice.
#include "../roles/NpcFixture.h"
#include "WireBytes.h"

#include "RecordingGUI.h"
#include "combat/FZkSimulator.h"
#include "data/ZKNetRcv.h"
#include "net/NetCodes.h"
#include "net/NetRcvFamily.h"
#include "roles/devices/FZkDevice.h"
#include "roles/devices/FZkDeviceMgr.h"
#include "roles/pawns/AZkDevicePawn.h"

#include <cstring>
#include <string>

namespace NetRcvNpcTestLocal
{
using Wire::Le;

// A record as it travels: the 19-byte head, the destination when the speed
// class is set, the status count and no statuses.
std::string Wire(DWORD ID, WORD Layout, BYTE Member, WORD X, WORD Y, BYTE Speed = 0, WORD DestX = 0,
                 WORD DestY = 0, BYTE AttackMode = 1, BYTE Party = 0)
{
    // The head is 4+2+1+2+2+1+2+1+1+2+1 = 19 bytes, which puts Member at byte 6, AttackMode at
    // byte 14, Party at byte 15 and the speed class at byte 18. The cases that cut a record short
    // count on these offsets.
    std::string R = Le(ID, 4) + Le(Layout, 2) + Le(Member, 1) + Le(X, 2) + Le(Y, 2) + Le(0, 1) + Le(0, 2) +
                    Le(AttackMode, 1) + Le(Party, 1) + Le(0, 2) + Le(Speed, 1);
    // Any speed class but 0 makes the record four bytes longer, so a reader must look at byte 18
    // before it knows where the next record of a list begins.
    if (Speed)
        R += Le(DestX, 2) + Le(DestY, 2);
    return R + Le(0, 1);
}

// Layout 1 a single NPC of type 1, layout 2 a device.
class NetRcvNpcTest : public NpcWorld
{
protected:
    // The numbers follow the order of Files.Layouts in WriteFiles; a layout put in front of those
    // two would shift both.
    enum : WORD
    {
        NPC_LAYOUT = 1,
        DEVICE_LAYOUT = 2,
    };
    void SetUp() override
    {
        NpcWorld::SetUp();
        GUI = AddGUI<URecordingGUI>();
        ZkRcvForgetLoggedMessages();
    }
    // The base class writes its files first, so the types and layouts written here are the ones
    // that stand. The ranked type is entry 1 of the list, the one Single(1) points to, so an NPC
    // sent with NPC_LAYOUT gets rank 2.
    void WriteFiles() override
    {
        NpcWorld::WriteFiles();
        // Type 1 is a "菁英" (rank 2).
        _ZK_NpcClientDataType Ranked = NpcTest::Type("vlg012", 7);
        Ranked.Rank = 2;
        NpcTest::WriteTypes({NpcTest::Type("none00"), Ranked, NpcTest::Type("mon099", 8)});
        NpcTest::FEventNpcFiles Files;
        Files.Singles = {NpcTest::Single(1)};
        Files.Devices = {R_NPCDevice{}};
        Files.Layouts = {NpcTest::Layout(LAYOUT_Single, 1), NpcTest::Layout(LAYOUT_Device, 1)};
        Files.Write();
    }
    void Send(ENpcSub Sub, const std::string& Payload)
    {
        FSMessagePacket P = Wire::Packet(ZKMSG_NPC, static_cast<BYTE>(Sub), Payload);
        FZKNetRcv().RCV_NPC(P);
    }
    // Device and pawn must point at each other before the manager gets the device, because the
    // handlers reach the pawn's state through the device. Nothing here deletes the device.
    FZkDevice* AddDevice(DWORD ID)
    {
        FZkDevice* Device = new FZkDevice(ID, 0);
        Device->Pawn = Spawn<AZkDevicePawn>();
        Device->Pawn->OwnerRole = Device;
        Mgr->m_FZkDeviceMgr->AddDevice(Device);
        return Device;
    }
    URecordingGUI* GUI = nullptr;
};

TEST_F(NetRcvNpcTest, EnteringRecordsOfBothLengthsAndDevicesApart)
{
    AddDevice(30);
    // The count is a word, and the records after it take 20, 24 and 20 bytes with their status
    // counts. The long one stands in the middle on purpose: read at the wrong length, it would
    // spoil the device record behind it.
    const std::string List = Le(3, 2) + Wire(10, NPC_LAYOUT, 0, 5, 6) +
                             Wire(11, NPC_LAYOUT, 0, 5, 6, 3, 25, 26) +
                             Wire(30, DEVICE_LAYOUT, 4, 5, 5, 0, 0, 0, 3, 9);
    Send(ENpcSub::NpcsEnter, List);
    ASSERT_EQ(Npcs->LoadQueue.Num(), 2) << "the device stays out of the queue";
    EXPECT_EQ(Npcs->LoadQueue(0)->GridY, 6);
    EXPECT_EQ(Npcs->LoadQueue(1)->DestGridX, 25) << "a walking record of 23 bytes";
    EXPECT_EQ(Npcs->LoadQueue(1)->DestGridY, 26);
    FZkDevice* Device = Mgr->m_FZkDeviceMgr->GetDevicebyID(30);
    EXPECT_EQ(Device->Pawn->DeviceState, 4) << "byte 6 is a device's state";
    EXPECT_EQ(Device->OrgNumber, 9) << "byte 15 its organisation";
    EXPECT_EQ(Device->AttackMode, 3);

    Send(ENpcSub::NpcEnters, Wire(0, NPC_LAYOUT, 0, 5, 5));
    // The queue held two before these two sends, so a length of three with destination 9 at index
    // 2 shows that only this record was added.
    Send(ENpcSub::NpcRefresh, Wire(12, NPC_LAYOUT, 0, 5, 5, 2, 9, 9));
    EXPECT_EQ(Npcs->LoadQueue.Num(), 3) << "ID 0 is dropped; sub 7 reads the 23 bytes as sub 3";
    EXPECT_EQ(Npcs->LoadQueue(2)->DestGridX, 9);
}

TEST_F(NetRcvNpcTest, CountedListsThePayloadCannotHoldChangeNothing)
{
    Built(10);
    AddDevice(30);
    // NPC 10 and device 30 exist so that a message applied in part would show. The leave list, for
    // instance, counts two IDs and carries only 10: taken entry by entry, it would already fade
    // NPC 10 out. Likewise the 24-byte walking record cut to 21 still has its DestX but not its
    // DestY, and the move lacks only its last word.
    const struct
    {
        ENpcSub Sub;
        std::string Payload;
    } Short[] = {
        {ENpcSub::NpcsEnter, Le(2, 2) + Wire(20, NPC_LAYOUT, 0, 5, 5)},
        {ENpcSub::NpcsEnter, Le(1, 2) + Wire(20, NPC_LAYOUT, 0, 5, 5, 1, 7, 7).substr(0, 21)},
        {ENpcSub::NpcsLeave, Le(2, 2) + Le(10, 4)},
        {ENpcSub::DeviceEmitters, Le(2, 1) + Le(30, 4) + Le(1, 2)},
        {ENpcSub::TimedValues, Le(2, 2) + Le(1, 1) + Le(10, 4) + Le(5, 4) + Le(6, 4)},
        {ENpcSub::NpcEnters, Wire(21, NPC_LAYOUT, 0, 5, 5).substr(0, 18)},
        {ENpcSub::Move, Le(10, 4) + Le(3, 1) + Le(5, 2) + Le(5, 2) + Le(9, 2)},
        {ENpcSub::Stop, Le(10, 4) + Le(5, 2)},
        {ENpcSub::Life, Le(10, 4) + Le(50, 4)},
        {ENpcSub::StateOrAttackMode, Le(10, 4)},
        {ENpcSub::Appearance, Le(1, 2) + Le(0, 1) + Le(1, 1)},
    };
    for (const auto& S : Short)
        Send(S.Sub, S.Payload);
    EXPECT_EQ(Npcs->LoadQueue.Num(), 0);
    FZkNpc* Npc = Npcs->NpcMap.FindRef(10);
    ASSERT_NE(Npc, nullptr);
    // Both conditions are needed, since a fade of another type is no sign that the NPC was told to
    // leave.
    EXPECT_FALSE(Npc->IsFading() && Npc->FadeType == FADE_Out);
    EXPECT_FALSE(Npc->Pawn->bZkMoving);
    EXPECT_EQ(Npc->TimedValueA, 0u);
    EXPECT_EQ(Npc->MaxHP, 0);
    EXPECT_TRUE(GUI->Of("open ZKGUI.ZK_MessageBox").empty());
}

TEST_F(NetRcvNpcTest, LeavingNpcsAndDevices)
{
    FZkNpc* Npc = Built(10);
    _ZK_NpcAttribData Queued = NpcTest::Record(11, 1, 5, 5);
    Mgr->SetMyPlayer(nullptr); // stays queued
    Npcs->PutNpctoQue(&Queued);
    AddDevice(30);
    // One list mixes an NPC, a device and an ID that nobody has, so each ID has to be looked up on
    // its own.
    Send(ENpcSub::NpcsLeave, Le(3, 2) + Le(10, 4) + Le(30, 4) + Le(99, 4));
    EXPECT_EQ(Mgr->m_FZkDeviceMgr->GetDevicebyID(30), nullptr);
    EXPECT_TRUE(Npc->IsFading() && Npc->FadeType == FADE_Out) << "a known NPC fades out";
    Send(ENpcSub::NpcLeaves, Le(11, 4));
    EXPECT_EQ(Npcs->LoadQueue.Num(), 0) << "an unknown one is removed";
    Mgr->SetMyPlayer(Own);
}

// The server's leave may come while a dead NPC's body fades: the fade goes
// on from where it is and never shows the body whole again.
TEST_F(NetRcvNpcTest, ALeaveDuringTheDeathFadeLetsTheFadeGoOn)
{
    FZkNpc* Npc = Built(10);
    Send(ENpcSub::Death, Le(10, 4));
    ASSERT_TRUE(Npc->bDying);
    // The animation is ended by hand, as the test does not play it through; without the notice the
    // fade would not begin.
    if (Npc->IsPlayingAnim())
        Npc->AnimEndNotify(0); // the death animation's end starts the fade
    ASSERT_EQ(Npc->FadeType, FADE_Out);
    Npc->Tick(1.5f);
    const INT Halfway = Npc->Pawn->DrawAlpha;
    EXPECT_LT(Halfway, 200);
    Send(ENpcSub::NpcLeaves, Le(10, 4));
    EXPECT_LE(Npc->Pawn->DrawAlpha, Halfway);
    // Two of the death fade's three seconds have now passed, so some alpha must be left. Measured
    // against one second, the body would be gone already.
    Npc->Tick(0.5f);
    EXPECT_LT(Npc->Pawn->DrawAlpha, Halfway);
    EXPECT_GT(Npc->Pawn->DrawAlpha, 0) << "the death's three seconds, not the leave's one";
}

TEST_F(NetRcvNpcTest, MovesStopsStatesAndLife)
{
    FZkNpc* Npc = Built(10);
    AddDevice(30)->AttackMode = 1;
    const struct
    {
        ENpcSub Sub;
        bool bKnockBack, bMoveEffect;
    } Moves[] = {{ENpcSub::Move, false, false},
                 {ENpcSub::KnockBackMove, true, false},
                 {ENpcSub::EffectMove, false, true}};
    for (const auto& M : Moves)
    {
        // The effect flag is cleared by hand before each send, but bKnockBack is not: the third
        // round expects it off after the second set it, so a move without knock-back has to clear
        // it.
        Npc->bMoveEffect = 0;
        Send(M.Sub, Le(10, 4) + Le(3, 1) + Le(5, 2) + Le(5, 2) + Le(30, 2) + Le(8, 2));
        EXPECT_TRUE(Npc->Pawn->bZkMoving);
        EXPECT_EQ(Npc->Pawn->ZkMoveTarget.X, OriginX + 30);
        EXPECT_EQ(Npc->bKnockBack != 0, M.bKnockBack);
        EXPECT_EQ(Npc->bMoveEffect != 0, M.bMoveEffect);
    }
    Send(ENpcSub::Stop, Le(10, 4) + Le(600, 2) + Le(5, 2));
    EXPECT_FALSE(Npc->Pawn->bZkMoving) << "a stop far away ends the walk at once";

    // The same sub serves both kinds, and the ID decides: 30 is found among the devices, 10 among
    // the NPCs.
    Send(ENpcSub::StateOrAttackMode, Le(30, 4) + Le(6, 1));
    Send(ENpcSub::StateOrAttackMode, Le(10, 4) + Le(3, 1));
    EXPECT_EQ(Mgr->m_FZkDeviceMgr->GetDevicebyID(30)->AttackMode, 6) << "a device's value is its attack mode";
    EXPECT_EQ(Mgr->m_FZkDeviceMgr->GetDevicebyID(30)->Pawn->DeviceState, 0) << "no state change plays";
    EXPECT_EQ(Npc->AttackMode, 3);
    Send(ENpcSub::Floor, Le(10, 4) + Le(2, 1));
    EXPECT_EQ(Npc->FloorID, 2);
    // Both values lie above 2147483647, the largest signed 32-bit number, so the checks cast to
    // DWORD to compare the bits as unsigned.
    Send(ENpcSub::Life, Le(10, 4) + Le(3000000000ull, 4) + Le(4000000000ull, 4));
    EXPECT_EQ(static_cast<DWORD>(Npc->CurHP), 3000000000u);
    EXPECT_EQ(static_cast<DWORD>(Npc->MaxHP), 4000000000u);
    // An entry is a kind byte, an ID and two values, 13 bytes in all; kind 1 addresses an NPC and
    // kind 2 a device.
    Send(ENpcSub::TimedValues,
         Le(2, 2) + Le(1, 1) + Le(10, 4) + Le(5, 4) + Le(6, 4) + Le(2, 1) + Le(30, 4) + Le(7, 4) + Le(8, 4));
    EXPECT_EQ(Npc->TimedValueA, 5u);
    EXPECT_EQ(Npc->TimedValueB, 6u);
    EXPECT_EQ(Mgr->m_FZkDeviceMgr->GetDevicebyID(30)->TimedValueA, 7u);
}

TEST_F(NetRcvNpcTest, TheAppearanceNoticeNamesTheNpcAndTheScene)
{
    // The notice carries no NPC ID, only layout, member and scene, so the name has to be found
    // through the layout files and the type record.
    Send(ENpcSub::Appearance, Le(NPC_LAYOUT, 2) + Le(0, 1) + Le(1020, 2));
    const std::vector<std::string> Boxes = GUI->Of("open ZKGUI.ZK_MessageBox");
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_NE(Boxes[0].find("Villager"), std::string::npos) << Boxes[0];
    EXPECT_NE(Boxes[0].find("出現在"), std::string::npos) << Boxes[0];
}

// The rank of an announced monster is its type record's: automatic play
// takes its attack as one by a strong monster and leaves.
TEST_F(NetRcvNpcTest, AnAnnouncedMonsterIsAsStrongAsItsTypeRecord)
{
    Send(ENpcSub::NpcEnters, Wire(10, NPC_LAYOUT, 0, 5, 6, 0, 0, 0, 3));
    FZkNpc* Npc = Npcs->GetNpcbyID(10);
    ASSERT_NE(Npc, nullptr);
    // The record that was sent has no rank field; the 2 is the one WriteFiles gave to type 1.
    EXPECT_EQ(Npc->GetNpcNewRank(), 2);
    FZkSimulator& Sim = *Mgr->m_FZkSimulator;
    Sim.bIsOn = 1;
    Sim.State = SIM_Hunt;
    Sim.Condition.bExitAttackedByStrong = 1;
    // The setting and the type record count differently: "菁英" is 1 here and rank 2 there.
    Sim.Condition.AttackedByStrongRank = 1; // "菁英" and above
    Sim.Condition.Exits[SimulatorCondition::EXIT_AttackedByStrong] = {1, 2};
    Sim.CheckNpcAttackMe(10);
    EXPECT_EQ(Sim.State, SIM_HandleExit);
    EXPECT_EQ(Sim.ExitReason, 3);
    // Automatic play is switched off again so that the fixture is not torn down with it running.
    Sim.bIsOn = 0;
    Sim.State = SIM_Off;
}
} // namespace NetRcvNpcTestLocal
