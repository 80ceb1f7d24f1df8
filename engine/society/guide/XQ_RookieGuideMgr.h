// The new-player guide: short lessons shown when the game first meets a
// lesson's condition. It keeps the lesson tables, the lesson marks the
// server keeps, a cache of the open lessons per check type, and the lessons
// offered and not yet closed (saved per role in a ".NCLF" file).
#pragma once

#include "Core.h"

#include "society/guide/GuideRecords.h"

class ENGINE_API XQ_RookieGuideMgr
{
public:
    // What makes the guide look at its lessons: each names one cache.
    enum ERookieGuideCheckType : INT
    {
        ERGC_Level = 0,        // the role information: the level
        ERGC_DynMark = 1,      // a quest mark
        ERGC_BoolMark = 2,     // an event flag
        ERGC_MapArrival = 3,   // the map is loaded: the scene's lessons
        ERGC_GUICondition = 4, // a page's own condition
        ERGC_MartialPoints = 5,
        ERGC_BagFull = 6,
        ERGC_Guild = 7,
        ERGC_Ally = 8,
        ERGC_GuildLeader = 9,
        ERGC_AllyLeader = 10,
        ERGC_Kind7 = 11,
        ERGC_Pet = 12,
        ERGC_Money = 13,
        ERGC_Kind11 = 14,
        ERGC_Kind12 = 15,
        ERGC_SceneArrival = 16, // the map is loaded: any scene
        ERGC_AllLessons = 17,   // every lesson that is no mail, after the marks
        ERGC_Count = 18,
    };
    // One open lesson: its ID and its record's index in the lesson table.
    struct LessonCache
    {
        WORD LessonID;
        WORD Index;
    };
    static_assert(sizeof(LessonCache) == 4);

    XQ_RookieGuideMgr();
    ~XQ_RookieGuideMgr();
    XQ_RookieGuideMgr(const XQ_RookieGuideMgr&) = delete;
    XQ_RookieGuideMgr& operator=(const XQ_RookieGuideMgr&) = delete;

    // A role logs in: no lessons, marks or caches, and the guide works.
    void Reset();
    void Tick(FLOAT DeltaSeconds);

    // The tables; ID 0, an empty table or an index past the count: null
    // (-1 for the index look-up).
    const RookieGuideLessonDataType* GetRookieGuideLessonDataByID(WORD ID) const;
    INT GetRookieGuideLessonDataIndexByID(WORD ID) const;
    const RookieGuideLessonDataType* GetRookieGuideLessonDataByIndex(WORD Index) const;
    const MainMenuHintDataType* GetMainMenuHintDataByID(WORD ID) const;
    const MainMenuHintDataType* GetMainMenuHintDataByIndex(WORD Index) const;
    const PictureGroupDataType* GetPictureGroupDataByID(WORD ID) const;
    const PictureGroupDataType* GetPictureGroupDataByIndex(WORD Index) const;
    INT GetRookieGuideLessonCount() const { return Lessons.Num(); }
    INT GetMainMenuHintCount() const { return MenuHints.Num(); }
    INT GetPictureGroupCount() const { return PictureGroups.Num(); }

    // The lesson marks: bit (m - 1) % 8 of byte (m - 1) / 8 for mark m.
    void SetRookieGuideLessonMarkByBYTE(INT ByteIndex, BYTE Value);
    void ClearRookieGuideLessonMark();
    bool IsRookieGuideLessonMarked(BYTE Mark) const;
    // Marks a lesson done and tells the server.
    void SetRookieGuideLessonMark(BYTE Mark);

    void FillLessonDataToCacheArray();
    void ClearLessonCacheArrays();
    void RemoveLessonCacheByLessonID(WORD LessonID);
    const TArray<LessonCache>& GetCacheArray(ERookieGuideCheckType Type) const { return Caches[Type]; }

    // Offers the lessons of that cache whose conditions hold now.
    void TriggerLesson(ERookieGuideCheckType Type);
    // Offers that lesson first, whatever its condition.
    void ForceTriggerLessonByID(WORD LessonID);
    bool CheckTriggerCondition(ERookieGuideCheckType Type, const LessonCache& Entry) const;

    // The lessons offered and not closed; the newest first.
    TArray<LessonCache>& GetProcessingLesson() { return Processing; }
    WORD GetAutoOpenLessonID() const { return AutoOpenLessonID; }
    void SetAutoOpenLessonID(WORD LessonID) { AutoOpenLessonID = LessonID; }

    // The ".NCLF" file of the own role.
    void SaveNotClosedLessons();
    void TriggerNotClosedLessons();
    void ClearNotClosedLessons();

    // The page a lesson names by its GUI ID; empty from 20 on.
    static FString GetGUINameByGUIID(WORD GUIID);
    // The file name of a role's lessons, from the role ID and the guide's tag.
    static FString GetACCountSaveName(DWORD Tag, DWORD RoleID);
    // The guide's own tag in the file name.
    static constexpr DWORD SaveTag = 0x4E434C46;

    static constexpr INT MARK_BYTES = 32;

private:
    bool TestConditionKind(ERookieGuideCheckType Type, const RookieGuideLessonDataType& Lesson) const;
    bool TestMarksAndPlace(ERookieGuideCheckType Type, const RookieGuideLessonDataType& Lesson) const;
    void OfferLesson(const LessonCache& Entry, const RookieGuideLessonDataType& Lesson);
    INT FindProcessing(WORD LessonID, BYTE Mark) const;
    void RefreshLessonIcons() const;

    TArray<LessonCache> Caches[ERGC_Count];
    TArray<RookieGuideLessonDataType> Lessons;
    TArray<MainMenuHintDataType> MenuHints;
    TArray<PictureGroupDataType> PictureGroups;
    BYTE LessonMarks[MARK_BYTES]{};
    TArray<LessonCache> Processing;
    WORD AutoOpenLessonID{};
    // 0 until a role logs in: nothing is offered before.
    BYTE bEnabled{};
};
