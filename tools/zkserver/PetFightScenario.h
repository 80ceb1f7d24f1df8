// The pet road's second training dummy, the pet's fight on it and the
// follow NPC that comes after it.
#pragma once

#include "SceneSpots.h"

class FZkServer;

// The dummy stands this far from the role, on both axes.
constexpr int PetDummyOffset = 250;

// Places the second dummy for that connection there (once).
void PlacePetDummy(FZkServer& Server, int Client, FSpot Spot);
// The pet's fight commands and arts on the dummy.
void ZkInstallPetFightScenario(FZkServer& Server);
