// The receive target's pet seeds: one message of each shape of the pet
// family: a slot record with its name, a summon, field changes of each
// width, a pet entering with statuses and leaving, the look cabinet, the
// results and the equipment answers.
#include "ReceiveSeeds.h"

#include "BinaryWriter.h"

#include "net/NetCodes.h"

namespace ZkFuzz
{
namespace PetSeedsLocal
{
std::string PetMessage(EPetSub Sub, const std::string& Payload)
{
    return std::string{static_cast<char>(ZKMSG_Pet), static_cast<char>(Sub)} + Payload;
}

// Slot 1's record: kind 1, a name of 3 bytes after its length, level 10,
// grade 2.
std::string SlotRecord()
{
    FBinaryWriter W;
    W.U8(1);
    W.U32(1001), W.U16(1), W.U8(3), W.Text("Tig", 10), W.U16(0), W.U16(10);
    W.Zeros(50 - 21);
    W.U8(2);
    W.Zeros(196 - 51);
    return W.Data();
}

std::string Bytes(std::initializer_list<unsigned> Values)
{
    FBinaryWriter W;
    for (unsigned V : Values)
        W.U8(static_cast<std::uint8_t>(V));
    return W.Data();
}
} // namespace PetSeedsLocal

std::vector<std::string> ReceivePetSeedMessages()
{
    std::vector<std::string> Out;
    Out.push_back(PetSeedsLocal::PetMessage(EPetSub::SlotRecord, PetSeedsLocal::SlotRecord()));
    Out.push_back(PetSeedsLocal::PetMessage(EPetSub::Summoned, PetSeedsLocal::Bytes({1})));
    // Kinds 1 (a name), 2 (a level and its experience), 19 (an art), 20
    // (worn-out equipment) and 21 (an item effect).
    Out.push_back(
        PetSeedsLocal::PetMessage(EPetSub::SlotField, PetSeedsLocal::Bytes({1, 1, 3, 'R', 'e', 'x'})));
    Out.push_back(
        PetSeedsLocal::PetMessage(EPetSub::SlotField, PetSeedsLocal::Bytes({1, 2, 11, 0, 100, 0, 0, 0})));
    Out.push_back(
        PetSeedsLocal::PetMessage(EPetSub::SlotField, PetSeedsLocal::Bytes({1, 19, 2, 45, 1, 1, 0})));
    Out.push_back(PetSeedsLocal::PetMessage(EPetSub::SlotField, PetSeedsLocal::Bytes({1, 20, 1, 0, 50})));
    Out.push_back(PetSeedsLocal::PetMessage(EPetSub::SlotField, PetSeedsLocal::Bytes({1, 21, 4})));
    FBinaryWriter Enter;
    Enter.U32(2002), Enter.U16(1), Enter.U16(500), Enter.U8(2), Enter.U8('O'), Enter.U8('x'), Enter.U16(20),
        Enter.U8(1), Enter.U8(0), Enter.U16(30), Enter.U16(40), Enter.U8(2), Enter.U16(3), Enter.U16(4);
    Out.push_back(PetSeedsLocal::PetMessage(EPetSub::PetEnters, Enter.Data()));
    Out.push_back(
        PetSeedsLocal::PetMessage(EPetSub::Power, PetSeedsLocal::Bytes({0xD2, 0x07, 0, 0, 100, 0})));
    Out.push_back(PetSeedsLocal::PetMessage(EPetSub::Enchant, PetSeedsLocal::Bytes({0xD2, 0x07, 0, 0, 2})));
    Out.push_back(PetSeedsLocal::PetMessage(EPetSub::PetLeaves, PetSeedsLocal::Bytes({0xD2, 0x07, 0, 0, 1})));
    Out.push_back(PetSeedsLocal::PetMessage(EPetSub::Result, PetSeedsLocal::Bytes({25, 1})));
    Out.push_back(PetSeedsLocal::PetMessage(EPetSub::LookAnswer, PetSeedsLocal::Bytes({1, 2, 5, 0})));
    Out.push_back(PetSeedsLocal::PetMessage(EPetSub::LookAdded, PetSeedsLocal::Bytes({0, 5})));
    Out.push_back(PetSeedsLocal::PetMessage(EPetSub::LookRemoved, PetSeedsLocal::Bytes({0, 5})));
    Out.push_back(PetSeedsLocal::PetMessage(EPetSub::Cabinet, std::string(160, '\x81')));
    Out.push_back(PetSeedsLocal::PetMessage(EPetSub::Equipment, PetSeedsLocal::Bytes({1, 2, 1, 5})));
    Out.push_back(PetSeedsLocal::PetMessage(EPetSub::Equipment, PetSeedsLocal::Bytes({1, 1, 3})));
    Out.push_back(PetSeedsLocal::PetMessage(EPetSub::ArtFailed, PetSeedsLocal::Bytes({18})));
    Out.push_back(PetSeedsLocal::PetMessage(EPetSub::RefineReward, PetSeedsLocal::Bytes({1, 0xF4, 0x01, 3})));
    Out.push_back(PetSeedsLocal::PetMessage(EPetSub::SlotReleased, PetSeedsLocal::Bytes({1})));
    return Out;
}
} // namespace ZkFuzz
