// What a pawn looks like, as one text for the play log: its own mesh with
// the parts drawn on its skeleton, then each mesh attached to it (weapons,
// armour, and for a mount its rider with the rider's parts) with the bone it
// hangs on.
#pragma once

#include "Core.h"

class AActor;

// "mesh Pkg.Body [Pkg.Part, ...] + Pkg.Sword@Bone + rider Pkg.Body [...]";
// an actor without a mesh gives "no mesh".
FString DescribePawnLooks(AActor* Pawn);
