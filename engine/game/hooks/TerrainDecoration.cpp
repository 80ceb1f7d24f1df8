// The terrain's decoration data, rebuilt on demand after the game changed
// its density or distances.
#include "InfoActors.h"

void ATerrainInfo::CheckComputeDataOnLoad()
{
    if (!bDecoRebuild)
        return;
    bDecoRebuild = 0;
    DecoRebuildCount++;
}
