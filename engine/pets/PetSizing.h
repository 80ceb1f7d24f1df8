// The size of a pet's look at a power: the look gives its size in percent at
// powers 0, 100, 200 and 400, and the sizes between are drawn on straight
// lines.
#pragma once

#include "Core.h"

struct VORN_Pet_Look_Table;

// The size factor (1.0 = the mesh's own). A look that gives 0 % leaves the
// mesh at its own size: a pawn of size 0 could never be seen or clicked.
ENGINE_API FLOAT ZkPetPowerScale(const VORN_Pet_Look_Table& Look, WORD Power);
