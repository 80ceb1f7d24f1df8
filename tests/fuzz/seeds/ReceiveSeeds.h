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
} // namespace ZkFuzz
