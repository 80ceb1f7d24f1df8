// The event road's files: the villager's event (a level condition the client
// judges, then the talk it opens itself) and the event block of the first
// scene beside the villager, whose event asks the server (condition 145).
#include "EventDataWriters.h"
#include "EventFileWriters.h"
#include "InstallWriters.h"
#include "SampleEvents.h"

namespace
{
using namespace ZkSampleEvents;

// Condition and result codes, and the operator "at least".
constexpr std::uint16_t CondFightAttr = 105, CondGuildAlly = 145;
constexpr std::uint16_t ResultEnd = 1, ResultTalk = 201;
constexpr std::uint8_t ColMustBeOne = 1, ColOperator = 2, ColLevel = 6, ColDialogue = 1;
constexpr std::int32_t AtLeast = 1;

ZkEventFiles::FEventScripts Scripts()
{
    ZkEventFiles::FEventScripts S;
    // Event 0 (the villager's) is touch 1, event 1 (the block's) touch 2.
    S.Events = {{VillagerEventID, 0, 1, 1}, {BlockEventID, 0, 2, 1}};
    ZkEventFiles::FTouch Villager, Block;
    Villager.FirstCond = 1, Villager.CondCount = 1, Villager.FirstPass = 2, Villager.PassCount = 1;
    Block.FirstCond = 3, Block.CondCount = 1, Block.FirstPass = 4, Block.PassCount = 1;
    S.Touches = {Villager, Block};
    // Row 0 is never a first row.
    S.Rows = {
        {1, CondFightAttr, {{ColMustBeOne, 1}, {ColOperator, AtLeast}, {ColLevel, MinLevel}}},
        {2, ResultTalk, {{ColDialogue, static_cast<std::int32_t>(TalkNo)}}},
        {3, CondGuildAlly, {}},
        {4, ResultEnd, {}},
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
} // namespace

void WriteSampleEvents(const fs::path& Data)
{
    const std::string Folder = (Data / "EventData").string();
    ZkEventFiles::WriteEventFiles(Folder, Scripts());
    ZkEventFiles::WriteEventFile(Folder, "Block_Client.dat", Blocks());
}
