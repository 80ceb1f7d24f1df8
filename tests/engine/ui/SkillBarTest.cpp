// The skill bar: the other-skill buttons and their pacing, the learning
// check of a martial art, the learned levels the pages ask for, the
// automatic cast and the cooldowns the server reports.
#include "../FightDataFiles.h"
#include "../GameRig.h"

#include "RecordingGUI.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameMgrRecords.h"
#include "items/ItemDataType.h"
#include "pets/FTzPetMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/SceneAttrRecord.h"

#include <cstring>

namespace SkillBarTestLocal
{
using namespace FightDataFiles;

// The first four are art IDs. Cost250 is the ID of a formula record, and BuffStatus that of the
// status the Buff art gives.
const WORD Learnable = 201, Buff = 202, NotAuto = 203, PetArt = 204, Cost250 = 1, BuffStatus = 77;
const WORD BookID = 12000;

// Sets up one player in the world with four arts, one book and one pet kind on file. The tests
// drive the GUI model and read the outcome from two recorders: Net for requests, GUI for windows
// and messages.
class SkillBarTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        AddNet();
        GUI = AddGUI<URecordingGUI>();
        WogonDataType A = Art(Learnable);
        A.MartialPointFactor = Cost250;
        A.FullLevel = 10;
        WogonDataType B = Art(Buff);
        B.Type = 3;
        B.TargetKind = 10;
        B.ChannelStatusID = BuffStatus;
        B.bAutoCastable = 1;
        // Copied from B so that the two arts differ only in ID and in the automatic-cast flag.
        WogonDataType N = B;
        N.WogonID = NotAuto;
        N.bAutoCastable = 0;
        WogonDataType P = Art(PetArt);
        // Matches the PetClass of pet record 3 below, which lets that pet learn the art.
        P.Class = 13;
        WriteArts({A, B, N, P});
        WriteFormulas({Formula(Cost250, 1, 250)});
        StatusDataType Status{};
        Status.StatusID = BuffStatus;
        Write("Status.dat", std::vector<StatusDataType>{Status});
        _ZK_ItemDataType Book{};
        Book.ItemID = BookID;
        // For a book this field names the art it teaches, which ties item 12000 to art 201.
        Book.AtkRankID = Learnable;
        Write("Object.dat", std::vector<_ZK_ItemDataType>{Book});
        VORN_Pet_Val_Table PetType{};
        PetType.ID = 3;
        PetType.PetClass = 13;
        Write("Pets_Val.dat", std::vector<VORN_Pet_Val_Table>{PetType});
        // The data files are written before this call, so whatever the manager loads while
        // starting finds these records.
        AddMgr();
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
        Mgr->m_SceneAttr = &Scene;
        Gui = Mgr->m_FZkGUIDataMgr;
        Fight = Mgr->m_FZkFightMgr;
        Own = new FZkPlayer();
        Own->RoleID = 9;
        Mgr->m_FZkRoleMgr->AddPlayer(Own);
        Mgr->SetMyPlayer(Own);
        appUseTestClock(1);
        appSetTestClock(1000.0);
    }
    void TearDown() override
    {
        appUseTestClock(1); // the program's own test clock again, from 0
        // Scene is a member of the fixture, so the manager lets go of it before the base class
        // tears down.
        Mgr->m_SceneAttr = nullptr;
        GameRig::TearDown();
    }
    _ZK_RoleDataType& Role() { return *Mgr->GetMyRoleData(); }
    void SetPoints(DWORD Points) { std::memcpy(Role().Bytes + 248, &Points, 4); }
    // Byte 41 is an odd offset, so the WORD is copied in bytewise rather than written through a
    // cast pointer.
    void SetLevel(WORD RoleLevel) { std::memcpy(Role().Bytes + 41, &RoleLevel, 2); }
    void Learn(INT Entry, WORD ID, BYTE ArtLevel)
    {
        const _ZK_MartialType M{ID, ArtLevel, 0, 0};
        // Learned entries lie 5 bytes apart, so entry 2 starts at 7179. The index set next must
        // name the same entry, since it leads from the art's ID to this record.
        std::memcpy(Role().Bytes + 7169 + 5 * Entry, &M, sizeof(M));
        Fight->SetLearnedWogonNdx(ID, static_cast<BYTE>(Entry));
    }
    // The requests one use of an other skill sends.
    std::vector<std::string> Use(INT Number)
    {
        // Only the requests are cleared here. A test that checks windows or messages clears
        // GUI->Log itself.
        Net->Calls.clear();
        Gui->UseOtherSkill(Number);
        return Net->Names();
    }

    SceneAttrRecord Scene{};
    URecordingGUI* GUI = nullptr;
    FZkGUIDataMgr* Gui = nullptr;
    FZkFightMgr* Fight = nullptr;
    FZkPlayer* Own = nullptr;
};

TEST_F(SkillBarTest, OtherSkillButtons)
{
    Gui->SkillInitial();
    EXPECT_EQ(Gui->OtherSkills[4].Value, 4);
    EXPECT_EQ(ZkTest::Big5(Gui->OtherSkills[2].Icon2), "UI02_RQ.Equipment.sys_a_005b");
    EXPECT_EQ(ZkTest::Big5(Gui->OtherSkills[58].Icon), "UI02_RQ.Equipment.face_aa_022b");
    // Value need not equal the index: entry 4 holds 4, but entry 59 holds 58.
    EXPECT_EQ(Gui->OtherSkills[59].Value, 58);
    EXPECT_TRUE(Gui->OtherSkills[0].Icon.IsEmpty());

    for (INT Number : {0, 62, 3, 7, 9, 10, 14, 29, 36, 38})
    {
        GUI->Log.clear();
        EXPECT_TRUE(Use(Number).empty()) << "number " << Number;
        EXPECT_TRUE(GUI->Log.empty()) << "number " << Number;
    }
    EXPECT_EQ(Use(4).size(), 1u);
    appAdvanceTestClock(2.9);
    EXPECT_TRUE(Use(4).empty()) << "at most once per 3 s";
    // Now 3.1 s after the accepted use but only 0.2 s after the refused one: a refused use does
    // not restart the wait.
    appAdvanceTestClock(0.2);
    EXPECT_EQ(Use(4), (std::vector<std::string>{"Send_Emotion"}));

    SetLevel(50);
    EXPECT_EQ(Use(8), (std::vector<std::string>{"Send_FightCommand"}));
    appAdvanceTestClock(0.5);
    EXPECT_TRUE(Use(8).empty()) << "the PK switch acts once a second";
    // 0.5 + 0.6 s is past the one-second pacing, so the refusal below comes from the level alone.
    appAdvanceTestClock(0.6);
    SetLevel(10);
    GUI->Log.clear();
    EXPECT_TRUE(Use(8).empty());
    EXPECT_TRUE(GUI->Saw("hud 等級未滿40級，無法開啟PK狀態 5"));

    GUI->Log.clear();
    Use(34);
    EXPECT_TRUE(GUI->Log.empty()) << "no automatic-play window below level 20";
    SetLevel(20);
    Gui->SimWindowState = 1;
    Use(34);
    EXPECT_TRUE(GUI->Saw("open ZKGUI.ZK_Simmini  "));

    GUI->Log.clear();
    Use(59);
    // The clock has not moved since the first use, so this button has no pacing.
    Use(59);
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"open ZKGUI.UI_SimpleSlotMachine  ",
                                                  "close ZKGUI.UI_SimpleSlotMachine"}))
        << "a toggle";
    EXPECT_TRUE(Use(49).empty());
    EXPECT_TRUE(GUI->Saw("hud 請先裝備背甲! 3"));
    Gui->bSafeTrade = 1;
    EXPECT_TRUE(Use(2).empty());
    EXPECT_TRUE(GUI->Saw("hud 交易中無法坐下 3"));
    Gui->bSafeTrade = 0;
    EXPECT_EQ(Net->CallsTo("Send_Emotion").size(), 0u);
    // Only 1.1 s have passed since number 4 sent its emotion, so its 3 s wait does not hold back
    // sitting down.
    Use(19);
    EXPECT_EQ(Net->CallsTo("Send_Emotion"), (std::vector<FNetCall>{{"Send_Emotion", {7, 1, 0}}}))
        << "a standing player sits down";
}

TEST_F(SkillBarTest, LearningCheck)
{
    struct
    {
        DWORD Points;
        // The formula's 250 acts as 2.5 points: 2 fail, 3 pass. 42949673 times 100 is 4294967300,
        // which would wrap to 4 in 32 bits, so that case catches an overflowing product.
        bool bPass;
    } const Cases[] = {{2, false}, {3, true}, {0xFFFFFFFFu, true}, {42949673u, true}};
    for (const auto& C : Cases)
    {
        SetPoints(C.Points);
        INT Place = 1;
        EXPECT_EQ(Gui->CheckWugonRule(Learnable, Place, 0, 0, false), C.bPass) << C.Points << " points";
    }

    // Level 10 is the art's FullLevel. The points left by the last case are ample, so they cannot
    // cause the refusal.
    Learn(1, Learnable, 10);
    INT Place = 1;
    GUI->Log.clear();
    EXPECT_FALSE(Gui->CheckWugonRule(Learnable, Place, 0, 0, false));
    EXPECT_TRUE(GUI->Saw("hud 已達上限 5"));
    Place = 0;
    GUI->Log.clear();
    Gui->CheckWugonRule(Learnable, Place, 0, 0, false);
    EXPECT_FALSE(GUI->Saw("hud 已達上限 5")) << "with place 0 the level test is skipped";

    GUI->Log.clear();
    Place = 1;
    EXPECT_FALSE(Gui->CheckWugonRule(PetArt, Place, 0, 0, false));
    EXPECT_TRUE(GUI->Saw("hud 神獸未出戰 5"));
    FTzPetMgr& Pets = *Mgr->m_FTzPetMgr;
    // SummonSlot counts from 1, so 1 means PetSlots[0].
    Pets.SummonSlot = 1;
    Pets.PetSlots[0].PetKind = 3;
    EXPECT_TRUE(Gui->CheckWugonRule(PetArt, Place, 0, 0, false));
    // Place 0 names no particular place, so the check needs a free one among the fifteen filled
    // here.
    Place = 0;
    for (INT i = 0; i < 15; i++)
        Pets.PetSlots[0].LearnedWugon[i].WogonID = 900;
    GUI->Log.clear();
    EXPECT_FALSE(Gui->CheckWugonRule(PetArt, Place, 0, 0, false));
    EXPECT_TRUE(GUI->Saw("hud 武功已滿 5")) << "places 1 to 15 of the pet are full";
}

TEST_F(SkillBarTest, LearnedLevelsAndStatusesOfArtsAndItems)
{
    // 9 is neither of the expected results, so the 1 shows that Kind is written even when the
    // answer is false.
    BYTE Kind = 9;
    EXPECT_FALSE(Gui->IsLearnedWugonBook(BookID, Kind));
    EXPECT_EQ(Kind, 1);
    Learn(1, Learnable, 0);
    EXPECT_TRUE(Gui->IsLearnedWugonBook(BookID, Kind)) << "level 0 counts as learned";
    EXPECT_FALSE(Gui->IsLearnedWugonBook(BookID + 1, Kind));
    EXPECT_EQ(Kind, 0);

    // The answer is the learned level, or -1 for an art not learned. As a pet art without a pet
    // also gives 0, a 0 alone does not prove learning.
    EXPECT_EQ(Gui->CheckNeedWugon(Learnable), 0);
    EXPECT_EQ(Gui->CheckNeedWugon(Buff), -1);
    EXPECT_EQ(Gui->CheckNeedWugon(PetArt), 0) << "no pet is summoned";
    EXPECT_EQ(Gui->GetWogonItemStatusID(Buff), BuffStatus);
    EXPECT_EQ(Gui->GetWogonItemStatusID(9999), 0) << "an art without a record";
    EXPECT_EQ(Gui->GetWogonItemStatusID(BookID), 0) << "an item that gives no status";
}

TEST_F(SkillBarTest, AutomaticCastOncePerSecond)
{
    Learn(1, Buff, 1);
    Learn(2, NotAuto, 1);
    Gui->AutoWogonList[0] = NotAuto;
    Gui->AutoWogonList[1] = Buff;
    Gui->AutoCastCountdown = 0.f;
    // One call does both: it drops the first entry and goes on to cast the second.
    Gui->CheckUseWugon(0.1f);
    EXPECT_EQ(Gui->AutoWogonList[0], 0) << "an art that may not be cast automatically leaves the list";
    EXPECT_EQ(Net->CallsTo("Send_KungfuAttack"),
              (std::vector<FNetCall>{{"Send_KungfuAttack", {3, Buff, 0, 0, 0}}}));
    Net->Calls.clear();
    Gui->CheckUseWugon(0.5f);
    EXPECT_TRUE(Net->CallsTo("Send_KungfuAttack").empty()) << "one attempt a second";
    // This uses up the rest of the second but sends nothing itself, as the final check covers
    // every call since the last clear. The buff is therefore on before the next attempt.
    Gui->CheckUseWugon(0.6f);
    Own->FZkStatusArray::AddStatus(BuffStatus, 10.f, 0, 0, 0, 0);
    Gui->CheckUseWugon(0.1f);
    EXPECT_TRUE(Net->CallsTo("Send_KungfuAttack").empty()) << "the buff is on";
}

TEST_F(SkillBarTest, RemainingCooldownBelowASecondEndsIt)
{
    Gui->SetWugonDelay(Learnable, 3, 5000);
    EXPECT_TRUE(Gui->CheckCD(CDTIME_Wugon, Learnable));
    // The new time replaces the running one even though it is shorter: 400 / 1000 is 0 in whole
    // seconds, which ends the cooldown without the clock moving.
    Gui->SetWugonDelay(Learnable, 3, 400);
    EXPECT_FALSE(Gui->CheckCD(CDTIME_Wugon, Learnable)) << "400 ms are 0 whole seconds";
}
} // namespace SkillBarTestLocal
