// The editor's one flat-colour material for its grids, floors and obstacles.
#pragma once

#include "Material.h"

// A final blend over a constant colour, made on first use and kept for the
// engine's life; the colour is set on each call, before the draw it serves.
UMaterial* MapWireMaterial(FColor Color);
