// The quest road's plot files: the role's plot book of the quest (after the
// placeholder at position 0, which no plot ID finds) with its one step
// driven by the villager's event, the guild's and the alliance's book of one
// step each, the shareable quest and the dungeon reset message.
#include "EventPlotWriters.h"
#include "InstallWriters.h"
#include "SampleEvents.h"
#include "SampleQuests.h"

namespace
{
using namespace ZkSampleQuests;
using namespace ZkEventFiles;

// Every set's files start with their placeholders (position 0).
FPlotFiles Placeholders()
{
    FPlotFiles Set;
    Set.Books = {FPlotBook()};
    Set.Steps = {FPlotStep()};
    Set.SearchNPCs = {FPlotSearchNPC()};
    Set.Prizes = {FPlotPrize()};
    return Set;
}

// A set of one book of one step (after the placeholders): the book at
// position 1, its step at position 1 of the step file.
FPlotFiles OneBookSet(FPlotBook Book, FPlotStep Step)
{
    FPlotFiles Set = Placeholders();
    Book.Kind = PlotKind;
    Book.ProperLevel = PlotLevel;
    Book.FirstStep = 1;
    Book.StepCount = 1;
    Set.Books.push_back(Book);
    Set.Steps.push_back(Step);
    return Set;
}

// The role's set: the quest's book and its one step, driven by the
// villager's event, the villager it searches for and its prize.
FPlotFiles RoleSet()
{
    FPlotBook Quest;
    Quest.PlotID = PlotID;
    Quest.Title = PlotTitle();
    Quest.Scheme = PlotScheme();
    Quest.MissionClass = PlotClass;
    Quest.SolvableTimes = PlotSolvableTimes;
    Quest.SolvableTimesID = DailyMark;
    Quest.Share = 1;
    FPlotFiles Set = OneBookSet(
        Quest, FPlotStep{StepHint(), ZkSampleEvents::VillagerEventIndex, StepDirection, StepTrack()});
    Set.SearchNPCs.push_back(
        FPlotSearchNPC{PlotID, 1, {FPlotSearchEntry{"村民阿福", SearchKeyA, SearchKeyB}}});
    Set.Prizes.push_back(FPlotPrize{PlotID, PrizeText()});
    return Set;
}

// A guild's or an alliance's set: one book of one step, driven by the
// block's event.
FPlotFiles SocietySet(std::uint16_t ID, const char* Title, const char* Hint)
{
    FPlotBook Book;
    Book.PlotID = ID;
    Book.Title = Title;
    Book.Scheme = Hint;
    return OneBookSet(Book, FPlotStep{Hint, ZkSampleEvents::BlockEventIndex, 0, Hint});
}
} // namespace

void WriteSampleQuests(const fs::path& Data)
{
    const std::string Events = (Data / "EventData").string();
    RoleSet().Write(Events, EPlotSet::Role);
    SocietySet(GuildPlotID, GuildPlotTitle(), "清剿山寨").Write(Events, EPlotSet::Guild);
    SocietySet(AllyPlotID, AllyPlotTitle(), "守住關口").Write(Events, EPlotSet::Alliance);
    WriteShareAndResetFiles(Data.string(), {FShareQuest{ShareIndex, PlotID}}, {ResetMessage});
}

std::string SampleQuestContent()
{
    // The villager's hint before the quest ("task_icon_001b") comes with the
    // NPCs' content; the quest's effects and sounds of acceptance and
    // completion.
    return "\n; The quest road: the villager's hint with the quest, the quest's effects and sounds.\n"
           "Texture UI01_RQ.task_ask_001b\n"
           "Emitter ZkEffect.L327b Emitters=1 MaxParticles=8 Lifetime=1 Respawn=0 AutoDestroy=1\n"
           "Emitter ZkEffect.L328b Emitters=1 MaxParticles=8 Lifetime=1 Respawn=0 AutoDestroy=1\n"
           "Sound MenuSounds.talkover Duration=1\n"
           "Sound NewSound.51_6z Duration=1\n";
}
