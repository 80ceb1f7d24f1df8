// The alliance messages' member record, shared by the full record and the
// partial updates. In the full form a text's whole length is on the wire
// and only its head is kept; in the short form the length itself is cut
// (to 14 for names, 10 for titles) and so are the bytes that follow.
#pragma once

#include "data/PacketReader.h"

class FXqSocietyMgr;

namespace AllyWire
{
enum class EForm
{
    Full,
    Short,
};

enum class EMember
{
    Stored,
    NoSlot, // the guild is no member or the slot is outside 1 to 33
    Cut,    // the record ran past the message
};

// Reads one member record and stores it into its slot of the own alliance.
EMember ReadMember(FXqSocietyMgr& Society, FPacketReader& In, EForm Form);

// A length-prefixed Big5 text of the short form into Bytes (Max of them
// at most); answers the length, cut to Max.
INT ReadShortBytes(FPacketReader& In, char* Bytes, INT Max);
} // namespace AllyWire
