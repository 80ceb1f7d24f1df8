// The list of strike targets a totem's cast carries, owned by whoever
// takes it off the queue; it is freed as every area target list is.
#pragma once

#include "combat/TargetLists.h"
