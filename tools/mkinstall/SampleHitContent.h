// The hits of the sample installation: the impact effects of the damage
// classes the sample fights use (unarmed 0, blade 1, sword 2) and of a range
// attack, the swing sounds the player's hit frames choose between, the
// critical hit's sound and the range attack's impact sound.
#pragma once

#include <string>

namespace ZkSampleHitContent
{
// The properties that give a hit notify its sounds (two to choose from and
// the critical one), as the catalogue writes them after its class.
inline std::string NotifySounds()
{
    return ":HitSound1=effect_s.L7024:HitSound2=effect_s.L7025:HitSound3=other.Critical_1";
}

inline std::string CatalogueText()
{
    return "\n; The impacts and sounds of hits.\n"
           "Emitter ZkEffect.L7024b Emitters=1 MaxParticles=6 Lifetime=0.4 Respawn=0 AutoDestroy=1\n"
           "Emitter ZkEffect.L3001b Emitters=1 MaxParticles=6 Lifetime=0.4 Respawn=0 AutoDestroy=1\n"
           "Emitter ZkEffect.L1001b Emitters=1 MaxParticles=6 Lifetime=0.4 Respawn=0 AutoDestroy=1\n"
           "Emitter ZkEffect.L7410z Emitters=1 MaxParticles=10 Lifetime=0.6 Respawn=0 AutoDestroy=1\n"
           "Sound effect_s.L7024 Duration=0.3\n"
           "Sound effect_s.L7025 Duration=0.3\n"
           "Sound other.Critical_1 Duration=0.5\n"
           "Sound effect_s.L7410z Duration=0.5\n";
}
} // namespace ZkSampleHitContent
