/*
 * Loads the achievement tables and answers look-ups by ID and by page position. The constructor
 * reads the tables and sorts the IDs into one list per category and subcategory, which
 * GetAchievementData hands out. What the client believes of an achievement is reached through
 * CompleteIndex, which leads from an ID to its entry in CompleteList. Each tick handles reports
 * before effects.
 */
#include "society/achievements/FVORN_AchievementMgr.h"

#include <new>

// A failed allocation leaves its table null instead of throwing. The list building reads
// AchieveTable unchecked, hence the test before it.
FVORN_AchievementMgr::FVORN_AchievementMgr()
{
    guard(FVORN_AchievementMgr::FVORN_AchievementMgr);
    AchieveTable = new (std::nothrow) AchievementDataTable("Achieve.dat", DataFolder);
    TitleTable = new (std::nothrow) AchievementTitle("AchieveTitle.dat", DataFolder);
    ChannelTable = new (std::nothrow) AchievementChannel("Achieve_Channel.dat", DataFolder);
    AchieveTable2 = new (std::nothrow) AchievementDataTable_Two("Achieve2.dat", DataFolder);
    if (AchieveTable)
        EstablishAchievementListIndex();
    unguard;
}

FVORN_AchievementMgr::~FVORN_AchievementMgr()
{
    guard(FVORN_AchievementMgr::~FVORN_AchievementMgr);
    delete AchieveTable;
    delete AchieveTable2;
    delete TitleTable;
    delete ChannelTable;
    AchieveTable = nullptr;
    AchieveTable2 = nullptr;
    TitleTable = nullptr;
    ChannelTable = nullptr;
    unguard;
}

void FVORN_AchievementMgr::Tick(FLOAT DeltaSeconds)
{
    guard(FVORN_AchievementMgr::Tick);
    TickReport(DeltaSeconds);
    TickEffect(DeltaSeconds);
    unguard;
}

// Each subcategory's list in its records' sort order; an exchange sort, so
// equal sort orders keep no promised order.
void FVORN_AchievementMgr::EstablishAchievementListIndex()
{
    for (INT i = 0; i < AchieveTable->GetRecordAmount(); i++)
    {
        const AchievementDataType* R = AchieveTable->GetRecordByIndex(static_cast<WORD>(i));
        // Categories and subcategories count from 1, so category 3, subcategory 7 lands in [2][6].
        // A record outside the ranges joins no list but can still be found by ID.
        if (R && R->Category >= 1 && R->Category <= CATEGORIES && R->SubCategory >= 1 &&
            R->SubCategory <= SUBCATEGORIES)
            CategoryList[R->Category - 1][R->SubCategory - 1].AddItem(R->ID);
    }
    auto SortOrder = [this](WORD ID)
    {
        const AchievementDataType* R = Record(ID);
        return R ? R->SortOrder : 0;
    };
    // Sort orders 3, 1, 2 become 1, 3, 2 after the first outer step and 1, 2, 3 after the second.
    // Lists of zero or one ID skip the loops.
    for (auto& Category : CategoryList)
        for (TArray<WORD>& List : Category)
            for (INT l = 0; l + 1 < List.Num(); l++)
                for (INT a = l + 1; a < List.Num(); a++)
                    if (SortOrder(List(a)) < SortOrder(List(l)))
                        std::swap(List(l), List(a));
}

TArray<WORD> FVORN_AchievementMgr::GetAchievementData(BYTE Category, BYTE SubCategory) const
{
    if (Category < 1 || Category > CATEGORIES || SubCategory < 1 || SubCategory > SUBCATEGORIES)
        return TArray<WORD>();
    return CategoryList[Category - 1][SubCategory - 1];
}

// Until the first Reset the index is all zeros, not NO_ENTRY, and the size check turns those IDs
// away while the list is empty. The pointer leads into CompleteList, so do not keep it across a
// Reset.
AcheiveCompleteListType* FVORN_AchievementMgr::GetAchieveCompleteData(WORD AchieveID)
{
    if (AchieveID == 0 || CompleteIndex[AchieveID] == NO_ENTRY ||
        CompleteIndex[AchieveID] >= CompleteList.Num())
        return nullptr;
    AcheiveCompleteListType& Entry = CompleteList(CompleteIndex[AchieveID]);
    return Entry.ID ? &Entry : nullptr;
}

const AchievementDataType* FVORN_AchievementMgr::Record(WORD AchieveID) const
{
    return AchieveTable ? AchieveTable->GetRecordByID(AchieveID) : nullptr;
}

// Returns the ID of the first level-0 record in table order with this ParentID; 0 means none was
// found.
BYTE AchievementTitle::FindParentByParentID(BYTE ParentID) const
{
    if (ParentID == 0)
        return 0;
    for (INT i = 0; i < GetRecordAmount(); i++)
    {
        const AchievementTitleType* R = GetRecordByIndex(static_cast<BYTE>(i));
        if (R && R->Level == 0 && R->ParentID == ParentID)
            return R->ID;
    }
    return 0;
}
