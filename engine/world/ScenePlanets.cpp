// The scene manager's sky bodies: their light data by actor name, and their
// places through the day.
#include "world/CI_ZkSceneMgr.h"

#include "roles/pawns/ZkActors.h"

FI_ZKPlanetLightData* CI_ZkSceneMgr::FindPlanet(const TCHAR* Name)
{
    if (!Name)
        return nullptr;
    for (FI_ZKPlanetLightData& Planet : Planets)
        if (Planet.Actor && appStrcmp(Planet.Actor->GetName(), Name) == 0)
            return &Planet;
    return nullptr;
}

void CI_ZkSceneMgr::UpdatePlanetLocation(INT Hour, INT Minute, INT Second)
{
    for (FI_ZKPlanetLightData& Planet : Planets)
        if (Planet.Actor)
            Planet.Actor->UpdateLocation(Hour, Minute, Second);
}
