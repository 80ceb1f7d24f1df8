// What the map decoders share: the packs of one input written into the
// installation's map data folder (and nothing left of the last input's), and
// the client's use of a loaded scene.
#pragma once

#include "MapPackBuilder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ZkFuzz
{
// The scene number the decoders' entries are named by.
inline constexpr int FuzzScene = 100;

// Leaves exactly these packs (file name, bytes) in the map data folder.
void WritePacks(const std::vector<std::pair<const char*, std::string>>& Packs);
// A pack whose one entry, named after FuzzScene, holds the bytes.
std::string PackOfOneEntry(const uint8_t* Data, size_t Size);
// A small valid scene entry (flat terrain, free cells) for the decoders
// whose input is another kind of entry.
std::string PlainSceneEntry();

// Loads FuzzScene as the map arrival does (the scene, then its static and
// dynamic obstacles) and then asks of it what movement, picking and the
// server's obstacle switches ask.
void ArriveAndWalk();
} // namespace ZkFuzz
