// The start matinee of the login scene.
#pragma once

#include "CoreTypes.h"

// The end callback of "StartMat": starts "1001_mat", which has none.
ENGINE_API void StartMatineeDone();
