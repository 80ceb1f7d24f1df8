// The natives of the quest book page: it reads a book of the role's, the
// guild's or the alliance's plots with its steps, the NPCs a step searches
// for and the prizes through the plot books' exported getters, the plot
// state of a step's event, whether a quest can be shared, and the dungeon
// reset messages.
#include "game/hooks/PageNatives.h"
#include "game/hooks/QuestBookPageRecords.h"

#include "events/FZkEventMgr.h"
#include "events/FZkEventPlot.h"
#include "events/FZkEventStr.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/ZkGame.h"

#include <cstring>

namespace
{
// Null covers both a missing event manager and a manager without its plot object. The getters in
// the tables take a reference, so a caller has to test this pointer before it dereferences it.
FZkEventPlot* Plots()
{
    FZkEventMgr* E = ZkGame::Events();
    return E ? E->m_FZkEventPlot : nullptr;
}

// One set's getters, as the page calls them for its tab.
struct FPlotSetGetters
{
    // The order of these fields is a contract with the macro below, which fills them by position.
    // Title and Scheme have the same signature, so swapping two such rows on one side still
    // compiles and quietly exchanges their answers. A getter whose return type differs from its
    // field's does not compile, as a lambda converts only to a function pointer with its exact
    // return type.
    FString (*Title)(FZkEventPlot&, INT);
    FString (*Scheme)(FZkEventPlot&, INT);
    BYTE (*Kind)(FZkEventPlot&, INT);
    WORD (*ProperLevel)(FZkEventPlot&, INT);
    BYTE (*MissionClass)(FZkEventPlot&, INT);
    BYTE (*SolvableTimes)(FZkEventPlot&, INT);
    WORD (*SolvableTimesID)(FZkEventPlot&, INT);
    FString (*Hint)(FZkEventPlot&, INT, INT);
    INT (*StepEventIndex)(FZkEventPlot&, INT, INT);
    WORD (*StepMissionDir)(FZkEventPlot&, INT, INT);
    FString (*StepTrack)(FZkEventPlot&, INT, INT);
    WORD (*BookNum)(FZkEventPlot&);
    // This getter takes a WORD while the page passes an INT, so callers check for 0 to 65535
    // before the cast.
    const R_DPlotBook* (*Book)(FZkEventPlot&, WORD);
    const R_DPlotBook* (*BookAt)(FZkEventPlot&, INT);
    WORD (*SearchNPC)(FZkEventPlot&, INT, INT, R_DPlotSearchNPC&);
    bool (*EventPrize)(FZkEventPlot&, INT, R_DPlotPrize&);
};

// The getters of a set are named with its infix after "Get" (none for the
// role's, "Org" the guild's, "Ally" the alliance's).
#define ZK_PLOT_SET_GETTERS(Infix)                                                                           \
    FPlotSetGetters                                                                                          \
    {                                                                                                        \
        [](FZkEventPlot& P, INT ID) { return P.Get##Infix##DTitle(ID); },                                    \
            [](FZkEventPlot& P, INT ID) { return P.Get##Infix##DScheme(ID); },                               \
            [](FZkEventPlot& P, INT ID) { return P.Get##Infix##DKind(ID); },                                 \
            [](FZkEventPlot& P, INT ID) { return P.Get##Infix##DProperLevel(ID); },                          \
            [](FZkEventPlot& P, INT ID) { return P.Get##Infix##DMissionClass(ID); },                         \
            [](FZkEventPlot& P, INT ID) { return P.Get##Infix##DSolvableTimes(ID); },                        \
            [](FZkEventPlot& P, INT ID) { return P.Get##Infix##DSolvableTimesID(ID); },                      \
            [](FZkEventPlot& P, INT ID, INT S) { return P.Get##Infix##DHint(ID, S); },                       \
            [](FZkEventPlot& P, INT ID, INT S) { return P.Get##Infix##DStepEventIndex(ID, S); },             \
            [](FZkEventPlot& P, INT ID, INT S) { return P.Get##Infix##DStepMissionDir(ID, S); },             \
            [](FZkEventPlot& P, INT ID, INT S) { return P.Get##Infix##DStepTrack(ID, S); },                  \
            [](FZkEventPlot& P) { return P.Get##Infix##DPlotBookNum(); },                                    \
            [](FZkEventPlot& P, WORD ID) { return P.Get##Infix##DPlotBook(ID); },                            \
            [](FZkEventPlot& P, INT At) { return P.Get##Infix##DPlotBookByIndex(At); },                      \
            [](FZkEventPlot& P, INT ID, INT S, R_DPlotSearchNPC& Out)                                        \
        { return P.Get##Infix##SearchNPC(ID, S, Out); },                                                     \
            [](FZkEventPlot& P, INT Key, R_DPlotPrize& Out) { return P.Get##Infix##EventPrize(Key, Out); },  \
    }

// The position in the array is the set number, so the order has to stay role, guild, alliance. The
// empty argument of the first entry pastes to nothing and yields names such as GetDTitle, where
// the second yields GetOrgDTitle.
const FPlotSetGetters SetGetters[3] = {ZK_PLOT_SET_GETTERS(), ZK_PLOT_SET_GETTERS(Org),
                                       ZK_PLOT_SET_GETTERS(Ally)};
#undef ZK_PLOT_SET_GETTERS

// Set is unsigned, so the upper bound is the one check needed: 0 to 2 pick a table and 3 to 255
// give null. A new set needs both another table entry and a higher bound here.
const FPlotSetGetters* Getters(BYTE Set)
{
    return Set < 3 ? &SetGetters[Set] : nullptr;
}

// The Big5 text at the start of a record's bytes, up to its terminator.
FString BytesText(const BYTE* Bytes, size_t Size)
{
    const char* Text = reinterpret_cast<const char*>(Bytes);
    // The length is capped at the field's size, so text that fills the field with no terminator is
    // read to its end and no further.
    const size_t Len = strnlen(Text, Size);
    return Len ? appBig5ToString(Text, static_cast<INT>(Len)) : FString();
}

void GetQuestBook(UObject*, void* Parms)
{
    guard(GetQuestBook);
    FGUINativeQuestBook& P = *static_cast<FGUINativeQuestBook*>(Parms);
    FZkEventPlot* Plot = Plots();
    const FPlotSetGetters* G = Getters(P.Set);
    // Cleared before the early exit, so a missing plot object or an unknown set answers false. The
    // other fields then keep what the caller passed in.
    P.ReturnValue = 0;
    if (!Plot || !G)
        return;
    // These getters take the plot ID as an INT and run even when no such book exists, so the page
    // gets their own default answers.
    P.Title = G->Title(*Plot, P.PlotID);
    P.Scheme = G->Scheme(*Plot, P.PlotID);
    P.Kind = G->Kind(*Plot, P.PlotID);
    P.ProperLevel = G->ProperLevel(*Plot, P.PlotID);
    P.MissionClass = G->MissionClass(*Plot, P.PlotID);
    P.SolvableTimes = G->SolvableTimes(*Plot, P.PlotID);
    P.SolvableTimesID = G->SolvableTimesID(*Plot, P.PlotID);
    P.Share = Plot->GetDPlotShare(P.Set, P.PlotID);
    // Without this test the cast would wrap: plot ID 65537 would become 1 and the step count would
    // be that of another book.
    const bool bInRange = P.PlotID >= 0 && P.PlotID <= 0xFFFF;
    const R_DPlotBook* Book = bInRange ? G->Book(*Plot, static_cast<WORD>(P.PlotID)) : nullptr;
    P.StepCount = Book ? Book->StepCount : 0;
    // Existence is decided by its own query on the set and plot ID, not by the Book pointer that
    // supplies the step count.
    P.ReturnValue = Plot->CheckHasBookMarkData(P.Set, P.PlotID) ? 1 : 0;
    unguard;
}

void GetQuestBookAt(UObject*, void* Parms)
{
    guard(GetQuestBookAt);
    FGUINativeQuestBookAt& P = *static_cast<FGUINativeQuestBookAt*>(Parms);
    FZkEventPlot* Plot = Plots();
    const FPlotSetGetters* G = Getters(P.Set);
    P.ReturnValue = 0;
    P.BookNum = P.PlotID = 0;
    if (!Plot || !G)
        return;
    // The count is filled in before the position is tried, so a position past the list still
    // returns the set's count, with PlotID 0 and a false result.
    P.BookNum = G->BookNum(*Plot);
    if (const R_DPlotBook* Book = G->BookAt(*Plot, P.Position))
    {
        P.PlotID = Book->PlotID;
        P.ReturnValue = 1;
    }
    unguard;
}

void GetQuestStep(UObject*, void* Parms)
{
    guard(GetQuestStep);
    FGUINativeQuestStep& P = *static_cast<FGUINativeQuestStep*>(Parms);
    FZkEventPlot* Plot = Plots();
    const FPlotSetGetters* G = Getters(P.Set);
    P.ReturnValue = 0;
    if (!Plot || !G)
        return;
    // The four step getters run before the step is validated. A caller has to look at ReturnValue
    // to tell a real step from their default answers.
    P.Hint = G->Hint(*Plot, P.PlotID, P.Step);
    P.EventIndex = G->StepEventIndex(*Plot, P.PlotID, P.Step);
    P.MissionDir = G->StepMissionDir(*Plot, P.PlotID, P.Step);
    P.Track = G->StepTrack(*Plot, P.PlotID, P.Step);
    const bool bInRange = P.PlotID >= 0 && P.PlotID <= 0xFFFF;
    const R_DPlotBook* Book = bInRange ? G->Book(*Plot, static_cast<WORD>(P.PlotID)) : nullptr;
    // Steps count from 1 and the last one is included: with a StepCount of 3, steps 1 to 3 give 1,
    // while 0 and 4 give 0. The null test comes first, so a missing book is never read.
    P.ReturnValue = Book && P.Step >= 1 && P.Step <= Book->StepCount ? 1 : 0;
    unguard;
}

void GetQuestSearchNPCs(UObject*, void* Parms)
{
    guard(GetQuestSearchNPCs);
    FGUINativeQuestSearch& P = *static_cast<FGUINativeQuestSearch*>(Parms);
    FZkEventPlot* Plot = Plots();
    const FPlotSetGetters* G = Getters(P.Set);
    // The outputs are emptied ahead of both early exits, so names and keys from an earlier call
    // with the same record cannot remain.
    P.Position = 0;
    P.Names.Empty();
    P.KeysA.Empty();
    P.KeysB.Empty();
    if (!Plot || !G)
        return;
    // Zeroed at the start, so an entry the getter leaves unwritten has an empty name and is
    // skipped in the loop.
    R_DPlotSearchNPC Record{};
    P.Position = G->SearchNPC(*Plot, P.PlotID, P.Step, Record);
    if (!P.Position)
        return;
    for (const R_DPlotSearchEntry& Entry : Record.Entries)
    {
        // Entries without a name are dropped together with their keys, which keeps the three
        // arrays parallel. An index in them is therefore not the entry's place in the record: if
        // just entries 0 and 2 are named, they come out at 0 and 1.
        const FString Name = BytesText(Entry.Data, sizeof(Entry.Data));
        if (Name.IsEmpty())
            continue;
        P.Names.AddItem(Name);
        P.KeysA.AddItem(Entry.KeyA);
        P.KeysB.AddItem(Entry.KeyB);
    }
    unguard;
}

void FindQuestSearchNPC(UObject*, void* Parms)
{
    guard(FindQuestSearchNPC);
    // There is no set in this record, since the lookup goes straight to the plot object and not
    // through a set's getters.
    FGUINativeQuestSearchKeys& P = *static_cast<FGUINativeQuestSearchKeys*>(Parms);
    FZkEventPlot* Plot = Plots();
    P.Position = 0;
    P.Name = FString();
    if (!Plot)
        return;
    R_DPlotSearchNPC Found{};
    // The position doubles as the found flag: at 0 the name stays empty and the record is not
    // read.
    P.Position = Plot->GetSearchNPCIndex(P.PlotID, P.KeyA, P.KeyB, Found);
    // The found entry stands at the start of the record.
    if (P.Position)
        P.Name = BytesText(reinterpret_cast<const BYTE*>(&Found), sizeof(R_DPlotSearchEntry::Data));
    unguard;
}

void GetQuestPrize(UObject*, void* Parms)
{
    guard(GetQuestPrize);
    FGUINativeQuestPrize& P = *static_cast<FGUINativeQuestPrize*>(Parms);
    FZkEventPlot* Plot = Plots();
    const FPlotSetGetters* G = Getters(P.Set);
    R_DPlotPrize Prize{};
    // The tests short-circuit from left to right, so the getter is called only with a plot object
    // and a valid set.
    P.ReturnValue = Plot && G && G->EventPrize(*Plot, P.Key, Prize) ? 1 : 0;
    // The text is taken from the record only after the getter reported a prize; otherwise it is
    // reset to empty.
    P.Text = P.ReturnValue ? BytesText(Prize.Data, sizeof(Prize.Data)) : FString();
    unguard;
}

void GetQuestShare(UObject*, void* Parms)
{
    guard(GetQuestShare);
    FGUINativeQuestShare& P = *static_cast<FGUINativeQuestShare*>(Parms);
    const FZkEventPlot* Plot = Plots();
    const bool bInRange = P.QuestID >= 0 && P.QuestID <= 0xFFFF;
    // A quest ID that does not fit a WORD is answered with index 0 and is not looked up, as the
    // cast would turn it into another quest's ID.
    P.Index = Plot && bInRange ? Plot->GetShareQuestIndex(static_cast<WORD>(P.QuestID)) : 0;
    // The index is mapped back to a quest, which lets the caller compare the result with the ID it
    // asked for. Index 0 means none and is not looked up.
    P.IndexQuestID = Plot && P.Index ? Plot->GetShareQuestID(P.Index) : 0;
    unguard;
}

void GetResetMessage(UObject*, void* Parms)
{
    guard(GetResetMessage);
    FGUINativeResetMessage& P = *static_cast<FGUINativeResetMessage*>(Parms);
    FZkEventMgr* E = ZkGame::Events();
    const FZkEventPlot* Plot = Plots();
    const bool bInRange = P.Kind >= 0 && P.Kind <= 0xFFFF;
    // A kind outside the WORD range gets the same -1 as a missing plot object.
    P.StringID = Plot && bInRange ? Plot->GetResetFBMsgID(static_cast<WORD>(P.Kind)) : -1;
    // The string ID needs its own range check, because -1 cast to a WORD would ask for string
    // 65535. The string table also belongs to the manager and can be null on its own.
    const bool bString = E && E->EventStr && P.StringID >= 0 && P.StringID <= 0xFFFF;
    P.Text = bString ? E->EventStr->GetEventString(static_cast<WORD>(P.StringID)) : FString();
    unguard;
}

void GetDPlotState(UObject*, void* Parms)
{
    guard(GetDPlotState);
    FGUINativePlotState& P = *static_cast<FGUINativePlotState*>(Parms);
    FZkEventMgr* E = ZkGame::Events();
    // Without the manager the answer is 255, the value for no state, because 0 could be taken for
    // a real one.
    P.ReturnValue = E ? E->GetDPlotState(P.EventIndex) : 255;
    unguard;
}

void GetDPlotStateEx(UObject*, void* Parms)
{
    guard(GetDPlotStateEx);
    // The record is shared with GetDPlotState, which ignores Key. The fallback differs too: here a
    // missing manager gives 0, meaning the conditions are not met.
    FGUINativePlotState& P = *static_cast<FGUINativePlotState*>(Parms);
    FZkEventMgr* E = ZkGame::Events();
    P.ReturnValue = E ? E->GetDPlotStateEx(P.EventIndex, P.Key) : 0;
    unguard;
}
} // namespace

void ZkRegisterQuestBookNatives()
{
    static const FPageNative Natives[] = {
        {TEXT("GetQuestBook"), &GetQuestBook},
        {TEXT("GetQuestBookAt"), &GetQuestBookAt},
        {TEXT("GetQuestStep"), &GetQuestStep},
        {TEXT("GetQuestSearchNPCs"), &GetQuestSearchNPCs},
        {TEXT("FindQuestSearchNPC"), &FindQuestSearchNPC},
        {TEXT("GetQuestPrize"), &GetQuestPrize},
        {TEXT("GetQuestShare"), &GetQuestShare},
        {TEXT("GetResetMessage"), &GetResetMessage},
        {TEXT("GetDPlotState"), &GetDPlotState},
        {TEXT("GetDPlotStateEx"), &GetDPlotStateEx},
    };
    // No count is passed with the table, so a further native needs just its own row above.
    ZkBindPageNatives(Natives);
}
