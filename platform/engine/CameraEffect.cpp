/*
 * Registers the classes of the effects drawn over a player's view.
 */
#include "CameraEffect.h"

IMPLEMENT_CLASS(UCameraEffect)
IMPLEMENT_CLASS(UMotionBlur)
IMPLEMENT_CLASS(UCameraOverlay)
