// The event road's files: the villager's event (a level condition the client
// judges, then the talk it opens itself; for a role holding the quest's mark
// a chained touch the server judges) and the event block of the first scene
// beside the villager, whose event asks the server (condition 145).
#include "EventDataWriters.h"
#include "EventFileWriters.h"
#include "InstallWriters.h"
#include "SampleEvents.h"
#include "SampleQuests.h"

namespace EventFilesLocal
{
using namespace ZkSampleEvents;

// Condition and result codes, and the operator "at least".
constexpr std::uint16_t CondFightAttr = 105, CondDynamicMark = 109, CondGuildAlly = 145;
constexpr std::uint16_t ResultEnd = 1, ResultChain = 3, ResultTalk = 201;
constexpr std::uint8_t ColMustBeOne = 1, ColOperator = 2, ColTimeOperator = 3, ColLevel = 6, ColDialogue = 1;
constexpr std::uint8_t ColMarkID = 6, ColStep = 11, ColChainTouch = 1;
constexpr std::int32_t AtLeast = 1, NoTimeTest = 7;
// The villager's second touch, the chain target for a role holding the
// quest's mark.
constexpr std::int32_t QuestTouch = 2;

ZkEventFiles::FEventScripts Scripts()
{
    ZkEventFiles::FEventScripts S;
    // Event 0 (the villager's) is touches 1 and 2, event 1 (the block's)
    // touch 3.
    S.Events = {{VillagerEventID, 0, 1, 2}, {BlockEventID, 0, 3, 1}};
    // The villager: the level, then the quest's mark; without the mark the
    // client's own talk, with it a chain to the touch the server judges.
    ZkEventFiles::FTouch Villager, Quest, Block;
    Villager.FirstCond = 1, Villager.CondCount = 2, Villager.FirstPass = 3, Villager.PassCount = 1;
    Villager.FirstFail = 4, Villager.FailCount = 1;
    Villager.MissionHint = ZkSampleQuests::HintBefore;
    // The quest book's state of the quest's step asks this touch by the
    // step's number.
    Villager.StepTouchNo = ZkSampleQuests::MarkStep;
    Quest.Flag = -34;
    Quest.FirstCond = 5, Quest.CondCount = 1, Quest.FirstPass = 6, Quest.PassCount = 1;
    Quest.MissionHint = ZkSampleQuests::HintWithMark;
    Block.FirstCond = 7, Block.CondCount = 1, Block.FirstPass = 8, Block.PassCount = 1;
    S.Touches = {Villager, Quest, Block};
    // Row 0 is never a first row.
    S.Rows = {
        {1, CondFightAttr, {{ColMustBeOne, 1}, {ColOperator, AtLeast}, {ColLevel, MinLevel}}},
        {2,
         CondDynamicMark,
         {{ColMustBeOne, 1},
          {ColOperator, AtLeast},
          {ColTimeOperator, NoTimeTest},
          {ColMarkID, ZkSampleQuests::PlotID},
          {ColStep, ZkSampleQuests::MarkStep}}},
        {3, ResultChain, {{ColChainTouch, QuestTouch}}},
        {4, ResultTalk, {{ColDialogue, static_cast<std::int32_t>(TalkNo)}}},
        {5, CondGuildAlly, {}},
        {6, ResultEnd, {}},
        {7, CondGuildAlly, {}},
        {8, ResultEnd, {}},
    };
    return S;
}

std::string Blocks()
{
    ZkEventFiles::FBlock B;
    B.ID = BlockID;
    B.EventIndex = BlockEventIndex;
    B.EffectScale = BlockEffectScale;
    B.Kind = BlockKind;
    B.X1 = BlockMinX, B.Y1 = BlockMinY, B.X2 = BlockMaxX, B.Y2 = BlockMaxY;
    return ZkEventFiles::BlocksFile({{ZkSampleScenes::FieldScene, {B}}});
}
} // namespace EventFilesLocal

void WriteSampleEvents(const fs::path& Data)
{
    const std::string Folder = (Data / "EventData").string();
    ZkEventFiles::WriteEventFiles(Folder, EventFilesLocal::Scripts());
    ZkEventFiles::WriteEventFile(Folder, "Block_Client.dat", EventFilesLocal::Blocks());
}
