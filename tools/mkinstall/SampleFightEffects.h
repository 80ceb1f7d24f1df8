// The content of the fight's after-images and fireworks: the glowing skin
// of type 1 after-images, the six bangs of a firework's shots and the sample
// firework's shot and closing effects.
#pragma once

#include <string>

namespace ZkSampleFightEffects
{
inline std::string CatalogueText()
{
    std::string Text = "\n; The after-images' glowing skin and the firework bangs.\n"
                       "Texture DOVEzidazoro.BLUESKIN USize=64 VSize=64\n";
    for (int n = 1; n <= 6; n++)
        Text += "Sound NewSound.51_" + std::to_string(n) + "z Duration=1\n";
    Text += "Emitter ZkEffect.L470b Emitters=1 MaxParticles=12 Lifetime=1 Respawn=0 AutoDestroy=1\n"
            "Emitter ZkEffect.E001z Emitters=1 MaxParticles=24 Lifetime=1.5 Respawn=0 AutoDestroy=1\n";
    return Text;
}
} // namespace ZkSampleFightEffects
