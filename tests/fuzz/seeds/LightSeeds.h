// The files target's light-data seeds (LightSeeds.cpp).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ZkFuzz
{
// {decoder, bytes}: vertex light maps ("vlm") and level light files ("lt")
// for the decoders' level.
std::vector<std::pair<std::string, std::string>> LightDataSeeds();
} // namespace ZkFuzz
