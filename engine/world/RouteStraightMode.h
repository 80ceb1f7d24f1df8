// Whether terrain legs of the route through the floors are walked in a
// straight line: while a click-ground martial art waits for its point and its
// record asks for a straight approach.
#pragma once

#include "Core.h"

ENGINE_API bool ZkWaitingKungfuWalksStraight();
