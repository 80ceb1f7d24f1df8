// Scene devices on the NPC world: layouts that are devices or not, the
// state changes with their mesh variants and transitions, the hide flag,
// the alliance devices by scene, the hit-point stamp rule, traces and the
// device log's lines.
#include "../NpcFixture.h"

#include "Material.h"
#include "Mesh.h"
#include "MeshInstance.h"
#include "game/manager/FZkGameMgr.h"
#include "roles/devices/FZkDevice.h"
#include "roles/devices/FZkDeviceMgr.h"
#include "roles/pawns/AZkDevicePawn.h"
#include "society/FXqSocietyMgr.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace
{
// Layouts: 1 a gate, 2 an alliance kingdom gate (mode 39), 3 a device whose
// record lies past its table, 4 one whose NPC type does, 5 a single NPC.
enum : WORD
{
    GATE = 1,
    KINGDOM_GATE = 2,
    RECORD_OUTSIDE = 3,
    TYPE_OUTSIDE = 4,
    SINGLE = 5,
};
// This is the zero-based place of the gate in the type list written by WriteFiles, after none00,
// vlg012 and mon099. Reordering that list breaks every device layout.
constexpr WORD GateType = 3;

// The record starts zeroed, so its height stays 0 and the NPC type's height is used instead. The
// scale has to be set to 1 by hand, or the device would be drawn with no size.
R_NPCDevice DeviceRecord(WORD NpcNo, BYTE Mode = 0)
{
    R_NPCDevice D{};
    D.NpcNo = NpcNo;
    D.bShowName = 1;
    D.bSceneHide = 1;
    D.DrawScale3D[0] = D.DrawScale3D[1] = D.DrawScale3D[2] = 1.f;
    D.CollisionRadius = 40;
    D.NpcMode = Mode;
    return D;
}

// A file that cannot be opened gives an empty string. A writer must close its file first, or
// buffered lines may be absent from the result.
std::string ReadAll(const std::string& Path)
{
    std::ifstream In(Path);
    std::stringstream S;
    S << In.rdbuf();
    return S.str();
}

// WriteFiles supplies the small NPC and device tables, SetUp adds the meshes and textures they
// name, and the tests then drive the device manager directly. Time and animation ends are both
// given by hand, through Tick and AnimEndNotify.
class DevicesTest : public NpcWorld
{
protected:
    void SetUp() override
    {
        NpcWorld::SetUp();
        Devices = Mgr->m_FZkDeviceMgr;
        // 100 is an ordinary scene in which a plain gate may stand; it also appears in the
        // expected log lines.
        Mgr->m_SceneNo = 100;
        // The base mesh has no 2to3; its "d" variant has it.
        GContent.AddLine(TEXT("SkeletalMesh DevMesh.gate001 Materials=DevMesh.gate_a,DevMesh.LOGO_a ")
                             TEXT("Anims=1:30:30,2:30:30,1to2:30:30,2Hit:15:30"));
        // The variant's name is the base name with its last character replaced, gate001 to
        // gate00d. It holds the loop for state 3 and the way there from 2, but no way back.
        GContent.AddLine(
            TEXT("SkeletalMesh DevMesh.gate00d Materials=DevMesh.gate_a Anims=3:30:30,2to3:30:30"));
        for (const TCHAR* Name : {TEXT("DevMesh.gate_a"), TEXT("DevMesh.LOGO_a"), TEXT("Flags.ally7")})
            GContent.AddLine(*(FString(TEXT("Texture ")) + Name));
    }
    void WriteFiles() override
    {
        _ZK_NpcClientDataType Gate = NpcTest::Type("gate001", 9);
        // Package and type name together give DevMesh.gate001, which must match the content line
        // added in SetUp.
        NpcTest::CopyField(Gate.PackageName, "DevMesh");
        Gate.CollisionHeight = 50;
        NpcTest::WriteTypes(
            {NpcTest::Type("none00"), NpcTest::Type("vlg012", 7), NpcTest::Type("mon099", 8), Gate});
        NpcTest::WriteNames({NpcTest::Name(7, "Villager"), NpcTest::Name(9, "Gate")});
        NpcTest::FEventNpcFiles Files;
        Files.Singles = {NpcTest::Single(1)};
        // Layouts count these records from 1. The third record names NPC type 50, far past the
        // four types written, and the layout that asks for record 9 is past the three records
        // here.
        Files.Devices = {DeviceRecord(GateType), DeviceRecord(GateType, 39), DeviceRecord(50)};
        Files.Layouts = {NpcTest::Layout(LAYOUT_Device, 1, 900), NpcTest::Layout(LAYOUT_Device, 2, 901),
                         NpcTest::Layout(LAYOUT_Device, 9), NpcTest::Layout(LAYOUT_Device, 3),
                         NpcTest::Layout(LAYOUT_Single, 1)};
        Files.Write();
    }
    // Inserting and looking up again returns null when the manager refused the device, so the
    // tests can check refusals without another call. The 3 is the attack mode.
    FZkDevice* Insert(DWORD ID, WORD Layout = GATE, BYTE State = 1)
    {
        Devices->InsertDevice(ID, Layout, State, 3, 0);
        return Devices->GetDevicebyID(ID);
    }
    static FString MeshName(FZkDevice* Device)
    {
        return Device->Pawn->Mesh ? Device->Pawn->Mesh->GetName() : TEXT("");
    }
    static FString Playing(FZkDevice* Device)
    {
        // The mesh instance is used unchecked, so the device must have been created with a mesh.
        return *Device->Pawn->GetMeshInstance()->GetActiveAnimSequence(0);
    }
    INT DevicePawns() const
    {
        INT N = 0;
        // Destroyed actors can still be in the level's list, as can empty slots, so both are
        // skipped to count just the living pawns.
        for (AActor* Actor : Level->Actors)
            N += Actor && !Actor->bDeleteMe && Actor->IsA(AZkDevicePawn::StaticClass());
        return N;
    }

    FZkDeviceMgr* Devices = nullptr;
};

TEST_F(DevicesTest, OnlyLayoutsOfKindFourWithinTheirTablesAreDevices)
{
    EXPECT_FALSE(Devices->IsDeviceNpc(0));
    EXPECT_TRUE(Devices->IsDeviceNpc(GATE));
    // The kind check passes although this layout's NPC type is missing. Whether a device can
    // really be made is decided on insertion, which refuses the same layout below.
    EXPECT_TRUE(Devices->IsDeviceNpc(TYPE_OUTSIDE)) << "the last device layout";
    EXPECT_FALSE(Devices->IsDeviceNpc(SINGLE));
    EXPECT_FALSE(Devices->IsDeviceNpc(SINGLE + 1)) << "one above the layout count";

    // The IDs become 43, 44 and 45, so a refusal cannot be mistaken for an earlier device being
    // found.
    for (WORD Layout : {RECORD_OUTSIDE, TYPE_OUTSIDE, SINGLE})
    {
        SCOPED_TRACE(Layout);
        EXPECT_EQ(Insert(40 + Layout, Layout), nullptr) << "an invalid device is not created";
    }
    // This count catches a refusal that comes after the pawn was spawned and forgets to destroy
    // it.
    EXPECT_EQ(DevicePawns(), 0) << "nor is its pawn kept";
}

TEST_F(DevicesTest, ANewDeviceStandsOnItsRecordAndFadesIn)
{
    FZkDevice* Gate = Insert(30);
    ASSERT_NE(Gate, nullptr);
    EXPECT_EQ(Gate->EventID, 900u);
    EXPECT_EQ(Gate->AttackMode, 3);
    EXPECT_EQ(Gate->Pawn->OwnerRole, Gate);
    EXPECT_EQ(Gate->Pawn->CollisionRadius, 40.f) << "the record's radius";
    EXPECT_EQ(Gate->Pawn->CollisionHeight, 50.f) << "the NPC type's height, the record has none";
    // The pivot follows the height that was chosen, so -50 also shows that the type's 50 was taken
    // before the offset was set.
    EXPECT_EQ(Gate->Pawn->PrePivot.Z, -50.f);
    EXPECT_EQ(MeshName(Gate), TEXT("gate001"));
    EXPECT_EQ(Playing(Gate), TEXT("1"));
    EXPECT_EQ(Gate->Pawn->ShowName, TEXT("Gate"));
    EXPECT_EQ(Gate->FadeType, DWORD(FZkDevice::FADE_In));

    // The repeated ID must not make a second device: the pointer stays the same, one entry remains
    // in the list, and the new state reaches the pawn.
    EXPECT_EQ(Insert(30, GATE, 2), Gate) << "a second announcement updates the same device";
    EXPECT_EQ(Devices->Devices.Num(), 1);
    EXPECT_EQ(Gate->Pawn->DeviceState, 2);
}

TEST_F(DevicesTest, StatesChangeMeshesOnlyAcrossFamilies)
{
    FZkDevice* Gate = Insert(30);
    ASSERT_NE(Gate, nullptr);
    // The base mesh is kept by pointer, so the later checks prove that the very same object is in
    // use and not merely one with the same name.
    UMesh* Base = Gate->Pawn->Mesh;

    Devices->ChangeDeviceState(30, 2, 0, 0);
    EXPECT_EQ(Playing(Gate), TEXT("1to2"));
    // The end of the animation is announced by hand. Until then the transition plays; the
    // notification is what moves on to the loop of the new state.
    Gate->AnimEndNotify(0);
    EXPECT_EQ(Gate->Pawn->Mesh, Base) << "1 and 2 share the base mesh";
    EXPECT_EQ(Gate->MeshState, 2);
    EXPECT_EQ(Playing(Gate), TEXT("2")) << "the loop after the transition";

    // A transition is looked for on the current mesh first. When it is absent there, the mesh of
    // the target state is loaded before the animation starts, because 2to3 exists just on the
    // variant.
    Devices->ChangeDeviceState(30, 3, 0, 0);
    EXPECT_EQ(MeshName(Gate), TEXT("gate00d")) << "no 2to3 on the base: the variant at once";
    EXPECT_EQ(Playing(Gate), TEXT("2to3"));
    Gate->AnimEndNotify(0);
    EXPECT_EQ(Playing(Gate), TEXT("3"));

    // Neither mesh has a 3to2, so the change skips the transition: the base mesh is back and state
    // 2 loops without waiting for a notification.
    Devices->ChangeDeviceState(30, 2, 0, 0);
    EXPECT_EQ(Gate->Pawn->Mesh, Base) << "back to 2 loads the base mesh again";
    EXPECT_EQ(Playing(Gate), TEXT("2"));
    EXPECT_EQ(Gate->PrevState, 3);
}

TEST_F(DevicesTest, TheSameStateAgainChangesNothingNotEvenTheEmitter)
{
    FZkDevice* Gate = Insert(30);
    ASSERT_NE(Gate, nullptr);
    // The call asks for state 1, which the gate already has, along with a hide flag of 1 and
    // emitter 5. It ends before either is stored, so both stay at 0.
    Devices->ChangeDeviceState(30, 1, 1, 5);
    EXPECT_EQ(Gate->EmitterID, 0);
    EXPECT_EQ(Gate->bHideState, 0);
    Gate->ChangeEmitter(28);
    EXPECT_EQ(Gate->EmitterID, 0) << "indexes above 27 are ignored";
}

TEST_F(DevicesTest, AHiddenStateFadesOutAfterItsTransitionOrAtOnce)
{
    // From state 1 the mesh has a 1to2 but no 1to9. The hide therefore waits for an animation in
    // the first case and starts straight away in the second.
    const struct
    {
        BYTE State;
        bool bFadesAtOnce;
    } Cases[] = {{2, false}, {9, true}};
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.State);
        FZkDevice* Gate = Insert(30);
        ASSERT_NE(Gate, nullptr);
        // A new device is already fading in. That fade is cancelled so that FadeType shows the
        // effect of the hide alone.
        Gate->SetFade(FZkDevice::FADE_None, 0.f);
        Devices->ChangeDeviceState(30, C.State, 1, 0);
        EXPECT_EQ(Gate->FadeType == FZkDevice::FADE_Out, C.bFadesAtOnce);
        if (!C.bFadesAtOnce)
        {
            // Passing time does not start the fade here; the notification that the transition has
            // ended does.
            Devices->Tick(0.5f);
            EXPECT_EQ(Gate->FadeType, DWORD(FZkDevice::FADE_None)) << "not before the transition ends";
            Gate->AnimEndNotify(0);
            EXPECT_EQ(Gate->FadeType, DWORD(FZkDevice::FADE_Out));
        }
        // The fade runs out within these 1.2 s, yet the device must still be found afterwards.
        // Putting off the deletion keeps a device from being destroyed during its own update.
        Devices->Tick(0.6f);
        Devices->Tick(0.6f);
        EXPECT_EQ(Devices->GetDevicebyID(30), Gate) << "it queues itself, deleted at the next tick";
        Devices->Tick(0.1f);
        EXPECT_EQ(Devices->GetDevicebyID(30), nullptr);
        // An empty level also lets the next case insert ID 30 as a new device instead of updating
        // an old one.
        EXPECT_EQ(DevicePawns(), 0);
    }
}

TEST_F(DevicesTest, KingdomDevicesStandOnlyInTheirScenes)
{
    // Mode 39 ties the gate to certain scenes: the same layout is refused in scene 5 and accepted
    // in scene 16, without a pawn left over from the refusal.
    Mgr->m_SceneNo = 5;
    EXPECT_EQ(Insert(31, KINGDOM_GATE), nullptr);
    EXPECT_EQ(DevicePawns(), 0);
    Mgr->m_SceneNo = 16;
    FZkDevice* Gate = Insert(31, KINGDOM_GATE);
    ASSERT_NE(Gate, nullptr);

    // An alliance with a name and a flag dresses it.
    UTexture* Flag = Cast<UTexture>(
        StaticLoadObject(UTexture::StaticClass(), nullptr, TEXT("Flags.ally7"), nullptr, LOAD_NoWarn));
    ASSERT_NE(Flag, nullptr);
    FXQ_AllyBriefDatum Brief{};
    appStrcpy(Brief.Name, TEXT("Iron"));
    Brief.FlagTex = Flag;
    Brief.bValid = 1;
    // The same alliance number 7 is used to store the data and to dress the gate; the flag and
    // name are looked up through it.
    Mgr->m_FXqSocietyMgr->SetAllyBriefDatum(7, Brief);
    Gate->SetKingAllyLogoMark(7);
    EXPECT_EQ(Gate->Pawn->ShowName, FString(TEXT("Iron")) + appBig5ToString("聯盟的旗幟"));
    EXPECT_EQ(Gate->Pawn->NameWidth, 0);
    // There is one skin for each of the mesh's two materials. The ordinary one is carried over at
    // its own index, and just the one named LOGO is replaced, so the rest of the gate keeps its
    // look.
    ASSERT_EQ(Gate->Pawn->Skins.Num(), 2);
    EXPECT_EQ(FString(Gate->Pawn->Skins(0)->GetName()), TEXT("gate_a"));
    EXPECT_EQ(Gate->Pawn->Skins(1), Flag) << "the LOGO material shows the flag";
    EXPECT_TRUE(Flag->TextureFlags & 4);
}

TEST_F(DevicesTest, OlderHitPointUpdatesAreDroppedUnlessTheClockWrapped)
{
    FZkDevice* Gate = Insert(30);
    ASSERT_NE(Gate, nullptr);
    // The stored stamp is 0x01000000. A stamp 10 below it is late news and leaves 500; one 5 above
    // takes 100 off, giving 400. A stamp of 1 lies a full 0xFFFFFF below, so it counts as a clock
    // that began again and is applied.
    const struct
    {
        DWORD Stamp;
        INT Expected;
    } Cases[] = {
        {0x01000000u - 10, 500},       // a little older: dropped
        {0x01000000u + 5, 400},        // newer: applied
        {0x01000000u - 0xFFFFFF, 400}, // older by 0xFFFFFF or more: a wrapped clock, applied
    };
    for (const auto& C : Cases)
    {
        // Hit points and stamp are reset for each case, so that an update applied earlier cannot
        // decide a later one.
        Gate->CurHP = 500;
        Gate->HPStamp = 0x01000000u;
        Gate->SetCurHP(100, false, 0, C.Stamp);
        EXPECT_EQ(Gate->CurHP, C.Expected) << std::hex << C.Stamp;
    }
    // An equal stamp is not older, so this update passes. With the second argument true, the given
    // total of 1234 replaces the value instead of a loss being subtracted.
    Gate->SetCurHP(0, true, 1234, Gate->HPStamp);
    EXPECT_EQ(Gate->CurHP, 1234) << "the server's value at the last hit";

    // A maximum of 0 means it is not known yet. Capping to it would wipe out the heal, so 1234 +
    // 1000000 is kept in full.
    Gate->MaxHP = 0;
    Gate->BeAttacked(DQT_Heal, 1000000, Gate->HPStamp, false, false, 0, 0, FRotator(), ZDC_None, 0);
    EXPECT_EQ(Gate->CurHP, 1001234) << "no maximum yet: no cap";
}

TEST_F(DevicesTest, OnlySomeStatesAnswerTraces)
{
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
    FZkDevice* Gate = Insert(30);
    ASSERT_NE(Gate, nullptr);
    // The states 14, 15, 34 and 35 test both edges of the range that answers. They are written
    // straight to the pawn, since the test meshes have no animations for most of them.
    for (INT State : {1, 2, 3, 4, 14, 15, 34, 35})
    {
        Gate->Pawn->DeviceState = State;
        const bool bTraced = State == 1 || State == 4 || (State >= 15 && State <= 34);
        EXPECT_EQ(Gate->Pawn->ShouldTrace(nullptr, TRACE_Pawns) != 0, bTraced) << State;
    }
    // State 15 answers when the pawn is visible, as the loop has shown, so the 0 here comes from
    // the hidden flag alone.
    Gate->Pawn->DeviceState = 15;
    Gate->Pawn->bHidden = 1;
    EXPECT_EQ(Gate->Pawn->ShouldTrace(nullptr, TRACE_Pawns), 0);
}

TEST_F(DevicesTest, CutScenesHideOnlyTheDevicesThatAskForIt)
{
    FZkDevice* Gate = Insert(30);
    ASSERT_NE(Gate, nullptr);
    // The flag is set on the device itself, so both settings can be tried on one gate without a
    // second record.
    Gate->bSceneHide = 1;
    Devices->SceneStarted(nullptr);
    EXPECT_TRUE(Gate->Pawn->bHidden);
    Devices->SceneEnded();
    EXPECT_FALSE(Gate->Pawn->bHidden);
    // With the flag off, the same call leaves the pawn visible, which shows that the flag decides
    // and not the scene.
    Gate->bSceneHide = 0;
    Devices->SceneStarted(nullptr);
    EXPECT_FALSE(Gate->Pawn->bHidden);
}

TEST_F(DevicesTest, TheDeviceLogHoldsEveryChange)
{
    const std::string Path = ZkTest::InstallRoot() + "/DevicesTest.log";
    // The test opens the log itself and hands it to the manager, so it must also close it and take
    // the pointer back.
    Mgr->DeviceLog = std::fopen(Path.c_str(), "w");
    ASSERT_NE(Mgr->DeviceLog, nullptr);
    Insert(30);
    Insert(30, GATE, 2);        // known: no line
    Insert(44, RECORD_OUTSIDE); // invalid: no line
    Devices->ChangeDeviceEmitter(30, 7);
    Devices->ChangeDeviceEmitter(99, 7); // unknown: still a line
    Devices->RemoveDevice(99);
    Devices->EnqueueDeviceDeath(30);
    Devices->EnqueueDeviceDeath(30);
    // A step of zero seconds is enough, because the queue is worked off by the call and not by
    // elapsed time. The repeated ID must be harmless once its device has gone.
    Devices->Tick(0.f);
    // Closing writes out the buffered lines before the file is read. The pointer is then cleared
    // so that nothing writes to the closed file during the tear-down.
    std::fclose(Mgr->DeviceLog);
    Mgr->DeviceLog = nullptr;
    EXPECT_EQ(ReadAll(Path), "Add Device SceneNo:100 NpcID:30 NpcNdx:1 State:1 attack:3 EventID:900\n"
                             "Change Emitter ID:30 Emitter:7\n"
                             "Change Emitter ID:99 Emitter:7\n"
                             "Del Device SceneNo:100 NpcID:99\n"
                             "Del Device SceneNo:100 NpcID:30\n"
                             "Del Device SceneNo:100 NpcID:30\n");
    EXPECT_EQ(Devices->Devices.Num(), 0) << "queued twice, deleted once";
    std::remove(Path.c_str());
}
} // namespace
