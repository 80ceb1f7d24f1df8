// The receive target's seeds: messages as its inputs are (main id, sub id,
// payload).
#pragma once

#include <string>
#include <vector>

namespace ZkFuzz
{
std::vector<std::string> ReceiveSeedMessages();
// Players coming into sight, changing and leaving.
std::vector<std::string> ReceivePlayerSeedMessages();
// NPCs coming into sight, walking, changing and leaving.
std::vector<std::string> ReceiveNpcSeedMessages();
// The pet family: slot records and their fields, pets entering and leaving,
// the look cabinet, results and equipment answers.
std::vector<std::string> ReceivePetSeedMessages();
// The shared mount (invitation, getting on and off, results) and the
// emotion, posture and effect messages.
std::vector<std::string> ReceiveCoMountSeedMessages();
} // namespace ZkFuzz
