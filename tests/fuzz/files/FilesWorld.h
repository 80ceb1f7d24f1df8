// The world the file decoders share: one for the whole run (its managers are
// made once; each decoder has them read its input again).
#pragma once

#include "FuzzWorld.h"

namespace ZkFuzz
{
FFuzzWorld& FilesWorld();
} // namespace ZkFuzz
