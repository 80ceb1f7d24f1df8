// The content of the effect manager: the seven number texture sets of the
// floating numbers (digits 0 to 9, then words and signs) with the extra gain
// word, the activity banner's textures and pictures, and the effect
// package's classes it spawns by name: the martial-art name, the arena
// marker, the two block markers and the two weathers.
#pragma once

#include <cstdio>
#include <string>

namespace ZkSampleEffectContent
{
inline std::string CatalogueText()
{
    struct FSet
    {
        char Letter;
        int Entries;
        const char* Package;
    };
    const FSet Sets[] = {{'a', 17, "UI01_RQ"}, {'r', 17, "UI01_RQ"}, {'g', 11, "UI01_RQ"},
                         {'d', 12, "UI01_RQ"}, {'p', 17, "UI03_RQ"}, {'w', 14, "UI01_RQ"},
                         {'f', 15, "UI01_RQ"}};
    std::string Text = "\n; The floating numbers' texture sets: digits 32 x 48, words 96 x 48.\n";
    for (const FSet& Set : Sets)
        for (int i = 0; i < Set.Entries; i++)
        {
            char Line[96];
            std::snprintf(Line, sizeof(Line), "Texture %s.omon_%c_%03db USize=%d VSize=48\n", Set.Package,
                          Set.Letter, i, i < 10 ? 32 : 96);
            Text += Line;
        }
    Text +=
        "Texture UI12_RQ.omon_f_011b USize=96 VSize=48\n"
        "\n; The activity banner and pictures.\n"
        "Texture UI02_RQ.active_start_001b USize=512 VSize=128\n"
        "Texture UI02_RQ.active_end_001b USize=512 VSize=128\n"
        "Texture UI02_RQ.active_no_001b USize=64 VSize=128\n"
        "Texture UI02_RQ.active_no_002b USize=256 VSize=128\n"
        "Texture UI01_RQ.act_004g USize=128 VSize=64\n"
        "Texture UI01_RQ.act_005g USize=128 VSize=64\n"
        "\n; The effect classes the effect manager spawns by name.\n"
        "Emitter ZkEffect.KungfuNameEmitter Emitters=1 MaxParticles=1 Lifetime=1.5 Respawn=0 AutoDestroy=1\n"
        "Emitter ZkEffect.L8588z Emitters=1 MaxParticles=20 Lifetime=10 Respawn=0 AutoDestroy=1\n"
        "Emitter ZkEffect.L8000z Emitters=1 MaxParticles=8 Lifetime=1 Respawn=1\n"
        "Emitter ZkEffect.L8001z Emitters=1 MaxParticles=8 Lifetime=1 Respawn=1\n"
        "xWeatherEffect ZkEffect.ZKRain Weather=Rain Particles=1024\n"
        "xWeatherEffect ZkEffect.ZKSnow Weather=Snow Particles=800\n";
    return Text;
}
} // namespace ZkSampleEffectContent
