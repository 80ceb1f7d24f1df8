// The game manager's construction and destruction: every manager and table
// is made in its fixed order and freed in its fixed order, freed pointers
// end null, a failed allocation leaves its member null without stopping the
// rest, and the members start with their documented values.
#include "../AllocationJournal.h"
#include "TestEnv.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace GameMgrLifecycleTestLocal
{
using FOwned = std::vector<std::pair<std::string, void*>>;

// The owned objects with the names of their members.
FOwned OwnedObjects(FZkGameMgr& M)
{
    // The row order is itself an expectation: the first test compares the order of construction
    // with Names of this list, so a new manager belongs at the place where the constructor makes
    // it. The pointers are copied at the time of the call, so a list taken before the managers are
    // freed keeps the old addresses.
    return {
        {"SceneMgr", M.m_CI_ZkSceneMgr},
        {"RoleLobby", M.m_FZkRoleLobby},
        {"RoleMgr", M.m_FZkRoleMgr},
        {"NpcMgr", M.m_FZkNpcMgr},
        {"DeviceMgr", M.m_FZkDeviceMgr},
        {"ItemMgr", M.m_FZkItemMgr},
        {"EventMgr", M.m_FZkEventMgr},
        {"FightMgr", M.m_FZkFightMgr},
        {"ChaseMgr", M.m_FZkChaseMgr},
        {"PhantomMgr", M.m_FZkPhantomMgr},
        {"TotemMgr", M.m_FTotemMgr},
        {"GUIDataMgr", M.m_FZkGUIDataMgr},
        {"Marquee", M.m_Marquee},
        {"RoleData", M.MyRoleData},
        {"BankData", M.MyBankData},
        {"ChatMgr", M.m_FZkChatMgr},
        {"TimeThreadMgr", M.m_CI_TimeThreadMgr},
        {"RoleAttrMgr", M.m_FJqRoleAttrMgr},
        {"Simulator", M.m_FZkSimulator},
        {"Activity", M.m_FTzActivity},
        {"RookieGuideMgr", M.m_XQ_RookieGuideMgr},
        {"RibbonEffectMgr", M.m_RibbonEffectMgr},
        {"ScenePathMgr", M.m_VORN_ScenePathMgr},
        {"PetMgr", M.m_FTzPetMgr},
        {"PetAttrMgr", M.m_FVornPetAttrMgr},
        {"SocietyMgr", M.m_FXqSocietyMgr},
        {"ClosetMgr", M.m_FJqClosetMgr},
        {"ExtractMgr", M.m_FXqExtractMgr},
        {"ConGameMgr", M.m_FXqConGameMgr},
        {"QAGameMgr", M.m_FXqQAGameMgr},
        {"TreasureMgr", M.m_FWTreasureMgr},
        {"AuctionMgr", M.m_VORN_AuctionMgr},
        {"DeliveryMgr", M.m_FVornDeliveryMgr},
        {"AchievementMgr", M.m_FVORN_AchievementMgr},
        {"SlotMgr", M.m_CZkSlotMgr},
        {"HenshinMgr", M.m_VORN_HenshinMgr},
        {"EquipEffMain", M.m_VORN_EquipEffMainTable},
        {"EquipDig", M.m_VORN_EquipDigTable},
        {"EquipAtkDef", M.m_VORN_EquipAddPointAtkDefTable},
        {"EquipForce", M.m_VORN_EquipAddPointForceTable},
        {"EquipAddEff", M.m_VORN_EquipAddPointEffTable},
        {"EquipLimit", M.m_VORN_EquipEffLimitTable},
        {"EffectMgr", M.m_CI_ZkEffectMgr},
    };
}

// The owned objects in the order the journal saw them: for construction the
// last allocation at each address, for destruction the first free.
std::vector<std::string> JournalOrder(const FOwned& Owned, bool bNews)
{
    // The journal index comes first in the pair, so the sort goes by time and the name only
    // travels along.
    std::vector<std::pair<std::size_t, std::string>> Seen;
    for (const auto& [Name, Object] : Owned)
    {
        const std::size_t Count = bNews ? AllocationJournal::NewCount() : AllocationJournal::DeleteCount();
        // Count stands for not found. An object without a journal entry is left out of the result,
        // which makes the list shorter than the expected one and fails the comparison.
        std::size_t Found = Count;
        for (std::size_t i = 0; i < Count; i++)
            if ((bNews ? AllocationJournal::NewAt(i) : AllocationJournal::DeleteAt(i)) == Object)
            {
                // An address can be used more than once while the journal runs. For allocations
                // the search goes on, so the last entry wins: with the address at entries 4 and 9,
                // Found ends as 9, the object that still lives there. For frees the first entry
                // wins, because a later one would belong to something else placed at the same
                // address.
                Found = i;
                if (!bNews)
                    break;
            }
        if (Found != Count)
            Seen.emplace_back(Found, Name);
    }
    std::sort(Seen.begin(), Seen.end());
    std::vector<std::string> Order;
    for (const auto& Entry : Seen)
        Order.push_back(Entry.second);
    return Order;
}

// Gives the names in row order, the counterpart to JournalOrder when the two orders are compared.
std::vector<std::string> Names(const FOwned& Owned)
{
    std::vector<std::string> Result;
    for (const auto& Entry : Owned)
        Result.push_back(Entry.first);
    return Result;
}

TEST(GameMgrLifecycle, MakesEveryManagerInItsOrderAndFreesThemInTheirs)
{
    AllocationJournal::Start();
    FZkGameMgr* Mgr = new FZkGameMgr();
    // The journal stops before OwnedObjects runs, so the strings and vectors the test itself
    // allocates stay out of it.
    AllocationJournal::Stop();
    // Taken before DestroyGameMgr clears the members, because these addresses are also the keys by
    // which the frees are looked up below.
    const FOwned Owned = OwnedObjects(*Mgr);
    for (const auto& [Name, Object] : Owned)
        EXPECT_NE(Object, nullptr) << Name;
    EXPECT_EQ(JournalOrder(Owned, true), Names(Owned));

    AllocationJournal::Start();
    Mgr->DestroyGameMgr();
    AllocationJournal::Stop();
    // The order of freeing is neither the order of construction nor its reverse: SceneMgr is made
    // first and freed seventh, PetMgr is made 24th and freed third. It therefore has to be written
    // out here.
    const std::vector<std::string> Expected = {
        "RoleLobby",       "RoleMgr",      "PetMgr",      "PetAttrMgr",  "NpcMgr",         "DeviceMgr",
        "SceneMgr",        "Marquee",      "RoleData",    "BankData",    "ItemMgr",        "EventMgr",
        "FightMgr",        "ChaseMgr",     "PhantomMgr",  "TotemMgr",    "RoleAttrMgr",    "EquipEffMain",
        "EquipDig",        "EquipAtkDef",  "EquipForce",  "EquipAddEff", "EquipLimit",     "RookieGuideMgr",
        "RibbonEffectMgr", "ScenePathMgr", "GUIDataMgr",  "ChatMgr",     "TimeThreadMgr",  "Simulator",
        "EffectMgr",       "TreasureMgr",  "SocietyMgr",  "ClosetMgr",   "ExtractMgr",     "ConGameMgr",
        "QAGameMgr",       "Activity",     "DeliveryMgr", "AuctionMgr",  "AchievementMgr", "SlotMgr",
        "HenshinMgr"};
    EXPECT_EQ(JournalOrder(Owned, false), Expected);
    // The members are read again here, since Owned still holds the addresses from before the
    // destruction.
    for (const auto& [Name, Object] : OwnedObjects(*Mgr))
        EXPECT_EQ(Object, nullptr) << Name;
    EXPECT_EQ(Mgr->DeviceLog, nullptr);
    EXPECT_EQ(Mgr->Titles.Num(), 0);
    // The destructor runs on a manager whose objects are already gone, so it has to cope with null
    // members and must not free anything a second time.
    delete Mgr;
}

TEST(GameMgrLifecycle, AFailedAllocationLeavesItsMemberNullAndTheRestIsMade)
{
    // The third manager made is the role manager.
    AllocationJournal::FailNothrowAllocation(3);
    FZkGameMgr* Mgr = new FZkGameMgr();
    // Switched off again at once, so that the failure concerns the constructor above and not what
    // is allocated later.
    AllocationJournal::FailNothrowAllocation(0);
    EXPECT_EQ(Mgr->m_FZkRoleMgr, nullptr);
    EXPECT_NE(Mgr->m_FZkRoleLobby, nullptr);
    // The NPC manager is made right after the role manager and the effect manager last of all, so
    // these two checks show that construction went on to its end.
    EXPECT_NE(Mgr->m_FZkNpcMgr, nullptr);
    EXPECT_NE(Mgr->m_CI_ZkEffectMgr, nullptr);
    // The destructor also has to accept a manager in which one member was never made.
    delete Mgr;
}

TEST(GameMgrLifecycle, MembersStartWithTheirValues)
{
    FZkGameMgr Mgr;
    EXPECT_EQ(Mgr.bHasFocus, 1);
    EXPECT_EQ(Mgr.m_eZkGameStage, FZkGameMgr::STAGE_Idle);
    EXPECT_EQ(Mgr.SightRange, 3);
    EXPECT_EQ(Mgr.TouchPawnDist, 90);
    EXPECT_EQ(Mgr.GetVornVersion(), 5);
    EXPECT_EQ(Mgr.bLightBloomActive, 1);
    EXPECT_EQ(Mgr.RegionValue, 1);
    EXPECT_EQ(Mgr.CurEvtBlockIndex, -1);
    EXPECT_EQ(Mgr.m_MapName[0], 0);
    EXPECT_EQ(Mgr.GetMyPawn(), nullptr);
    EXPECT_EQ(Mgr.GetMyPlayer(), nullptr);
    EXPECT_EQ(Mgr.m_SceneAttr, nullptr);
    EXPECT_FALSE(Mgr.IsInMatinee());
    // These two belong to a global record and not to the manager. The pick is not a fixed number,
    // so only its range from 0 to 4 is checked.
    EXPECT_EQ(GZK_GlobalData.bMgrFlag, 0);
    EXPECT_GE(GZK_GlobalData.RandomPick, 0);
    EXPECT_LE(GZK_GlobalData.RandomPick, 4);
    // The own role record is zero-filled; its parts sit at their offsets.
    ASSERT_NE(Mgr.GetMyRoleData(), nullptr);
    EXPECT_EQ(Mgr.GetMyRoleData()->Bytes[9009], 0);
    // Both pointers lead into the one role record instead of to objects of their own, so the
    // distance in bytes from its start is what has to stay the same.
    EXPECT_EQ(reinterpret_cast<BYTE*>(Mgr.GetMyObjData()) - Mgr.GetMyRoleData()->Bytes, 950);
    EXPECT_EQ(reinterpret_cast<BYTE*>(Mgr.GetMyRoleAttriData()) - Mgr.GetMyRoleData()->Bytes, 207);
}

struct FOpeningCase
{
    const TCHAR* Value; // null: the key is missing
    INT Expected;
};
class OpeningTypeTest : public ::testing::TestWithParam<FOpeningCase>
{
};

TEST_P(OpeningTypeTest, ComesFromTheMainIniWithinZeroToThree)
{
    // Emptied first, so that the case with a null Value really meets a missing key and not the
    // value of the case before.
    GConfig->EmptySection(TEXT("URL"));
    if (GetParam().Value)
        GConfig->SetString(TEXT("URL"), TEXT("Opening"), GetParam().Value);
    // Made only after the ini is prepared, because the opening type is already expected to be set
    // once construction is done.
    FZkGameMgr Mgr;
    EXPECT_EQ(Mgr.OpeningType, GetParam().Expected);
    GConfig->EmptySection(TEXT("URL"));
}

// A value outside the range falls back to 0 and is not moved to the nearest bound: 4 gives 0, not
// 3. Both bounds and a value between them are kept.
INSTANTIATE_TEST_SUITE_P(Cases, OpeningTypeTest,
                         ::testing::Values(FOpeningCase{nullptr, 0}, FOpeningCase{TEXT("0"), 0},
                                           FOpeningCase{TEXT("3"), 3}, FOpeningCase{TEXT("2"), 2},
                                           FOpeningCase{TEXT("4"), 0}, FOpeningCase{TEXT("-1"), 0}));
} // namespace GameMgrLifecycleTestLocal
