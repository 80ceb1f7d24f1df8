// The skill gate and the learned arts: each refusal in its order with its
// text, the request sent for each kind of target, the charged art, the
// ground arts, the rank chains and the trigger limits.
#include "../FightDataFiles.h"
#include "../GameRig.h"

#include "RecordingGUI.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameMgrRecords.h"
#include "items/EquipDigEffType.h"
#include "items/VORN_HenshinMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/pawns/PawnOwners.h"
#include "roles/player/FZkPlayer.h"
#include "society/activity/FTzActivity.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/SceneAttrRecord.h"

#include <cstdio>

namespace KungfuTriggerTestLocal
{
using namespace FightDataFiles;

const WORD Unlearned = 200, SelfArt = 201, AttackArt = 202, GroundArt = 203, OuterArt = 204;
const WORD Rank1 = 300, Rank2 = 301, Rank3 = 302, LoopA = 400, LoopB = 401, GemArt = 500;
const WORD StoneArt = 501, SecondStoneArt = 502, LostStoneArt = 503, ActivityArt = 504;
const WORD Cost10 = 1, Far300 = 2, Zero = 3;
const BYTE HalfHPLimit = 1, Kind7Limit = 7, StatusLimit = 2;
const WORD GemID = 77, StoneID = 31001, LostStoneID = 31002;
const BYTE StoneSlotNo = 7;

// SetUp writes a small world of arts, formulas, limits, a gem and a stone, then gives the own
// player five learned arts. Tests change the loaded records or the role's bytes and call Use,
// which reports the refusal text and the requests of that single attempt. Changes stay for the
// rest of a test, so the order of its steps matters.
class KungfuTriggerTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        AddNet();
        GUI = AddGUI<URecordingGUI>();
        std::vector<WogonDataType> Arts;
        // The reference points into the vector and is good until the next Add, since growing may
        // move the records. It is therefore used within one statement, and further fields are set
        // through Arts.back().
        auto Add = [&](WORD ID, BYTE Type, BYTE Target) -> WogonDataType&
        {
            WogonDataType A = Art(ID);
            A.Type = Type;
            A.TargetKind = Target;
            A.FullLevel = 10;
            std::strcpy(A.Name, "Art");
            Arts.push_back(A);
            return Arts.back();
        };
        Add(Unlearned, 3, 10);
        Add(SelfArt, 3, 10).CostMPFactor = Cost10;
        Add(AttackArt, 3, 23).MaxDistanceFactor = Far300;
        Add(GroundArt, 3, 25);
        Add(OuterArt, WT_Outer, 23);
        // Ranks form a chain 300, 301, 302 through NextRankID, and each record also names the
        // first rank, which is the ID the role's learned entry carries.
        Add(Rank1, 3, 10).NextRankID = Rank2;
        Arts.back().FirstRankID = Rank1;
        Arts.back().Rank = 1;
        Add(Rank2, 3, 10).NextRankID = Rank3;
        Arts.back().FirstRankID = Rank1;
        Arts.back().Rank = 2;
        Add(Rank3, 3, 10).FirstRankID = Rank1;
        Arts.back().Rank = 3;
        // These two name each other as the next rank, so following the chain never meets a 0.
        Add(LoopA, 3, 10).NextRankID = LoopB;
        Add(LoopB, 3, 10).NextRankID = LoopA;
        Add(GemArt, 3, 10).SourceKind = 1;
        Arts.back().SourceID = 1;
        // Arts of a transformation stone (source kinds 2 and 3) and of the
        // activity (class 20).
        Add(StoneArt, 3, 10).SourceKind = 2;
        Arts.back().SourceID = StoneID;
        Add(SecondStoneArt, 3, 10).SourceKind = 3;
        Arts.back().SourceID = StoneID;
        // This stone ID is left out of Mosan.dat on purpose, so the lookup of its slot finds
        // nothing.
        Add(LostStoneArt, 3, 10).SourceKind = 2;
        Arts.back().SourceID = LostStoneID;
        Add(ActivityArt, 3, 10).Class = 20;
        WriteArts(Arts);
        WriteFormulas({Formula(Cost10, 1, 10), Formula(Far300, 1, 300), Formula(Zero, 1, 0)});
        TriggerLimitRecord Half{HalfHPLimit, 1, 0, "HP^N"}, Seven{Kind7Limit, 7, 0, "never"},
            InStatus{StatusLimit, 2, 55, "^Sneeded^"};
        // The records are written by ascending ID, 1, 2, 7, and not in the order in which they are
        // declared above.
        Write("Wogon3.dat", std::vector<TriggerLimitRecord>{Half, InStatus, Seven});
        EquipDigEffType Gem{};
        Gem.ID = GemID;
        Gem.Effect1 = GemArt;
        Gem.ArtLevel = 4;
        Write("Effect_Dig.dat", std::vector<EquipDigEffType>{Gem});
        CeletialStoneData Stone{};
        Stone.SlotNo = StoneSlotNo;
        Stone.StoneID = StoneID;
        Write("Mosan.dat", std::vector<CeletialStoneData>{Stone});
        AddMgr();
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
        Mgr->m_SceneAttr = &Scene;
        Fight = Mgr->m_FZkFightMgr;
        Own = new FZkPlayer();
        Own->RoleID = 9;
        Mgr->m_FZkRoleMgr->AddPlayer(Own);
        Mgr->SetMyPlayer(Own);
        Mgr->SetMyPawn(Spawn<AZkBasePawn>());
        // The same ID as Own->RoleID, so a request aimed at oneself carries 9.
        Role().Bytes[1] = 9; // role ID
        SetMP(100);
        Learn(1, SelfArt, 1, 0);
        Learn(2, AttackArt, 1, 0);
        Learn(3, GroundArt, 1, 0);
        Learn(4, OuterArt, 1, 0);
        // The entry holds the first rank's ID with the rank reached beside it: level 7 of rank 2.
        // Rank1 therefore counts as finished and Rank3 as not learned.
        Learn(5, Rank1, 7, 2);
    }
    void TearDown() override
    {
        // The scene record is a member of the fixture, so the manager must drop its pointer before
        // the rig is taken down.
        Mgr->m_SceneAttr = nullptr;
        GameRig::TearDown();
        // Removed by hand so that later tests do not find a stone table they never wrote.
        std::remove((ZkTest::InstallRoot() + "/Data/Mosan.dat").c_str());
    }
    _ZK_RoleDataType& Role() { return *Mgr->GetMyRoleData(); }
    // An art counts as learned through two things together: the five-byte entry in the role data
    // and the index that leads from the art's ID to it. Entry 1 starts at byte 7169 + 5 = 7174.
    // Calling it again for the same entry replaces the level, which the tests use to lower an art
    // to 0.
    void Learn(INT Entry, WORD ID, BYTE Lv, BYTE Rank)
    {
        const _ZK_MartialType M{ID, Lv, 0, Rank};
        std::memcpy(Role().Bytes + 7169 + 5 * Entry, &M, sizeof(M));
        Fight->SetLearnedWogonNdx(ID, static_cast<BYTE>(Entry));
    }
    void SetMP(WORD MP) { std::memcpy(Role().Bytes + 219, &MP, 2); }
    // The current HP takes bytes 215 to 218, right before the MP at 219. These offsets are not
    // aligned, hence memcpy instead of a cast pointer.
    void SetHP(DWORD HP, DWORD Max)
    {
        std::memcpy(Role().Bytes + 215, &HP, 4);
        std::memcpy(Role().Bytes + 43, &Max, 4);
    }
    // What one use shows (the last red HUD text, or "") and sends.
    struct FUse
    {
        bool bSent;
        std::string Text;
        std::vector<FNetCall> Calls;
    };
    // Both logs are emptied first, so the result belongs to this attempt alone. Calls whose names
    // do not begin with Send_ are dropped, which lets the tests compare the whole list with the
    // one expected request.
    FUse Use(WORD ID, bool bShowMsg = true, bool bAtGround = false)
    {
        GUI->Log.clear();
        Net->Calls.clear();
        FUse U;
        U.bSent = Fight->TriggerKungfu(ID, bShowMsg, bAtGround);
        const auto Texts = GUI->Of("latest ");
        U.Text = Texts.empty() ? "" : Texts.back();
        for (const FNetCall& C : Net->Calls)
            if (C.Name.rfind("Send_", 0) == 0)
                U.Calls.push_back(C);
        return U;
    }
    // A pawn of that class selected as the target, at X.
    template <class T> T* Select(FLOAT X)
    {
        T* Pawn = Spawn<T>(FVector(X, 0, 0));
        Mgr->TargetActor = Pawn;
        return Pawn;
    }

    SceneAttrRecord Scene{};
    URecordingGUI* GUI = nullptr;
    FZkFightMgr* Fight = nullptr;
    FZkPlayer* Own = nullptr;
};

TEST_F(KungfuTriggerTest, RefusesInOrderWithTheGameTexts)
{
    EXPECT_EQ(Use(Unlearned).Text, "latest 未習得此武功 5");
    EXPECT_EQ(Use(AttackArt).Text, "latest 未選擇施展目標 5");
    // One use costs 10 by its formula, so 5 is too little.
    SetMP(5);
    EXPECT_EQ(Use(SelfArt).Text, "latest 內力不足無法使用 5");
    SetMP(100);
    // The MP is back at 100 here, so the cooldown is the sole reason for this refusal.
    Mgr->m_FZkGUIDataMgr->SetInitialCommonCD(ECCD_Wugon, 1500);
    EXPECT_EQ(Use(SelfArt).Text, "latest 冷卻中無法使用 5") << "the common cooldown comes before the costs";
    Mgr->m_FZkGUIDataMgr->ClearCommonCD(ECCD_Wugon);
    // The art stays at level 0 from here on. That the next two uses show other texts proves that
    // the permanent kind and the required level are checked before the learned level.
    Learn(1, SelfArt, 0, 0);
    EXPECT_EQ(Use(SelfArt).Text, "latest 武學未滿一級無法使用 5");
    Fight->GetWogonData(SelfArt)->UseKind = 2;
    EXPECT_EQ(Use(SelfArt).Text, "latest 永久型武功不需使用 5");
    Fight->GetWogonData(SelfArt)->UseKind = 1;
    Fight->GetWogonData(SelfArt)->NeedLevel = 30;
    EXPECT_EQ(Use(SelfArt).Text, "latest 等級不足無法使用 5");
    // An outer art refuses for the same reason with a text of its own.
    Fight->GetWogonData(OuterArt)->NeedLevel = 30;
    EXPECT_EQ(Use(OuterArt).Text, "latest 等級不夠，無法施展此外功 5");

    // Relies on the state left by the steps above: two arts still need level 30, one has no target
    // and one was never learned, so all four are bound to refuse.
    for (WORD ID : {Unlearned, SelfArt, AttackArt, OuterArt})
    {
        const FUse Silent = Use(ID, false);
        EXPECT_FALSE(Silent.bSent);
        EXPECT_TRUE(GUI->Log.empty()) << "art " << ID << " refuses silently without bShowMsg";
        EXPECT_TRUE(Silent.Calls.empty());
    }
}

TEST_F(KungfuTriggerTest, SendsTheRequestOfEachTarget)
{
    const FUse Self = Use(SelfArt);
    EXPECT_TRUE(Self.bSent);
    // The first number is the kind of target: 3 for oneself, 1 for an NPC and 2 for a player. The
    // third is the target's ID, which stays 0 for a cast on oneself.
    EXPECT_EQ(Self.Calls, (std::vector<FNetCall>{{"Send_KungfuAttack", {3, SelfArt, 0, 0, 0}}}));

    AZkNpcPawn* NpcPawn = Select<AZkNpcPawn>(100);
    FZkNpc Npc(55, 0, 0, FVector(100, 0, 0), FRotator(0, 0, 0), 0);
    // The role lives on the stack while the pawn belongs to the world, so the link is cut below
    // before the role goes away.
    NpcPawn->OwnerRole = &Npc;
    EXPECT_EQ(Use(AttackArt).Calls, (std::vector<FNetCall>{{"Send_KungfuAttack", {1, AttackArt, 55, 0, 0}}}));
    Npc.NpcMode = 31;
    EXPECT_EQ(Use(AttackArt).Text, "latest 未開啟PK狀態，無法攻擊守衛 5");
    Mgr->m_FZkGUIDataMgr->PKSwitch = 1;
    EXPECT_TRUE(Use(AttackArt).bSent) << "guards may be attacked with PK on";
    // The art reaches 300 and the guard now stands at 400. PK stays on, or the guard's refusal
    // could hide the one for the distance.
    NpcPawn->SetLocation(FVector(400, 0, 0));
    EXPECT_EQ(Use(AttackArt).Text, "latest 距離過遠無法使用 5");
    NpcPawn->OwnerRole = nullptr;

    AZkBasePawn* OtherPawn = Select<AZkBasePawn>(50);
    FZkPlayer Other;
    Other.RoleID = 33;
    OtherPawn->OwnerRole = &Other;
    EXPECT_EQ(Use(AttackArt).Calls, (std::vector<FNetCall>{{"Send_KungfuAttack", {2, AttackArt, 33, 0, 0}}}));
    // The target kind stays 2 in the expected request; just the ID changes from 33 to the own 9.
    Fight->GetWogonData(AttackArt)->bHelpful = 1;
    Fight->DuelOpponentID = 33;
    EXPECT_EQ(Use(AttackArt).Calls, (std::vector<FNetCall>{{"Send_KungfuAttack", {2, AttackArt, 9, 0, 0}}}))
        << "a helpful art aimed at the duel opponent is cast on oneself";
    OtherPawn->OwnerRole = nullptr;
    Mgr->TargetActor = nullptr;
}

TEST_F(KungfuTriggerTest, GroundAndChargedArts)
{
    // The use counts as not sent although nothing was refused: the request has to wait until a
    // point is clicked.
    EXPECT_FALSE(Use(GroundArt).bSent);
    EXPECT_TRUE(Fight->IsClickGroundMode()) << "a ground art waits for its point";
    EXPECT_EQ(Fight->GetClickGroundKungfuID(), GroundArt);

    // Several arts share a request. 975 goes out as 974 and 985 as 976, while 976 itself depends
    // on the scene: in 1017 it uses the request of 974, elsewhere its own. An art without a
    // special request falls back to the ordinary attack.
    struct
    {
        WORD ID;
        WORD Scene;
        const char* Request;
    } const Cases[] = {
        {944, 1, "Send_GroundKungfu944"},    {970, 1, "Send_GroundKungfu970"},
        {975, 1, "Send_GroundKungfu974"},    {976, 1017, "Send_GroundKungfu974"},
        {976, 1, "Send_GroundKungfu976"},    {985, 1, "Send_GroundKungfu976"},
        {GroundArt, 1, "Send_KungfuAttack"},
    };
    for (const auto& C : Cases)
    {
        Mgr->m_SceneNo = C.Scene;
        // Enters the waiting mode directly, so these IDs need neither a learned entry nor a passed
        // gate. It must be repeated for each case, because sending leaves the mode.
        Fight->SetClickGroundStatus(1, C.ID, 0, 0);
        Net->Calls.clear();
        Fight->SendClickGroundKungfu(7, 8);
        ASSERT_EQ(Net->Names().size(), 1u);
        EXPECT_EQ(Net->Names()[0], C.Request) << "art " << C.ID << " in scene " << C.Scene;
        EXPECT_FALSE(Fight->IsClickGroundMode());
    }

    EXPECT_EQ(Use(OuterArt).Calls, (std::vector<FNetCall>{{"Send_PowerUpKungfu", {1, OuterArt}}}));
    // Puts the player into the state of having this art charged, so the next use means release:
    // action 2 with art 0, where the first use sent action 1 with the art's ID.
    Fight->KungfuID = OuterArt;
    SetMP(0);
    // The cooldown still holds back a release, so it has to be cleared before the last check.
    Mgr->m_FZkGUIDataMgr->SetInitialCommonCD(ECCD_Wugon, 1500);
    EXPECT_EQ(Use(OuterArt).Text, "latest 冷卻中無法使用 5");
    Mgr->m_FZkGUIDataMgr->ClearCommonCD(ECCD_Wugon);
    EXPECT_EQ(Use(OuterArt).Calls, (std::vector<FNetCall>{{"Send_PowerUpKungfu", {2, 0}}}))
        << "the charged art is released without its costs";
}

TEST_F(KungfuTriggerTest, RankChainsGemsAndLoops)
{
    EXPECT_EQ(Fight->GetLearnedWogonLVByID(Rank1), 10) << "a lower rank counts as complete";
    EXPECT_EQ(Fight->GetLearnedWogonLVByID(Rank2), 7);
    EXPECT_EQ(Fight->GetLearnedWogonLVByID(Rank3), -1);
    WORD ID = 0;
    WogonDataType* Record = nullptr;
    // The search climbs from rank 1 but ends at the highest rank learned, not at the end of the
    // chain, where Rank3 is.
    Fight->GetMostAdvancedWogonIDData(Rank1, ID, &Record, nullptr);
    EXPECT_EQ(ID, Rank2);
    EXPECT_EQ(Fight->GetPreRankWogonID(Rank2), Rank1);
    EXPECT_EQ(Fight->GetPreRankWogonID(Rank1), 0);
    Fight->GetMostLowLevelWogonIDData(Rank3, ID, &Record, nullptr);
    EXPECT_EQ(ID, Rank1);

    // Without a guard against circles this search would hang, so returning at all is the main
    // point; either of the two IDs will do.
    Learn(6, LoopA, 3, 0);
    Fight->GetMostAdvancedWogonIDData(LoopA, ID, &Record, nullptr);
    EXPECT_TRUE(ID == LoopA || ID == LoopB) << "a looping chain ends";

    EXPECT_EQ(Fight->GetLearnedWogonLVByID(GemArt), -1) << "no gem worn";
    BYTE* Slot = Role().Bytes + 310 + 20 * 15; // the gem slot
    // The slot is filled step by step: with byte 2 still 0 the item counts as broken, and setting
    // it to 1 is the sole change before the art is granted. The gem's record says 4, so the level
    // is 5.
    Slot[0] = 0x10;
    Slot[6] = GemID;
    EXPECT_EQ(Fight->GetLearnedWogonLVByID(GemArt), -1) << "a broken gem carrier grants nothing";
    Slot[2] = 1;
    EXPECT_EQ(Fight->GetLearnedWogonLVByID(GemArt), 5) << "the gem's level byte + 1";
}

// A transformation stone's art is learned at the slot's growth + 1 while
// its slot is filled; an activity art is the activity's list entry at the
// art's position.
TEST_F(KungfuTriggerTest, ArtsOfTransformationStonesAndOfTheActivity)
{
    // Slot numbers in the stone table start at 1 and the array at 0, so slot 7 is element 6.
    VORN_HenshinMgr::FStoneSlot& Slot = Mgr->m_VORN_HenshinMgr->StoneSlots[StoneSlotNo - 1];
    EXPECT_EQ(Fight->GetLearnedWogonLVByID(StoneArt), -1) << "an empty slot grants nothing";
    Slot.bFilled = 1;
    Slot.Level = 4;
    EXPECT_EQ(Fight->GetLearnedWogonLVByID(StoneArt), 5);
    EXPECT_EQ(Fight->GetLearnedWogonLVByID(SecondStoneArt), 5);
    EXPECT_EQ(Fight->GetLearnedWogonLVByID(LostStoneArt), -1) << "a stone without a record";

    FTzActivity& Activity = *Mgr->m_FTzActivity;
    // The entry reads as art, level 6, 40 percent, rank 0. It is not found until the index below
    // leads to position 3.
    Activity.LearnedArts[3] = _ZK_MartialType{ActivityArt, 6, 40, 0};
    EXPECT_EQ(Fight->GetLearnedWogonLVByID(ActivityArt), -1) << "unmarked: the activity's entry 0 is empty";
    Fight->SetLearnedWogonNdx(ActivityArt, 3);
    EXPECT_EQ(Fight->GetLearnedWogonLVByID(ActivityArt), 6);
    EXPECT_EQ(Fight->GetLearnedWogonLVPercentByID(ActivityArt), 40);
    // The list's positions run from 0 to 9, so 10 is the first one outside.
    Fight->SetLearnedWogonNdx(ActivityArt, 10);
    EXPECT_EQ(Fight->GetLearnedWogonLVByID(ActivityArt), -1) << "beyond the activity's ten";
}

TEST_F(KungfuTriggerTest, TriggerLimits)
{
    // This is the manager's own record, so a limit set here takes effect at the next use.
    WogonDataType* Art = Fight->GetWogonData(SelfArt);
    Art->TriggerLimits[0] = HalfHPLimit;
    SetHP(50, 100);
    EXPECT_TRUE(Use(SelfArt).bSent) << "HP exactly half passes";
    SetHP(51, 100);
    EXPECT_EQ(Use(SelfArt).Text, "latest HPArt 5") << "one point more fails, ^N is the art's name";
    // Back to a passing value, so that the limit in the second place is the one that refuses.
    SetHP(50, 100);
    Art->TriggerLimits[1] = Kind7Limit;
    const FUse Seven = Use(SelfArt);
    EXPECT_FALSE(Seven.bSent);
    EXPECT_TRUE(GUI->Log.empty()) << "kind 7 fails silently";
    // The silent limit has to go first, or it could stop the use before the third place shows its
    // text.
    Art->TriggerLimits[1] = 0;
    Art->TriggerLimits[2] = StatusLimit;
    EXPECT_EQ(Use(SelfArt).Text, "latest needed^ 5")
        << "a status without a record names nothing; a last caret stays";

    TriggerLimitTable& Limits = *Fight->m_TriggerLimitTable;
    // Filled to the last byte with no terminator, so a plain string read would run past the array.
    char Full[TriggerLimitRecord::TEXT_LEN];
    std::memset(Full, 'x', sizeof(Full));
    EXPECT_EQ(Limits.GetTriggerLimitStr(Full, SelfArt, 0).Len(), TriggerLimitRecord::TEXT_LEN)
        << "a text without a terminator is read within its field";
    // A caret followed by another caret is copied and the second one starts a code, so ^^n becomes
    // a caret and the name. The small n works like the capital one, and an unknown code stays as
    // written.
    EXPECT_EQ(ZkTest::Big5(Limits.GetTriggerLimitStr("^^n ^x", SelfArt, 0)), "^Art ^x");
    EXPECT_EQ(Limits.GetTriggerLimitStr(nullptr, SelfArt, 0).Len(), 0);
}
} // namespace KungfuTriggerTestLocal
