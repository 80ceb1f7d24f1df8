/*
 * Registers the ribbon base and its two variants as engine classes.
 */
#include "render/URibbonEmitterEx.h"

IMPLEMENT_CLASS(URibbonEmitterEx_Base)
IMPLEMENT_CLASS(URibbonEmitterEx_A)
IMPLEMENT_CLASS(URibbonEmitterEx_B)
