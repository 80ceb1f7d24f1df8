// A firework: the shots of a firework item, each an effect and a bang at
// random intervals, the last with the item's closing effect.
#include "roles/FZkChaseMgr.h"

#include "Engine.h"
#include "combat/CI_ZkEffectMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"

namespace
{
constexpr WORD FireworkItemType = 54;

const TCHAR* const ShotEffects[] = {
    TEXT("L470b"), TEXT("L539b"), TEXT("L472b"), TEXT("L469b"), TEXT("L471b"), TEXT("L547b"), TEXT("L540b"),
};
constexpr INT NumShotEffects = sizeof(ShotEffects) / sizeof(ShotEffects[0]);
// ShotEffect 8 picks one of the seven for every shot.
constexpr BYTE RandomShot = 8;

// By EndEffect 1..14; 0 is none.
const TCHAR* const EndEffects[] = {
    nullptr,       TEXT("E001z"), TEXT("E002z"), TEXT("E003z"), TEXT("E006z"),
    TEXT("E008z"), TEXT("E007z"), TEXT("E004z"), TEXT("E009z"), TEXT("E012z"),
    TEXT("E013z"), TEXT("E014z"), TEXT("E005z"), TEXT("E010z"), TEXT("E011z"),
};
constexpr BYTE NumEndEffects = sizeof(EndEffects) / sizeof(EndEffects[0]);
// The item's closing byte: 0..6 as they are, 11..18 for 7..14.
constexpr BYTE EndGap = 4;

// The shots around the base point, except the last: each axis by -15..14.
FLOAT Jitter()
{
    return static_cast<FLOAT>(appRand() % 30 - 15);
}

bool ValidEnd(BYTE End)
{
    return End <= 6 || (End >= 11 && End <= 18);
}

bool ValidShot(BYTE Shot)
{
    return Shot >= 1 && Shot <= RandomShot;
}

void Bang(const FVector& Where)
{
    const FString Name = FString::Printf(TEXT("NewSound.51_%dz"), appRand() % 6 + 1);
    USound* Sound =
        Cast<USound>(StaticLoadObject(USound::StaticClass(), nullptr, *Name, nullptr, LOAD_NoWarn));
    UAudioSubsystem* Audio = GGameEngine ? GGameEngine->Audio : nullptr;
    if (Sound && Audio)
        Audio->PlaySound(nullptr, 0, Sound, Where, 1.f, GAudioDefaultRadius, 1.f, 128, 0.f);
}

void Burst(const TCHAR* Name, const FVector& Where, bool bForce)
{
    if (CI_ZkEffectMgr* Effects = ZkGame::Effects())
        Effects->AddEffect(Name, Where, FRotator(0, 0, 0), 1.f, bForce);
}
} // namespace

FZkFirework::FZkFirework(WORD ItemID, FLOAT X, FLOAT Y, FLOAT Z) : Location(X, Y, Z)
{
    guard(FZkFirework::FZkFirework);
    FZkItemMgr* Items = ZkGame::Items();
    const _ZK_ItemDataType* Item = Items ? Items->GetItemData(ItemID) : nullptr;
    if (!Item || Item->ItemType != FireworkItemType)
        return;
    // The low bytes of the three effect words.
    const BYTE Shots = static_cast<BYTE>(Item->Effect1 & 0xFF);
    const BYTE End = static_cast<BYTE>(Item->Effect2 & 0xFF);
    const BYTE Shot = static_cast<BYTE>(Item->Effect3 & 0xFF);
    if (Shots < 1 || !ValidEnd(End) || !ValidShot(Shot))
        return;
    ShotsLeft = Shots;
    EndEffect = End > 6 ? End - EndGap : End;
    ShotEffect = Shot;
    PerformNewFirework();
    unguard;
}

void FZkFirework::Tick(FLOAT DeltaSeconds)
{
    guard(FZkFirework::Tick);
    NextShotTime -= DeltaSeconds;
    if (NextShotTime <= 0.f)
        PerformNewFirework();
    unguard;
}

void FZkFirework::PerformNewFirework()
{
    guard(FZkFirework::PerformNewFirework);
    if (ShotsLeft == 0)
        return;
    const bool bLast = ShotsLeft == 1;
    FVector Where = Location;
    if (!bLast)
    {
        // One draw per axis, in this order.
        Where.X += Jitter();
        Where.Y += Jitter();
        Where.Z += Jitter();
    }
    const INT Pick = ShotEffect == RandomShot ? appRand() % NumShotEffects : ShotEffect - 1;
    Burst(ShotEffects[Pick], Where, true);
    Bang(Where);
    if (bLast && EndEffect > 0 && EndEffect < NumEndEffects)
        Burst(EndEffects[EndEffect], Where, false);
    ShotsLeft--;
    NextShotTime = (appRand() % 8) * 0.125f + 0.2f;
    unguard;
}
