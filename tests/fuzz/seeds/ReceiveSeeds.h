// The receive target's seeds: messages as its inputs are (main id, sub id,
// payload).
#pragma once

#include <string>
#include <vector>

namespace ZkFuzz
{
std::vector<std::string> ReceiveSeedMessages();
} // namespace ZkFuzz
