// The quest road's plot files: the role's plot book of the quest (after the
// placeholder at position 0, which no plot ID finds) with its one step
// driven by the villager's event, the guild's and alliance's books with
// only their placeholders, the shareable quest and the dungeon reset message.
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

// The role's set: the quest's book and its one step, driven by the
// villager's event.
FPlotFiles RoleSet()
{
    FPlotFiles Set = Placeholders();
    FPlotBook Quest;
    Quest.PlotID = PlotID;
    Quest.Title = PlotTitle();
    Quest.Scheme = PlotScheme();
    Quest.Kind = PlotKind;
    Quest.ProperLevel = PlotLevel;
    Quest.Share = 1;
    Quest.FirstStep = 1;
    Quest.StepCount = 1;
    Set.Books.push_back(Quest);
    FPlotStep Step;
    Step.Hint = StepHint();
    Step.EventIndex = ZkSampleEvents::VillagerEventIndex;
    Step.Track = StepTrack();
    Set.Steps.push_back(Step);
    return Set;
}
} // namespace

void WriteSampleQuests(const fs::path& Data)
{
    const std::string Events = (Data / "EventData").string();
    RoleSet().Write(Events, EPlotSet::Role);
    Placeholders().Write(Events, EPlotSet::Guild);
    Placeholders().Write(Events, EPlotSet::Alliance);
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
