// The quest talk of the event texts: a talk opened for an event with its
// speakers (the event's NPC and those of its talk row), its lines read on
// and back with their speaker prefixes, its final options; and the strings
// by ID through the index built at load.
#include "../GameRig.h"

#include "EventDataWriters.h"
#include "EventFileWriters.h"
#include "TestEnv.h"
#include "events/FZkEventMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace EventTalkTestLocal
{
using namespace ZkEventFiles;

const std::uint32_t NpcEvent = 500;
const std::uint32_t SilentEvent = 600; // kind 6: no NPC speaker
const std::int32_t Talk = 9;

std::string EventFolder()
{
    return ZkTest::InstallRoot() + "/Data/EventData";
}

FString Wide(const char* Big5)
{
    return appBig5ToString(Big5);
}

class EventTalkTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        std::filesystem::remove_all(EventFolder());
        WriteScripts();
        WriteNpcs();
        Texts.AddString(40, "Smith");
        Texts.AddString(41, "Aldo");
        Texts.AddTalk(Talk, {{2, "Hello"}, {3, "Hi"}, {0, "Me"}, {8, "Nobody"}, {1, "是~^否~^"}});
        Texts.AddTalk(20, {{2, "Pick"}, {1, "是~^~^否"}});
        Texts.AddTalk(21, {{2, "Pick"}, {1, std::string("是\0\0", 4)}});
        Texts.Write(EventFolder());
        AddMgr();
        ASSERT_TRUE(Mgr->m_FZkEventMgr->ReadEventData(FString(TEXT("..\\Data\\EventData\\"))));
        std::strcpy(Mgr->GetMyRoleData()->Lobby.Name, "Hero");
        Str = Mgr->m_FZkEventMgr->EventStr;
    }
    void TearDown() override
    {
        GameRig::TearDown();
        std::filesystem::remove_all(EventFolder());
    }
    // One touch whose pass row is not a talk row; the talk row follows it
    // directly, while the fail rows start elsewhere.
    static void WriteScripts()
    {
        FEventScripts S;
        S.Events = {FEvent{NpcEvent, 0, 1, 1}, FEvent{SilentEvent, 6, 1, 1}};
        FTouch T;
        T.FirstPass = 1;
        T.PassCount = 1;
        T.FirstFail = 5;
        T.FailCount = 1;
        S.Touches = {T};
        S.Rows = {FRow{1, 102, {{1, 1}}},
                  FRow{2, 201, {{1, Talk}, {6, 2}, {11, 40}, {12, 0}, {13, 0}, {14, 0}, {15, 0}, {16, 900}}}};
        WriteEventFiles(EventFolder(), S);
    }
    static void WriteNpcs()
    {
        FNpcFiles N;
        FSingle Single;
        Single.NpcNo = 812;
        Single.NameID = 41;
        N.Singles = {Single};
        N.Layouts = {FLayout{-1, NpcEvent, 1, 1}};
        N.Write(EventFolder());
    }

    FTextFiles Texts;
    FZkEventStr* Str = nullptr;
};

TEST_F(EventTalkTest, ATalkReadsOnWithItsSpeakersAndEndsInItsOptions)
{
    ASSERT_TRUE(Str->FindDialogIdx(NpcEvent, Talk));
    EXPECT_EQ(Str->GetTotalSNum(), 5);
    EXPECT_TRUE(Str->HasSelection());
    EXPECT_EQ(Str->bParam6, 1);
    // Entry 0 the event's NPC; parameters 11 to 15 and 16 to 20 the others.
    ASSERT_EQ(Str->SpeakerNames.Num(), 6);
    EXPECT_EQ(Str->SpeakerNames(0), FString(TEXT("Aldo")));
    EXPECT_EQ(Str->SpeakerNames(1), FString(TEXT("Smith")));
    for (INT i = 2; i < 6; i++)
        EXPECT_TRUE(Str->SpeakerNames(i).IsEmpty()) << i;
    ASSERT_EQ(Str->SpeakerNpcs.Num(), 6);
    EXPECT_EQ(Str->SpeakerNpcs(0), 812);
    EXPECT_EQ(Str->SpeakerNpcs(1), 900);

    EXPECT_EQ(Str->GetFirstSentence(), Wide("Aldo：|Hello"));
    EXPECT_EQ(Str->getTalkingType(), 2);
    EXPECT_EQ(Str->getNPCid(), 812);
    EXPECT_TRUE(Str->GetPrevSentence().IsEmpty()) << "nothing before the first line";
    EXPECT_EQ(Str->Cursor, 1);
    EXPECT_EQ(Str->GetNextSentence(), Wide("Smith：|Hi"));
    EXPECT_EQ(Str->getNPCid(), 900);
    EXPECT_EQ(Str->GetNextSentence(), Wide("Hero：|Me"));
    EXPECT_EQ(Str->GetPrevSentence(), Wide("Smith：|Hi")) << "the line before the one last shown";
    EXPECT_EQ(Str->GetNextSentence(), Wide("Hero：|Me"));
    EXPECT_EQ(Str->GetNextSentence(), Wide("無：|Nobody"));
    EXPECT_TRUE(Str->GetNextSentence().IsEmpty()) << "the last choice sentence builds the options";
    ASSERT_EQ(Str->Options.Num(), 2);
    EXPECT_EQ(Str->Options(0), Wide("是"));
    EXPECT_EQ(Str->Options(1), Wide("否"));
    EXPECT_TRUE(Str->GetNextSentence().IsEmpty()) << "past the talk";
}

TEST_F(EventTalkTest, AnEventWithoutNpcSpeakerAndTalksNotFound)
{
    ASSERT_TRUE(Str->FindDialogIdx(SilentEvent, Talk));
    ASSERT_EQ(Str->SpeakerNames.Num(), 6);
    EXPECT_TRUE(Str->SpeakerNames(0).IsEmpty());
    EXPECT_EQ(Str->SpeakerNpcs(0), 0);
    EXPECT_EQ(Str->GetFirstSentence(), Wide("：|Hello")) << "the colon and the bar alone";

    // An event outside the table names no speakers; a talk without head
    // opens nothing.
    EXPECT_TRUE(Str->FindDialogIdx(12345, Talk));
    EXPECT_EQ(Str->SpeakerNames.Num(), 0);
    EXPECT_FALSE(Str->FindDialogIdx(NpcEvent, 77));
    EXPECT_EQ(Str->GetTotalSNum(), 0);
    EXPECT_TRUE(Str->GetFirstSentence().IsEmpty());
    EXPECT_EQ(Str->Cursor, 0);
}

TEST_F(EventTalkTest, OptionsAreTheTextsBeforeEachSeparator)
{
    struct Case
    {
        INT TalkNo;
        std::vector<const char*> Options;
    };
    // "是~^~^否": an empty option and nothing for the text after the last
    // separator; "是" and a zero unit: the option before the zero.
    for (const Case& C : {Case{Talk, {"是", "否"}}, Case{20, {"是", ""}}, Case{21, {"是"}}})
    {
        ASSERT_TRUE(Str->FindDialogIdx(NpcEvent, C.TalkNo)) << C.TalkNo;
        Str->GetFirstSentence();
        while (Str->Cursor + 1 < Str->GetTotalSNum())
            Str->GetNextSentence();
        Str->GetNextSentence();
        ASSERT_EQ(Str->Options.Num(), static_cast<INT>(C.Options.size())) << C.TalkNo;
        for (size_t i = 0; i < C.Options.size(); i++)
            EXPECT_EQ(Str->Options(i), Wide(C.Options[i])) << C.TalkNo << " " << i;
    }

    // A sentence that is no choice becomes the only option.
    Str->FindDialogIdx(NpcEvent, Talk);
    Str->GetFirstSentence();
    TArray<FString>& Lines = Str->GetSelection();
    ASSERT_EQ(Lines.Num(), 1);
    EXPECT_EQ(Lines(0), Wide("Smith：|Hi"));
    EXPECT_EQ(Str->Cursor, 2);
}

// The IDs of this test's strings: 40 twice, one in the unit range's end and
// IDs outside the 16 bits.
TEST(EventStringIndex, TheIndexAnswersAsTheLiteralScan)
{
    const std::string Folder = ZkTest::InstallRoot() + "/Data/EventData";
    std::filesystem::remove_all(Folder);
    FTextFiles Texts;
    Texts.AddString(40, "First");
    Texts.AddString(0x10000 + 41, "High");
    Texts.AddString(-1, "Negative");
    Texts.AddString(40, "Second");
    Texts.AddEntry(42, 0, 3);
    Texts.AddString(43, "Line\nfeed");
    Texts.AddString(44, std::string("Ab\0\0cd", 6));
    Texts.AddEntry(45, 1000, 2); // beyond the units
    Texts.AddString(0xFFFF, "Last");
    Texts.Write(Folder);
    FZkEventStr Str;
    for (INT ID : {0, 40, 41, 42, 43, 44, 45, 46, 0xFFFF})
    {
        FString Scanned;
        for (INT i = 1; i < Str.Entries.Num(); i++)
            if (Str.Entries(i).StringID == ID)
            {
                Scanned = Str.get_str_C(Str.Entries(i).TextStart, Str.Entries(i).TextUnits);
                break;
            }
        EXPECT_EQ(Str.GetEventString(static_cast<WORD>(ID)), Scanned) << ID;
    }
    EXPECT_EQ(Str.GetEventString(40), FString(TEXT("First")));
    EXPECT_TRUE(Str.GetEventString(41).IsEmpty()) << "the 32-bit ID compares whole";
    EXPECT_EQ(Str.GetEventString(43), FString(TEXT("Line")));
    EXPECT_EQ(Str.GetEventString(44), FString(TEXT("Ab")));
    // GetWord takes a position and converts unit by unit: a zero unit ends
    // nothing.
    EXPECT_EQ(Str.GetWord(7), FString(TEXT("Abcd")));
    EXPECT_EQ(Str.GetWord(1), FString(TEXT("First")));
    for (INT Outside : {0, 5, 10})
        EXPECT_TRUE(Str.GetWord(Outside).IsEmpty()) << Outside;
    std::filesystem::remove_all(Folder);
}
} // namespace EventTalkTestLocal
