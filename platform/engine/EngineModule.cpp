// The Engine module's own start: nothing yet beyond being a loadable module.
#include "Core.h"
