// The caches of open lessons: for each check type, the lessons not yet
// marked that it can trigger. A lesson can sit in several caches.
#include "society/guide/XQ_RookieGuideMgr.h"

namespace
{
using Guide = XQ_RookieGuideMgr;

// The cache of a condition kind (kind 9 and unknown kinds have none).
INT CacheOfKind(BYTE Kind)
{
    if (Kind >= RGCK_MartialPointsFull && Kind <= RGCK_HasPet)
        return Guide::ERGC_GUICondition + Kind;
    switch (Kind)
    {
    case RGCK_MoneyFull:
        return Guide::ERGC_Money;
    case RGCK_CheckType14:
        return Guide::ERGC_Kind11;
    case RGCK_CheckType15:
        return Guide::ERGC_Kind12;
    case RGCK_InScene:
        return Guide::ERGC_SceneArrival;
    default:
        return -1;
    }
}
} // namespace

void XQ_RookieGuideMgr::FillLessonDataToCacheArray()
{
    for (INT i = 0; i < Lessons.Num(); i++)
    {
        const RookieGuideLessonDataType& Lesson = Lessons(i);
        if (IsRookieGuideLessonMarked(Lesson.Mark))
            continue;
        const LessonCache Entry{Lesson.ID, static_cast<WORD>(i)};
        const bool Wanted[] = {Lesson.MinLevel != 0, Lesson.DynMarkID != 0, Lesson.BoolMarkID != 0,
                               Lesson.SceneNo != 0, Lesson.GUICondition != 0};
        for (INT Type = ERGC_Level; Type <= ERGC_GUICondition; Type++)
            if (Wanted[Type])
                Caches[Type].AddItem(Entry);
        if (const INT Type = CacheOfKind(Lesson.ConditionKind); Type >= 0)
            Caches[Type].AddItem(Entry);
        if (Lesson.DisplayKind != RookieGuideMailLesson)
            Caches[ERGC_AllLessons].AddItem(Entry);
    }
}

void XQ_RookieGuideMgr::ClearLessonCacheArrays()
{
    for (TArray<LessonCache>& Cache : Caches)
        Cache.Empty();
}

void XQ_RookieGuideMgr::RemoveLessonCacheByLessonID(WORD LessonID)
{
    for (TArray<LessonCache>& Cache : Caches)
        for (INT i = Cache.Num() - 1; i >= 0; i--)
            if (Cache(i).LessonID == LessonID)
                Cache.Remove(i);
}
