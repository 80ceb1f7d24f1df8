// The pet manager: the scene's pets and follow NPCs with their masters, the
// server's moves, the slots, the call-out and the own pet's commands.
#include "PetSceneFixture.h"

#include "combat/FZkFightMgr.h"
#include "roles/pawns/AZkPetPawn.h"
#include "ui/FZkGUIDataMgr.h"

#include <functional>

namespace
{
// Only the first three of the nine values vary in these tests. Kind 1 calls out the pet of Slot,
// with Value 1; kind 2 recalls and leaves the rest 0.
FNetCall PetCommand(long long Kind, long long Slot = 0, long long Value = 0)
{
    return {"Send_PetCommand", {Kind, Slot, Value, 0, 0, 0, 0, 0, 0}};
}
} // namespace

// One master has at most one pet in the list. Inserting a second removes the first without a fade,
// yet the master's flag must end at 1: clearing it for the old pet after setting it for the new
// one would leave a master with a pet marked as having none.
TEST_F(PetSceneTest, AReplacedPetGoesAtOnceAndKeepsTheMastersCount)
{
    FZkPlayer* Other = AddPlayer(OTHER_ID);
    FTzPet* First = InsertPet(OTHER_ID);
    ASSERT_NE(First, nullptr);
    EXPECT_EQ(First->Master, Other);
    EXPECT_EQ(Other->bHasPet, 1);
    // The pawn is noted while the first pet still exists, since First must not be read after the
    // second insert.
    APawn* FirstPawn = First->Pawn;

    FTzPet* Second = InsertPet(OTHER_ID);
    ASSERT_NE(Second, nullptr);
    EXPECT_EQ(Pets->GetPetList().Num(), 1);
    EXPECT_EQ(Pets->SearchPet(OTHER_ID), Second);
    EXPECT_EQ(Other->bHasPet, 1);
    EXPECT_FALSE(InLevel(FirstPawn)) << "the old pet does not fade out";
    EXPECT_EQ(Pets->OrphanPetList.Num(), 0);
}

// A pet may arrive before its master's player. It is kept with a null Master and listed in
// OrphanPetList until CheckMasterAppear binds the two and takes it off that list.
TEST_F(PetSceneTest, APetWaitsForItsMastersPlayerAndWaitsAgainWhenItGoes)
{
    FTzPet* Pet = InsertPet(OTHER_ID);
    ASSERT_NE(Pet, nullptr);
    EXPECT_EQ(Pet->Master, nullptr);
    EXPECT_TRUE(Pets->OrphanPetList.ContainsItem(Pet));

    FZkPlayer* Other = AddPlayer(OTHER_ID);
    Pets->CheckMasterAppear(OTHER_ID, Other);
    EXPECT_EQ(Pet->Master, Other);
    EXPECT_EQ(Pets->OrphanPetList.Num(), 0);
    EXPECT_EQ(Other->bHasPet, 1);

    // The player object is going away: the pet waits again, uncounted.
    Pets->CheckPurgedMaster(Other->Pawn);
    EXPECT_EQ(Pet->Master, nullptr);
    EXPECT_TRUE(Pets->OrphanPetList.ContainsItem(Pet));
    // CheckPurgedMaster cuts the pet's side of the link and leaves the departing player's flag as
    // it was.
    EXPECT_EQ(Other->bHasPet, 1);
    // The pet is found by its master's ID, which it keeps, so it can be bound again when that
    // player returns.
    EXPECT_EQ(Pets->SearchPet(OTHER_ID), Pet);
}

// Mode 0 drops the pet inside the call, mode 1 leaves it listed until its fade has run, and mode 3
// keeps it listed even after three seconds. In each of these modes the master is released at once,
// so he can have another pet while the old one is still visible.
TEST_F(PetSceneTest, RemovedPetsGoAtOnceFadeOrDieByMode)
{
    struct FCase
    {
        BYTE Mode;
        bool bFoundAtOnce; // still in the list right after the message
        bool bFoundLater;  // still there 3 seconds on
    };
    for (const FCase& C : {FCase{0, false, false}, FCase{1, true, false}, FCase{3, true, true}})
    {
        FZkPlayer* Other = AddPlayer(OTHER_ID);
        ASSERT_NE(InsertPet(OTHER_ID), nullptr);
        Pets->RemovePet(OTHER_ID, C.Mode);
        // The pet is looked up again because mode 0 has already removed it and a pointer from
        // before the call would be stale.
        FTzPet* Pet = Pets->SearchPet(OTHER_ID);
        EXPECT_EQ(Pet != nullptr, C.bFoundAtOnce) << "mode " << int(C.Mode);
        EXPECT_EQ(Other->bHasPet, 0) << "mode " << int(C.Mode);
        if (Pet)
        {
            EXPECT_EQ(Pet->Master, nullptr);
        }
        EXPECT_EQ(Pets->OrphanPetList.Num(), 0) << "a pet let go is no orphan";
        for (int i = 0; i < 3; i++)
            Pets->Tick(1.f);
        EXPECT_EQ(Pets->SearchPet(OTHER_ID) != nullptr, C.bFoundLater) << "mode " << int(C.Mode);
        // Mode 3 leaves its pet behind, and the next round adds a player under the same ID, so
        // both are taken away here.
        Pets->ClearPets();
        Mgr->m_FZkRoleMgr->RemovePlayer(OTHER_ID);
    }
    // That player has just been removed along with his pet. The check is simply that the call
    // returns.
    Pets->RemovePet(OTHER_ID, 1); // nobody's pet: ignored
}

TEST_F(PetSceneTest, AnOrphanWhoseFadeEndsElsewhereLeavesTheOrphanList)
{
    FTzPet* Pet = InsertPet(OTHER_ID);
    ASSERT_NE(Pet, nullptr);
    // The fade is started on the pet directly, not through RemovePet, so the pet is still listed
    // as an orphan when Tick deletes it. Tick must therefore clear it from both lists.
    Pet->SetFade(FADE_Out, 1.f);
    for (int i = 0; i < 3; i++)
        Pets->Tick(1.f);
    EXPECT_EQ(Pets->GetPetList().Num(), 0);
    EXPECT_EQ(Pets->OrphanPetList.Num(), 0);
    // A master appearing now finds no dangling pet to bind.
    Pets->CheckMasterAppear(OTHER_ID, AddPlayer(OTHER_ID));
}

TEST_F(PetSceneTest, APetThatCannotSpawnIsNotKept)
{
    EXPECT_EQ(InsertPet(OTHER_ID, NO_LOOK_ITEM), nullptr);
    EXPECT_EQ(Pets->GetPetList().Num(), 0);
    EXPECT_EQ(Pets->OrphanPetList.Num(), 0);
    // Unlike a pet, a follow NPC does not wait for its master: without the player it is not
    // created at all.
    EXPECT_EQ(Pets->InsertNpc(OTHER_ID, 1), nullptr) << "no player to follow";
}

TEST_F(PetSceneTest, FollowNpcsReplaceEachOtherAndLeaveByMode)
{
    FZkPlayer* Other = AddPlayer(OTHER_ID);
    FTzPet* First = Pets->InsertNpc(OTHER_ID, 1);
    ASSERT_NE(First, nullptr);
    // The second NPC takes the place of the first, so First is not used beyond this line.
    FTzPet* Second = Pets->InsertNpc(OTHER_ID, 1);
    EXPECT_EQ(Pets->SummonNpcList.Num(), 1);
    EXPECT_EQ(Pets->SearchNpc(OTHER_ID), Second);
    EXPECT_EQ(Other->GetFollowNpcID(), 1);

    struct FCase
    {
        BYTE Mode;
        DWORD Master;
        WORD FollowAfter;
        int ListAfter; // NPCs left in the list right after
        const char* Notice;
    };
    // Mode 0 removes the NPC at once and leaves the player's follow ID at 1. The others clear that
    // ID at once but keep the NPC listed while it leaves. Only the own player is told, and only
    // for modes 2 and 3; mode 2 on another player's NPC stays silent.
    const FCase Cases[] = {
        {0, OTHER_ID, 1, 0, nullptr},
        {1, OTHER_ID, 0, 1, nullptr},
        {2, OTHER_ID, 0, 1, nullptr},
        {2, OWN_ID, 0, 1, "%s離開！"},
        {3, OWN_ID, 0, 1, "限時時間已到，%s離開，任務失敗！"},
    };
    for (const FCase& C : Cases)
    {
        Pets->ClearPets();
        GUI->Log.clear();
        GUI->Chat.clear();
        FZkPlayer* Master = C.Master == OWN_ID ? Own : Other;
        FTzPet* Npc = Pets->InsertNpc(C.Master, 1);
        ASSERT_NE(Npc, nullptr);
        // The name is copied before the call, because mode 0 removes the NPC and its pawn could no
        // longer be asked.
        const std::string Name = ZkTest::Big5(Npc->Pawn->ShowName);
        Pets->RetrieveNpc(C.Master, C.Mode);
        EXPECT_EQ(Master->GetFollowNpcID(), C.FollowAfter) << "mode " << int(C.Mode);
        EXPECT_EQ(Pets->SummonNpcList.Num(), C.ListAfter) << "mode " << int(C.Mode);
        // The search must skip a leaving NPC even while it is still listed: after mode 1 the list
        // holds one entry and the search returns null.
        EXPECT_EQ(Pets->SearchNpc(C.Master), nullptr) << "a leaving NPC is not found";
        std::vector<std::string> Expected;
        if (C.Notice)
        {
            std::string Text = C.Notice;
            Text.replace(Text.find("%s"), 2, Name);
            Expected = {Hud(Text.c_str())};
            EXPECT_EQ(GUI->Chat.size(), 1u);
        }
        EXPECT_EQ(HudLines(), Expected) << "mode " << int(C.Mode);
    }
}

TEST_F(PetSceneTest, TheFollowTimeIsTheLastSummonsAndCountsDown)
{
    AddPlayer(OTHER_ID);
    // The last argument is in minutes: 2 becomes 120 seconds.
    Pets->SummonNpc(OTHER_ID, 1, 2);
    EXPECT_FLOAT_EQ(Pets->FollowNpcTimeLeft, 120.f);
    Pets->Tick(30.f);
    EXPECT_FLOAT_EQ(Pets->FollowNpcTimeLeft, 90.f);
    // 90 seconds less 100 stops at 0 and does not go negative.
    Pets->Tick(100.f);
    EXPECT_FLOAT_EQ(Pets->FollowNpcTimeLeft, 0.f);
    Pets->FollowNpcTimeLeft = 50.f;
    // No player has ID 99, so the summon fails. The 50 seconds set just before must not survive
    // it.
    Pets->SummonNpc(99, 1, 2);
    EXPECT_FLOAT_EQ(Pets->FollowNpcTimeLeft, 0.f) << "a failed summon ends the time";
}

TEST_F(PetSceneTest, AFollowNpcWhoseMasterGoesFadesOut)
{
    FZkPlayer* Other = AddPlayer(OTHER_ID);
    FTzPet* Npc = Pets->InsertNpc(OTHER_ID, 1);
    ASSERT_NE(Npc, nullptr);
    // A follow NPC is not kept as an orphan when its master goes. Its ID becomes 0, so no search
    // by master finds it, and it fades until Tick drops it from the list.
    Pets->CheckPurgedMaster(Other->Pawn);
    EXPECT_EQ(Npc->PetID, 0u);
    EXPECT_EQ(Npc->Master, nullptr);
    EXPECT_EQ(Pets->SearchNpc(OTHER_ID), nullptr);
    for (int i = 0; i < 3; i++)
        Pets->Tick(1.f);
    EXPECT_EQ(Pets->SummonNpcList.Num(), 0);
}

TEST_F(PetSceneTest, AStopNearerThan300IsWalkedAndAFartherOneJumped)
{
    // The two distances sit on either side of the limit: at 299 the pet keeps its place and walks
    // to the stop at speed 384, at 300 it is put there directly. ZkMoveTarget is the stop in both
    // cases.
    for (WORD Distance : {299, 300})
    {
        FTzPet* Pet = InsertPet(OTHER_ID);
        ASSERT_NE(Pet, nullptr);
        const FVector Start = Pet->Pawn->Location;
        WORD Point[2] = {static_cast<WORD>(Start.X + Distance), static_cast<WORD>(Start.Y)};
        Pets->PetRcvStop(OTHER_ID, Point, 0);
        // The expected stop goes through the same map conversion, since the message carries flat
        // map points and the pawn needs a world position.
        const FVector Stop = Engine->MapDataManager->GetZKWorldPos(Point[0], Point[1], Pet->Pawn, 0);
        EXPECT_EQ(Pet->Pawn->ZkMoveTarget, Stop) << Distance;
        if (Distance < 300)
        {
            EXPECT_EQ(Pet->Pawn->Location, Start);
            EXPECT_FLOAT_EQ(Pet->Pawn->GroundSpeed, 384.f);
        }
        else
            EXPECT_FLOAT_EQ(Pet->Pawn->Location.X, Stop.X);
        Pets->ClearPets();
    }
}

TEST_F(PetSceneTest, TheOwnPetsStopEndsTheStoppingState)
{
    WORD Point[2] = {40, 50};
    // A stop message turns AIState 4 into 3 and records the stand point. Any stop that arrives in
    // state 2 leaves the state alone, so a late message does not break off what the pet is doing.
    Pets->AIState = 4;
    Pets->PetRcvStop(OWN_ID, Point, 0); // no pet object: the point still counts
    EXPECT_EQ(Pets->AIState, 3);
    EXPECT_EQ(Pets->StandPoint, Engine->MapDataManager->GetZKWorldPos(40, 50, nullptr, 0));
    Pets->AIState = 2;
    Pets->PetRcvStop(OWN_ID, Point, 0);
    EXPECT_EQ(Pets->AIState, 2);
}

TEST_F(PetSceneTest, SlotAnswers)
{
    FillSlot(1);
    struct FCase
    {
        BYTE Slot;
        BYTE Answer;
        bool bRecord;
    };
    // Slots run from 1 to 3. A number outside them answers 7, an empty slot answers 5, and a
    // filled one answers its own number.
    for (const FCase& C : {FCase{0, 7, false}, FCase{1, 1, true}, FCase{2, 5, false}, FCase{4, 7, false}})
    {
        Pets->CurrentSlot = Pets->SummonSlot = C.Slot;
        EXPECT_EQ(Pets->GetCurrentPetSlot(), C.Answer) << int(C.Slot);
        EXPECT_EQ(Pets->GetSummonPetSlot(), C.Answer) << int(C.Slot);
        EXPECT_EQ(Pets->GetCurrentPetSlotPet() != nullptr, C.bRecord) << int(C.Slot);
        // GetSelectPet differs from GetCurrentPetSlotPet: for the empty slot 2 it still returns
        // the record, so its caller cannot take a non-null result as proof of a pet.
        EXPECT_EQ(Pets->GetSelectPet() != nullptr, C.Answer != 7) << "never a record outside the slots";
    }
    Pets->PetSlots[2].PetSerial = 5; // other bytes do not make a pet
    EXPECT_EQ(Pets->GetMyPetCount(), 1);
}

TEST_F(PetSceneTest, EventMarksAreSixteenBitsPerSlot)
{
    Pets->SetPetEventMark(1, 16, 1);
    // Mark n is stored in bit n - 1, so mark 16 is 1 << 15 = 0x8000 and mark 1 is 0x0001.
    EXPECT_EQ(Pets->PetSlots[0].EventMarks, 0x8000);
    EXPECT_TRUE(Pets->GetPetEventMark(1, 16));
    Pets->SetPetEventMark(1, 1, 1);
    Pets->SetPetEventMark(1, 16, 0);
    EXPECT_EQ(Pets->PetSlots[0].EventMarks, 0x0001);
    // Marks outside 1 to 16 and slots outside 1 to 3 are ignored on writing and read as not set.
    // The last check of this test makes sure none of them spilled into slot 1.
    for (auto [Slot, Mark] : {std::pair{1, 17}, {1, 0}, {0, 1}, {4, 1}})
    {
        Pets->SetPetEventMark(static_cast<BYTE>(Slot), static_cast<BYTE>(Mark), 1);
        EXPECT_FALSE(Pets->GetPetEventMark(static_cast<BYTE>(Slot), static_cast<BYTE>(Mark)));
    }
    EXPECT_EQ(Pets->PetSlots[0].EventMarks, 0x0001);
}

TEST_F(PetSceneTest, TamingInfoSetsEveryLookFlagFromItsBit)
{
    // 160 bytes of eight bits give 1280 looks, numbered from 1 with the lowest bit first. 0x81 in
    // byte 0 sets looks 1 and 8; 0x80 in byte 159 sets 159 * 8 + 7 + 1 = 1280.
    char Data[160] = {};
    Data[0] = static_cast<char>(0x81);
    Data[159] = static_cast<char>(0x80);
    // A flag left from earlier data, for look 4. The message replaces all flags, so a zero bit has
    // to clear it.
    Pets->TamingFlags[3] = 1;
    Pets->RcvAllTamingPetInfo(Data);
    const BYTE First[8] = {1, 0, 0, 0, 0, 0, 0, 1};
    EXPECT_TRUE(std::equal(First, First + 8, Pets->TamingFlags));
    EXPECT_TRUE(Pets->IsLookOwned(1));
    EXPECT_TRUE(Pets->IsLookOwned(8));
    EXPECT_FALSE(Pets->IsLookOwned(4));
    EXPECT_TRUE(Pets->IsLookOwned(1280));
    EXPECT_FALSE(Pets->IsLookOwned(0));
    EXPECT_FALSE(Pets->IsLookOwned(1281));
}

TEST_F(PetSceneTest, ABanishedPetLeavesItsSlotAndItsSavedData)
{
    FillSlot(2);
    Pets->CurrentSlot = 2;
    // The saved data is filled with a visible pattern, so the zeroed block can be told from the
    // untouched one.
    std::memset(Mgr->m_FZkGUIDataMgr->PetSlotSaveData, 0xAB, sizeof(Mgr->m_FZkGUIDataMgr->PetSlotSaveData));
    Pets->BanishPet(3); // empty: nothing
    EXPECT_EQ(Pets->CurrentSlot, 2);
    Pets->BanishPet(2);
    EXPECT_EQ(Pets->PetSlots[1].PetKind, 0);
    EXPECT_EQ(Pets->PetSlots[1].PetSerial, 0u);
    EXPECT_EQ(Pets->CurrentSlot, 0);
    // Slot 2 owns block 1. Its first 270 bytes must be zero, while the block of slot 1 keeps the
    // pattern.
    const BYTE* Block = Mgr->m_FZkGUIDataMgr->PetSlotSaveData[1];
    EXPECT_TRUE(std::all_of(Block, Block + 270, [](BYTE B) { return B == 0; }));
    EXPECT_EQ(Mgr->m_FZkGUIDataMgr->PetSlotSaveData[0][0], 0xAB);
}

TEST_F(PetSceneTest, ARenameIsCutToTheFieldAndShownWholeOnTheSummonedPet)
{
    FillSlot(1);
    Pets->SummonSlot = 1;
    FTzPet* Pet = InsertPet(OWN_ID);
    ASSERT_NE(Pet, nullptr);
    char Long[] = "abcdefghijkl";
    // Twelve letters go in and the slot keeps ten. The pawn's shown name is set from the argument,
    // so it is not cut.
    Pets->ChangePetName(1, Long);
    EXPECT_STREQ(Pets->PetSlots[0].PetName, "abcdefghij");
    EXPECT_EQ(ZkTest::Big5(Pet->Pawn->ShowName), "abcdefghijkl") << "the name given, not the slot's copy";
    char Empty[] = "";
    Pets->ChangePetName(1, Empty);
    EXPECT_EQ(ZkTest::Big5(Pet->Pawn->ShowName), "白虎") << "the look's type name";
    // There is no slot 4; the call has to return without writing past the slots.
    Pets->ChangePetName(4, Long);
}

TEST_F(PetSceneTest, PetOperationsWaitForRefinementRenamingAndTrade)
{
    FillSlot(1);
    Pets->CurrentSlot = 1;
    // A copy, offered in place of the slot's own record: the trade check must recognise the pet by
    // its contents, not by its address.
    VORN_Pet_Data Offered = Pets->PetSlots[0];
    struct FCase
    {
        std::function<void()> Set;
        const char* Notice;
    };
    // The trade row must stay last. The loop resets only the two flags, so the trade it opens
    // would still be running for rows after it.
    const FCase Cases[] = {
        {[] {}, nullptr},
        {[&] { Pets->bRefineConfirm = 1; }, "煉化元神等待確認中，無法其他操作"},
        {[&] { Pets->bRenaming = 1; }, "神獸命名中，無法其他操作"},
        {[&]
         {
             Mgr->m_FZkGUIDataMgr->bSafeTrade = 1;
             Mgr->m_FZkGUIDataMgr->MyTradePets[2] = &Offered;
         },
         "安全交易中，無法使用此功能"},
    };
    for (const FCase& C : Cases)
    {
        Pets->bRefineConfirm = Pets->bRenaming = 0;
        C.Set();
        GUI->Log.clear();
        EXPECT_EQ(Pets->PetModifying(), C.Notice != nullptr);
        EXPECT_EQ(HudLines(),
                  C.Notice ? std::vector<std::string>{Hud(C.Notice)} : std::vector<std::string>{});
    }
    // With another serial the offered pet is no longer the one in slot 1, although the trade is
    // still open.
    Offered.PetSerial++;
    EXPECT_FALSE(Pets->PetTrading(1)) << "another pet is offered";
    // Offered is a local variable, so the manager's pointer to it is cleared before it goes out of
    // scope.
    Mgr->m_FZkGUIDataMgr->MyTradePets[2] = nullptr;
}

class PetCallOutTest : public PetSceneTest
{
protected:
    // Filters out other traffic, such as the stop sent before a call-out, so tests can compare the
    // pet commands alone.
    std::vector<FNetCall> PetCommands() const { return Net->CallsTo("Send_PetCommand"); }
};

TEST_F(PetCallOutTest, TheHotkeyFindsTheFirstSlotWithAPet)
{
    Pets->CallOutPet(0);
    EXPECT_EQ(HudLines(), (std::vector<std::string>{Hud("你必需擁有一隻神獸")}));
    EXPECT_TRUE(PetCommands().empty());

    FillSlot(2);
    GUI->Log.clear();
    // Slot 0 stands for the hotkey. It looks for the first slot that holds a pet, here 2 because
    // slot 1 is empty, remembers it in HotkeySlot and then calls that pet out.
    Pets->CallOutPet(0);
    EXPECT_EQ(Pets->HotkeySlot, 2);
    EXPECT_EQ(PetCommands(), (std::vector<FNetCall>{PetCommand(1, 2, 1)}));
    EXPECT_EQ(Pets->bCallOutPending, 1);
    EXPECT_EQ(Net->Names().front(), "Send_Move") << "the player stops first";
    EXPECT_TRUE(HudLines().empty());
}

TEST_F(PetCallOutTest, ASecondCallWithinSixSecondsSendsNothing)
{
    FillSlot(1);
    Pets->CallOutPet(1);
    // The pending flag blocks a repeat while the server's answer is awaited. After 5.9 seconds it
    // still holds; the further 0.1 reaches 6 and Tick clears it, so a lost answer does not block
    // calling out for good.
    Pets->Tick(5.9f);
    Pets->CallOutPet(1);
    EXPECT_EQ(PetCommands().size(), 1u);
    Pets->Tick(0.1f);
    EXPECT_EQ(Pets->bCallOutPending, 0) << "given up after 6 seconds";
    Pets->CallOutPet(1);
    EXPECT_EQ(PetCommands().size(), 2u);
}

TEST_F(PetCallOutTest, RecallsAndRefusals)
{
    struct FCase
    {
        const char* Why;
        std::function<void()> Set;
        int Slot;
        std::vector<FNetCall> Sent;
        std::vector<std::string> Hud;
        bool bRed = false;
        const char* Also = nullptr; // a further GUI call
    };
    // Each row spoils one condition of a call-out that would otherwise succeed. Some refusals are
    // silent: an empty slot, a slot out of range and a mount being summoned give no text.
    const FCase Cases[] = {
        {"the pet that is out is recalled", [&] { Pets->PetSlots[0].bOut = 1; }, 1, {PetCommand(2)}, {}},
        {"another pet is out", [&] { Pets->PetSlots[1].bOut = 1; }, 1, {}, {Hud("神獸已出戰")}},
        {"an empty slot", [] {}, 3, {}, {}},
        {"the scene forbids pets", [&] { Scene.NoDivineBeast = 1; }, 1, {}, {Hud("此場景無法召喚神獸")}},
        {"a renaming", [&] { Pets->bRenaming = 1; }, 1, {}, {Hud("神獸命名中，無法其他操作")}},
        {"gathering", [&] { Own->RoleState = 20; }, 1, {}, {Hud("採集中無法召喚神獸")}},
        {"above the own level",
         [&] { Pets->PetSlots[0].PetLevel = 51; },
         1,
         {},
         {Hud("無法召喚超過自身等級的神獸")},
         true},
        {"no look",
         [&] { Pets->PetSlots[0].LookItemID = 0; },
         1,
         {},
         {Hud("需裝備外型才可出戰")},
         false,
         "update ZKGUI.JQ_Pet 5"},
        {"summoning a mount", [&] { Own->RoleState = FZkPlayer::STATE_MountSummon; }, 1, {}, {}},
        {"out of range", [] {}, 4, {}, {}},
    };
    for (const FCase& C : Cases)
    {
        Pets->Reset();
        Scene.NoDivineBeast = 0;
        Own->RoleState = 0;
        // Both slots are filled again after Reset and before Set, because several rows change a
        // slot's record and would be overwritten in the other order.
        FillSlot(1);
        FillSlot(2);
        C.Set();
        Net->Calls.clear();
        GUI->Log.clear();
        Pets->CallOutPet(C.Slot);
        EXPECT_EQ(PetCommands(), C.Sent) << C.Why;
        EXPECT_EQ(HudLines(), C.Hud) << C.Why;
        // A recall or refusal must not leave the pending flag set, or the next real call-out would
        // be blocked for six seconds.
        EXPECT_EQ(Pets->bCallOutPending, 0) << C.Why;
        if (C.bRed)
        {
            EXPECT_EQ(GUI->HudColours.back(), FColor(255, 0, 0, 255)) << C.Why;
        }
        if (C.Also)
        {
            EXPECT_NE(std::find(GUI->Log.begin(), GUI->Log.end(), C.Also), GUI->Log.end()) << C.Why;
        }
    }
}

TEST_F(PetSceneTest, ComingBackNeedsNoPetAndTheOtherCommandsDo)
{
    // Everything the follow command has to undo is set first: a running state, a mode, an enemy
    // and a commanded target. It resets all of them even though no pet is out.
    Pets->AIState = 2;
    Pets->AIMode = 3;
    Pets->EnemyList.AddItem(new FPetEnemyTarget{FTarget(), 3.f});
    Pets->CommandTarget.Type = ETT_Npc;
    Pets->UsePetCommand(PETCMD_Follow);
    EXPECT_EQ(Pets->AIState, 1);
    EXPECT_EQ(Pets->AIMode, 0);
    EXPECT_EQ(Pets->EnemyList.Num(), 0);
    EXPECT_FALSE(Pets->CommandTarget.IsSet());

    // Without an own pet these two are dropped silently and the state set by the follow command
    // remains.
    Pets->UsePetCommand(PETCMD_Stay);
    Pets->UsePetCommand(PETCMD_Attack);
    EXPECT_EQ(Pets->AIState, 1) << "no own pet";
    EXPECT_TRUE(HudLines().empty());
}

TEST_F(PetSceneTest, TheAttackCommandNeedsATargetInReach)
{
    Pets->SummonSlot = 1;
    FTzPet* Pet = InsertPet(OWN_ID);
    ASSERT_NE(Pet, nullptr);
    Pets->MyPet = Pet;
    Pets->MyPetPawn = Pet->Pawn;
    Pets->MasterPlayer = Own;
    Pets->UsePetCommand(PETCMD_Attack);
    // 1201 is one unit beyond the reach; the player at 1200 further down is accepted, so the limit
    // itself counts as in reach.
    FZkPlayer* Far = AddPlayer(OTHER_ID, Pet->Pawn->Location + FVector(1201, 0, 0));
    Mgr->LClickActor = Far->Pawn;
    Pets->UsePetCommand(PETCMD_Attack);
    // This pawn stands right at the pet, so distance cannot be the reason for the refusal: it
    // belongs to no role that could be attacked.
    Mgr->LClickActor = Spawn<APawn>(Pet->Pawn->Location);
    Pets->UsePetCommand(PETCMD_Attack);
    EXPECT_EQ(HudLines(), (std::vector<std::string>{"latest 請先點選目標 5", "latest 神獸距離目標太遠 3",
                                                    "latest 神獸無法攻擊此目標 5"}));
    EXPECT_NE(Pets->AIState, 2);

    // A new ID is needed because the far player is still in the scene under OTHER_ID.
    FZkPlayer* Near = AddPlayer(OTHER_ID + 1, Pet->Pawn->Location + FVector(1200, 0, 0));
    Mgr->LClickActor = Near->Pawn;
    Pets->UsePetCommand(PETCMD_Attack);
    EXPECT_EQ(Pets->AIState, 2);
    EXPECT_EQ(Pets->CommandTarget.Type, ETT_Player);
    EXPECT_EQ(Pets->CommandTarget.Object, Near);
}

TEST_F(PetSceneTest, ThePreviewOfALookItem)
{
    AActor* Avatar = Spawn<APawn>();
    FLOAT Height = -1.f;
    ASSERT_TRUE(Pets->CreatePetSpinnyAvatar(Avatar, LOOK_ITEM, Height));
    // In whole numbers 150 * 40 / 100 is 60, less 5 gives a height of 55. The same 150, read as
    // percent, is the draw scale of 1.5 checked next.
    EXPECT_FLOAT_EQ(Height, 150 * 40 / 100 - 5);
    EXPECT_FLOAT_EQ(Avatar->DrawScale3D.X, 1.5f);
    ASSERT_EQ(Avatar->Skins.Num(), 1);
    EXPECT_EQ(FString(Avatar->Skins(0)->GetName()), FString(TEXT("pet01_b")));

    struct FCase
    {
        AActor* Avatar;
        WORD Item;
    };
    // A preview needs an avatar and an item with a usable look. Item 0, an unknown item and the
    // two items without a proper look are refused, even on an avatar that has already been dressed
    // once.
    for (const FCase& C : {FCase{nullptr, LOOK_ITEM}, FCase{Avatar, 0}, FCase{Avatar, 999},
                           FCase{Avatar, NO_LOOK_ITEM}, FCase{Avatar, FLAT_LOOK_ITEM}})
        EXPECT_FALSE(Pets->CreatePetSpinnyAvatar(C.Avatar, C.Item, Height)) << C.Item;
}

TEST_F(PetSceneTest, TargetsFindTheirObjects)
{
    FZkPlayer* Other = AddPlayer(OTHER_ID);
    // The constructor looks the object up at once from type and ID, so the player must be in the
    // scene before the target is made.
    const FTarget Player(ETT_Player, OTHER_ID);
    EXPECT_EQ(Player.Object, Other);
    EXPECT_EQ(Player.GetActor(), Other->Pawn);
    EXPECT_EQ(Player.GetID(), OTHER_ID);
    FTzPet* Pet = InsertPet(OTHER_ID);
    // A pet is addressed by its master's ID, so this target has the same number as the player's.
    // Comparison must include the type to tell them apart.
    const FTarget PetTarget(ETT_Pet, OTHER_ID);
    EXPECT_EQ(PetTarget.Object, Pet);
    EXPECT_FALSE(PetTarget == Player);
    // An unknown ID, a type that finds no object and the default constructor all end as the same
    // empty target with type ETT_None and ID 0, so the ID passed in is not kept.
    for (const FTarget& Empty : {FTarget(ETT_Player, 99), FTarget(3, OTHER_ID), FTarget()})
    {
        EXPECT_EQ(Empty.Type, ETT_None);
        EXPECT_EQ(Empty.GetActor(), nullptr);
        EXPECT_EQ(Empty.GetID(), 0u);
        EXPECT_FALSE(Empty.IsDead());
        EXPECT_TRUE(Empty.IsInStatus(5)) << "an empty target carries every status";
    }
}
