// The plot books' getters: a book by plot ID through its set's cache, a
// step by the book's step range, the search-NPC, prize and share lookups.
#include "events/FZkEventPlot.h"

#include <cstring>
#include <type_traits>

namespace
{
// These values index FZkEventPlot::Sets, and the header's inline getters use the same 0, 1 and 2
// as literals, so a reordering here has to be made there too. SET_Alliance is also the upper bound
// that the getters taking a Set argument check against.
enum : BYTE
{
    SET_Role = 0,
    SET_Guild = 1,
    SET_Alliance = 2,
};

// A Big5 text field as a wide string: up to its terminator, never past
// its field.
template <size_t N> FString FieldText(const ANSICHAR (&Field)[N])
{
    // A text that fills its whole field has no terminator, so the length is capped at N and handed
    // on explicitly. An empty field gives an empty string, which keeps it distinct from the "-" of
    // a missing book or step.
    const size_t Len = strnlen(Field, N);
    return Len ? appBig5ToString(Field, static_cast<INT>(Len)) : FString();
}

// The text of a book's field, "-" without the book.
template <class F> FString BookText(const FZkPlotSet& Set, INT PlotID, F Field)
{
    // Field is a pointer to member, so one template serves each text field; FieldText deduces the
    // field's size from the array type.
    const R_DPlotBook* B = Set.Book(PlotID);
    return B ? FieldText(B->*Field) : FString(TEXT("-"));
}
// A number of a book's field, 0 without the book.
template <class F> auto BookValue(const FZkPlotSet& Set, INT PlotID, F Field)
{
    const R_DPlotBook* B = Set.Book(PlotID);
    // The result has the field's own type: std::remove_cvref_t strips the const reference that
    // B->*Field yields, so a zero of that type can be made. A 0 therefore means either a missing
    // book or a stored 0.
    return B ? B->*Field : std::remove_cvref_t<decltype(B->*Field)>{};
}
template <class F> FString StepText(const FZkPlotSet& Set, INT PlotID, INT Step, F Field)
{
    // Set.Step answers null for a missing book as well as for a step outside the book, so both end
    // as "-".
    const R_DPlotStep* S = Set.Step(PlotID, Step);
    return S ? FieldText(S->*Field) : FString(TEXT("-"));
}
template <class F> auto StepValue(const FZkPlotSet& Set, INT PlotID, INT Step, F Field)
{
    // A step number outside 1 to the book's StepCount gives 0 here, just as an unknown plot does.
    const R_DPlotStep* S = Set.Step(PlotID, Step);
    return S ? S->*Field : std::remove_cvref_t<decltype(S->*Field)>{};
}

bool FindPrize(const FZkPlotSet& Set, INT Key, R_DPlotPrize& Out)
{
    // The scan starts at position 0, since prizes have no placeholder rule as the books do. With
    // duplicate keys the lowest position wins, and Out stays untouched when the key is not found.
    for (INT i = 0; i < Set.PrizeNum; i++)
        if (Set.Prizes[i].Key == Key)
        {
            Out = Set.Prizes[i];
            return true;
        }
    return false;
}
} // namespace

// --- the sets' lookups ---

const R_DPlotBook* FZkPlotSet::Book(INT PlotID) const
{
    // The bounds protect the Cache access below: IDs 1 to 65535 are looked up, and 0 or a negative
    // ID never reaches the array.
    if (PlotID < 1 || PlotID >= CacheSize)
        return nullptr;
    // An ID without a book has 0 in the cache, which BookAt turns into null, so no separate test
    // is needed.
    return BookAt(Cache[PlotID]);
}

const R_DPlotBook* FZkPlotSet::BookAt(INT Position) const
{
    // BookNum counts the placeholder too: with BookNum 3, positions 1 and 2 can be had, while 0
    // and 3 give null.
    return Position > 0 && Position < BookNum ? &Books[Position] : nullptr;
}

const R_DPlotStep* FZkPlotSet::Step(INT PlotID, INT StepNo) const
{
    const R_DPlotBook* B = Book(PlotID);
    // Steps count from 1: step 0 would be the step before the book's first.
    if (!B || StepNo < 1 || StepNo > B->StepCount)
        return nullptr;
    // FirstStep is the position of step 1, hence the minus one: with FirstStep 10, step 3 is at
    // position 12. The sum comes from loaded data, so it is checked against the step table before
    // use; position 0 is refused there as well.
    const INT Position = B->FirstStep + StepNo - 1;
    return Position >= 1 && Position < StepNum ? &Steps[Position] : nullptr;
}

// --- the role's books ---
FString FZkEventPlot::GetDTitle(const INT& PlotID)
{
    // The role, guild and alliance getters run through the same four helpers and differ only in
    // the set they pass, so a change to a lookup belongs in the helper.
    return BookText(Sets[SET_Role], PlotID, &R_DPlotBook::Title);
}
FString FZkEventPlot::GetDScheme(const INT& PlotID)
{
    return BookText(Sets[SET_Role], PlotID, &R_DPlotBook::Scheme);
}
BYTE FZkEventPlot::GetDKind(const INT& PlotID)
{
    return BookValue(Sets[SET_Role], PlotID, &R_DPlotBook::Kind);
}
WORD FZkEventPlot::GetDProperLevel(const INT& PlotID)
{
    return BookValue(Sets[SET_Role], PlotID, &R_DPlotBook::ProperLevel);
}
BYTE FZkEventPlot::GetDMissionClass(const INT& PlotID)
{
    return BookValue(Sets[SET_Role], PlotID, &R_DPlotBook::MissionClass);
}
BYTE FZkEventPlot::GetDSolvableTimes(const INT& PlotID)
{
    return BookValue(Sets[SET_Role], PlotID, &R_DPlotBook::SolvableTimes);
}
WORD FZkEventPlot::GetDSolvableTimesID(const INT& PlotID)
{
    return BookValue(Sets[SET_Role], PlotID, &R_DPlotBook::SolvableTimesID);
}
FString FZkEventPlot::GetDHint(const INT& PlotID, const INT& Step)
{
    return StepText(Sets[SET_Role], PlotID, Step, &R_DPlotStep::Hint);
}
INT FZkEventPlot::GetDStepEventIndex(const INT& PlotID, const INT& Step)
{
    // A returned 0 does not tell a missing step from a step whose EventIndex is 0.
    return StepValue(Sets[SET_Role], PlotID, Step, &R_DPlotStep::EventIndex);
}
WORD FZkEventPlot::GetDStepMissionDir(const INT& PlotID, const INT& Step)
{
    return StepValue(Sets[SET_Role], PlotID, Step, &R_DPlotStep::MissionDir);
}
FString FZkEventPlot::GetDStepTrack(const INT& PlotID, const INT& Step)
{
    return StepText(Sets[SET_Role], PlotID, Step, &R_DPlotStep::Track);
}

// --- the guild's books ---
FString FZkEventPlot::GetOrgDTitle(const INT& PlotID)
{
    return BookText(Sets[SET_Guild], PlotID, &R_DPlotBook::Title);
}
FString FZkEventPlot::GetOrgDScheme(const INT& PlotID)
{
    return BookText(Sets[SET_Guild], PlotID, &R_DPlotBook::Scheme);
}
BYTE FZkEventPlot::GetOrgDKind(INT PlotID)
{
    return BookValue(Sets[SET_Guild], PlotID, &R_DPlotBook::Kind);
}
WORD FZkEventPlot::GetOrgDProperLevel(INT PlotID)
{
    return BookValue(Sets[SET_Guild], PlotID, &R_DPlotBook::ProperLevel);
}
BYTE FZkEventPlot::GetOrgDMissionClass(INT PlotID)
{
    return BookValue(Sets[SET_Guild], PlotID, &R_DPlotBook::MissionClass);
}
BYTE FZkEventPlot::GetOrgDSolvableTimes(INT PlotID)
{
    return BookValue(Sets[SET_Guild], PlotID, &R_DPlotBook::SolvableTimes);
}
WORD FZkEventPlot::GetOrgDSolvableTimesID(INT PlotID)
{
    return BookValue(Sets[SET_Guild], PlotID, &R_DPlotBook::SolvableTimesID);
}
FString FZkEventPlot::GetOrgDHint(const INT& PlotID, const INT& Step)
{
    return StepText(Sets[SET_Guild], PlotID, Step, &R_DPlotStep::Hint);
}
INT FZkEventPlot::GetOrgDStepEventIndex(const INT& PlotID, const INT& Step)
{
    return StepValue(Sets[SET_Guild], PlotID, Step, &R_DPlotStep::EventIndex);
}
WORD FZkEventPlot::GetOrgDStepMissionDir(const INT& PlotID, const INT& Step)
{
    return StepValue(Sets[SET_Guild], PlotID, Step, &R_DPlotStep::MissionDir);
}
FString FZkEventPlot::GetOrgDStepTrack(const INT& PlotID, const INT& Step)
{
    return StepText(Sets[SET_Guild], PlotID, Step, &R_DPlotStep::Track);
}

// --- the alliance's books ---
FString FZkEventPlot::GetAllyDTitle(const INT& PlotID)
{
    return BookText(Sets[SET_Alliance], PlotID, &R_DPlotBook::Title);
}
FString FZkEventPlot::GetAllyDScheme(const INT& PlotID)
{
    return BookText(Sets[SET_Alliance], PlotID, &R_DPlotBook::Scheme);
}
BYTE FZkEventPlot::GetAllyDKind(INT PlotID)
{
    return BookValue(Sets[SET_Alliance], PlotID, &R_DPlotBook::Kind);
}
WORD FZkEventPlot::GetAllyDProperLevel(INT PlotID)
{
    return BookValue(Sets[SET_Alliance], PlotID, &R_DPlotBook::ProperLevel);
}
BYTE FZkEventPlot::GetAllyDMissionClass(INT PlotID)
{
    return BookValue(Sets[SET_Alliance], PlotID, &R_DPlotBook::MissionClass);
}
BYTE FZkEventPlot::GetAllyDSolvableTimes(INT PlotID)
{
    return BookValue(Sets[SET_Alliance], PlotID, &R_DPlotBook::SolvableTimes);
}
WORD FZkEventPlot::GetAllyDSolvableTimesID(INT PlotID)
{
    return BookValue(Sets[SET_Alliance], PlotID, &R_DPlotBook::SolvableTimesID);
}
FString FZkEventPlot::GetAllyDHint(const INT& PlotID, const INT& Step)
{
    return StepText(Sets[SET_Alliance], PlotID, Step, &R_DPlotStep::Hint);
}
INT FZkEventPlot::GetAllyDStepEventIndex(const INT& PlotID, const INT& Step)
{
    return StepValue(Sets[SET_Alliance], PlotID, Step, &R_DPlotStep::EventIndex);
}
WORD FZkEventPlot::GetAllyDStepMissionDir(const INT& PlotID, const INT& Step)
{
    return StepValue(Sets[SET_Alliance], PlotID, Step, &R_DPlotStep::MissionDir);
}
FString FZkEventPlot::GetAllyDStepTrack(const INT& PlotID, const INT& Step)
{
    return StepText(Sets[SET_Alliance], PlotID, Step, &R_DPlotStep::Track);
}

// --- across the sets ---

INT FZkEventPlot::GetDPlotShare(BYTE Set, INT PlotID)
{
    // The set number is tested before it indexes Sets, which has three elements. The -1 keeps a
    // missing book apart from a book whose Share is 0.
    const R_DPlotBook* B = Set <= SET_Alliance ? Sets[Set].Book(PlotID) : nullptr;
    return B ? B->Share : -1;
}

bool FZkEventPlot::CheckHasBookMarkData(BYTE Set, INT PlotID)
{
    return Set <= SET_Alliance && Sets[Set].Book(PlotID);
}

// --- search NPCs and prizes ---

WORD FZkEventPlot::SearchNPC(const FZkPlotSet& Set, INT PlotID, INT Step, R_DPlotSearchNPC& Out) const
{
    // Here the cache's position 0 counts: the placeholder's step count.
    if (PlotID < 0 || PlotID >= FZkPlotSet::CacheSize || Set.Cache[PlotID] >= Set.BookNum)
        return 0;
    // Only the upper end is checked: a step of 0 or below passes and is simply compared with the
    // records. A plot without a book has cache position 0, so its limit is the placeholder's
    // StepCount. An empty set has already returned, because 0 >= BookNum holds there, and Books is
    // not read.
    if (Step > Set.Books[Set.Cache[PlotID]].StepCount)
    {
        GNull->Logf(TEXT("Quorvel: Wrong Step in Dynamic Plot..."));
        return 0;
    }
    // Plot and step must both match, and the first such record is taken. Out is written only on a
    // match; after a failed search it still holds what the caller had in it.
    for (INT i = 0; i < Set.NPCNum; i++)
        if (Set.SearchNPCs[i].PlotID == PlotID && Set.SearchNPCs[i].Step == Step)
        {
            Out = Set.SearchNPCs[i];
            return static_cast<WORD>(i);
        }
    return 0;
}

WORD FZkEventPlot::GetSearchNPC(const INT& PlotID, const INT& Step, R_DPlotSearchNPC& Out)
{
    // The three public searches share SearchNPC and its checks; only the set differs.
    return SearchNPC(Sets[SET_Role], PlotID, Step, Out);
}

WORD FZkEventPlot::GetOrgSearchNPC(const INT& PlotID, const INT& Step, R_DPlotSearchNPC& Out)
{
    return SearchNPC(Sets[SET_Guild], PlotID, Step, Out);
}

WORD FZkEventPlot::GetAllySearchNPC(const INT& PlotID, const INT& Step, R_DPlotSearchNPC& Out)
{
    return SearchNPC(Sets[SET_Alliance], PlotID, Step, Out);
}

WORD FZkEventPlot::GetSearchNPCIndex(const INT& PlotID, const INT& KeyA, const INT& KeyB,
                                     R_DPlotSearchNPC& Out)
{
    // Out is cleared before the first check, so each return without a match leaves it all zero,
    // unlike in SearchNPC.
    std::memset(&Out, 0, sizeof(Out));
    if (PlotID < 0 || PlotID >= FZkPlotSet::CacheSize)
        return 0;
    // Only the role's records are searched. The book itself is not looked up, so neither the cache
    // nor a step limit plays a part here.
    const FZkPlotSet& Set = Sets[SET_Role];
    for (INT i = 0; i < Set.NPCNum; i++)
    {
        // A plot can have several records. One without the wanted pair of keys does not end the
        // search; the scan goes on to the plot's next record.
        if (Set.SearchNPCs[i].PlotID != PlotID)
            continue;
        for (const R_DPlotSearchEntry& E : Set.SearchNPCs[i].Entries)
            if (E.KeyA == KeyA && E.KeyB == KeyB)
            {
                // The found entry at Out's start; the rest stays zero.
                std::memcpy(&Out, &E, sizeof(E));
                // The position is that of the record, not of the entry within it.
                return static_cast<WORD>(i);
            }
    }
    return 0;
}

bool FZkEventPlot::GetEventPrize(const INT& Key, R_DPlotPrize& Out)
{
    // Prizes are found by their own key, without a plot ID or the cache.
    return FindPrize(Sets[SET_Role], Key, Out);
}

bool FZkEventPlot::GetOrgEventPrize(const INT& Key, R_DPlotPrize& Out)
{
    return FindPrize(Sets[SET_Guild], Key, Out);
}

bool FZkEventPlot::GetAllyEventPrize(const INT& Key, R_DPlotPrize& Out)
{
    return FindPrize(Sets[SET_Alliance], Key, Out);
}

// --- shareable quests and dungeon resets ---

WORD FZkEventPlot::GetShareQuestID(BYTE Index) const
{
    // This lookup and GetShareQuestIndex undo each other only while indexes and quest IDs are
    // unique, as each takes its first match. With rows (1, 500) and (1, 600), quest 600 gives
    // index 1, but index 1 gives quest 500.
    for (INT i = 0; i < ShareNum; i++)
        if (ShareQuests[i].Index == Index)
            return ShareQuests[i].QuestID;
    return 0;
}

BYTE FZkEventPlot::GetShareQuestIndex(WORD QuestID) const
{
    for (INT i = 0; i < ShareNum; i++)
        if (ShareQuests[i].QuestID == QuestID)
            return ShareQuests[i].Index;
    return 0;
}

INT FZkEventPlot::GetResetFBMsgID(WORD Kind) const
{
    // Kinds count from 1 and the array from 0: with ResetNum 4, kind 4 reads element 3 and kind 5
    // gives -1. The lower test keeps kind 0 from reading element -1.
    return Kind >= 1 && Kind <= ResetNum ? ResetMsgIDs[Kind - 1] : -1;
}
