/*
 * Registers the weather classes and, by name, sprite effects, handing back the known class when
 * the name is taken.
 */
#include "EffectClasses.h"

IMPLEMENT_CLASS(AZKRain)
IMPLEMENT_CLASS(AZKSnow)

UClass* RegisterTestEffect(const TCHAR* Name)
{
    if (UClass* Known = appFindClass(*(FString(TEXT("ZkEffect.")) + Name)))
        return Known;
    return appRegisterClass(TEXT("ZkEffect"), Name, AEmitter::StaticClass(), &ATestSpriteEffect::Make,
                            sizeof(ATestSpriteEffect));
}
