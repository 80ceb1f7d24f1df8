// The guide's life: its tables read at construction, a fresh start for each
// role that logs in, and the look-ups of the three tables.
#include "society/guide/XQ_RookieGuideMgr.h"

#include "ui/UiDataFileReader.h"

namespace
{
constexpr INT AnyCount = 65535;

// A table that can't be read is logged and nothing more: the constructor goes on to the next one,
// and the look-ups answer an empty table with -1 or null.
template <class R> void LoadTable(const char* FileName, TArray<R>& Out)
{
    WORD Header[2];
    if (!UiDataFile::Read(FileName, Out, AnyCount, Header))
        GLog->Logf(TEXT("Can not open %s file!"), *appBig5ToString(FileName));
}

// The record with ID: tried at ID - 1, then at ID, then every record from
// the first.
template <class R> INT FindIndex(const TArray<R>& Records, WORD ID)
{
    // ID 0 must be turned away here: its first guess below would be position -1, which passes the
    // signed test against the count and would index before the array.
    if (ID == 0 || Records.Num() == 0)
        return -1;
    // Two cheap guesses before the scan: ID 5 lies at index 4 in a table numbered from 1 without
    // gaps, and at index 5 in one numbered from 0.
    for (INT Position : {INT(ID) - 1, INT(ID)})
        if (Position < Records.Num() && Records(Position).ID == ID)
            return Position;
    // Reached when the table has gaps or another order. Should an ID occur twice, a record at a
    // guessed position wins over an earlier one.
    for (INT i = 0; i < Records.Num(); i++)
        if (Records(i).ID == ID)
            return i;
    return -1;
}

// Turns the -1 of a failed FindIndex into null. The pointer leads into the array itself, so it
// must not be kept across a change of the table.
template <class R> const R* AtIndex(const TArray<R>& Records, INT Index)
{
    return Index >= 0 && Index < Records.Num() ? &Records(Index) : nullptr;
}
} // namespace

XQ_RookieGuideMgr::XQ_RookieGuideMgr()
{
    LoadTable("RookieGuideLesson.dat", Lessons);
    LoadTable("MainMenuHint.dat", MenuHints);
    LoadTable("PictureGroup.dat", PictureGroups);
}

XQ_RookieGuideMgr::~XQ_RookieGuideMgr() {}

// The three tables stay as the constructor loaded them; only what belongs to one role starts
// afresh.
void XQ_RookieGuideMgr::Reset()
{
    Processing.Empty();
    AutoOpenLessonID = 0;
    bEnabled = 1;
    ClearRookieGuideLessonMark();
    ClearLessonCacheArrays();
}

void XQ_RookieGuideMgr::Tick(FLOAT) {}

const RookieGuideLessonDataType* XQ_RookieGuideMgr::GetRookieGuideLessonDataByID(WORD ID) const
{
    return AtIndex(Lessons, FindIndex(Lessons, ID));
}

// Test for -1 before passing the result to the look-up by index, whose WORD parameter would turn
// it into 65535.
INT XQ_RookieGuideMgr::GetRookieGuideLessonDataIndexByID(WORD ID) const
{
    return FindIndex(Lessons, ID);
}

const RookieGuideLessonDataType* XQ_RookieGuideMgr::GetRookieGuideLessonDataByIndex(WORD Index) const
{
    return AtIndex(Lessons, Index);
}

const MainMenuHintDataType* XQ_RookieGuideMgr::GetMainMenuHintDataByID(WORD ID) const
{
    return AtIndex(MenuHints, FindIndex(MenuHints, ID));
}

const MainMenuHintDataType* XQ_RookieGuideMgr::GetMainMenuHintDataByIndex(WORD Index) const
{
    return AtIndex(MenuHints, Index);
}

const PictureGroupDataType* XQ_RookieGuideMgr::GetPictureGroupDataByID(WORD ID) const
{
    return AtIndex(PictureGroups, FindIndex(PictureGroups, ID));
}

const PictureGroupDataType* XQ_RookieGuideMgr::GetPictureGroupDataByIndex(WORD Index) const
{
    return AtIndex(PictureGroups, Index);
}

FString XQ_RookieGuideMgr::GetGUINameByGUIID(WORD GUIID)
{
    // The GUI ID is the position in this list, so the order matters and pages repeat: 10 and 11
    // share one, as do 14 to 19.
    static const char* const Pages[20] = {
        "ZKGUI.VORN_GameMenu",  "ZKGUI.VORN_QuestBook", "ZKGUI.XQ_Item",        "ZKGUI.JQ_RoleAttr",
        "ZKGUI.VORN_MartialUI", "ZKGUI.XQ_AddWDPoint",  "ZKGUI.JQ_CreditStore", "ZKGUI.VORN_SysSetting",
        "ZKGUI.JQ_Treasure",    "ZKGUI.JQ_Pet",         "ZKGUI.JQ_TransItem",   "ZKGUI.JQ_TransItem",
        "ZKGUI.XQ_NPCShop",     "ZKGUI.JQ_FateInvite",  "ZKGUI.XQ_RookieGuide", "ZKGUI.XQ_RookieGuide",
        "ZKGUI.XQ_RookieGuide", "ZKGUI.XQ_RookieGuide", "ZKGUI.XQ_RookieGuide", "ZKGUI.XQ_RookieGuide",
    };
    return GUIID < 20 ? appBig5ToString(Pages[GUIID]) : FString();
}
