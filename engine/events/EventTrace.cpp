// The event trace: the sentences the client writes while it judges an
// event, kept on the manager and written to "EvtFlow.txt" whenever an event
// ends on the client. It serves the people who write the event data.
#include "events/EventTraceSentences.h"
#include "events/FZkEventMgr.h"

namespace
{
// Sentences kept at most; the next one empties the trace and is lost.
constexpr WORD TraceLineLimit = 600;
// The sentence buffer's room, the terminator included.
constexpr INT SentenceChars = 1024;

// The last sentence made: a code without a sentence records it again.
FString& SentenceBuffer()
{
    static FString Sentence;
    return Sentence;
}
} // namespace

void FZkEventMgr::CondResult(WORD Code, INT A, bool bSave, INT B, INT C, INT Passed)
{
    guard(FZkEventMgr::CondResult);
    std::string Big5;
    if (ZkEventTraceSentence(Code, A, B, C, Passed, Big5))
        SentenceBuffer() = appBig5ToString(Big5.c_str()).Left(SentenceChars - 1);
    IlvoEvtFlowRecord(SentenceBuffer(), bSave);
    unguard;
}

void FZkEventMgr::IlvoEvtFlowRecord(FString Sentence, bool bSave)
{
    guard(FZkEventMgr::IlvoEvtFlowRecord);
    if (++TraceLines > TraceLineLimit)
    {
        TraceText.Empty();
        TraceLines = 0;
    }
    else
    {
        TraceText += Sentence;
        TraceText += TEXT("\r\n");
    }
    if (bSave)
    {
        TraceText += FString(std::u16string(83, u'/'));
        TraceText += TEXT("\r\n");
        // A failed write is tried again with the next saved sentence.
        appSaveStringToFile(TraceText, TEXT("EvtFlow.txt"));
    }
    unguard;
}
