// The pet messages through the receive handler, in the pet scene: slot
// records and their field changes, summons and recalls, pets entering and
// leaving the world, the look cabinet, the results and their texts; a
// payload that does not hold its fields changes nothing and shows nothing.
#include "../FightDataFiles.h"
#include "../pets/PetSceneFixture.h"
#include "WireBytes.h"

#include "combat/FZkFightMgr.h"
#include "data/ZKNetRcv.h"
#include "net/NetCodes.h"
#include "net/NetRcvFamily.h"
#include "society/achievements/FVORN_AchievementMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace NetRcvPetTestLocal
{
using Wire::B;
using Wire::D;
using Wire::W;

// SetUp stores this as the page's status value. Expected redraws written as View or View + n
// depend on it, while plain numbers such as 12 or 1000 do not.
const BYTE View = 7;
const WORD ArtA = 301, ArtB = 302;
const WORD PetGradeCondition = 38;

// A slot record of 196 bytes laid out as it travels: the kind at 4, the
// name's length byte at 6 and its bytes from 7, the level at 19, the grade
// at 50.
std::string Record(WORD Kind, WORD Level = 10, BYTE Grade = 0, const std::string& NameField = "")
{
    // The record starts as zeros, so whatever a test does not name reads as 0, and a default
    // Record(0) is an empty slot.
    std::string R(196, '\0');
    std::memcpy(&R[4], &Kind, 2);
    // NameField includes its own length byte. The replaced range is as long as the new text, so
    // the record stays at 196 bytes and the later offsets hold.
    R.replace(6, NameField.size(), NameField);
    std::memcpy(&R[19], &Level, 2);
    R[50] = static_cast<char>(Grade);
    return R;
}

// A pet entering the world (sub 7): statuses as their IDs.
std::string Entering(DWORD PetID, const std::string& Name, std::vector<WORD> Statuses = {})
{
    // Without name and statuses this takes 18 bytes. "Tiger" with two statuses makes 18 + 5 + 4 =
    // 27, which is why a cut to 26 elsewhere loses just the last byte.
    std::string P = D(PetID) + W(1) + W(500) + B(static_cast<unsigned>(Name.size())) + Name + W(0) + B(0) +
                    B(0) + W(0) + W(0) + B(static_cast<unsigned>(Statuses.size()));
    for (WORD ID : Statuses)
        P += W(ID);
    return P;
}

// Each test sends messages through RCV_Pet and then reads the pet manager's slots and flags
// together with the recorded GUI calls, so both the state and what the player sees are checked.
class NetRcvPetTest : public PetSceneTest
{
protected:
    void SetUp() override
    {
        // The arts file is written before the base setup builds the scene, because nothing here
        // loads it afterwards.
        FightDataFiles::WriteArts({FightDataFiles::Art(ArtA), FightDataFiles::Art(ArtB)});
        PetSceneTest::SetUp();
        Mgr->m_FZkGUIDataMgr->GetUISetting()->PetStatusValue = View;
        Fight = Mgr->m_FZkFightMgr;
        ZkRcvForgetLoggedMessages();
    }
    void TearDown() override
    {
        // The scene is taken down first and the file removed after it, so the arts of this test do
        // not reach the next one.
        PetSceneTest::TearDown();
        ManagerTables::RemoveFile("wogon1.DAT");
    }
    // Named subs go through this overload. The one taking a BYTE also lets a test send numbers for
    // which no name is used here, such as 0 or 23.
    void Rcv(EPetSub Sub, const std::string& Payload) { Rcv(static_cast<BYTE>(Sub), Payload); }
    void Rcv(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Wire::Packet(ZKMSG_Pet, Sub, Payload);
        FZKNetRcv().RCV_Pet(P);
    }
    void ClearGUI()
    {
        // Log and chat are separate records, so both are emptied before a case; otherwise the
        // exact comparisons would include the output of earlier messages.
        GUI->Log.clear();
        GUI->Chat.clear();
    }
    // The parts of the pet page that were asked to redraw, in order.
    std::vector<INT> PetPageUpdates() const
    {
        std::vector<INT> Parts;
        // The space at the end of the prefix matters: without it, updates of JQ_Pet_Merge,
        // JQ_Pet_Refine and other pages whose names start alike would be counted too.
        for (const std::string& E : GUI->Of("update ZKGUI.JQ_Pet "))
            Parts.push_back(std::stoi(E.substr(E.rfind(' ') + 1)));
        return Parts;
    }
    std::string SlotBytes(BYTE Slot, INT Offset, INT Count) const
    {
        // Reading raw bytes checks the place of a field in the record itself, independent of
        // member names. Slot counts from 1 and must lie between 1 and 3.
        return std::string(reinterpret_cast<const char*>(&Pets->PetSlots[Slot - 1]) + Offset, Count);
    }
    static std::string Chat(const char* Big5) { return std::string("0 ") + Big5; }

    FZkFightMgr* Fight = nullptr;
};

TEST_F(NetRcvPetTest, ASlotRecordIsStoredWithItsNameTerminatedWhereItsLengthWas)
{
    struct Case
    {
        const char* What;
        std::string NameField;
        std::string Stored; // the 11 bytes of the name field afterwards
    };
    // A length byte of 11 followed by ten letters fills the 11-byte field exactly.
    const std::string Eleven = std::string(1, '\x0B') + "ABCDEFGHIJ";
    // With length 4 the letters move one byte to the left and the terminator takes the place of
    // the last letter, at index 4; "xyz" behind it stays where it was. Length 0 already reads as
    // an empty name. A name of 11 with its terminator would need 12 bytes, so that field stays as
    // it came.
    const Case Cases[] = {
        {"a name of 4", std::string(1, '\x04') + "Tigrxyz", std::string("Tigr\0xyz\0\0\0", 11)},
        {"length 0", std::string(1, '\0') + "junk", std::string(1, '\0') + "junk" + std::string(6, '\0')},
        {"length 11", Eleven, Eleven},
    };
    for (const Case& C : Cases)
    {
        SCOPED_TRACE(C.What);
        ClearGUI();
        Rcv(EPetSub::SlotRecord, B(2) + Record(1, 10, 0, C.NameField));
        EXPECT_EQ(Pets->PetSlots[1].PetKind, 1);
        EXPECT_EQ(SlotBytes(2, 6, 11), C.Stored);
        EXPECT_EQ(PetPageUpdates(), (std::vector<INT>{12, View}));
        EXPECT_TRUE(GUI->Saw("update ZKGUI.ZK_MainMenu 15"));
    }
}

TEST_F(NetRcvPetTest, ASlotRecordOutsideTheSlotsOrShortOfItsBytesChangesNothing)
{
    // Slots 0 and 4 lie on either side of the three slots, and the last payload names a valid slot
    // but is one byte short of a record.
    for (const std::string& Payload : {B(0) + Record(1), B(4) + Record(1), B(1) + Record(1).substr(0, 195)})
    {
        ClearGUI();
        Rcv(EPetSub::SlotRecord, Payload);
        for (const VORN_Pet_Data& Pet : Pets->PetSlots)
            EXPECT_EQ(Pet.PetKind, 0);
        EXPECT_TRUE(GUI->Log.empty());
    }
}

TEST_F(NetRcvPetTest, TheHighestGradeCountsOnlyPetsWithinThePlayersLevel)
{
    FVORN_AchievementMgr* Achievements = Mgr->m_FVORN_AchievementMgr;
    ASSERT_NE(Achievements, nullptr);
    // Grades 5, 7 and 6 arrive with levels 40, 50 and 45. The best comes neither first nor last,
    // and its pet is exactly at the player's level, which still counts.
    Rcv(EPetSub::SlotRecord, B(1) + Record(1, 40, 5));
    Rcv(EPetSub::SlotRecord, B(2) + Record(1, 50, 7));
    Rcv(EPetSub::SlotRecord, B(3) + Record(1, 45, 6));
    EXPECT_EQ(Achievements->CondValue[PetGradeCondition], 7u);
    // This overwrites slot 3, so the 6 is gone and the 9 is over the level; the 7 in slot 2
    // remains the highest.
    Rcv(EPetSub::SlotRecord, B(3) + Record(1, 51, 9));
    EXPECT_EQ(Achievements->CondValue[PetGradeCondition], 7u) << "level 51 is above the player's 50";
    // With slot 2 empty, only the 5 in slot 1 qualifies, as slot 3 is still above the level. The
    // value must be able to fall, so it cannot be a running maximum.
    Rcv(EPetSub::SlotRecord, B(2) + Record(0, 0, 0));
    EXPECT_EQ(Achievements->CondValue[PetGradeCondition], 5u)
        << "recounted from 0; an empty slot never counts";
}

TEST_F(NetRcvPetTest, ASummonSetsBothSlotsAndEvenWithoutASlotEndsTheCallOut)
{
    // The order matters: slot 0 comes second and must leave both slots at the 2 set by the first
    // pass.
    for (BYTE Slot : {2, 0})
    {
        SCOPED_TRACE(Slot);
        ClearGUI();
        // Everything a summon ends is switched on again in each pass, so the message for slot 0
        // has to clear it by itself.
        Pets->bCallOutPending = 1;
        Fight->bBarVisible = 1;
        Fight->bBarClosing = 0;
        Pets->AIState = FTzPetMgr::AI_Fighting;
        Rcv(EPetSub::Summoned, B(Slot));
        EXPECT_EQ(Pets->SummonSlot, 2);
        EXPECT_EQ(Pets->HotkeySlot, 2);
        EXPECT_EQ(Pets->bCallOutPending, 0);
        EXPECT_EQ(Fight->bBarClosing, 1) << "the cast bar is hidden";
        EXPECT_NE(Pets->AIState, FTzPetMgr::AI_Fighting) << "the AI was reset";
        EXPECT_EQ(PetPageUpdates(), (std::vector<INT>{View}));
        EXPECT_TRUE(GUI->Saw("update ZKGUI.ZK_MainMenu 600"));
    }
}

TEST_F(NetRcvPetTest, ASingleFieldLandsAtItsPlaceInTheRecordAndRedrawsItsPart)
{
    struct Case
    {
        BYTE Kind;
        std::string Values;
        INT Offset;
        std::string Stored;
        std::vector<INT> Updates;
    };
    // Slot 2 is used throughout, so a fixed 22 is 20 plus the slot. Kinds 3 and 4 store only their
    // first value in the record. Kind 6 arrives as word and dword but is stored the other way
    // round. Kind 18 sends a bit number from 1 and a flag: bit 16 set gives 1 << 15, or 0x8000.
    // Kind 30 is not a field, so the byte at 195, written by kind 29, stays 0.
    const Case Cases[] = {
        {2, W(33) + D(5000), 19, W(33) + D(5000), {View + 30}},
        {3, W(80) + W(200), 25, W(80), {22}},
        {4, W(60) + W(90), 27, W(60), {22}},
        {5, W(777), 17, W(777), {}},
        {6, W(4) + D(900), 29, D(900) + W(4), {}},
        {7, W(12), 35, W(12), {3}},
        {8, B(1), 49, B(1), {}},
        {9, B(1), 47, B(1), {22}},
        {10, B(2), 48, B(2), {22}},
        {11, B(6), 50, B(6), {22}},
        {12, W(15), 51, W(15), {12}},
        {13, W(21), 37, W(21), {12}},
        {14, W(22), 41, W(22), {12}},
        {15, W(23), 39, W(23), {12}},
        {16, W(24), 43, W(24), {12}},
        {17, W(25), 45, W(25), {12}},
        {18, B(16) + B(1), 53, W(0x8000), {View + 50}},
        {21, B(9), 187, B(9), {View}},
        {29, B(8), 195, B(8), {View}},
        {30, B(8), 195, B(0), {}},
    };
    for (const Case& C : Cases)
    {
        SCOPED_TRACE(int(C.Kind));
        // The slot is wiped and filled again for each kind, so bytes stored by an earlier case
        // cannot pass for the result of this one.
        Pets->PetSlots[1] = VORN_Pet_Data{};
        FillSlot(2);
        ClearGUI();
        Rcv(EPetSub::SlotField, B(2) + B(C.Kind) + C.Values);
        EXPECT_EQ(SlotBytes(2, C.Offset, INT(C.Stored.size())), C.Stored);
        EXPECT_EQ(PetPageUpdates(), C.Updates);
    }
    // The second values of kinds 3 and 4 are kept outside the record in arrays by slot, which is
    // why they outlast the wiping inside the loop.
    EXPECT_EQ(Pets->SlotMaxHP[1], 200);
    EXPECT_EQ(Pets->SlotMaxMP[1], 90);
}

TEST_F(NetRcvPetTest, AFieldOfASlotOutsideTheSlotsStillRedrawsWhatItsKindAlwaysRedraws)
{
    struct Case
    {
        BYTE Kind;
        std::string Values;
        std::vector<INT> Updates;
    };
    // Slot 4 is one past the end. Kinds 9 and 11 still redraw 20 plus the slot, here 24, and kinds
    // 7, 18 and 19 redraw parts that do not depend on the slot. Kinds 3, 12, 13 and 21 redraw only
    // for a real slot.
    const Case Cases[] = {
        {2, W(33) + D(5000), {}},
        {3, W(80) + W(200), {}},
        {7, W(12), {3}},
        {9, B(1), {24}},
        {11, B(6), {24}},
        {12, W(15), {}},
        {13, W(21), {}},
        {18, B(1) + B(1), {View + 50}},
        {19, B(1) + W(ArtA) + B(1) + B(1), {1000}},
        {21, B(9), {}},
    };
    for (const Case& C : Cases)
    {
        SCOPED_TRACE(int(C.Kind));
        ClearGUI();
        Rcv(EPetSub::SlotField, B(4) + B(C.Kind) + C.Values);
        EXPECT_EQ(PetPageUpdates(), C.Updates);
    }
    // The three slots started out as zeros, so a single byte written by any case would show.
    for (const VORN_Pet_Data& Pet : Pets->PetSlots)
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&Pet), sizeof(Pet)),
                  std::string(sizeof(Pet), '\0'));
}

TEST_F(NetRcvPetTest, AnItemEffectOfAnEmptySlotIsNotKeptButStillRedraws)
{
    // Slot 1 is valid but holds no pet: the value is dropped because of the missing kind, not
    // because of the slot number.
    Rcv(EPetSub::SlotField, B(1) + B(21) + B(9));
    EXPECT_EQ(Pets->PetSlots[0].BonusStrength, 0);
    EXPECT_EQ(PetPageUpdates(), (std::vector<INT>{View}));
}

TEST_F(NetRcvPetTest, ALearnedArtMovesTheFightIndexOfEachPetTheSlotServes)
{
    FillSlot(1);
    // The slot is both the current and the summoned one, so one message has to move both fight
    // indexes.
    Pets->CurrentSlot = 1;
    Pets->SummonSlot = 1;
    const auto Art = [&](BYTE Entry, WORD ID)
    { Rcv(EPetSub::SlotField, B(1) + B(19) + B(Entry) + W(ID) + B(2) + B(3)); };
    // Entry 3 on the wire is index 2 in the learned arts, and that index is also what the art
    // remembers.
    Art(3, ArtA);
    EXPECT_EQ(Pets->PetSlots[0].LearnedWugon[2].WogonID, ArtA);
    EXPECT_EQ(Pets->PetSlots[0].LearnedWugon[2].Rank, 3);
    EXPECT_EQ(Fight->GetWogonData(ArtA)->CurPetSlot, 2);
    EXPECT_EQ(Fight->GetWogonData(ArtA)->SummonPetSlot, 2);
    // Old and new art are the same here. Setting the new index and clearing the old one afterwards
    // would wipe the index just written, so clearing has to come first.
    Art(3, ArtA);
    EXPECT_EQ(Fight->GetWogonData(ArtA)->CurPetSlot, 2) << "the same art keeps its place";
    // Replacing the art must release the old one; otherwise ArtA would still point at an entry
    // that now belongs to ArtB.
    Art(3, ArtB);
    EXPECT_EQ(Fight->GetWogonData(ArtA)->CurPetSlot, WogonDataType::NO_PET_SLOT);
    EXPECT_EQ(Fight->GetWogonData(ArtA)->SummonPetSlot, WogonDataType::NO_PET_SLOT);
    EXPECT_EQ(Fight->GetWogonData(ArtB)->CurPetSlot, 2);
    ClearGUI();
    Art(19, ArtA);
    EXPECT_EQ(Fight->GetWogonData(ArtA)->CurPetSlot, WogonDataType::NO_PET_SLOT) << "entry 19 names nothing";
    EXPECT_EQ(PetPageUpdates(), (std::vector<INT>{1000}));
}

TEST_F(NetRcvPetTest, WornOutPetEquipmentIsToldEvenForASlotOutsideTheSlots)
{
    FillSlot(1);
    // The values are the equipment entry, counted from 1, then the current and the maximum
    // durability. At 9 of 50 nothing is told.
    Rcv(EPetSub::SlotField, B(1) + B(20) + B(2) + B(9) + B(50));
    EXPECT_EQ(Pets->PetSlots[0].PetEquip[1].Durability, 9);
    EXPECT_EQ(Pets->PetSlots[0].PetEquip[1].MaxDurability, 50);
    EXPECT_TRUE(HudLines().empty());
    ClearGUI();
    // Slot 0 names no pet, yet a durability of 0 still brings the text and both redraws, so these
    // must not depend on the slot check.
    Rcv(EPetSub::SlotField, B(0) + B(20) + B(2) + B(0) + B(50));
    EXPECT_TRUE(GUI->Saw("update ZKGUI.ZK_MainMenu 15"));
    EXPECT_EQ(PetPageUpdates(), (std::vector<INT>{View}));
    EXPECT_EQ(HudLines(), (std::vector<std::string>{Hud("神獸裝備已損壞")}));
    EXPECT_EQ(GUI->HudColours.back(), FColor(255, 0, 0, 255));
}

TEST_F(NetRcvPetTest, ARenameIsCutToTheNameField)
{
    FillSlot(3);
    // Twelve letters are sent; the 11-byte field keeps ten and the terminator. Unlike a name that
    // is too long when a pet enters, this one is cut instead of refused.
    Rcv(EPetSub::SlotField, B(3) + B(1) + Wire::Text("ABCDEFGHIJKL"));
    EXPECT_STREQ(Pets->PetSlots[2].PetName, "ABCDEFGHIJ");
}

TEST_F(NetRcvPetTest, TheOwnPetLeavingRecallsItAndAnotherPetLeavesOnlyTheWorld)
{
    Rcv(EPetSub::PetEnters, Entering(OTHER_ID, "Other"));
    ASSERT_NE(Pets->SearchPet(OTHER_ID), nullptr);
    // The summoned slot is set directly, so the other pet's leaving has something it could wrongly
    // clear.
    Pets->SummonSlot = 2;
    ClearGUI();
    Rcv(EPetSub::PetLeaves, D(OTHER_ID) + B(0));
    EXPECT_EQ(Pets->SearchPet(OTHER_ID), nullptr);
    EXPECT_EQ(Pets->SummonSlot, 2);
    EXPECT_TRUE(GUI->Log.empty());
    // The ID alone decides: leaving with the own ID empties the summoned slot and updates the
    // menu, which the other ID did not do.
    Rcv(EPetSub::PetLeaves, D(OWN_ID) + B(0));
    EXPECT_EQ(Pets->SummonSlot, 0);
    EXPECT_EQ(Pets->HotkeySlot, 2) << "the last summoned slot keeps the recalled pet";
    EXPECT_EQ(PetPageUpdates(), (std::vector<INT>{View}));
    EXPECT_TRUE(GUI->Saw("update ZKGUI.ZK_MainMenu 601"));
}

TEST_F(NetRcvPetTest, APetEntersWithItsNameOrItsKindsNameAndATooLongNameIsIgnored)
{
    Rcv(EPetSub::PetEnters, Entering(OTHER_ID, "Tiger", {1, 2}));
    ASSERT_NE(Pets->SearchPet(OTHER_ID), nullptr);
    EXPECT_EQ(ZkTest::Big5(Pets->SearchPet(OTHER_ID)->GetPawn()->ShowName), "Tiger");
    // The same ID enters again with an empty name, so the name shown before must give way to that
    // of the kind.
    Rcv(EPetSub::PetEnters, Entering(OTHER_ID, ""));
    EXPECT_EQ(ZkTest::Big5(Pets->SearchPet(OTHER_ID)->GetPawn()->ShowName), "神獸");
    // Eleven letters are one too many. The own ID is used because the other one already has a pet,
    // and its presence would hide the refusal.
    Rcv(EPetSub::PetEnters, Entering(OWN_ID, "ABCDEFGHIJK"));
    EXPECT_EQ(Pets->SearchPet(OWN_ID), nullptr);
}

TEST_F(NetRcvPetTest, EmptiedSlotsAreReleasedAndOnlySub10RedrawsThePage)
{
    FillSlot(1);
    FillSlot(2);
    // Both messages empty their slot. The first must leave the page alone, so its redraws are
    // checked before the second is sent.
    Rcv(EPetSub::SlotEmptied, B(1));
    EXPECT_EQ(Pets->PetSlots[0].PetKind, 0);
    EXPECT_TRUE(PetPageUpdates().empty());
    Rcv(EPetSub::SlotReleased, B(2));
    EXPECT_EQ(Pets->PetSlots[1].PetKind, 0);
    EXPECT_EQ(PetPageUpdates(), (std::vector<INT>{View}));
}

TEST_F(NetRcvPetTest, ResultCodesShowTheirTextsAndChangeTheirFlags)
{
    struct Case
    {
        std::string Payload;
        std::vector<std::string> Chat;
        std::vector<std::string> Hud;
        std::vector<std::string> Pages; // "open" and "update" entries
    };
    // Page 7 is View and 37 is View + 30. Code 25 needs a second byte, and with 0 it reports the
    // failed merge on the HUD only, not in the chat. Code 4 has no text and must leave no trace.
    const Case Cases[] = {
        {B(1), {}, {}, {"open ZKGUI.JQ_Pet  ", "update ZKGUI.JQ_Pet 7"}},
        {B(2), {Chat("神獸更名成功")}, {Hud("神獸更名成功")}, {"update ZKGUI.JQ_Pet 37"}},
        {B(3), {Chat("名子不合法")}, {Hud("名子不合法")}, {}},
        {B(9), {Chat("煉化失敗")}, {Hud("煉化失敗")}, {}},
        {B(22), {Chat("融合成功")}, {Hud("融合成功")}, {"update ZKGUI.JQ_Pet_Merge 203"}},
        {B(23), {Chat("刪除成功!")}, {Hud("刪除成功!")}, {}},
        {B(24), {Chat("成功轉換神獸陰陽屬性")}, {Hud("成功轉換神獸陰陽屬性")}, {}},
        {B(25) + B(0), {}, {Hud("融合失敗")}, {}},
        {B(4), {}, {}, {}},
    };
    for (const Case& C : Cases)
    {
        SCOPED_TRACE(int(BYTE(C.Payload[0])));
        ClearGUI();
        // The flag is set before each code, so a code that clears it wrongly is caught in its own
        // case.
        Pets->bRefineConfirm = 1;
        Rcv(EPetSub::Result, C.Payload);
        EXPECT_EQ(GUI->Chat, C.Chat);
        EXPECT_EQ(HudLines(), C.Hud);
        // Opens are gathered before updates whatever their order in the log, so the expected lists
        // put opens first and say nothing about the order between the two.
        std::vector<std::string> Pages = GUI->Of("open ");
        for (const std::string& E : GUI->Of("update "))
            Pages.push_back(E);
        EXPECT_EQ(Pages, C.Pages);
        EXPECT_EQ(Pets->bRefineConfirm, 1) << "only a refinement's success clears it";
    }
}

TEST_F(NetRcvPetTest, RefineSummonAndContinuousMergeResultsClearTheirWaits)
{
    Pets->bRefineConfirm = 1;
    Rcv(EPetSub::Result, B(8));
    EXPECT_EQ(Pets->bRefineConfirm, 0);
    EXPECT_EQ(GUI->Chat, (std::vector<std::string>{Chat("煉化成功")}));

    // Code 10 ends a waiting call-out just as a successful summon does: the flag falls and the
    // cast bar starts to close.
    Pets->bCallOutPending = 1;
    Fight->bBarClosing = 0;
    Rcv(EPetSub::Result, B(10));
    EXPECT_EQ(Pets->bCallOutPending, 0);
    EXPECT_EQ(Fight->bBarClosing, 1);

    // With continuous merging on, code 25 followed by 1 ends it and tells the success in the chat
    // alone, with nothing on the HUD.
    Mgr->m_FZkGUIDataMgr->bContinuousMerge = 1;
    ClearGUI();
    Rcv(EPetSub::Result, B(25) + B(1));
    EXPECT_EQ(Mgr->m_FZkGUIDataMgr->bContinuousMerge, 0);
    EXPECT_TRUE(GUI->Saw("update ZKGUI.JQ_Pet_ContinuousMerge 0"));
    EXPECT_EQ(GUI->Chat, (std::vector<std::string>{Chat("融合成功")}));
    EXPECT_TRUE(HudLines().empty());
}

TEST_F(NetRcvPetTest, LooksOutsideTheCabinetChangeNothing)
{
    // Looks run from 1 to 1280 and are stored at ID - 1, so these two messages touch the first and
    // the last flag.
    Rcv(EPetSub::LookAdded, W(1));
    Rcv(EPetSub::LookAdded, W(1280));
    EXPECT_EQ(Pets->TamingFlags[0], 1);
    EXPECT_EQ(Pets->TamingFlags[1279], 1);
    EXPECT_EQ(Pets->NewTamingLookID, 1280);
    EXPECT_EQ(GUI->Of("open ZKGUI.JQ_Pet").size(), 1u) << "the page opens when it is not open";
    EXPECT_EQ(PetPageUpdates(), (std::vector<INT>{4, 4}));
    ClearGUI();
    // 0 would become index -1 and 1281 would be one past the end, so adding and removing must both
    // refuse them before using the index.
    for (WORD Look : {0, 1281, 65535})
    {
        Rcv(EPetSub::LookAdded, W(Look));
        Rcv(EPetSub::LookRemoved, W(Look));
    }
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_EQ(Pets->NewTamingLookID, 1280);
    // The flag is raised by hand to show that removing a valid look clears it.
    Pets->bFirstPetInfo = 1;
    Rcv(EPetSub::LookRemoved, W(1280));
    EXPECT_EQ(Pets->TamingFlags[1279], 0);
    EXPECT_EQ(Pets->bFirstPetInfo, 0);
    EXPECT_EQ(PetPageUpdates(), (std::vector<INT>{View}));
}

TEST_F(NetRcvPetTest, TheWholeCabinetAndTheCabinetsAnswers)
{
    // The cabinet is 160 bytes with one bit for each of 1280 looks, lowest bit first. 0x81 sets
    // bits 0 and 7, so flags 0 and 7; 0x80 in byte 159 sets flag 159 * 8 + 7 = 1279.
    Rcv(EPetSub::Cabinet, std::string(1, '\x81') + std::string(158, '\0') + std::string(1, '\x80'));
    EXPECT_EQ(Pets->TamingFlags[0], 1);
    EXPECT_EQ(Pets->TamingFlags[7], 1);
    EXPECT_EQ(Pets->TamingFlags[1279], 1);
    EXPECT_EQ(Pets->TamingFlags[1], 0);
    ClearGUI();
    Rcv(EPetSub::LookAnswer, B(1) + B(3) + W(9));
    // Raised only after the first answer, so its clearing must come from one of the two that
    // follow.
    Pets->bFirstPetInfo = 1;
    Rcv(EPetSub::LookAnswer, B(1) + B(4));
    Rcv(EPetSub::LookAnswer, B(1) + B(6) + W(9));
    // Three answers were sent but only two redraws are expected, so one of the codes passes
    // without touching the page.
    EXPECT_EQ(PetPageUpdates(), (std::vector<INT>{View + 40, View}));
    EXPECT_EQ(Pets->bFirstPetInfo, 0);
    Rcv(EPetSub::LookOwned, B(0));
    EXPECT_EQ(GUI->Chat, (std::vector<std::string>{Chat("收集櫃裡已有此神獸外型")}));
}

TEST_F(NetRcvPetTest, EquipmentChangesPlacesWithTheBagOnlyWhenBothNameSomething)
{
    FillSlot(2);
    Pets->SummonSlot = 0;
    const auto Put = [&](BYTE Current, BYTE Entry, BYTE BagSlot)
    {
        Pets->CurrentSlot = Current;
        // Both places are refilled with 11 and 22 for each call, as a successful exchange would
        // otherwise leave them swapped for the next case.
        Pets->PetSlots[1].PetEquip[0] = _ZK_ObjType{};
        Pets->PetSlots[1].PetEquip[0].ItemID = 11;
        Mgr->GetMyObjData()->Items[4] = _ZK_ObjType{};
        Mgr->GetMyObjData()->Items[4].ItemID = 22;
        ClearGUI();
        Rcv(EPetSub::Equipment, B(2) + B(2) + B(Entry) + B(BagSlot));
    };
    // Entry 1 and bag slot 5 are indexes 0 and 4. Both items must move, since a one-sided copy
    // would double one item and lose the other.
    Put(2, 1, 5);
    EXPECT_EQ(Pets->PetSlots[1].PetEquip[0].ItemID, 22);
    EXPECT_EQ(Mgr->GetMyObjData()->Items[4].ItemID, 11);
    EXPECT_TRUE(GUI->Saw("update ZKGUI.XQ_Item 2"));
    EXPECT_EQ(PetPageUpdates(), (std::vector<INT>{View}));
    struct Case
    {
        const char* What;
        BYTE Current, Entry, BagSlot;
    };
    // There are three entries and 200 bag slots, so 4 and 201 are the first numbers past each end.
    // Nothing may be written on one side when the other is invalid.
    for (const Case& C :
         {Case{"no current slot", 0, 1, 5}, Case{"entry 0", 2, 0, 5}, Case{"entry 4", 2, 4, 5},
          Case{"bag slot 0", 2, 1, 0}, Case{"bag slot 201", 2, 1, 201}})
    {
        SCOPED_TRACE(C.What);
        Put(C.Current, C.Entry, C.BagSlot);
        EXPECT_EQ(Pets->PetSlots[1].PetEquip[0].ItemID, 11);
        EXPECT_EQ(Mgr->GetMyObjData()->Items[4].ItemID, 22);
        EXPECT_TRUE(GUI->Log.empty());
    }
    // A second byte of 1 carries a code instead of an exchange: 6 has a text, while 8 further down
    // shows nothing.
    Rcv(EPetSub::Equipment, B(2) + B(1) + B(6));
    EXPECT_EQ(GUI->Chat, (std::vector<std::string>{Chat("裝備耐久為0無法裝備")}));
    EXPECT_EQ(HudLines(), (std::vector<std::string>{Hud("裝備耐久為0無法裝備")}));
    ClearGUI();
    Rcv(EPetSub::Equipment, B(2) + B(1) + B(8));
    EXPECT_TRUE(GUI->Chat.empty());
}

TEST_F(NetRcvPetTest, FailureCodesShowTheirTextsAndTheGapsShowNothing)
{
    struct Case
    {
        EPetSub Sub;
        BYTE Code;
        std::vector<std::string> Hud;
    };
    // Codes 0 and 25, and 12 for items, lie just outside the texts, while 9 and 4 are gaps between
    // codes that have one. Failed arts go to the latest line, failed items to the ordinary HUD
    // text.
    const Case Cases[] = {
        {EPetSub::ArtFailed, 1, {"latest 神獸距離目標過遠無法使用 5"}},
        {EPetSub::ArtFailed, 18, {"latest 對方或你未滿40級，無法PK 5"}},
        {EPetSub::ArtFailed, 24, {"latest 非本系武功無法使用 5"}},
        {EPetSub::ArtFailed, 0, {}},
        {EPetSub::ArtFailed, 9, {}},
        {EPetSub::ArtFailed, 25, {}},
        {EPetSub::ItemFailed, 1, {Hud("不可使用")}},
        {EPetSub::ItemFailed, 11, {Hud("神獸靈力等級不足")}},
        {EPetSub::ItemFailed, 4, {}},
        {EPetSub::ItemFailed, 12, {}},
    };
    for (const Case& C : Cases)
    {
        SCOPED_TRACE(int(C.Code));
        ClearGUI();
        Rcv(C.Sub, B(C.Code));
        EXPECT_EQ(HudLines(), C.Hud);
        EXPECT_TRUE(GUI->Chat.empty());
    }
}

TEST_F(NetRcvPetTest, GainedItemsAreToldOnlyForKnownItems)
{
    // The bytes are a success flag, the item and its quantity. The flag decides about the page and
    // the item table about the text, so both have to agree before the chat is used.
    Rcv(EPetSub::RefineReward, B(1) + W(LOOK_ITEM) + B(3));
    EXPECT_TRUE(GUI->Saw("update ZKGUI.JQ_Pet_Refine 100"));
    EXPECT_TRUE(GUI->Saw("close ZKGUI.JQ_Pet_Refine"));
    EXPECT_EQ(GUI->Chat, (std::vector<std::string>{Chat("得到3個")})) << "the test item has no name";
    ClearGUI();
    // The flag is set but the item is unknown: the page still updates and closes, which gives the
    // two log entries counted below.
    Rcv(EPetSub::RefineReward, B(1) + W(999) + B(3));
    Rcv(EPetSub::RefineReward, B(0) + W(LOOK_ITEM) + B(3));
    EXPECT_TRUE(GUI->Chat.empty());
    EXPECT_EQ(GUI->Log.size(), 2u) << "only the first message closes the page";
    ClearGUI();
    Rcv(EPetSub::ManualGained, W(LOOK_ITEM));
    Rcv(EPetSub::ManualGained, W(999));
    EXPECT_EQ(GUI->Chat, (std::vector<std::string>{Chat("獲得【】神獸秘笈")}));
    EXPECT_EQ(HudLines(), (std::vector<std::string>{Hud("獲得【】神獸秘笈")}));
}

TEST_F(NetRcvPetTest, ShortPayloadsAndUnknownSubsChangeNothingAndShowNothing)
{
    // Slot, summon and refine flag all start out filled, so a short message that clears something
    // is noticed as well as one that writes.
    FillSlot(1);
    Pets->CurrentSlot = Pets->SummonSlot = 1;
    Pets->bRefineConfirm = 1;
    struct Case
    {
        BYTE Sub;
        std::string Payload;
    };
    // Most payloads stop within the fields they announce: kind 2 of sub 3 has its word but not the
    // dword, a name claims 5 letters and brings 2, the cabinet has 159 of 160 bytes. Sub 4 with
    // the own ID lacks its last byte and so must not recall the pet.
    const Case Cases[] = {
        {1, B(1)},
        {2, ""},
        {3, B(1)},
        {3, B(1) + B(2) + W(5)},
        {3, B(1) + B(1) + B(5) + "AB"},
        {3, B(1) + B(19) + B(1) + W(ArtA)},
        {3, B(1) + B(20) + B(1) + B(0)},
        {4, D(OWN_ID)},
        {5, ""},
        {6, B(25)},
        {6, ""},
        {7, Entering(OTHER_ID, "Tiger", {1, 2}).substr(0, 26)},
        {7, D(OTHER_ID) + W(1)},
        {9, B(1)},
        {12, B(1)},
        {13, std::string(159, '\xFF')},
        {15, B(1) + B(2) + B(1)},
        {15, B(1) + B(1)},
        {18, ""},
        {19, ""},
        {20, B(1) + W(LOOK_ITEM)},
        {22, B(1)},
        {0, B(1)},
        {16, B(1) + B(1)},
        {17, B(1)},
        {23, W(1)},
    };
    // Taken after the slot was filled and compared after every case, so damage done by a short
    // field is reported with the sub that caused it.
    const VORN_Pet_Data Before = Pets->PetSlots[0];
    for (const Case& C : Cases)
    {
        SCOPED_TRACE(int(C.Sub));
        ClearGUI();
        Rcv(C.Sub, C.Payload);
        EXPECT_TRUE(GUI->Log.empty());
        EXPECT_TRUE(GUI->Chat.empty());
        EXPECT_EQ(std::memcmp(&Pets->PetSlots[0], &Before, sizeof(Before)), 0);
        EXPECT_EQ(Pets->SummonSlot, 1);
        EXPECT_EQ(Pets->bRefineConfirm, 1);
        EXPECT_EQ(Pets->PetList.Num(), 0);
        EXPECT_EQ(Pets->TamingFlags[0], 0);
    }
}

TEST_F(NetRcvPetTest, ThePetBankDoesNothing)
{
    // The payload is a complete slot and record, the same that fills slot 1 when sent as a slot
    // record, so the empty result is not due to a short message.
    FSMessagePacket P = Wire::Packet(ZKMSG_PetBank, 1, B(1) + Record(1));
    FZKNetRcv().RCV_PetBank(P);
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_EQ(Pets->PetSlots[0].PetKind, 0);
}
} // namespace NetRcvPetTestLocal
