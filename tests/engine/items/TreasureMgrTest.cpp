// The treasure shop manager: which tab lists a good lands in and their page
// counts, the pages' address of a list, the search of a good, the discount
// texts, the news table's rule, the opening order and the reset, the
// fireworks, and the 3D preview (a mount's glows, bundles).
#include "../GameRig.h"
#include "ItemDataFiles.h"
#include "RecordingGUI.h"
#include "SampleTreasure.h"

#include "Emitter.h"
#include "Pawn.h"
#include "Mesh.h"
#include "MeshInstance.h"
#include "items/FWTreasureMgr.h"
#include "game/hooks/TreasurePageRecords.h"
#include "items/ItemEffRecord.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace TreasureMgrTestLocal
{
using ZkSampleTreasure::Good;

// The items the goods sell or show.
enum : WORD
{
    HAT = 10065,      // kind 65: a good of its own item mode 0
    HEADBAND = 20065, // kind 65, shown by goods of mode 1
    SADDLE = 10103,   // kind 103
    BOX = 10072,      // kind 72: a bundle
    CAT = 10088,      // kind 88: a pet
    BLADE = 10033,    // kind 33: a weapon
    HORSE = 10049,    // kind 49 with a mount number: glows
    ROBE = 10062,     // kind 62
};

class EmitterForTest : public AEmitter
{
public:
    static UObject* Make() { return new EmitterForTest(); }
};

class TreasureMgrTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        for (const char* File : {"JQ_Treasure.dat", "YouHui.dat", "TreaHokng.dat", "Hang.dat"})
            ManagerTables::RemoveFile(File);
        std::vector<_ZK_ItemDataType> Items;
        for (auto [ID, Kind] : std::vector<std::pair<WORD, WORD>>{
                 {HAT, 65}, {HEADBAND, 65}, {SADDLE, 103}, {BOX, 72}, {CAT, 88}, {BLADE, 33}, {ROBE, 62}})
            Items.push_back(ItemFiles::Item(ID, Kind));
        _ZK_ItemDataType Horse = ItemFiles::Item(HORSE, 49);
        Horse.MountNo = 1;
        Horse.LifeSkill = 150; // the glows' size
        Items.push_back(Horse);
        ItemFiles::Write("Object.dat", Items);
        // The horse's one glow, "TreasureGlow" on "mountpoint".
        ItemEffRecord Glow{};
        Glow.ID = 1;
        Glow.ItemID = HORSE;
        std::strcpy(Glow.EmitterName, "TreasureGlow");
        std::strcpy(Glow.BoneName, "mountpoint");
        ItemFiles::Write("ItemEff.dat", std::vector<ItemEffRecord>{Glow});
        appRegisterClass(TEXT("ZkEffect"), TEXT("TreasureGlow"), AEmitter::StaticClass(),
                         &EmitterForTest::Make, sizeof(EmitterForTest));
        AddNet();
        GUI = AddGUI<URecordingGUI>();
    }
    void TearDown() override
    {
        GameRig::TearDown();
        for (const char* File : {"Object.dat", "ItemEff.dat", "JQ_Treasure.dat", "YouHui.dat", "Hang.dat"})
            ManagerTables::RemoveFile(File);
    }
    // Writes the catalogue, then makes the game (again) with its shop.
    void Start(const std::vector<TreasureItem>& Goods, const std::vector<YouHuiRecord>& Bundles = {})
    {
        ItemFiles::Write("JQ_Treasure.dat", Goods);
        ItemFiles::Write("YouHui.dat", Bundles);
        DropMgr();
        AddMgr();
        Shop = Mgr->m_FWTreasureMgr;
        ASSERT_NE(Shop, nullptr);
    }
    // The server sells these goods now (server indexes from 1).
    void Sell(const std::vector<WORD>& IDs)
    {
        Shop->ClearServerTreasureData();
        WORD Index = 0;
        for (WORD ID : IDs)
            Shop->AddOneServerTreasureData(_Treasure_ItemS{++Index, ID});
        Shop->UpdateData();
    }
    // The lists that hold the good.
    std::set<int> ListsOf(WORD ID) const
    {
        std::set<int> Lists;
        INT Position = 0;
        for (int List = 0; List < FWTreasureMgr::KIND_LISTS; List++)
            if (Shop->FindItemInOneKind(List, ID, Position))
                Lists.insert(List);
        return Lists;
    }

    URecordingGUI* GUI = nullptr;
    FWTreasureMgr* Shop = nullptr;
};

TEST_F(TreasureMgrTest, EachGoodLandsInTheListsOfItsCategoryTabAndKind)
{
    enum : BYTE
    {
        HOT = 0b001,
        SECOND = 0b010,
    };
    const struct
    {
        TreasureItem Good;
        std::set<int> Lists;
        const char* What;
    } Cases[] = {
        {Good(HAT, 1, 4, 0, 0, SECOND), {1, 6, 8}, "kind 65 of category 1, with the second flag"},
        {Good(1, 2, 4, 1, HEADBAND), {29, 31}, "mode 1 shows its item's kind (category 2)"},
        {Good(2, 3, 4, 1, 9999), {}, "mode 1 with a shown item below 10001"},
        {Good(SADDLE, 2, 4, 0), {29, 70}, "a mount part"},
        {Good(BOX, 3, 4, 2), {52, 74}, "a gift set"},
        {Good(BOX, 1, 4, 3, 0, HOT), {0, 6, 7}, "a lucky weapon box"},
        {Good(BLADE, 1, 4, 0), {6, 7}, "a weapon"},
        {Good(HORSE, 1, 4, 0), {6, 17}, "a mount"},
        {Good(3, 1, 4, 0), {}, "mode 0 without its item"},
        {Good(4, 1, 5, 4, CAT), {20}, "sub-category 5 shows the pet box's pet"},
        {Good(5, 1, 5, 4, 0), {}, "a pet box without its pet"},
        {Good(6, 2, 3), {28}, "sub-category 3"},
        {Good(7, 3, 7), {68}, "sub-category 7"},
        {Good(8, 2, 9), {80}, "sub-category 9"},
        {Good(HAT, 4, 4, 0, 0, HOT), {}, "category 4 is in no list"},
    };
    std::vector<TreasureItem> Goods;
    for (const auto& Case : Cases)
        Goods.push_back(Case.Good);
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.What);
        Start({Case.Good});
        Sell({Case.Good.ID, 999}); // 999: a good without a record, passed over
        EXPECT_EQ(ListsOf(Case.Good.ID), Case.Lists);
        EXPECT_EQ(Shop->GetServerTreasureDataNum(), 2);
    }
}

// Lists of sub-categories 4 and 5 show four goods a page, the others eight.
TEST_F(TreasureMgrTest, PageCountsFollowTheList)
{
    std::vector<TreasureItem> Goods;
    std::vector<WORD> IDs;
    for (WORD i = 0; i < 9; i++)
    {
        Goods.push_back(Good(static_cast<WORD>(100 + i), 1, 4, 1, HEADBAND));
        Goods.push_back(Good(static_cast<WORD>(200 + i), 1, 1));
        IDs.push_back(static_cast<WORD>(100 + i));
        IDs.push_back(static_cast<WORD>(200 + i));
    }
    Start(Goods);
    Sell(IDs);
    EXPECT_EQ(Shop->GetOneKindTreasureNum(6), 9);
    EXPECT_EQ(Shop->GetNewTreasurePageNum(6), 3);
    EXPECT_EQ(Shop->GetNewTreasurePageNum(8), 3);
    EXPECT_EQ(Shop->GetOneKindTreasureNum(3), 9);
    EXPECT_EQ(Shop->GetNewTreasurePageNum(3), 2);

    TArray<WORD> Five;
    for (WORD i = 0; i < 5; i++)
        Five.AddItem(i);
    for (auto [Mode, Pages] : std::vector<std::pair<INT, INT>>{{0, 1}, {1, 2}, {2, 0}})
    {
        Shop->SetOneKindIndex(40, Five, Mode);
        EXPECT_EQ(Shop->GetNewTreasurePageNum(40), Pages) << "mode " << Mode;
    }
    Shop->SetOneKindIndex(85, Five, 0);
    EXPECT_EQ(Shop->GetOneKindTreasureNum(85), 0) << "no list 85";
    EXPECT_EQ(Shop->GetNewTreasurePageNum(-1), 0);
}

TEST_F(TreasureMgrTest, ListsAreAddressedByCategoryTabAndSubTab)
{
    Start({});
    const struct
    {
        INT List, A, B, C;
    } Cases[] = {
        {0, 1, 0, 0},   {5, 1, 5, 0},   {6, 1, 6, 0},   {19, 1, 6, 13}, {20, 1, 7, 0},  {22, 1, 9, 0},
        {30, 2, 6, 1},  {46, 3, 0, 0},  {69, 1, 6, 14}, {71, 3, 6, 14}, {74, 3, 6, 15}, {76, 1, 10, 0},
        {77, 1, 11, 0}, {84, 3, 12, 0}, {85, 0, 0, 0},  {-1, 0, 0, 0},
    };
    for (const auto& Case : Cases)
    {
        INT A = 9, B = 9, C = 9;
        Shop->TransformIndexToKind(Case.List, A, B, C);
        EXPECT_EQ(std::vector<INT>({A, B, C}), std::vector<INT>({Case.A, Case.B, Case.C})) << Case.List;
    }
    INT A = 9, B = 8, C = 7;
    Shop->TransformIndexToKind(75, A, B, C);
    EXPECT_EQ(std::vector<INT>({A, B, C}), std::vector<INT>({9, 8, 7})) << "list 75 leaves them";
}

// A good of sub-category 4 or 5 is found in its tab, not in a flag list
// that comes first; other goods are found in the first list.
TEST_F(TreasureMgrTest, TheSearchSkipsFlagListsForTabbedGoods)
{
    Start({Good(HAT, 2, 4, 0, 0, 0b010), Good(300, 2, 1, 0, 0, 0b010), Good(301, 1, 1)});
    Sell({301, 300, HAT});
    INT A = 0, B = 0, C = 0, Position = -1;
    ASSERT_TRUE(Shop->CalculateSearchItemKind(HAT, A, B, C, Position));
    EXPECT_EQ(std::vector<INT>({A, B, C, Position}), std::vector<INT>({2, 6, 0, 0}));
    ASSERT_TRUE(Shop->CalculateSearchItemKind(300, A, B, C, Position));
    EXPECT_EQ(std::vector<INT>({A, B, C, Position}), std::vector<INT>({2, 1, 0, 0})) << "its flag list";
    EXPECT_FALSE(Shop->CalculateSearchItemKind(0, A, B, C, Position));
    EXPECT_FALSE(Shop->CalculateSearchItemKind(999, A, B, C, Position)) << "no record";
    EXPECT_EQ(Shop->FindServerTreasureIndex(HAT), 3);
    EXPECT_EQ(Shop->FindServerTreasureIndex(999), 0);
}

TEST_F(TreasureMgrTest, DiscountTexts)
{
    Start({});
    const struct
    {
        BYTE Percent;
        const char* Text;
    } Cases[] = {
        {90, "九折"}, {85, "八五折"}, {10, "一折"}, {98, "九八折"},  {5, ""},
        {2, ""},      {1, "1元"},     {0, "1元"},   {100, "九九折"}, {255, "九九折"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(ZkTest::Big5(Shop->GetGoodLuckDiscountString(Case.Percent)), Case.Text)
            << int(Case.Percent);
    EXPECT_EQ(Shop->CalTreasureReserveProfit(250), 6);
    EXPECT_EQ(Shop->CalTreasureReserveProfit(-1), 0);
    EXPECT_EQ(Shop->CalTreasureNextGoldRange(7), 300);
    _XQ_ServerTime From{2027, 1, 2, 0, 0}, To{2027, 2, 14, 0, 0};
    Shop->SetFeedbackStartEndTime(From, To);
    EXPECT_EQ(ZkTest::Big5(Shop->GetFeedbackDesString()),
              "2027年1月2日~2027年2月14日|舉辦商城回饋活動，敬請把握時間！");
}

// The news table needs a record count at file offset 2; its first record's
// value is kept.
TEST_F(TreasureMgrTest, TheNewsTableNeedsItsCount)
{
    for (int Count : {0, 2})
    {
        SCOPED_TRACE(Count);
        std::string Bytes = ItemFiles::Counted(
            std::vector<TreasureNews>{ZkSampleTreasure::News(1, 4321), ZkSampleTreasure::News(2, 7)}, Count);
        ZkTest::WriteFile(ManagerTables::DataPath("Hang.dat"), Bytes);
        Start({});
        EXPECT_EQ(Shop->FirstNewsValue, Count ? 4321 : 0);
        EXPECT_EQ(Shop->GetTreaNewsDataByID(2) != nullptr, Count != 0);
    }
}

// The first opening after a login asks for the goods and opens nothing;
// the goods' arrival opens the page; then each type opens its page.
TEST_F(TreasureMgrTest, TheFirstOpeningAsksForTheGoods)
{
    Start({Good(HAT, 3, 4)});
    Shop->SetOpenTreaType(0);
    Shop->DoOpenTreaByType();
    EXPECT_EQ(Net->Names(), std::vector<std::string>{"Send_AskTreasureData"});
    EXPECT_TRUE(GUI->Of("open").empty());
    Sell({HAT});
    Shop->DoOpenTreaByType();
    Shop->DoOpenTreaByType();
    EXPECT_EQ(GUI->Of("open"), std::vector<std::string>{"open ZKGUI.JQ_Treasure  "}) << "once";
    EXPECT_EQ(Net->Names().size(), 1u);

    Shop->SetOpenTreaType(1);
    Shop->DoOpenTreaByType();
    EXPECT_TRUE(ZkPageOpen(TEXT("ZKGUI.JQ_Bag")));
    Shop->DoOpenTreaByType();
    EXPECT_FALSE(ZkPageOpen(TEXT("ZKGUI.JQ_Bag"))) << "toggled";

    GUI->Log.clear();
    Shop->SetOpenTreaType(2);
    Shop->DoOpenTreaByType();
    EXPECT_TRUE(GUI->Of("open").empty()) << "no limited good saved";
    Shop->SetTmpSaveLimitID(HAT);
    Shop->DoOpenTreaByType();
    EXPECT_EQ(GUI->Of("open"), std::vector<std::string>{"open ZKGUI.JQ_BuyTreasure 3 1:10065:1"});
}

TEST_F(TreasureMgrTest, ResetAsksAgainAndTellsTheServer)
{
    Start({});
    Shop->DoOpenTreaByType();
    Shop->SetTmpSaveLimitID(5);
    Shop->SetbOpenFeedbackState(true);
    Net->Calls.clear();
    Shop->Reset();
    EXPECT_EQ(Net->Names(), std::vector<std::string>{"Send_TreasureReset"});
    EXPECT_TRUE(Shop->CheckbFirstOpenTreasure());
    EXPECT_EQ(Shop->GetTmpSaveLimitID(), 0);
    EXPECT_EQ(Shop->GetbOpenFeedbackState(), 0);
}

// Type 1 bursts at one second and ends at two; type 2 ends at one.
TEST_F(TreasureMgrTest, FireworksRefreshTheShopOnTime)
{
    Start({});
    Shop->Tick(5.f);
    EXPECT_TRUE(GUI->Of("update").empty()) << "not running";
    for (auto [Type, Steps, Updates] :
         std::vector<std::tuple<BYTE, std::vector<FLOAT>, std::vector<std::string>>>{
             {1, {0.6f, 0.6f, 0.6f, 0.6f}, {"update ZKGUI.JQ_Treasure 22", "update ZKGUI.JQ_Treasure 23"}},
             {2, {0.6f, 0.6f, 0.6f}, {"update ZKGUI.JQ_Treasure 23"}}})
    {
        GUI->Log.clear();
        Shop->SetStartFirework(Type);
        for (FLOAT Step : Steps)
            Shop->Tick(Step);
        EXPECT_EQ(GUI->Of("update"), Updates) << int(Type);
        EXPECT_EQ(Shop->bFireworkRunning, 0);
    }
}

// A mount's glows hang on the preview's avatar; effect records that the
// item's count puts beyond "ItemEff.dat" are passed over, also where the
// position would wrap around to the file's first record.
TEST_F(TreasureMgrTest, TheMountPreviewSkipsEffectsBeyondTheFile)
{
    Start({});
    USkeletalMesh* Mesh = ConstructObject<USkeletalMesh>();
    Mesh->RefBones.AddItem(FMeshBone{FName(TEXT("mountpoint")), FVector(0, 0, 10)});
    APawn* Avatar = Spawn<APawn>();
    Avatar->SetMesh(Mesh);
    auto& Horse = const_cast<_ZK_ItemDataType&>(*Mgr->m_FZkItemMgr->GetItemData(HORSE));
    ASSERT_EQ(Horse.EffCount, 1);
    Horse.EffCount = 3;
    Shop->SetSpinnyAvatarHorseEffect(Avatar, HORSE);
    std::vector<AEmitter*> Glows = LiveActors<AEmitter>();
    ASSERT_EQ(Glows.size(), 1u);
    EXPECT_EQ(Glows[0]->Base, Avatar);
    EXPECT_EQ(Glows[0]->AttachmentBone, FName(TEXT("mountpoint")));

    Horse.EffFirst = 65535;
    Horse.EffCount = 2;
    Shop->SetSpinnyAvatarHorseEffect(Avatar, HORSE);
    EXPECT_EQ(LiveActors<AEmitter>().size(), 1u) << "nothing wraps to record 0";
    Shop->SetSpinnyAvatarHorseEffect(Avatar, ROBE);
    EXPECT_EQ(LiveActors<AEmitter>().size(), 1u) << "not a mount";
}

// Bundles place their items: a gift set its chosen suit, a lucky weapon
// box its weapons, a pet box its pets.
TEST_F(TreasureMgrTest, BundlesPlaceTheirItemsInThePreview)
{
    using ZkSampleTreasure::Bundle;
    Start({Good(BOX, 1, 4, 2), Good(BOX + 1, 1, 4, 3), Good(BOX + 2, 1, 5, 4)},
          {Bundle(BOX, {{HAT, ROBE, BOX}, {BLADE}}), Bundle(BOX + 1, {{ROBE, BLADE, 0, BLADE}}),
           Bundle(BOX + 2, {{HAT, CAT, CAT}})});
    WORD Look[FWTreasureMgr::LOOK_PLACES]{};
    Shop->Set3DSuitEquipPosID(72, BOX, Look, 0);
    EXPECT_EQ(Look[2], HAT);
    EXPECT_EQ(Look[8], ROBE);
    EXPECT_EQ(Shop->GetLuckySuitNum(), 2);
    Shop->Set3DSuitEquipPosID(72, BOX, Look, 1);
    EXPECT_EQ(Look[0], BLADE);
    WORD Empty[FWTreasureMgr::LOOK_PLACES]{};
    Shop->Set3DSuitEquipPosID(72, BOX, Empty, 3); // no fourth suit
    EXPECT_EQ(std::vector<WORD>(Empty, Empty + 15), std::vector<WORD>(15, 0));

    // Three items, two weapons: the robe's place becomes empty; index 2 is
    // outside the count of two and falls back to 0, the empty place.
    Look[0] = 0;
    Shop->Set3DSuitEquipPosID(72, BOX + 1, Look, 2);
    EXPECT_EQ(Look[0], 0);
    EXPECT_EQ(Shop->GetbShowLuckyWeapon(), 0);
    EXPECT_EQ(Shop->GetLuckyWeaponMaxCount(), 2);
    EXPECT_EQ(Shop->GetLuckyWeaponIDbyIdx(0), 0);
    EXPECT_EQ(Shop->GetLuckyWeaponIDbyIdx(1), BLADE);
    EXPECT_EQ(Shop->GetLuckyWeaponIDbyIdx(3), BLADE);
    EXPECT_EQ(Shop->GetLuckyWeaponIDbyIdx(9), 0);
    Shop->Set3DSuitEquipPosID(72, BOX + 1, Look, 1);
    EXPECT_EQ(Look[0], BLADE);
    EXPECT_EQ(Shop->GetbShowLuckyWeapon(), 1);

    WORD Pet[FWTreasureMgr::LOOK_PLACES]{};
    Shop->Set3DPetID(72, BOX + 2, Pet, 2);
    EXPECT_EQ(Shop->GetLuckyPetCount(), 3);
    EXPECT_EQ(Pet[0], CAT);
    EXPECT_EQ(Shop->GetbShowLuckyPet(), 1);
    EXPECT_EQ(Shop->GetLuckyPetID(), 0) << "index 0: the hat is no pet";
}

// The sample installation's catalogue makes the shop road's lists.
TEST_F(TreasureMgrTest, TheSampleCatalogueFillsItsTabs)
{
    std::vector<_ZK_ItemDataType> Items;
    for (WORD ID :
         {ZkSampleItems::Sword, ZkSampleItems::Medicine, ZkSampleItems::Garment, ZkSampleItems::Mount})
        Items.push_back(ItemFiles::Item(ID, ID == ZkSampleItems::Sword      ? 11
                                            : ID == ZkSampleItems::Medicine ? 41
                                            : ID == ZkSampleItems::Garment  ? 62
                                                                            : 49));
    ItemFiles::Write("Object.dat", Items);
    Start(ZkSampleTreasure::Goods(), ZkSampleTreasure::Bundles());
    Sell({ZkSampleItems::Sword, ZkSampleItems::Medicine, ZkSampleItems::Garment, ZkSampleItems::Mount});
    EXPECT_EQ(ListsOf(ZkSampleItems::Sword), (std::set<int>{0, 6}));
    EXPECT_EQ(ListsOf(ZkSampleItems::Medicine), (std::set<int>{1, 3}));
    EXPECT_EQ(ListsOf(ZkSampleItems::Garment), (std::set<int>{6, 13}));
    EXPECT_EQ(ListsOf(ZkSampleItems::Mount), (std::set<int>{29, 40}));
}

// The shop pages' natives over the lists: a look tab shows four goods a
// page and the medicine tab eight, a list copied into the page's search
// list keeps its goods, the search names a good by its server index, and
// buying a lucky box leaves the lucky item the shop owes.
TEST_F(TreasureMgrTest, TheShopPagesListATabByPageFindAGoodAndOweABoughtLuckyItem)
{
    std::vector<TreasureItem> Goods;
    std::vector<WORD> IDs;
    for (WORD i = 0; i < 6; i++)
    {
        Goods.push_back(Good(static_cast<WORD>(HAT + 100 * i), 1, 4));
        IDs.push_back(static_cast<WORD>(HAT + 100 * i));
    }
    Goods.push_back(Good(BOX, 1, 4, 3));
    IDs.push_back(BOX);
    std::vector<_ZK_ItemDataType> Items;
    for (WORD ID : IDs)
        Items.push_back(ItemFiles::Item(ID, ID == BOX ? 72 : 65));
    ItemFiles::Write("Object.dat", Items);
    Start(Goods);
    Sell(IDs);
    const auto Call = [&](const TCHAR* Name, auto& Parms)
    {
        const FNativeEvent Native = UBaseGUIController::StaticClass()->FindEvent(FName(Name));
        ASSERT_NE(Native, nullptr) << appToAnsi(Name);
        Native(GUI, &Parms);
    };

    FGUINativeTreasureList List;
    List.List = 6; // category 1's look tab: the hats and the box
    List.Page = 1;
    List.bToSearch = 1;
    Call(TEXT("GetTreasureList"), List);
    EXPECT_EQ(std::vector<INT>({List.A, List.B, List.C}), std::vector<INT>({1, 6, 0}));
    EXPECT_EQ(List.Count, 7);
    EXPECT_EQ(List.Pages, 2);
    EXPECT_EQ(List.AllGoods, 7);
    ASSERT_EQ(List.Shown, 3) << "four goods a page: the second page holds the last three";
    EXPECT_EQ(List.Goods[0].ShopItemID, HAT + 400);
    EXPECT_EQ(List.Goods[2].bLucky, 1);
    EXPECT_EQ(Shop->GetOneKindTreasureNum(75), 7) << "the page's search list";

    FGUINativeTreasureFind Find;
    Find.ServerIndex = 7;
    Find.List = 6;
    Call(TEXT("FindTreasureGood"), Find);
    EXPECT_EQ(Find.ShopItemID, BOX);
    EXPECT_EQ(Find.ReturnValue, 1);
    EXPECT_EQ(Find.bInList, 1);
    EXPECT_EQ(Find.ListPosition, 6);

    FGUINativeTreasureBuy Buy;
    Buy.ShopItemID = BOX;
    Call(TEXT("TreasureBuy"), Buy);
    EXPECT_EQ(Buy.bLuckyQueued, 1);
    EXPECT_EQ(Shop->GetTmpSaveLimitID(), BOX);
    EXPECT_EQ(Shop->GetTmpLuckyItemID(), BOX);
    Buy.ShopItemID = HAT;
    Call(TEXT("TreasureBuy"), Buy);
    EXPECT_EQ(Buy.bLuckyQueued, 0);
    EXPECT_EQ(Shop->GetTmpLuckyItemCount(), 0);
}
} // namespace TreasureMgrTestLocal
