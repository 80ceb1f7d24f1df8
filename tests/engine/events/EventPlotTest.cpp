// The plot books read from files written by their documented layouts: books
// found by plot ID through the cache (the placeholder at position 0, the
// first of two books of one ID), steps by the book's range, the three sets
// apart, the search-NPC, prize, share and reset lookups, and the files that
// are missing or shorter than their counts.
#include "EventFileWriters.h"
#include "EventPlotWriters.h"
#include "RecordingGUI.h"
#include "TestEnv.h"
#include "events/FZkEventPlot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace ZkEventFiles;

std::string Narrow(const FString& S)
{
    return ZkTest::Big5(S);
}

// FirstStep is a position in the set's step file, not a step number. With the default StepCount of
// 0 the book has no steps at all.
FPlotBook Book(std::uint16_t PlotID, const char* Title, std::uint16_t FirstStep = 0, std::uint16_t Steps = 0)
{
    FPlotBook B;
    B.PlotID = PlotID;
    B.Title = Title;
    B.FirstStep = FirstStep;
    B.StepCount = Steps;
    return B;
}

// The track text is made from the hint, so a wrong record and a wrong text field each show up as a
// different string.
FPlotStep Step(const char* Hint, std::int32_t EventIndex = 0)
{
    FPlotStep S;
    S.Hint = Hint;
    S.EventIndex = EventIndex;
    S.Track = std::string("track ") + Hint;
    return S;
}

// The role's set: the placeholder (plot 5), plot 5 again at 1, plots 20 and
// 30, plot 20 again at 7; plot 20 has steps 1 to 3 at positions 2 to 4.
FPlotFiles RoleSet()
{
    FPlotFiles F;
    // Step n of a book lies at FirstStep + n - 1, so step 3 of this one is position 2 + 3 - 1 = 4,
    // "third".
    FPlotBook Full = Book(20, "江湖任務", 2, 3);
    Full.Scheme = "找到鐵匠";
    Full.Kind = 3;
    // The two bytes differ, here and in SolvableTimesID, so a swapped or one-byte read would be
    // noticed. Share is negative and too large for sixteen bits, which tests its sign and width in
    // the same way.
    Full.ProperLevel = 0x1234;
    Full.MissionClass = 4;
    Full.SolvableTimes = 5;
    Full.SolvableTimesID = 0x5678;
    Full.Share = -70000;
    F.Books = {Book(5, "placeholder"), Book(5, "five"), Book(9, "nine"), Full,
               Book(30, "thirty"),     Book(31, "x"),   Book(32, "y"),   Book(20, "late twin")};
    F.Steps = {Step("zero"), Step("one"), Step("first", 11), Step("second", 12), Step("third", 13)};
    F.Steps[2].MissionDir = 0x0102;
    return F;
}

class EventPlotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Dir = ZkTest::NewScratchDir("plot") + "/";
        // The shown messages are kept outside the fixture, so without this Boxes() would also
        // return those of an earlier test.
        appClearShownMessages();
    }
    std::string EventDir() const { return Dir + "EventData/"; }
    // A set left out is still written, as an empty one, because a missing file would show a
    // message box. The share and reset files lie in Dir itself, not in EventData. Share index 3 is
    // given twice, for quests 20 and 99, to show that the first wins.
    void WriteAll(const FPlotFiles& Role, const FPlotFiles& Guild = {}, const FPlotFiles& Ally = {})
    {
        Role.Write(EventDir(), EPlotSet::Role);
        Guild.Write(EventDir(), EPlotSet::Guild);
        Ally.Write(EventDir(), EPlotSet::Alliance);
        WriteShareAndResetFiles(Dir, {{3, 20}, {4, 30}, {3, 99}}, {700, 800});
    }
    // Building the object reads the files, so they must be written, changed or removed before this
    // call. An object already loaded does not see later changes.
    std::unique_ptr<FZkEventPlot> Load() const
    {
        return std::make_unique<FZkEventPlot>(appBig5ToString(Dir.c_str()));
    }
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> Out;
        for (INT i = 0; i < appShownMessages().Num(); i++)
            Out.push_back(Narrow(appShownMessages()(i)));
        return Out;
    }

    std::string Dir;
};

TEST_F(EventPlotTest, BooksAreFoundByPlotIdThroughTheFirstOfTheirPositions)
{
    WriteAll(RoleSet());
    auto Plot = Load();
    EXPECT_TRUE(Boxes().empty());
    // Plot 20 at positions 3 and 7: position 3 answers.
    EXPECT_EQ(Narrow(Plot->GetDTitle(20)), "江湖任務");
    // Comparing the pointers proves that both lookups lead to the same record and not merely to an
    // equal one.
    EXPECT_EQ(Plot->GetDPlotBook(20), Plot->GetDPlotBookByIndex(3));
    EXPECT_EQ(Narrow(Plot->GetDScheme(20)), "找到鐵匠");
    EXPECT_EQ(Plot->GetDKind(20), 3);
    EXPECT_EQ(Plot->GetDProperLevel(20), 0x1234);
    EXPECT_EQ(Plot->GetDMissionClass(20), 4);
    EXPECT_EQ(Plot->GetDSolvableTimes(20), 5);
    EXPECT_EQ(Plot->GetDSolvableTimesID(20), 0x5678);
    EXPECT_EQ(Plot->GetDPlotShare(0, 20), -70000);
    // The placeholder's plot ID is taken by the later book of that ID.
    EXPECT_EQ(Narrow(Plot->GetDTitle(5)), "five");
    // Positions 1 to 7 can be asked for; 0 is the placeholder and 8 is one past the last. The book
    // count below is still 8, because it includes the placeholder.
    EXPECT_EQ(Plot->GetDPlotBookByIndex(0), nullptr);
    EXPECT_EQ(Plot->GetDPlotBookByIndex(8), nullptr);
    EXPECT_EQ(Plot->GetDPlotBookNum(), 8);

    struct FMissing
    {
        INT PlotID;
        // 65536 cut to sixteen bits would become 0, so the range has to be checked on the full
        // integer.
        const char* Why;
    } Missing[] = {{0, "plot 0"}, {1, "no such book"}, {65536, "beyond the cache"}, {-1, "negative"}};
    for (const FMissing& M : Missing)
    {
        EXPECT_EQ(Narrow(Plot->GetDTitle(M.PlotID)), "-") << M.Why;
        EXPECT_EQ(Narrow(Plot->GetDScheme(M.PlotID)), "-") << M.Why;
        EXPECT_EQ(Plot->GetDKind(M.PlotID), 0) << M.Why;
        EXPECT_EQ(Plot->GetDSolvableTimesID(M.PlotID), 0) << M.Why;
        // A missing book's share is -1, unlike the 0 of the other numbers.
        EXPECT_EQ(Plot->GetDPlotShare(0, M.PlotID), -1) << M.Why;
        EXPECT_FALSE(Plot->CheckHasBookMarkData(0, M.PlotID)) << M.Why;
    }
}

TEST_F(EventPlotTest, StepsLieInTheirBooksRange)
{
    FPlotFiles Role = RoleSet();
    // The book claims one step at 0 + 1 - 1 = position 0, and that position is refused even though
    // the book's range includes it.
    Role.Books[2].StepCount = 1; // plot 9: its step 1 would be position 0
    WriteAll(Role);
    auto Plot = Load();
    EXPECT_EQ(Narrow(Plot->GetDHint(20, 1)), "first");
    EXPECT_EQ(Plot->GetDStepEventIndex(20, 1), 11);
    EXPECT_EQ(Plot->GetDStepMissionDir(20, 1), 0x0102);
    EXPECT_EQ(Narrow(Plot->GetDStepTrack(20, 3)), "track third");
    struct FCase
    {
        INT PlotID, Step;
        const char* Why;
    } Missing[] = {{20, 0, "step 0"},
                   {20, 4, "above the book's steps"},
                   {20, -1, "negative"},
                   {9, 1, "the step file's position 0"},
                   {1, 1, "no book"}};
    // For plot 20, step 0 would be position 1, a real record ("one") that lies outside the book's
    // range. Only the check of the step number keeps it from being returned.
    for (const FCase& C : Missing)
    {
        EXPECT_EQ(Narrow(Plot->GetDHint(C.PlotID, C.Step)), "-") << C.Why;
        EXPECT_EQ(Narrow(Plot->GetDStepTrack(C.PlotID, C.Step)), "-") << C.Why;
        EXPECT_EQ(Plot->GetDStepEventIndex(C.PlotID, C.Step), 0) << C.Why;
    }
}

TEST_F(EventPlotTest, TheThreeSetsAreApart)
{
    FPlotFiles Guild, Ally;
    // The guild's book has the same plot ID as one of the role's, so an answer from the wrong set
    // would show the wrong title.
    FPlotBook GuildBook = Book(20, "guild", 1, 1);
    GuildBook.Share = 4;
    GuildBook.Kind = 6;
    // The empty records fill position 0 of both files, which no lookup returns; the guild's book
    // and its step are therefore at position 1.
    Guild.Books = {{}, GuildBook};
    Guild.Steps = {{}, Step("guild step")};
    FPlotBook AllyBook = Book(40, "ally");
    AllyBook.Share = 8;
    AllyBook.ProperLevel = 90;
    Ally.Books = {{}, AllyBook};
    WriteAll(RoleSet(), Guild, Ally);
    auto Plot = Load();
    EXPECT_EQ(Narrow(Plot->GetOrgDTitle(20)), "guild");
    EXPECT_EQ(Plot->GetOrgDKind(20), 6);
    EXPECT_EQ(Narrow(Plot->GetOrgDHint(20, 1)), "guild step");
    EXPECT_EQ(Narrow(Plot->GetAllyDTitle(40)), "ally");
    EXPECT_EQ(Plot->GetAllyDProperLevel(40), 90);
    EXPECT_EQ(Narrow(Plot->GetAllyDTitle(20)), "-");
    EXPECT_EQ(Narrow(Plot->GetOrgDTitle(40)), "-");
    // The first argument selects the set: 0 the role's, 1 the guild's, 2 the alliance's.
    EXPECT_EQ(Plot->GetDPlotShare(1, 20), 4);
    EXPECT_EQ(Plot->GetDPlotShare(2, 40), 8);
    EXPECT_EQ(Plot->GetDPlotShare(3, 20), -1) << "no set 3";
    EXPECT_TRUE(Plot->CheckHasBookMarkData(2, 40));
    EXPECT_FALSE(Plot->CheckHasBookMarkData(1, 40));
    EXPECT_FALSE(Plot->CheckHasBookMarkData(3, 20));
    EXPECT_EQ(Plot->GetOrgDPlotBookNum(), 2);
    EXPECT_NE(Plot->GetAllyDPlotBook(40), nullptr);
}

TEST_F(EventPlotTest, SearchNpcsAndPrizes)
{
    FPlotFiles Role = RoleSet();
    Role.SearchNPCs = {{20, 1, {{"a", 1, 2}}},
                       {20, 2, {{"b", 3, 4}, {"c", 5, 6}}},
                       {20, 2, {{"late", 5, 6}}},
                       {5, 0, {{"placeholder's", 7, 7}}}};
    // Two prizes share ID 8, and the lookup must stop at the first.
    Role.Prizes = {{0, "zero"}, {8, "first"}, {8, "second"}};
    WriteAll(Role);
    auto Plot = Load();

    R_DPlotSearchNPC Out{};
    EXPECT_EQ(Plot->GetSearchNPC(20, 2, Out), 1);
    // KeyA 5 in the second entry identifies the first record for step 2; the later record for that
    // step has its 5 in the first entry.
    EXPECT_EQ(Out.Entries[1].KeyA, 5);
    EXPECT_EQ(Out.Step, 2);
    EXPECT_EQ(Plot->GetSearchNPC(20, 4, Out), 0) << "beyond the book's steps";
    EXPECT_EQ(Plot->GetSearchNPC(20, 3, Out), 0) << "no record";
    EXPECT_EQ(Plot->GetSearchNPC(70000, 1, Out), 0);

    // The entry search: the matching entry at Out's start, the rest zero.
    const auto Bytes = [&Out] { return std::string(reinterpret_cast<const char*>(&Out), sizeof(Out)); };
    // The keys 5 and 6 occur in entry "c" and again in the later record "late"; the 'c' checked
    // below shows that the first match is taken.
    EXPECT_EQ(Plot->GetSearchNPCIndex(20, 5, 6, Out), 1);
    R_DPlotSearchEntry At{};
    // Out is declared as a whole record but now holds a bare entry at its start, so the entry is
    // copied out by its bytes.
    std::memcpy(&At, &Out, sizeof(At));
    EXPECT_EQ(At.Data[0], 'c');
    EXPECT_EQ(At.KeyB, 6);
    EXPECT_EQ(Bytes().find_first_not_of('\0', sizeof(At)), std::string::npos) << "the rest is zero";
    // KeyA 5 exists but never together with 7: both keys have to match in one entry. The check
    // after it makes sure that the entry found before does not linger in Out.
    EXPECT_EQ(Plot->GetSearchNPCIndex(20, 5, 7, Out), 0);
    EXPECT_EQ(Bytes(), std::string(sizeof(Out), '\0')) << "zeroed when none matches";
    EXPECT_EQ(Plot->GetSearchNPCIndex(20, 3, 4, Out), 1);
    EXPECT_EQ(Plot->GetSearchNPCIndex(-1, 1, 2, Out), 0);

    R_DPlotPrize Prize{};
    EXPECT_TRUE(Plot->GetEventPrize(8, Prize));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Prize.Data)), "first");
    EXPECT_FALSE(Plot->GetEventPrize(9, Prize));
    EXPECT_FALSE(Plot->GetOrgEventPrize(8, Prize));
}

TEST_F(EventPlotTest, ShareableQuestsAndDungeonResets)
{
    WriteAll(RoleSet());
    auto Plot = Load();
    EXPECT_EQ(Plot->GetShareQuestID(3), 20) << "the first of index 3";
    EXPECT_EQ(Plot->GetShareQuestID(5), 0);
    EXPECT_EQ(Plot->GetShareQuestIndex(30), 4);
    EXPECT_EQ(Plot->GetShareQuestIndex(31), 0);
    // Kinds count from 1, so kind 1 is the first reset record, 700; 0 and 3 lie just outside the
    // two records.
    const std::pair<WORD, INT> Resets[] = {{0, -1}, {1, 700}, {2, 800}, {3, -1}};
    for (const auto& [Kind, ID] : Resets)
        EXPECT_EQ(Plot->GetResetFBMsgID(Kind), ID) << Kind;

    // A count of 300 keeps its low byte: 44 of the 50 records.
    std::vector<FShareQuest> Many;
    for (std::uint8_t i = 1; i <= 50; i++)
        Many.push_back({i, static_cast<std::uint16_t>(1000 + i)});
    // This replaces the share file on disk, and only the new object loaded next reads it. 300 is
    // 256 + 44, so index 44 is the last one kept, and index 45 is dropped although its record is
    // in the file.
    WriteEventFile(Dir, "ShareEvent.dat", ShareEventFile(Many, 300));
    auto Cut = Load();
    EXPECT_EQ(Cut->ShareNum, 44);
    EXPECT_EQ(Cut->GetShareQuestID(44), 1044);
    EXPECT_EQ(Cut->GetShareQuestID(45), 0);
}

TEST_F(EventPlotTest, AFileShorterThanItsCountKeepsItsWholeRecords)
{
    FPlotFiles Role = RoleSet();
    Role.Prizes = {{8, "after the steps"}};
    WriteAll(Role);
    // 300 steps announced, 3 whole ones and half of a fourth given.
    std::string Steps = PlotStepsFile({Step("zero"), Step("one"), Step("first", 11), Step("second")}, 300);
    // Cutting 100 bytes leaves the fourth record incomplete. It must be dropped whole, not kept
    // with part of its text.
    Steps.resize(Steps.size() - 100);
    WriteEventFile(EventDir(), "Plot_DStep.dat", Steps);
    auto Plot = Load();
    EXPECT_EQ(Plot->Sets[0].StepNum, 3);
    EXPECT_EQ(Narrow(Plot->GetDHint(20, 1)), "first");
    // Plot 20 still announces three steps, but its step 2 is position 3, the one cut off. The step
    // file's real length has to be checked besides the book's range.
    EXPECT_EQ(Narrow(Plot->GetDHint(20, 2)), "-");
    // The set's later files are still read.
    R_DPlotPrize Prize{};
    EXPECT_TRUE(Plot->GetEventPrize(8, Prize));
    // A short file is accepted silently, whereas a missing one shows a box.
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(EventPlotTest, AMissingFileEndsItsSetOnly)
{
    FPlotFiles Guild;
    Guild.Books = {{}, Book(20, "guild")};
    WriteAll(RoleSet(), Guild);
    std::filesystem::remove(EventDir() + "Plot_DStep.dat");
    std::filesystem::remove(EventDir() + "Plot_AllyDBook.dat");
    std::filesystem::remove(Dir + "ShareEvent.dat");
    std::filesystem::remove(Dir + "ResetFB.dat");
    auto Plot = Load();
    // The boxes come in loading order: the role's set, the alliance's, then the share and reset
    // files. The guild's set lies between the two broken ones and loads without a message.
    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{"Open Plot_DStep.dat error!", "Open Plot_AllyDBook.dat error!",
                                        "Open ShareEvent.dat error!", "Open ResetFB.dat error!"}));
    // The role's books before the missing file stay; its later files are
    // not read.
    EXPECT_EQ(Narrow(Plot->GetDTitle(20)), "江湖任務");
    EXPECT_EQ(Narrow(Plot->GetDHint(20, 1)), "-");
    EXPECT_EQ(Narrow(Plot->GetOrgDTitle(20)), "guild");
    // Without its book file the set has no books at all, so even the placeholder is not counted.
    EXPECT_EQ(Plot->GetAllyDPlotBookNum(), 0);
    EXPECT_EQ(Plot->GetShareQuestID(3), 0);
    EXPECT_EQ(Plot->GetResetFBMsgID(1), -1);
}
} // namespace
