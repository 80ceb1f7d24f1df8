/*
 * Loads the talk and string tables of the event data, answers single strings by ID or position,
 * and steps through one open talk. Record 0 of a loaded table is a zeroed filler, so position 0
 * means "none" throughout. FindDialogIdx comes first: it resets the talk state, gathers the
 * speakers and picks the head. GetFirstSentence then sets First, from which the sentence reads
 * count. Cursor is the number of the sentence to give next, and the calls that give sentences or
 * options move it on.
 */
#include "events/FZkEventStr.h"

#include "events/FZkEventMgr.h"
#include "events/FZkEventNPC.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"
#include "ui/FZkGUIDataMgr.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{
const char Folder[] = "..\\Data\\EventData\\";
// The talk row that names a talk's speakers.
const INT TalkRowCode = 201;
const INT IDCount = 0x10000;

// A headerless file of records: count = size / record size (a remainder is
// ignored), read into records 1 to count.
template <class R> bool ReadRecords(const char* Name, TArray<R>& Table)
{
    // Emptied before the file is opened, so a failed open leaves no old records behind.
    Table.Empty();
    FILE* File = appFopen((std::string(Folder) + Name).c_str(), "rb");
    if (!File)
    {
        const FString Wide = appBig5ToString(Name);
        GNull->Logf(TEXT("Quorvel: Can not open %s file!"), *Wide);
        appDebugMessagef(TEXT("Open %s error!"), *Wide);
        return false;
    }
    std::fseek(File, 0, SEEK_END);
    const long Size = std::ftell(File);
    std::fseek(File, 0, SEEK_SET);
    const INT Count = Size > 0 ? static_cast<INT>(Size / static_cast<long>(sizeof(R))) : 0;
    Table.AddZeroed(Count + 1);
    // With no records there is no element 1 whose address could be taken, so the read is skipped.
    const size_t Read = Count ? std::fread(&Table(1), sizeof(R), Count, File) : 0;
    // Cuts off what a short read did not fill: with Count 10 and 7 records read, three elements go
    // from position 8, leaving 0 to 7.
    Table.Remove(static_cast<INT>(Read) + 1, Count - static_cast<INT>(Read));
    std::fclose(File);
    return true;
}

// "%s%s|": the name, the full-width colon and a bar.
FString Prefix(const FString& Name)
{
    FString Line = Name;
    Line += appBig5ToString("：");
    Line += TEXT("|");
    return Line;
}

bool IsSeparator(const R_StrUnit& Unit)
{
    // The pair is matched within one unit; the same two bytes spread over two neighbouring units
    // are not a separator.
    return Unit.Bytes[0] == 0x7E && Unit.Bytes[1] == 0x5E;
}

FString UnitText(const R_StrUnit& Unit)
{
    // A zero first byte makes the whole unit empty, whatever the second byte is. The unit is
    // converted alone, so a two-byte character has to lie within it.
    const char Piece[3] = {Unit.Bytes[0], Unit.Bytes[0] ? Unit.Bytes[1] : '\0', '\0'};
    return appBig5ToString(Piece);
}
} // namespace

FZkEventStr::FZkEventStr()
{
    Init();
    Read_Str_File();
}

void FZkEventStr::Init()
{
    // Only the state of the open talk is reset here; the loaded tables stay.
    TalkNo = 0;
    HeadNo = 0;
    FoundFirst = 0;
    Cursor = 0;
    SpeakerNames.Empty();
    SpeakerNpcs.Empty();
    bParam6 = 0;
}

bool FZkEventStr::Read_Str_File()
{
    guard(FZkEventStr::Read_Str_File);
    Heads.Empty();
    Sentences.Empty();
    Entries.Empty();
    Units.Empty();
    // The chain stops at the first file that cannot be opened. The tables after it stay empty,
    // because all four were emptied beforehand.
    const bool bRead = ReadRecords("Talk1.dat", Heads) && ReadRecords("Talk2.dat", Sentences) &&
                       ReadRecords("Str1.dat", Entries) && ReadRecords("StrAll.dat", Units);
    // Runs after a failed load too, so that the index never points at positions of the previous
    // tables.
    IndexStrings();
    return bRead;
    unguard;
}

void FZkEventStr::IndexStrings()
{
    StringIndex.Empty();
    StringIndex.AddZeroed(IDCount);
    // From the last entry down, so that the lowest position of an ID stays
    // (through the tables' own storage: every index is checked here).
    INT* const Index = StringIndex.GetData();
    const R_StrEntry* const Entry = Entries.GetData();
    // If entries 5 and 9 share an ID, 9 is stored first and then overwritten by 5.
    for (INT i = Entries.Num() - 1; i >= 1; i--)
    {
        const INT ID = Entry[i].StringID;
        if (ID >= 0 && ID < IDCount)
            Index[ID] = i;
    }
}

FString FZkEventStr::RunText(INT Start, INT Count, bool bCut) const
{
    if (Start <= 0 || Count <= 0)
        return FString();
    std::string Bytes;
    // Start and Count can come from the files, so their sum is taken in 64 bits, where it cannot
    // overflow; the table's end stops the loop as well.
    for (INT i = Start; i < static_cast<long long>(Start) + Count && i < Units.Num(); i++)
        Bytes.append(Units(i).Bytes, 2);
    size_t End = 0;
    // With bCut the text ends at the first byte below 0x20, a line feed included; otherwise only a
    // zero byte ends it. The unsigned cast matters for Big5 bytes from 0x80 up, which as signed
    // chars would be negative and end the text.
    while (End < Bytes.size() && (bCut ? static_cast<unsigned char>(Bytes[End]) >= 0x20 : Bytes[End] != 0))
        End++;
    Bytes.resize(End);
    return appBig5ToString(Bytes.c_str());
}

FString FZkEventStr::get_str_F(INT Start, INT Count) const
{
    FString Text;
    // Unlike RunText, this does not stop at a zero byte: a zero unit adds nothing and the text
    // after it still follows.
    for (INT i = Start; Start > 0 && i < static_cast<long long>(Start) + Count && i < Units.Num(); i++)
        Text += UnitText(Units(i));
    return Text;
}

FString FZkEventStr::GetEventString(WORD ID) const
{
    guard(FZkEventStr::GetEventString);
    // A text in Strings takes precedence over the one from the files.
    if (Strings.Num())
        if (const FString* Set = Strings.Find(ID))
            return *Set;
    const INT Position = ID < StringIndex.Num() ? StringIndex(ID) : 0;
    if (Position <= 0 || Position >= Entries.Num())
        return FString();
    return get_str_C(Entries(Position).TextStart, Entries(Position).TextUnits);
    unguard;
}

FString FZkEventStr::GetWord(INT Position) const
{
    guard(FZkEventStr::GetWord);
    // Takes a position in Entries rather than a string ID, so neither the index nor Strings is
    // consulted.
    if (Position < 1 || Position >= Entries.Num() || Entries(Position).TextStart <= 0)
        return FString();
    return get_str_F(Entries(Position).TextStart, Entries(Position).TextUnits);
    unguard;
}

// --- the quest talk ---

const R_TalkSentence* FZkEventStr::SentenceAt(INT Position) const
{
    return Position >= 1 && Position < Sentences.Num() ? &Sentences(Position) : nullptr;
}

INT FZkEventStr::GetTotalSNum() const
{
    return HeadNo >= 1 && HeadNo < Heads.Num() ? Heads(HeadNo).Count : 0;
}

const R_TalkSentence* FZkEventStr::TalkSentence(INT Number) const
{
    // Only the open talk's own sentences are read.
    if (Number < 0 || Number >= GetTotalSNum() || First <= 0)
        return nullptr;
    // Numbers count from 0: with First 40 and three sentences, 0 to 2 read positions 40 to 42.
    return SentenceAt(First + Number);
}

bool FZkEventStr::IsLastSentence(INT Number) const
{
    return GetTotalSNum() == Number + 1;
}

bool FZkEventStr::IsSelection(INT Number) const
{
    const R_TalkSentence* S = TalkSentence(Number);
    return S && S->Speaker == TALK_Choice;
}

bool FZkEventStr::IsPlayerTalk() const
{
    const R_TalkSentence* S = TalkSentence(Cursor);
    return S && S->Speaker == TALK_Player;
}

bool FZkEventStr::HasSelection() const
{
    const INT Count = GetTotalSNum();
    // Counts from FoundFirst rather than First, so the answer is there right after FindDialogIdx,
    // before GetFirstSentence is called.
    const R_TalkSentence* S = Count && FoundFirst > 0 && FoundFirst < Sentences.Num()
                                  ? SentenceAt(FoundFirst + Count - 1)
                                  : nullptr;
    return S && S->Speaker == TALK_Choice;
}

INT FZkEventStr::getTalkingType() const
{
    // Cursor has already moved past the sentence last given, hence the minus one; IsPlayerTalk
    // looks at the one still to come.
    const R_TalkSentence* S = TalkSentence(Cursor - 1);
    return S ? S->Speaker : -1;
}

WORD FZkEventStr::getNPCid() const
{
    const INT Entry = getTalkingType() - TALK_FirstListed;
    return Entry >= 0 && Entry < SpeakerNpcs.Num() ? SpeakerNpcs(Entry) : 0;
}

void FZkEventStr::AddSpeakers(DWORD EventID, INT Talk)
{
    FZkEventMgr* Mgr = ZkGame::Events();
    const R_Event* Event = nullptr;
    for (INT i = 0; Mgr && Mgr->Events && i < Mgr->EventCount && !Event; i++)
        if (Mgr->Events[i].EventID == EventID)
            Event = &Mgr->Events[i];
    if (!Event)
        return;
    // The first speaker: the NPC whose layout carries the event, unless the
    // event has none.
    FString Name;
    WORD Npc = 0;
    const bool bNoSpeaker = Event->Kind == 5 || Event->Kind == 6 || Event->Kind == 7;
    const INT Layout = !bNoSpeaker && Mgr->EventNPC ? Mgr->EventNPC->GetLayoutIndexByEventID(EventID) : -1;
    if (Layout > 0)
    {
        Name = Mgr->EventNPC->GetNpcName(Layout, 0);
        Npc = static_cast<WORD>(Mgr->EventNPC->GetOriginNPC(Layout, 0));
    }
    // Added even when empty, so that entry 0 is reserved for the layout's NPC and the talk row's
    // speakers start at entry 1.
    SpeakerNames.AddItem(Name);
    SpeakerNpcs.AddItem(Npc);
    // The others: those of the first talk row of this talk among the
    // event's result rows (pass rows, then fail rows).
    for (INT t = 0; t < Event->TouchCount; t++)
    {
        // Touch numbers count from 1, so TouchCount itself is still valid.
        const long long TouchNo = static_cast<long long>(Event->FirstTouch) + t;
        if (!Mgr->Touches || TouchNo < 1 || TouchNo > Mgr->TouchCount)
            continue;
        const R_EventTouch& Touch = Mgr->Touches[TouchNo];
        // The fail rows follow directly on the pass rows: FirstPass 100 with 2 pass and 3 fail
        // rows covers rows 100 to 104.
        const INT Rows = Touch.PassCount + Touch.FailCount;
        // Counted from the touch's first row, which the file can put at the
        // last INT: rows past it are none of the table's.
        for (INT k = 0; k < Rows && static_cast<long long>(Touch.FirstPass) + k <= INT_MAX; k++)
        {
            const INT r = static_cast<INT>(static_cast<long long>(Touch.FirstPass) + k);
            if (Mgr->Cell(r, 0) != TalkRowCode || Mgr->Cell(r, 1) != Talk)
                continue;
            // Columns 11 to 15 hold name IDs and 16 to 20 the NPC numbers in the same order. Empty
            // names are added too, which keeps both lists in step: column 12 and column 17 both
            // become entry 2.
            for (INT p = 11; p <= 15; p++)
            {
                const WORD ID = static_cast<WORD>(Mgr->Cell(r, p));
                SpeakerNames.AddItem(ID ? GetEventString(ID) : FString());
            }
            for (INT p = 16; p <= 20; p++)
                SpeakerNpcs.AddItem(static_cast<WORD>(Mgr->Cell(r, p)));
            if (Mgr->Cell(r, 6) == 2)
                bParam6 = 1;
            // A second matching row would append five more entries, so the first one ends the
            // search.
            return;
        }
    }
}

bool FZkEventStr::FindDialogIdx(DWORD EventID, const INT& Talk)
{
    guard(FZkEventStr::FindDialogIdx);
    // Has to precede AddSpeakers, since it empties the lists that AddSpeakers fills.
    Init();
    AddSpeakers(EventID, Talk);
    for (INT k = 1; k < Heads.Num(); k++)
    {
        const R_TalkSentence* S = SentenceAt(Heads(k).First);
        if (!S || S->TalkNo != static_cast<DWORD>(Talk))
            continue;
        TalkNo = static_cast<DWORD>(Talk);
        HeadNo = k;
        FoundFirst = Heads(k).First;
        return true;
    }
    return false;
    unguard;
}

FString FZkEventStr::make_talk_str() const
{
    const R_TalkSentence* S = TalkSentence(Cursor);
    if (!S || S->TextStart <= 0)
        return FString();
    FString Line;
    if (S->Speaker == TALK_Player)
    {
        const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
        // The sizeof does not evaluate Role, so a null Role is no problem here. The extra zeroed
        // byte ends a name that fills its whole field.
        char Name[sizeof(Role->Lobby.Name) + 1]{};
        if (Role)
            std::memcpy(Name, Role->Lobby.Name, sizeof(Role->Lobby.Name));
        Line = Prefix(appBig5ToString(Name));
    }
    else if (S->Speaker == TALK_Nobody)
        Line = Prefix(appBig5ToString("無"));
    else if (S->Speaker >= TALK_FirstListed && S->Speaker - TALK_FirstListed < SpeakerNames.Num())
        Line = Prefix(SpeakerNames(S->Speaker - TALK_FirstListed));
    // A speaker number beyond the list gets no prefix, only the text.
    Line += get_str_C(S->TextStart, S->TextUnits);
    FZkGUIDataMgr* GUI = ZkGame::Ui();
    return GUI ? GUI->TransStr(Line, false, 0, 0) : Line;
}

FString FZkEventStr::GetFirstSentence()
{
    guard(FZkEventStr::GetFirstSentence);
    if (HeadNo < 1 || HeadNo >= Heads.Num())
        return FString();
    // Must be set before make_talk_str, which finds its sentence through First.
    First = Heads(HeadNo).First;
    // The first sentence is the file's number: the sum is taken wide.
    Last = static_cast<INT>(
        std::clamp<long long>(static_cast<long long>(First) + Heads(HeadNo).Count - 1, INT_MIN, INT_MAX));
    // Reads at Cursor, not at a fixed 0; it is the talk's first sentence because FindDialogIdx has
    // reset Cursor.
    const FString Line = make_talk_str();
    Cursor++;
    return Line;
    unguard;
}

FString FZkEventStr::GetNextSentence()
{
    guard(FZkEventStr::GetNextSentence);
    FString Line;
    // A closing choice goes into Options and the returned line stays empty.
    if (IsLastSentence(Cursor) && IsSelection(Cursor))
        MakeSelection();
    else
        Line = make_talk_str();
    Cursor++;
    return Line;
    unguard;
}

FString FZkEventStr::GetPrevSentence()
{
    guard(FZkEventStr::GetPrevSentence);
    if (Cursor < 2)
        return FString();
    // After sentence 2 was given Cursor is 3; it drops to 1, and GetNextSentence gives sentence 1
    // and leaves Cursor at 2.
    Cursor -= 2;
    return GetNextSentence();
    unguard;
}

TArray<FString>& FZkEventStr::GetSelection()
{
    guard(FZkEventStr::GetSelection);
    // A choice is split here wherever it stands in the talk, while GetNextSentence splits only the
    // last sentence. The returned reference is to Options itself, so a later selection changes
    // what the caller holds.
    if (IsSelection(Cursor))
        MakeSelection();
    else
    {
        Options.Empty();
        Options.AddItem(make_talk_str());
    }
    Cursor++;
    return Options;
    unguard;
}

bool FZkEventStr::MakeSelection()
{
    const R_TalkSentence* S = TalkSentence(Cursor);
    if (!S || S->TextStart <= 0)
        return false;
    Options.Empty();
    CutWordOff(S->TextStart, S->TextUnits);
    Options.Shrink();
    return true;
}

void FZkEventStr::CutWordOff(INT Start, INT Count)
{
    FString Option;
    for (INT i = Start; i < static_cast<long long>(Start) + Count && i < Units.Num(); i++)
    {
        const R_StrUnit& Unit = Units(i);
        if (!Unit.Bytes[0])
        {
            // Zero units used as padding add no options, whereas a separator adds one even when it
            // is empty: A, separator, separator, B, zero, C gives "A", "" and "B".
            if (!Option.IsEmpty())
                Options.AddItem(Option);
            Option.Empty();
        }
        else if (IsSeparator(Unit))
        {
            Options.AddItem(Option);
            Option.Empty();
        }
        else
            Option += UnitText(Unit);
    }
    // What follows the last separator is no option.
}
