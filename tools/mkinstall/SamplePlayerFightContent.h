// The fight sequences of the sample player body: the plain attacks of every
// weapon, the double and triple hits, the martial-art status's dagger skill,
// the true aura of each school, the exception skills and the sample art's
// cast, with the hit notifies that land their hits and the swing of the
// weapon hands. The body's skeleton (SamplePlayerContent.h) carries them.
#pragma once

#include "SampleHitContent.h"

#include <string>
#include <utility>
#include <vector>

namespace ZkSamplePlayerFightContent
{
// The cast animation of the sample attack art.
constexpr const char* ArtCast = "Fi_Sk01";

struct FHitSequence
{
    std::string Name;
    int Hits; // hit notifies, evenly over the sequence, the last one last
};

inline const std::vector<FHitSequence>& HitSequences()
{
    static const std::vector<FHitSequence> Sequences = []
    {
        std::vector<FHitSequence> S;
        const char* const Attacks[] = {
            "yBl_Ak01", "yBl_Ak02",        "Bl_Ak03",  "Bl_Ak04",  "Sw_Ak01",  "ySw_Ak02", "ySw_Ak03",
            "Sw_Ak04",  "Fi_Ak01",         "Fi_Ak02",  "Fi_Ak03",  "Fi_Ak04",  "Gu_Ak01",  "yGu_Ak02",
            "yGu_Ak03", "Gu_Ak04",         "yLe_Ak01", "yLe_Ak02", "yLe_Ak03", "yLe_Ak04", "Or_Ak01",
            "Or_Ak02",  "Or_Ak03",         "Or_Ak04",  "St_Ak01",  "St_Ak02",  "ySt_Ak03", "ySt_Ak04",
            "yES_Ak01", "yES_Ak02",        "yES_Ak03", "yES_Ak04", "yDa_Ak01", "yDa_Ak02", "yDa_Ak03",
            "yDa_Ak04", "Unarmed_Atk_001", "Da_Sk13",  ArtCast};
        for (const char* A : Attacks)
            S.push_back({A, 1});
        for (const char* A : {"Bl_2Hit", "Sw_2Hit", "yLe_2Hit", "c2hit", "yLe_Sk11", "yLe_Sk12"})
            S.push_back({A, 2});
        S.push_back({"c3hit", 3});
        return S;
    }();
    return Sequences;
}

// Every fight sequence: those with hits and the true aura's.
inline std::vector<std::string> Sequences()
{
    std::vector<std::string> Names;
    for (const FHitSequence& S : HitSequences())
        Names.push_back(S.Name);
    for (const char* School : {"Ch", "Dr", "In", "Ti", "Bu"})
        for (const char* Phase : {"_Bust_1", "_Bust_2", "_Bust_3"})
            Names.push_back(std::string(School) + Phase);
    for (const char* Own : {"Ti_Bust1", "Ti_Bust2", "Ti_Bust3"})
        Names.push_back(Own);
    return Names;
}

// The catalogue's notify list of the hit sequences: each hit frame tells
// how many the sequence has; the last is marked.
inline std::string Notifies()
{
    std::string Out;
    for (const FHitSequence& S : HitSequences())
        for (int Hit = 1; Hit <= S.Hits; Hit++)
        {
            const int Percent = 70 * Hit / S.Hits;
            Out += (Out.empty() ? "" : ",") + S.Name + ":0." + std::to_string(Percent) +
                   ":Engine.ZkAnimNotify_HitEffectSound:HitCount=" + std::to_string(S.Hits) + ":bHitFlag" +
                   ZkSampleHitContent::NotifySounds() + (Hit == S.Hits ? ":bLastHit" : "");
        }
    return Out;
}

// The catalogue's track list of the hit sequences: each swings the weapon
// hands ("wr01", "wl01" mirrored) from rest up to the side, across the front
// by the last hit and back to rest, and turns them as they go: the blade,
// upright at rest, leans out over the shoulder, then sweeps forward and down
// across the body, so a held blade sweeps its trail.
inline std::string Tracks()
{
    struct FKey
    {
        const char* Time;
        int X, Y, Z;          // the right hand's move from its reference place
        int Pitch, Yaw, Roll; // and its turn, in rotation units
    };
    static const FKey Swing[] = {{"0", 0, 0, 0, 0, 0, 0},
                                 {"0.08", 3, -6, 28, -5461, -16384, 0},
                                 {"0.7", 16, 20, 5, -20025, 8192, 0},
                                 {"1", 0, 0, 0, 0, 0, 0}};
    std::string Out;
    for (const FHitSequence& S : HitSequences())
        for (const auto& [Bone, Side] : {std::pair<const char*, int>{"wr01", 1}, {"wl01", -1}})
            for (const FKey& K : Swing)
                Out += (Out.empty() ? "" : ",") + S.Name + ":" + Bone + ":" + K.Time + ":" +
                       std::to_string(K.X) + ":" + std::to_string(K.Y * Side) + ":" + std::to_string(K.Z) +
                       ":" + std::to_string(K.Pitch) + ":" + std::to_string(K.Yaw * Side) + ":" +
                       std::to_string(K.Roll * Side);
    return Out;
}
} // namespace ZkSamplePlayerFightContent
