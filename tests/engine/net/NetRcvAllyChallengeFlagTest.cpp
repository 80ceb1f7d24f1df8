// The alliance challenge's flag holder on the flag devices: in a challenge
// scene only the flag device of that flag shows its new holder's mark.
#include "../roles/NpcFixture.h"
#include "WireBytes.h"

#include "data/ZKNetRcv.h"
#include "net/NetCodes.h"
#include "roles/devices/FZkDevice.h"
#include "roles/devices/FZkDeviceMgr.h"
#include "roles/pawns/AZkDevicePawn.h"
#include "society/FXqSocietyMgr.h"

namespace NetRcvAllyChallengeFlagTestLocal
{
using namespace Wire;

// Layouts: 1 the second flag of the first challenge scene, 2 its first
// flag, 3 a device of no flag mode with the second flag's ID.
enum : WORD
{
    // The numbers follow the order in which WriteFiles lists the layouts, counted from 1.
    SECOND_FLAG = 1,
    FIRST_FLAG = 2,
    OTHER_DEVICE = 3,
};
// The place of the flag in the list of types that WriteFiles writes, counted from 0.
constexpr WORD FlagType = 3;
constexpr WORD FirstChallengeScene = 6038;
constexpr WORD HolderAlly = 7;

// A world with one flag type, three layouts that use it and one named alliance, which is enough to
// tell by the shown name which device a message has marked.
class AllyChallengeFlags : public NpcWorld
{
protected:
    void SetUp() override
    {
        NpcWorld::SetUp();
        // Set here so that devices are inserted, and messages handled, as in a challenge scene
        // unless a test changes it.
        Mgr->m_SceneNo = FirstChallengeScene;
        GContent.AddLine(TEXT("SkeletalMesh DevMesh.flag001 Materials=DevMesh.LOGO_a Anims=1:30:30"));
        GContent.AddLine(TEXT("Texture DevMesh.LOGO_a"));
        FXQ_AllyBriefDatum Brief{};
        // The name is the first half of the mark expected on the flag, in front of the fixed
        // Chinese ending.
        appStrcpy(Brief.Name, TEXT("Iron"));
        Brief.bValid = 1;
        Mgr->m_FXqSocietyMgr->SetAllyBriefDatum(HolderAlly, Brief);
    }
    void WriteFiles() override
    {
        _ZK_NpcClientDataType Flag = NpcTest::Type("flag001", 9);
        NpcTest::CopyField(Flag.PackageName, "DevMesh");
        NpcTest::WriteTypes(
            {NpcTest::Type("none00"), NpcTest::Type("vlg012", 7), NpcTest::Type("mon099", 8), Flag});
        NpcTest::WriteNames({NpcTest::Name(9, "Flag")});
        NpcTest::FEventNpcFiles Files;
        // Layouts 1 and 2 use the first device, which has the mode '6'; layout 3 uses the second,
        // which has none.
        Files.Devices = {NpcTest::Device(FlagType, '6'), NpcTest::Device(FlagType, 0)};
        // 151225 is the ID of flag 2 and 151224 that of flag 1. Layout 3 repeats 151225, so that
        // only the mode sets its device apart from the real second flag.
        Files.Layouts = {NpcTest::Layout(LAYOUT_Device, 1, 151225), NpcTest::Layout(LAYOUT_Device, 1, 151224),
                         NpcTest::Layout(LAYOUT_Device, 2, 151225)};
        Files.Write();
    }
    FZkDevice* Insert(DWORD ID, WORD Layout)
    {
        Mgr->m_FZkDeviceMgr->InsertDevice(ID, Layout, 1, 3, 0);
        return Mgr->m_FZkDeviceMgr->GetDevicebyID(ID);
    }
    void SendHolder(BYTE Flag, WORD AllyID)
    {
        FSMessagePacket P = Packet(ZKMSG_GuildAlly, 168, W(0) + B(Flag) + W(AllyID));
        FZKNetRcv().Rcv_GuildAlly(P);
    }
};

TEST_F(AllyChallengeFlags, OnlyTheFlagDeviceOfThatFlagShowsTheHolder)
{
    // All three devices stand before the message arrives, so each of them could have been marked.
    FZkDevice* Second = Insert(30, SECOND_FLAG);
    FZkDevice* First = Insert(31, FIRST_FLAG);
    FZkDevice* Other = Insert(32, OTHER_DEVICE);
    ASSERT_TRUE(Second && First && Other);
    const FString Marked = FString(TEXT("Iron")) + appBig5ToString("聯盟的旗幟");

    SendHolder(2, HolderAlly);
    // The argument's type selects the lookup: an INT is the flag's number, a DWORD, as in the next
    // test, the flag's ID.
    EXPECT_EQ(Mgr->m_FXqSocietyMgr->GetAllyChallengeID(INT(2)), HolderAlly);
    EXPECT_EQ(Second->Pawn->ShowName, Marked);
    EXPECT_NE(First->Pawn->ShowName, Marked);
    EXPECT_NE(Other->Pawn->ShowName, Marked) << "not a flag device";
}

TEST_F(AllyChallengeFlags, OutsideTheChallengeScenesTheHolderIsOnlyStored)
{
    FZkDevice* First = Insert(31, FIRST_FLAG);
    ASSERT_NE(First, nullptr);
    // The device was inserted in the challenge scene and only the message comes outside it, so the
    // scene at the time of the message decides.
    Mgr->m_SceneNo = 100;
    SendHolder(1, HolderAlly);
    EXPECT_EQ(Mgr->m_FXqSocietyMgr->GetAllyChallengeID(DWORD(151224)), HolderAlly);
    EXPECT_NE(First->Pawn->ShowName, FString(TEXT("Iron")) + appBig5ToString("聯盟的旗幟"));
}
} // namespace NetRcvAllyChallengeFlagTestLocal
