/*
 * Writes a quest book to the play log as text, keeping no state of its own between calls. Opened
 * parses the page's parameter, shows that book, then lists the tabs of the three sets and the
 * reset messages. ShowBook logs a book's head, calls ShowStep for each step and ends with the
 * prize; ShowTabs calls it again for the books of the sets that are not open. Every question to
 * the game goes the same way: a record's input fields are filled, CallNative gets it with the
 * native's name, and the answer is read from the same record.
 */
#include "QuestBookPage.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/QuestBookPageRecords.h"

namespace QuestBookPageLocal
{
// Indexed by the set number, so the order must stay role, guild, alliance, and the length must
// match Sets, which SetName checks against.
const TCHAR* const SetNames[3] = {TEXT("the role's"), TEXT("the guild's"), TEXT("the alliance's")};
// The most reset kinds the page lists.
constexpr INT MaxResetKinds = 16;
constexpr INT Sets = 3;
constexpr INT RoleSet = 0;

void Line(const FString& Text)
{
    FPlayLog::Get().Line(FString(TEXT("quest book: ")) + Text);
}

const TCHAR* SetName(INT Set)
{
    // An out-of-range set gives "no", so a log line still reads as a sentence instead of indexing
    // past the table.
    return Set >= 0 && Set < Sets ? SetNames[Set] : TEXT("no");
}
} // namespace QuestBookPageLocal

const TCHAR* const FQuestBookPage::PageName = TEXT("ZKGUI.VORN_QuestBook");

// Needs at least one character on each side of the colon: "1:205" gives set 1 and plot 205, while
// ":5" and "1:" are refused before the outputs are touched. A set outside 0 to 2 also returns
// false, but by then Set and PlotID have been written, so callers go by the result alone. The
// plot's number is not checked here; ShowBook learns from GetQuestBook whether such a book exists.
bool FQuestBookPage::ParseBook(const FString& Book, INT& Set, INT& PlotID)
{
    const INT Colon = Book.InStr(TEXT(":"));
    if (Colon <= 0 || Colon + 1 >= Book.Len())
        return false;
    Set = appAtoi(*Book.Left(Colon));
    PlotID = appAtoi(*Book.Mid(Colon + 1));
    return Set >= 0 && Set < QuestBookPageLocal::Sets;
}

void FQuestBookPage::Opened(UZK_GUIController& GUI, const FString& Book)
{
    INT Set = 0, PlotID = 0;
    if (!ParseBook(Book, Set, PlotID))
        return QuestBookPageLocal::Line(FString(TEXT("opened on no book: ")) + FPlayLog::Quoted(Book));
    ShowBook(GUI, Set, PlotID);
    ShowTabs(GUI, Set);
    ShowResetMessages(GUI);
}

void FQuestBookPage::ShowBook(UZK_GUIController& GUI, INT Set, INT PlotID)
{
    FGUINativeQuestBook Book;
    Book.Set = static_cast<BYTE>(Set);
    Book.PlotID = PlotID;
    GUI.CallNative(TEXT("GetQuestBook"), Book);
    // Without a book there is no step count to go by, so the steps and the prize are not asked for
    // either.
    if (!Book.ReturnValue)
        return QuestBookPageLocal::Line(
            FString::Printf(TEXT("no book %d in %s books"), PlotID, QuestBookPageLocal::SetName(Set)));
    FString Share = TEXT("not shareable");
    // Only the role's books are asked about sharing; a guild's or an alliance's book keeps the
    // "not shareable" text without a call.
    if (Set == QuestBookPageLocal::RoleSet)
    {
        FGUINativeQuestShare Shared;
        Shared.QuestID = PlotID;
        GUI.CallNative(TEXT("GetQuestShare"), Shared);
        // Index 0 means the quest has no share entry, so the default text stays.
        if (Shared.Index)
            Share =
                FString::Printf(TEXT("shareable as index %d (quest %d)"), Shared.Index, Shared.IndexQuestID);
    }
    QuestBookPageLocal::Line(
        FPlayLog::Quoted(Book.Title) +
        FString::Printf(TEXT(" (plot %d of %s books): kind %d, level %d, class %d, solvable %d times "
                             "(counter %d), share value %d, %s, steps: %d"),
                        PlotID, QuestBookPageLocal::SetName(Set), Book.Kind, Book.ProperLevel,
                        Book.MissionClass, Book.SolvableTimes, Book.SolvableTimesID, Book.Share, *Share,
                        Book.StepCount));
    QuestBookPageLocal::Line(FString(TEXT("scheme ")) + FPlayLog::Quoted(Book.Scheme));
    // Steps are numbered from 1 and the count is included: a StepCount of 3 asks for steps 1, 2
    // and 3, and 0 logs no step.
    for (INT Step = 1; Step <= Book.StepCount; Step++)
        ShowStep(GUI, Set, PlotID, Step);
    // The page's prizes are keyed by the plot.
    FGUINativeQuestPrize Prize;
    Prize.Set = Book.Set;
    Prize.Key = PlotID;
    GUI.CallNative(TEXT("GetQuestPrize"), Prize);
    QuestBookPageLocal::Line(Prize.ReturnValue ? FString(TEXT("prize ")) + FPlayLog::Quoted(Prize.Text)
                                               : FString(TEXT("no prize")));
}

void FQuestBookPage::ShowStep(UZK_GUIController& GUI, INT Set, INT PlotID, INT Step)
{
    FGUINativeQuestStep View;
    View.Set = static_cast<BYTE>(Set);
    View.PlotID = PlotID;
    View.Step = Step;
    // This call comes first because the plot state below is looked up by the EventIndex it fills
    // in.
    GUI.CallNative(TEXT("GetQuestStep"), View);
    // The plot state of the step's event: its mission hint, and whether the
    // touch keyed with the step's number can be done now.
    FGUINativePlotState State;
    State.EventIndex = View.EventIndex;
    GUI.CallNative(TEXT("GetDPlotState"), State);
    // Both state calls share one record and answer in ReturnValue, so the hint is saved here
    // before GetDPlotStateEx puts its own answer there.
    const INT Hint = State.ReturnValue;
    State.Key = static_cast<BYTE>(Step);
    GUI.CallNative(TEXT("GetDPlotStateEx"), State);
    QuestBookPageLocal::Line(FString::Printf(TEXT("step %d "), Step) + FPlayLog::Quoted(View.Hint) +
                             TEXT(", track ") + FPlayLog::Quoted(View.Track) +
                             FString::Printf(TEXT(", event %d, direction %d, state %d, %s"), View.EventIndex,
                                             View.MissionDir, Hint,
                                             State.ReturnValue ? TEXT("can be done now") : TEXT("not yet")));
    FGUINativeQuestSearch Search;
    Search.Set = View.Set;
    Search.PlotID = PlotID;
    Search.Step = Step;
    GUI.CallNative(TEXT("GetQuestSearchNPCs"), Search);
    // Names, KeysA and KeysB run in parallel, one entry per NPC, while Position is a single record
    // number for the whole step.
    for (INT i = 0; i < Search.Names.Num(); i++)
    {
        FString Found;
        if (Set == QuestBookPageLocal::RoleSet)
        {
            // The role's entries are found again by their keys, as a click
            // on the name does.
            FGUINativeQuestSearchKeys Keys;
            Keys.PlotID = PlotID;
            Keys.KeyA = Search.KeysA(i);
            Keys.KeyB = Search.KeysB(i);
            GUI.CallNative(TEXT("FindQuestSearchNPC"), Keys);
            Found = FString::Printf(TEXT(", found by its keys in record %d"), Keys.Position);
        }
        QuestBookPageLocal::Line(FString::Printf(TEXT("step %d searches "), Step) + Search.Names(i) +
                                 FString::Printf(TEXT(" (keys %d,%d, record %d)"), Search.KeysA(i),
                                                 Search.KeysB(i), Search.Position) +
                                 Found);
    }
}

void FQuestBookPage::ShowTabs(UZK_GUIController& GUI, INT OpenSet)
{
    for (INT Set = 0; Set < QuestBookPageLocal::Sets; Set++)
    {
        // The plots are gathered before any is shown, so the tab's line stands in the log ahead of
        // its books.
        TArray<INT> PlotIDs;
        FGUINativeQuestBookAt At;
        At.Set = static_cast<BYTE>(Set);
        // Positions count from 1 and the list ends at the first one the native refuses; there is
        // no count to ask for beforehand.
        for (At.Position = 1;; At.Position++)
        {
            GUI.CallNative(TEXT("GetQuestBookAt"), At);
            if (!At.ReturnValue)
                break;
            PlotIDs.AddItem(At.PlotID);
        }
        FString Listed;
        // The comma goes before every entry but the first, so plots 4 and 9 read "4, 9".
        for (INT i = 0; i < PlotIDs.Num(); i++)
            Listed += FString::Printf(TEXT("%s%d"), i ? TEXT(", ") : TEXT(""), PlotIDs(i));
        QuestBookPageLocal::Line(
            FString::Printf(TEXT("tab of %s books: plots "), QuestBookPageLocal::SetName(Set)) +
            (PlotIDs.Num() ? Listed : FString(TEXT("none"))));
        // The open book's tab is the page itself; the others show in full.
        if (Set == OpenSet)
            continue;
        for (INT i = 0; i < PlotIDs.Num(); i++)
            ShowBook(GUI, Set, PlotIDs(i));
    }
}

void FQuestBookPage::ShowResetMessages(UZK_GUIController& GUI)
{
    // Kinds are asked from 1 upwards and the first negative StringID ends the list: if kind 3 has
    // none, only 1 and 2 are logged. MaxResetKinds bounds the loop when no such answer comes.
    for (INT Kind = 1; Kind <= QuestBookPageLocal::MaxResetKinds; Kind++)
    {
        FGUINativeResetMessage Reset;
        Reset.Kind = Kind;
        GUI.CallNative(TEXT("GetResetMessage"), Reset);
        if (Reset.StringID < 0)
            return;
        QuestBookPageLocal::Line(FString::Printf(TEXT("dungeon reset %d: "), Kind) +
                                 FPlayLog::Quoted(Reset.Text));
    }
}
