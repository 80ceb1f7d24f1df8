// The scenes and device IDs of the two alliance contests: the stronghold
// contest (twelve king scenes of four strongholds each) and the alliance
// challenge (four scenes of four flags each). The holder tables of the
// society manager are indexed by these tables' order.
#pragma once

#include "Core.h"

namespace ContestTables
{
// Marks (strongholds or flags) of one scene.
constexpr INT MarksPerScene = 4;

// The king scenes in table order; scene k holds strongholds 4k to 4k+3.
constexpr WORD KingAllyScenes[12] = {4, 6, 8, 10, 11, 12, 14, 16, 7, 9, 17, 19};
constexpr INT KingAllyMarks = 48;
// The first 32 strongholds and the last 16 number their devices in two runs.
constexpr INT KingAllyFirstRun = 32;
constexpr DWORD KingAllyEventBase = 250301, KingAllyEventBase2 = 250397;
constexpr DWORD KingAllyStoneBase = 250365, KingAllyStoneBase2 = 250429;

// The challenge scenes in table order, and their flag and stone devices
// by flag index (4c + f - 1).
constexpr WORD ChallengeScenes[4] = {6038, 6039, 6040, 6041};
constexpr INT ChallengeMarks = 16;
constexpr DWORD ChallengeEventIDs[ChallengeMarks] = {
    151224, 151225, 151226, 151227, 151256, 151257, 151258, 151598,
    151264, 151265, 151266, 151267, 151272, 151273, 151274, 151275,
};
constexpr DWORD ChallengeStoneIDs[ChallengeMarks] = {
    151228, 151229, 151230, 151231, 151277, 151278, 151279, 151280,
    151281, 151282, 151283, 151284, 151285, 151286, 151287, 151288,
};

// The table order of a king scene, or -1.
constexpr INT KingSceneOrder(WORD Scene)
{
    for (INT k = 0; k < 12; k++)
        if (KingAllyScenes[k] == Scene)
            return k;
    return -1;
}
} // namespace ContestTables
