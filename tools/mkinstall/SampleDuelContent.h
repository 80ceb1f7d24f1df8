// The content of the friends and duel roads: the duel's flag (the mesh
// "j1_k.j1005_k" with its waving loop "1"), the duel's sounds of the
// package "Other" (the challenge heard with the invitation, the acceptance
// heard as the flag comes down) and the sects' dubbing sounds of
// "DubSound" (a male and a female voice for each of the four sects).
#pragma once

#include <string>

namespace ZkSampleDuelContent
{
inline std::string CatalogueText()
{
    std::string Text = "\n; The duel's flag and sounds.\n"
                       "SkeletalMesh j1_k.j1005_k Materials=j1_k.j1005_a Anims=1:30:30\n"
                       "Texture j1_k.j1005_a\n"
                       "Sound Other.Challenge Duration=1\n"
                       "Sound Other.Accept Duration=1\n"
                       "\n; The sects' dubbing.\n";
    for (const char* Sect : {"7", "8", "9", "10"})
        for (const char* Voice : {"m", "w"})
            Text += std::string("Sound DubSound.") + Sect + Voice + " Duration=2\n";
    return Text;
}
} // namespace ZkSampleDuelContent
