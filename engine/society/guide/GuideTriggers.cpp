// Offering lessons: a check type's due lessons are sent as mail (display
// kind 5) or put first in the list of offered lessons; either way they
// leave every cache, and the offered list is saved.
#include "society/guide/XQ_RookieGuideMgr.h"

#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "ui/FZkChatMgr.h"

#include <cstring>
#include <vector>

namespace
{
// A text field of the record as a terminated text.
template <size_t N> std::string FieldText(const char (&Field)[N])
{
    return std::string(Field, strnlen(Field, N));
}

void SendLessonMail(const RookieGuideLessonDataType& Lesson)
{
    if (!ZkGame::Chat())
        return;
    const std::string Sender = FieldText(Lesson.MailSender);
    const std::string Title = FieldText(Lesson.MailTitle);
    const std::string Body = FieldText(Lesson.MailBody);
    ZkGame::Chat()->GotClientMail(Sender.c_str(), Title.c_str(), Body.c_str());
}
} // namespace

// The offered lesson with that ID, or with that non-zero mark; -1 if none.
INT XQ_RookieGuideMgr::FindProcessing(WORD LessonID, BYTE Mark) const
{
    for (INT i = 0; i < Processing.Num(); i++)
    {
        const LessonCache& Offered = Processing(i);
        if (Offered.LessonID == LessonID)
            return i;
        const RookieGuideLessonDataType* Other = GetRookieGuideLessonDataByIndex(Offered.Index);
        if (Mark && Other && Other->Mark == Mark)
            return i;
    }
    return -1;
}

void XQ_RookieGuideMgr::RefreshLessonIcons() const
{
    ZkUi::UpdatePage(TEXT("ZKGUI.XQ_RookieGuide_LessonsIconGroup"), 0);
}

void XQ_RookieGuideMgr::OfferLesson(const LessonCache& Entry, const RookieGuideLessonDataType& Lesson)
{
    if (Lesson.DisplayKind == RookieGuideMailLesson)
    {
        SendLessonMail(Lesson);
        SetRookieGuideLessonMark(Lesson.Mark);
        return;
    }
    if (FindProcessing(Lesson.ID, Lesson.Mark) < 0)
        Processing.InsertItem(0, Entry);
    if (Lesson.DisplayKind == 1 || Lesson.DisplayKind == 2)
        AutoOpenLessonID = Lesson.ID;
    RefreshLessonIcons();
}

void XQ_RookieGuideMgr::TriggerLesson(ERookieGuideCheckType Type)
{
    if (!bEnabled || Type < 0 || Type >= ERGC_Count)
        return;
    // The walk reads a copy: a page it refreshes may trigger lessons too.
    const TArray<LessonCache> Cache = Caches[Type];
    std::vector<WORD> Triggered;
    for (const LessonCache& Entry : Cache)
    {
        // A broken entry ends the whole pass: nothing leaves the caches.
        if (Entry.LessonID == 0 || Entry.Index >= Lessons.Num())
            return;
        if (!CheckTriggerCondition(Type, Entry))
            continue;
        Triggered.push_back(Entry.LessonID);
        OfferLesson(Entry, Lessons(Entry.Index));
    }
    for (const WORD LessonID : Triggered)
        RemoveLessonCacheByLessonID(LessonID);
    SaveNotClosedLessons();
}

void XQ_RookieGuideMgr::ForceTriggerLessonByID(WORD LessonID)
{
    const INT Index = GetRookieGuideLessonDataIndexByID(LessonID);
    if (Index < 0)
        return;
    const RookieGuideLessonDataType& Lesson = Lessons(Index);
    if (const INT Offered = FindProcessing(LessonID, Lesson.Mark); Offered >= 0)
        Processing.Remove(Offered);
    Processing.InsertItem(0, LessonCache{LessonID, static_cast<WORD>(Index)});
    RefreshLessonIcons();
    RemoveLessonCacheByLessonID(LessonID);
    SaveNotClosedLessons();
}
