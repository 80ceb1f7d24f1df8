/*
 * Holds the one definition of the counter that MakeCacheID advances.
 */
#include "RenderResources.h"

INT GMakeCacheIDIndex = 0;
