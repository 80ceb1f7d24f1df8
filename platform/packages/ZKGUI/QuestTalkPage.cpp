/*
 * Plays a talk into the log on a timer. Opened logs the first line and sets the count and the
 * clock; each due Tick then either reads one more sentence through ReadOn or, once all are read,
 * closes the page and tells the game. LinesRead against Count decides which.
 */
#include "QuestTalkPage.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"

const TCHAR* const FQuestTalkPage::PageName = TEXT("ZKGUI.XQ_QuestTalk");

namespace
{
// A count raised by this marks a talk whose opening row asks for it.
const INT CountRaise = 1000;

void Log(const FString& Text)
{
    FPlayLog::Get().Line(FString(TEXT("quest talk: ")) + Text);
}
} // namespace

INT FQuestTalkPage::SentenceCount(const FString& Count)
{
    const INT N = appAtoi(*Count);
    // "1003" gives 3 sentences; exactly 1000 is not above the mark and stays 1000.
    return N > CountRaise ? N - CountRaise : N;
}

FString FQuestTalkPage::Readable(const FString& Line)
{
    return FPlayLog::ColourCodes(Line, true);
}

void FQuestTalkPage::Opened(const FString& Line, const FString& InCount)
{
    bOpen = true;
    Count = SentenceCount(InCount);
    LinesRead = 1;
    NextAt = appSeconds() + ReadSeconds;
    Log(FString::Printf(TEXT("opens with %s sentences: "), *InCount) + FPlayLog::Quoted(Readable(Line)));
}

void FQuestTalkPage::Closed()
{
    bOpen = false;
}

void FQuestTalkPage::Tick(UZK_GUIController& GUI)
{
    if (!bOpen || appSeconds() < NextAt)
        return;
    // The next wait starts from now, not from the missed time, so a long frame never brings
    // several lines at once.
    NextAt = appSeconds() + ReadSeconds;
    // The last line gets its full wait too, since closing takes a due tick of its own. A talk of
    // one sentence closes on the first.
    if (LinesRead >= Count)
        return Close(GUI);
    ReadOn(GUI);
}

// The next sentence; the last one, when it is a choice, as its options.
void FQuestTalkPage::ReadOn(UZK_GUIController& GUI)
{
    // LinesRead is still the count before this sentence: with 2 read of 3, the third is the last.
    const bool bLast = LinesRead + 1 == Count;
    FGUINativeRetInt Choice;
    if (bLast && GUI.CallNative(TEXT("HasSelection"), Choice) && Choice.ReturnValue)
    {
        FGUINativeSelection Options;
        GUI.CallNative(TEXT("GetSelection"), Options);
        FString Text;
        for (INT i = 0; i < Options.Options.Num(); i++)
            Text += (i ? FString(TEXT(" ")) : FString()) + FString::Printf(TEXT("%d. "), i + 1) +
                    FPlayLog::Quoted(Readable(Options.Options(i)));
        Log(FString::Printf(TEXT("options of sentence %d: "), LinesRead + 1) + Text);
    }
    else
    {
        FGUINativeSentence Next;
        GUI.CallNative(TEXT("GetNextSentence"), Next);
        Log(FString::Printf(TEXT("sentence %d: "), LinesRead + 1) +
            FPlayLog::Quoted(Readable(Next.ReturnValue)));
    }
    LinesRead++;
}

// The player closes the page: the game is told the talk is over.
void FQuestTalkPage::Close(UZK_GUIController& GUI)
{
    Log(TEXT("closes the talk"));
    bOpen = false;
    GUI.ClosePage(PageName);
    FGUINativeRetInt None;
    GUI.CallNative(TEXT("CloseZkEvent"), None);
}
