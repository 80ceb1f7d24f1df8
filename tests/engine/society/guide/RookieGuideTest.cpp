// The new-player guide: its lesson table, the marks the server keeps, the
// caches of open lessons, what triggers a lesson (offered, or sent as
// mail), and the file of offered lessons under the save folder.
#include "../../ui/ChatFixture.h"

#include "FileManager.h"
#include "combat/FZkFightMgr.h"
#include "society/FXqSocietyMgr.h"
#include "society/guide/XQ_RookieGuideMgr.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace
{
using Guide = XQ_RookieGuideMgr;

// The record starts zeroed, so every field a test doesn't set stays 0, including MinLevel, SceneNo
// and ConditionKind.
RookieGuideLessonDataType Lesson(WORD ID, BYTE Mark, BYTE Display = 1)
{
    RookieGuideLessonDataType L{};
    L.ID = ID;
    L.Mark = Mark;
    L.DisplayKind = Display;
    return L;
}

class RookieGuide : public ChatTest
{
protected:
    void WriteFiles() override
    {
        // Lessons 3 to 6 carry a mark equal to their ID; only 1 and 2 share one. Several tests
        // depend on that pair, and on each lesson's place in the list, which is its index.
        RookieGuideLessonDataType Mail = Lesson(3, 3, RookieGuideMailLesson);
        Mail.MinLevel = 5;
        // The lengths count two bytes a character, so these literals must be compiled as Big5. No
        // terminator is copied; the zeroed record has to supply it.
        std::memcpy(Mail.MailSender, "小師妹", 6);
        std::memcpy(Mail.MailTitle, "升級了", 6);
        std::memcpy(Mail.MailBody, "恭喜升級", 8);
        RookieGuideLessonDataType Scene = Lesson(4, 4, 0);
        Scene.SceneNo = 1001;
        RookieGuideLessonDataType NoCache = Lesson(5, 5, RookieGuideMailLesson);
        NoCache.ConditionKind = RGCK_Never9;
        RookieGuideLessonDataType Bag = Lesson(6, 6, RookieGuideMailLesson);
        Bag.ConditionKind = RGCK_BagFull;
        // The count says 9: the file holds six whole records and a part.
        WriteLessons(9, {Lesson(1, 1), Lesson(2, 1, 2), Mail, Scene, NoCache, Bag}, 100);
    }
    // Writes a four-byte header with the count in bytes 2 and 3, then the raw records, then Tail
    // filler bytes. Count is written as given, so it can disagree with the number of records.
    void WriteLessons(WORD Count, const std::vector<RookieGuideLessonDataType>& Lessons, size_t Tail)
    {
        std::string Bytes(4, '\0');
        std::memcpy(&Bytes[2], &Count, 2);
        for (const RookieGuideLessonDataType& L : Lessons)
            Bytes.append(reinterpret_cast<const char*>(&L), sizeof(L));
        // The tail must stay shorter than one record, or it would make a seventh whole lesson.
        Bytes.append(Tail, '\x07');
        WriteData("RookieGuideLesson.dat", Bytes);
    }
    void SetUp() override
    {
        ChatTest::SetUp();
        // The process ID keeps test programs running at the same time out of each other's save
        // folder.
        Folder = "GuideTest" + std::to_string(getpid());
        Data().SetSaveFolder(FString(Folder.c_str()));
        G = Mgr->m_XQ_RookieGuideMgr;
        G->Reset();
    }
    void TearDown() override
    {
        // The file goes first because rmdir removes only an empty folder.
        std::remove(FilePath().c_str());
        ::rmdir(appMapPath(("..\\Save\\" + Folder).c_str()).c_str());
        ChatTest::TearDown();
    }
    std::string FilePath() const
    {
        const std::string Name = ZkTest::Big5(Guide::GetACCountSaveName(Guide::SaveTag, OWN_ID));
        return appMapPath(("..\\Save\\" + Folder + "\\" + Name + ".NCLF").c_str());
    }
    // IDs in the order the manager lists them, which is newest first, the reverse of the saved
    // file.
    std::vector<WORD> Offered() const
    {
        std::vector<WORD> IDs;
        for (const Guide::LessonCache& C : G->GetProcessingLesson())
            IDs.push_back(C.LessonID);
        return IDs;
    }
    std::vector<WORD> Cached(Guide::ERookieGuideCheckType Type) const
    {
        std::vector<WORD> IDs;
        for (const Guide::LessonCache& C : G->GetCacheArray(Type))
            IDs.push_back(C.LessonID);
        return IDs;
    }
    std::string SavedFile() const { return ZkTest::ReadFile(FilePath()); }
    // Builds the expected file content: each value as two raw bytes in the machine's own order. A
    // save file is the count followed by that many IDs.
    static std::string Words(std::initializer_list<WORD> Values)
    {
        std::string Out;
        for (WORD V : Values)
            Out.append(reinterpret_cast<const char*>(&V), 2);
        return Out;
    }
    void SetLevel(WORD To) { Mgr->GetMyRoleLobbyData()->Level = To; }
    size_t MarksSent() const { return Net->CallsTo("Send_RookieGuideLessonMark").size(); }

    std::string Folder;
    Guide* G = nullptr;
};

TEST_F(RookieGuide, AShortFileKeepsItsWholeRecordsAndLooksUpByID)
{
    EXPECT_EQ(G->GetRookieGuideLessonCount(), 6);
    // Indexes start at 0, so ID 4, the fourth record, is at 3.
    EXPECT_EQ(G->GetRookieGuideLessonDataIndexByID(4), 3);
    EXPECT_EQ(G->GetRookieGuideLessonDataIndexByID(0), -1);
    EXPECT_EQ(G->GetRookieGuideLessonDataIndexByID(99), -1);
    EXPECT_EQ(G->GetRookieGuideLessonDataByIndex(6), nullptr);
    EXPECT_EQ(G->GetMainMenuHintDataByID(1), nullptr);
}

TEST_F(RookieGuide, MarksAreBitsAndASetMarkIsSentOnce)
{
    EXPECT_TRUE(G->IsRookieGuideLessonMarked(0));
    // A mark's number is byte * 8 + bit + 1: byte 1, bit 0 gives 9, and byte 0, bit 0 gives 1.
    G->SetRookieGuideLessonMarkByBYTE(1, 0x01); // mark 9
    // By the same sum byte 32 would begin at mark 257, past the 255 a BYTE can name. The checks on
    // 9 and 10 see that it leaves the earlier marks alone.
    G->SetRookieGuideLessonMarkByBYTE(32, 0xFF);
    EXPECT_TRUE(G->IsRookieGuideLessonMarked(9));
    EXPECT_FALSE(G->IsRookieGuideLessonMarked(10));
    G->SetRookieGuideLessonMark(255);
    G->SetRookieGuideLessonMark(255);
    G->SetRookieGuideLessonMark(9);
    EXPECT_TRUE(G->IsRookieGuideLessonMarked(255));
    // Only the first call for 255 sends. Its repeat and mark 9, already set by the byte call, send
    // nothing.
    EXPECT_EQ(MarksSent(), 1u);
}

TEST_F(RookieGuide, TheCachesHoldTheUnmarkedLessonsByWhatTheyWaitFor)
{
    G->SetRookieGuideLessonMarkByBYTE(0, 0x01); // lessons 1 and 2 share mark 1
    G->FillLessonDataToCacheArray();
    EXPECT_EQ(Cached(Guide::ERGC_Level), (std::vector<WORD>{3}));
    EXPECT_EQ(Cached(Guide::ERGC_MapArrival), (std::vector<WORD>{4}));
    EXPECT_EQ(Cached(Guide::ERGC_BagFull), (std::vector<WORD>{6}));
    // Despite its name this cache lacks the level and bag lessons, 3 and 6. Lessons 1 and 2 are
    // missing only because mark 1 is set.
    EXPECT_EQ(Cached(Guide::ERGC_AllLessons), (std::vector<WORD>{4}));
    for (INT Type = 0; Type < Guide::ERGC_Count; Type++)
        for (WORD ID : Cached(Guide::ERookieGuideCheckType(Type)))
            EXPECT_NE(ID, 5) << "kind 9 goes nowhere, seen in cache " << Type;
}

TEST_F(RookieGuide, NothingIsOfferedBeforeTheGuideIsStarted)
{
    Guide Fresh;
    Fresh.FillLessonDataToCacheArray();
    Fresh.TriggerLesson(Guide::ERGC_AllLessons);
    EXPECT_TRUE(Fresh.GetProcessingLesson().Num() == 0);
}

TEST_F(RookieGuide, OfferedLessonsGoFirstOnceAMarkAndAreSavedOldestFirst)
{
    G->FillLessonDataToCacheArray();
    G->TriggerLesson(Guide::ERGC_AllLessons);
    // Lesson 2 shares lesson 1's mark: only the first is offered.
    EXPECT_EQ(Offered(), (std::vector<WORD>{1}));
    // Lesson 2, the one with DisplayKind 2, becomes the lesson to open by itself even though it
    // isn't in the offered list.
    EXPECT_EQ(G->GetAutoOpenLessonID(), 2);
    EXPECT_TRUE(GUI->Saw("update ZKGUI.XQ_RookieGuide_LessonsIconGroup 0"));
    // The triggered ones leave every cache; the scene's lesson waits.
    EXPECT_EQ(Cached(Guide::ERGC_AllLessons), (std::vector<WORD>{4}));
    // Forcing skips the scene condition. The list goes from 1 to 4, 1; then lesson 2 drops 1 and
    // goes in front, giving 2, 4.
    G->ForceTriggerLessonByID(4);
    G->ForceTriggerLessonByID(2); // takes lesson 1's place by the mark
    EXPECT_EQ(Offered(), (std::vector<WORD>{2, 4}));
    EXPECT_EQ(SavedFile(), Words({2, 4, 2}));
}

TEST_F(RookieGuide, TheSavedLessonsComeBackInTheirOrder)
{
    // Count 3, then IDs 4, 6, 1. Each one loaded is put in front of the last, so the list ends as
    // 1, 6, 4.
    ZkTest::WriteFile(FilePath(), Words({3, 4, 6, 1}));
    G->TriggerNotClosedLessons();
    EXPECT_EQ(Offered(), (std::vector<WORD>{1, 6, 4}));
    // Saved again oldest first: the file as it was.
    EXPECT_EQ(SavedFile(), Words({3, 4, 6, 1}));
    // A count past the IDs the file holds reads what is there.
    ZkTest::WriteFile(FilePath(), Words({40, 1}));
    // Clearing writes a count of 0 over the file instead of deleting it, so the test has to write
    // its short file again before loading.
    G->ClearNotClosedLessons();
    EXPECT_EQ(SavedFile(), Words({0}));
    ZkTest::WriteFile(FilePath(), Words({40, 1}));
    G->TriggerNotClosedLessons();
    EXPECT_EQ(Offered(), (std::vector<WORD>{1}));
}

TEST_F(RookieGuide, AMailLessonComesAsTheGamesMailAndIsMarked)
{
    G->FillLessonDataToCacheArray();
    SetLevel(4);
    G->TriggerLesson(Guide::ERGC_Level);
    EXPECT_TRUE(GUI->Mails.empty());
    // MinLevel is 5 and is inclusive: level 4 sends nothing and keeps the lesson cached, level 5
    // sends the mail.
    SetLevel(5);
    G->TriggerLesson(Guide::ERGC_Level);
    ASSERT_EQ(GUI->Mails.size(), 1u);
    EXPECT_EQ(GUI->Mails[0].Sender + "|" + GUI->Mails[0].Title + "|" + GUI->Mails[0].Body,
              "小師妹|升級了|恭喜升級");
    // A mail lesson is marked as soon as it is sent, and never enters the offered list.
    EXPECT_TRUE(G->IsRookieGuideLessonMarked(3));
    EXPECT_EQ(MarksSent(), 1u);
    EXPECT_TRUE(Offered().empty());
    EXPECT_TRUE(Cached(Guide::ERGC_Level).empty());
}

TEST_F(RookieGuide, ASceneLessonWaitsForItsSceneAtMapArrival)
{
    G->FillLessonDataToCacheArray();
    // A cache entry is the lesson's ID and its index in the table, so lesson 4 has index 3.
    const Guide::LessonCache Scene{4, 3};
    struct Case
    {
        WORD SceneNo, BlockNo;
        Guide::ERookieGuideCheckType Type;
        bool Due;
    } Cases[] = {
        {1001, 1001, Guide::ERGC_MapArrival, true},
        {0, 1001, Guide::ERGC_MapArrival, false},
        {1001, 1002, Guide::ERGC_MapArrival, false},
        {1001, 1001, Guide::ERGC_AllLessons, false},
    };
    // The lesson is due only when both the scene and the block number equal its SceneNo, 1001, and
    // the check is for map arrival.
    for (const Case& C : Cases)
    {
        Mgr->m_SceneNo = C.SceneNo;
        Mgr->m_EvtBlockNo = C.BlockNo;
        EXPECT_EQ(G->CheckTriggerCondition(C.Type, Scene), C.Due) << C.SceneNo << " " << C.BlockNo;
    }
}

TEST_F(RookieGuide, TheBagIsFullByItsSlotsOrItsWeight)
{
    const Guide::LessonCache Bag{6, 5};
    _ZK_RoleObjType& Obj = Mgr->GetMyRoleData()->Obj;
    struct Case
    {
        BYTE Count, Capacity;
        WORD Weight, Limit;
        bool Full;
    } Cases[] = {
        {10, 10, 0, 100, true},
        {3, 10, 95, 100, true},
        {3, 10, 94, 100, false},
        {3, 10, 0, 0, false},
    };
    // Ten items in ten slots are full at any weight. With slots free and a limit of 100, weight 95
    // is full and 94 is not. A limit of 0 must not read as full.
    for (const Case& C : Cases)
    {
        Obj.ItemCount = C.Count;
        Obj.Capacity = C.Capacity;
        Obj.Weight = C.Weight;
        Obj.WeightLimit = C.Limit;
        EXPECT_EQ(G->CheckTriggerCondition(Guide::ERGC_BagFull, Bag), C.Full) << int(C.Weight);
    }
}

TEST_F(RookieGuide, AFolderNameOfMoreThanOneFolderKeepsNoFile)
{
    // This name would lead out of the save folder. Offering a lesson normally writes the file, so
    // the forced lesson below is what puts the refusal to the test.
    Data().ServerName = FString(TEXT("..\\Other"));
    G->ForceTriggerLessonByID(1);
    Data().ServerName = FString(Folder.c_str());
    EXPECT_EQ(SavedFile(), "");
    EXPECT_EQ(Guide::GetGUINameByGUIID(11), FString(TEXT("ZKGUI.JQ_TransItem")));
    EXPECT_EQ(Guide::GetGUINameByGUIID(20), FString());
}
} // namespace
