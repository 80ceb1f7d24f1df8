/*
 * Matches an NPC's mode against a fixed list of guard modes, and shows gate refusals as HUD text
 * while returning false even when nothing is shown.
 */
#include "combat/KungfuGateRules.h"

#include "game/manager/GameGlobals.h"
#include "game/manager/ZkUi.h"

namespace
{
const BYTE GuardModes[] = {30, 31, 32, 33, 34, 36};
} // namespace

bool ZkKungfuGate::IsGuard(BYTE NpcMode)
{
    for (BYTE Guard : GuardModes)
        if (NpcMode == Guard)
            return true;
    return false;
}

bool ZkKungfuGate::Refuse(bool bShowMsg, const char* Big5)
{
    if (bShowMsg && ZkUi::Present())
        ZkUi::LatestHudMsg(FColor(255, 0, 0, 255), 5.f, appBig5ToString(Big5));
    return false;
}
