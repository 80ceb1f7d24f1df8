// The relogin of a gathering player: the collector slot kept at the drop,
// the collector chosen when the role is back (the kept one, another of its
// type, any), and the end of the game when none is left.
#include "../../net/ItemNetFixture.h"
#include "game/hooks/BaseGUIController.h"
#include "game/login/FZkRoleLobby.h"
#include "game/manager/FZkGameMgr.h"

namespace ReloginCollectTestLocal
{
class ReloginCollectTest : public ItemNetWorld
{
protected:
    enum : WORD
    {
        MINING = 48001, // collector type 1
        MINING_2 = 48002,
        HERBS = 48003,     // collector type 2
        LOOKALIKE = 48004, // kind 48 with a type outside 1 to 4
    };
    void SetUp() override
    {
        ItemNetWorld::SetUp();
        Lobby = Mgr->m_FZkRoleLobby;
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
        Mgr->UserSetting.bAutoReconnecting = 1;
    }
    void AddItems(std::vector<_ZK_ItemDataType>& Records) const override
    {
        Records.push_back(Item(MINING, "礦石採集器", 48, 0, 1));
        Records.push_back(Item(MINING_2, "精鋼採集器", 48, 0, 1));
        Records.push_back(Item(HERBS, "草藥採集器", 48, 0, 2));
        Records.push_back(Item(LOOKALIKE, "採集器", 48, 0, 7));
    }
    // The role gathers with the collector of that slot when the line drops.
    bool DropWhileGathering(BYTE Slot)
    {
        Own->RoleState = FZkPlayer::STATE_CollectA;
        GGUIController->CollectToolSlot = Slot;
        return Lobby->SetReLogin(1);
    }
    // The role is back in the world, not gathering, and the relogin resumes.
    bool Resume(BYTE SavedSlot)
    {
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
        Own->RoleState = 0;
        GGUIController->ReLoginCollectToolSlot = SavedSlot;
        Lobby->ReLoginKind = 2;
        Net->Calls.clear();
        return Lobby->SetReLogin(4);
    }
    FZkRoleLobby* Lobby = nullptr;
};

TEST_F(ReloginCollectTest, ADropWhileGatheringKeepsTheCollectorSlotOrSaysNoneIsLeft)
{
    PutInBag(5, MINING);
    EXPECT_TRUE(DropWhileGathering(5));
    EXPECT_EQ(Lobby->ReLoginKind, 2);
    EXPECT_EQ(GGUIController->ReLoginCollectToolSlot, 5);

    // Only a used-up collector and an item of another type: no relogin.
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
    GGUIController->ReLoginCollectToolSlot = 0;
    GUI->Log.clear();
    PutInBag(5, MINING, 0);
    PutInBag(6, LOOKALIKE);
    EXPECT_FALSE(DropWhileGathering(5));
    EXPECT_EQ(Lobby->ReLoginKind, 0);
    EXPECT_EQ(GGUIController->ReLoginCollectToolSlot, 0);
    EXPECT_EQ(GUI->Of("open"),
              std::vector<std::string>{"open ZKGUI.ZK_MessageBox 已沒有資源採集器可供使用！ "});
    EXPECT_EQ(GUI->Of("bounds"), std::vector<std::string>{"bounds ZKGUI.ZK_MessageBox 0 -200 0 0 1"});
    EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_InWorld);
}

TEST_F(ReloginCollectTest, GatheringResumesWithTheKeptCollectorThenOneOfItsTypeThenAny)
{
    const struct
    {
        const char* Case;
        std::vector<std::pair<INT, WORD>> Stock; // slot, item; each of count 1
        BYTE Saved;
        BYTE Sent; // 0: none found
    } Cases[] = {
        {"the kept one", {{5, MINING}, {2, MINING_2}}, 5, 5},
        {"the kept one used up: another of its type first", {{5, 0}, {1, HERBS}, {3, MINING_2}}, 5, 3},
        {"none of its type: any", {{5, 0}, {4, HERBS}}, 5, 4},
        {"used up and nothing else", {{5, 0}, {2, LOOKALIKE}}, 5, 0},
        {"the kept slot holds no collector", {{5, 0}, {1, MINING}}, 2, 0},
        {"no kept slot", {{1, MINING}}, 0, 0},
    };
    for (const auto& Case : Cases)
    {
        for (INT Slot = 1; Slot <= 6; Slot++)
            PutInBag(Slot, 0, 0);
        PutInBag(5, MINING, 0); // the kept slot's collector, used up unless restocked
        for (const auto& [Slot, ItemID] : Case.Stock)
            if (ItemID)
                PutInBag(Slot, ItemID);
        GUI->Log.clear();
        const bool bResumed = Resume(Case.Saved);
        EXPECT_EQ(bResumed, Case.Sent != 0) << Case.Case;
        EXPECT_EQ(Lobby->ReLoginKind, 0) << Case.Case;
        if (Case.Sent)
            EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_ResourceCollect",
                                                          {1, static_cast<int>(Case.Sent),
                                                           static_cast<int>(Bag(Case.Sent).ItemID)}}}))
                << Case.Case;
        else
        {
            EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_ExitGame", {0}}})) << Case.Case;
            EXPECT_EQ(GUI->Of("open"),
                      std::vector<std::string>{"open ZKGUI.ZK_MessageBox 已沒有資源採集器可供使用！ "})
                << Case.Case;
        }
    }
}

TEST_F(ReloginCollectTest, AGatheringRoleIsNotResumedAgain)
{
    PutInBag(5, MINING);
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
    GGUIController->ReLoginCollectToolSlot = 5;
    Lobby->ReLoginKind = 2;
    Own->RoleState = FZkPlayer::STATE_CollectA;
    Net->Calls.clear();
    EXPECT_FALSE(Lobby->SetReLogin(4));
    EXPECT_TRUE(Net->Calls.empty());
}
} // namespace ReloginCollectTestLocal
