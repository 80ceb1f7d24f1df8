// The level-up of the sample installation: the glow that follows the role
// and the sound the player hears.
#pragma once

#include <string>

namespace ZkSampleAttributeContent
{
inline std::string CatalogueText()
{
    return "\n; The level-up's glow and sound.\n"
           "Emitter ZkEffect.L7042b Emitters=1 MaxParticles=12 Lifetime=1.5 Respawn=0 AutoDestroy=1\n"
           "Sound other.LVUp Duration=1.5\n";
}
} // namespace ZkSampleAttributeContent
