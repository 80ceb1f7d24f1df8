// The autopilot's "allyflag": while the server's member of the alliance is
// in sight, the player has the name plates show the alliance, as the
// settings page lets him, so that the plates carry the alliance's flag;
// then they show the guild again. The flag, a member's donation and the
// warehouse's answer come by themselves, so the road goes on meanwhile.
#include "Autopilot.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"

namespace
{
// Seconds after arrival: the member comes at 34 and goes at 40.
constexpr DOUBLE PlatesFrom = 33.0;
constexpr DOUBLE PlatesUntil = 41.0;

void ShowAllianceOnPlates(UZK_GUIController& GUI, bool bAlliance)
{
    FGUINativeOrganInfoType Choice;
    Choice.bAlliance = bAlliance;
    GUI.CallNative(TEXT("SetOrganInfoType"), Choice);
    FPlayLog::Get().Line(bAlliance ? TEXT("autopilot: has the name plates show the alliance for its flag")
                                   : TEXT("autopilot: has the name plates show the guild again"));
}
} // namespace

void FAutopilot::BeginAllyFlag()
{
    AllyFlagPlatesFrom = ArrivedAt + PlatesFrom;
    AllyFlagPlatesUntil = ArrivedAt + PlatesUntil;
    bAllyFlagPlates = false;
    NextGroup();
}

void FAutopilot::WatchAllyFlagPlates(UZK_GUIController& GUI)
{
    if (AllyFlagPlatesFrom <= 0.0)
        return;
    const DOUBLE Now = appSeconds();
    if (!bAllyFlagPlates && Now >= AllyFlagPlatesFrom)
    {
        bAllyFlagPlates = true;
        ShowAllianceOnPlates(GUI, true);
    }
    if (bAllyFlagPlates && Now >= AllyFlagPlatesUntil)
    {
        AllyFlagPlatesFrom = 0.0;
        bAllyFlagPlates = false;
        ShowAllianceOnPlates(GUI, false);
    }
}
