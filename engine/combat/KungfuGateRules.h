// What the martial-art gates of the own player and of the own pet share: the
// NPC modes that count as guards, and the red refusal text.
#pragma once

#include "Core.h"

namespace ZkKungfuGate
{
// The mode of an NPC that may not be attacked.
constexpr BYTE FriendlyNpcMode = 16;

// Whether an NPC of this mode is a guard (attacked only with PK on).
ENGINE_API bool IsGuard(BYTE NpcMode);
// Shows the Big5 text as a red HUD message of 5 seconds when messages are
// asked for; always false, so that a gate can return it.
ENGINE_API bool Refuse(bool bShowMsg, const char* Big5);
} // namespace ZkKungfuGate
