/*
 * Registers the emitter class AL318b with the engine's object system.
 */
#include "EffectClasses.h"

IMPLEMENT_CLASS(AL318b)
