// The achievement page's quest links: the quest node a link names, and the
// paid teleport, which pays with a transfer item of the bag (the preferred
// kind first, else the last one found) or with gold leaf and asks first;
// too little gold leaf asks nothing.
#include "AchieveFixture.h"

#include "items/ItemDataType.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/ScenarioRankRecords.h"
#include "ui/UiDataRecords.h"

namespace AchievementLinksTestLocal
{
constexpr WORD Destination = 1201;
constexpr WORD Cost = 50;

_ZK_ItemDataType Card(WORD ID, const char* Name, BYTE Bind)
{
    _ZK_ItemDataType R{};
    R.ItemID = ID;
    std::memcpy(R.Name, Name, std::strlen(Name));
    R.ItemType = 204;
    R.Effect1 = 1;
    R.BindType = Bind;
    R.StackMax = 1;
    return R;
}

class AchieveLinks : public AchieveWorld
{
protected:
    void SetUp() override
    {
        AchieveWorld::SetUp();
        _ZK_ItemDataType Other = Card(30, "Other", 2);
        Other.ItemType = 1;
        ZkTest::WriteFile(ManagerTables::DataPath("Object.dat"),
                          AchieveFiles::Table(std::vector{Card(10, "CardA", 1), Card(11, "CardB", 2),
                                                          Card(12, "CardC", 1), Other}));
        sCostGleafData Price{};
        Price.FuncID = 1;
        Price.Cost = Cost;
        ZkTest::WriteFile(ManagerTables::DataPath("RQGleaf.dat"), AchieveFiles::Table(std::vector{Price}));
        Load({});
        Mgr->GetMyRoleData()->Obj.Capacity = 36;
    }
    void TearDown() override
    {
        AchieveWorld::TearDown();
        ManagerTables::RemoveFile("Object.dat");
        ManagerTables::RemoveFile("RQGleaf.dat");
    }
    void Bag(std::vector<WORD> Items)
    {
        for (size_t i = 0; i < Items.size(); i++)
            Mgr->GetMyRoleData()->Obj.Items[i].ItemID = Items[i];
    }
    // Asks, answers yes, and gives the teleport sent (empty when none).
    std::vector<FNetCall> AskAndAnswer()
    {
        A->MissionLinkTransfer(Destination, TEXT("ZKGUI.VORN_AchievementGUI"));
        if (FZkGUIDataMgr::FAnswerProc Yes = Mgr->m_FZkGUIDataMgr->MsgBoxYes)
            Yes();
        return Net->CallsTo("Send_ScenarioTransfer");
    }
};

TEST_F(AchieveLinks, TheTeleportPaysWithTheRightCard)
{
    struct
    {
        std::vector<WORD> Bag;
        BYTE Slot;
        WORD Item;
        const char* Question;
    } Cases[] = {
        {{10, 11}, 2, 11, "使用傳送功能將扣除CardB一個，確定要前往？"},
        {{10, 30, 12}, 3, 12, "使用傳送功能將扣除CardC一個，確定要前往？"},
        {{30}, 0, 0, "使用傳送功能將扣除大洋50點，確定要前往？"},
    };
    for (const auto& C : Cases)
    {
        *Mgr->GetMyRoleData() = _ZK_RoleDataType{};
        Mgr->GetMyRoleData()->Obj.Capacity = 36;
        Bag(C.Bag);
        Mgr->GetMyRoleData()->Attrib.Money = Cost;
        Mgr->m_FZkGUIDataMgr->MsgBoxYes = nullptr;
        Net->Calls.clear();
        GUI->Log.clear();
        GUI->OpenPages.clear();
        EXPECT_EQ(AskAndAnswer(),
                  (std::vector<FNetCall>{{"Send_ScenarioTransfer", {Destination, C.Slot, C.Item}}}))
            << C.Question;
        EXPECT_FALSE(GUI->Of("open ZKGUI.ZK_YNBox " + std::string(C.Question)).empty()) << C.Question;
        EXPECT_TRUE(GUI->Saw("modal ZKGUI.VORN_AchievementGUI ZKGUI.ZK_YNBox")) << C.Question;
    }
}

TEST_F(AchieveLinks, TooLittleGoldLeafAsksNothing)
{
    Mgr->GetMyRoleData()->Attrib.Money = Cost - 1;
    EXPECT_TRUE(AskAndAnswer().empty());
    EXPECT_TRUE(GUI->Of("open").empty());
    EXPECT_EQ(GUI->Of("hud"), (std::vector<std::string>{"hud 身上大洋不足! 3"}));
    EXPECT_EQ(GUI->HudColours.back(), FColor(255, 0, 0, 255));
}

// A link names a quest node by its flag: the first node of the list, of kind
// 1, whose role restriction lets the own path through.
TEST_F(AchieveLinks, TheQuestNodeOfALink)
{
    auto Node = [](WORD ID, BYTE Kind, BYTE Restriction)
    {
        _MyNode N{};
        N.NodeID = ID;
        N.Unread3[0] = Kind;
        N.DoneFlag = 7;
        N.Career = Restriction;
        return N;
    };
    _MyNode Nodes[] = {Node(100, 0, 0), Node(101, 1, 2), Node(102, 1, 8), Node(103, 1, 0)};
    TArray<_MyNode*>& List = *Mgr->m_FZkGUIDataMgr->f_GetNodeDataByID(2);
    List.Empty();
    for (_MyNode& N : Nodes)
        List.AddItem(&N);
    struct
    {
        BYTE NodeList;
        WORD Flag;
        BYTE Path;
        INT Mission;
    } Cases[] = {
        {2, 7, 2, 101}, {2, 7, 5, 102}, {2, 7, 1, 103}, {2, 8, 2, -1}, {5, 7, 2, -1}, {0, 7, 2, -1},
    };
    for (const auto& C : Cases)
    {
        Mgr->GetMyRoleData()->Attrib.Sect = C.Path;
        EXPECT_EQ(A->FindMissionIdxBySFlag(C.NodeList, C.Flag), C.Mission)
            << int(C.NodeList) << " " << C.Flag << " " << int(C.Path);
    }
    List.Empty();
}
} // namespace AchievementLinksTestLocal
