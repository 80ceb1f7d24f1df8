#include "EffectClasses.h"

IMPLEMENT_CLASS(AZKRain)
IMPLEMENT_CLASS(AZKSnow)
