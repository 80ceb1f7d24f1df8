// The animation names of the player role: static names, empty from the
// module's load on and filled once by the first player role made (the
// player class derives from this one, so they read as FZkPlayer::IdleNames
// and so on). Weapon order of the tables of ten: Unarmed, Blade, Sword,
// Fist, Gun, Leg, Orb, Stick, Es, Dagger; the tables of nine leave out
// Unarmed.
#pragma once

#include "Core.h"

class ENGINE_API FZkPlayerAnimNames
{
public:
    static FName IdleNames[10];
    static FName LeisureNames[10];
    static FName ConfrontNames[10];
    static FName HitName[10];
    static FName DieNames[4];
    static FName RunningNames[4];
    static FName SprintNames[4];
    static FName ChargeName;
    static FName OrbRunningNames[4];
    static FName OrbSprintNames[4];
    static FName OrbChargeName;
    static FName FsRunningNames[4];
    static FName FsSprintNames[4];
    static FName FsChargeName;
    static FName DaRunningNames[4];
    static FName DaSprintNames[4];
    static FName DaChargeName;
    static FName UnequipNames[9];
    static FName AttackNames[9][4];
    static FName UnarmedAttackName;
    static FName GunFireBoneNames[3];
    static FName Attack2HitNames[3];
    static FName ZazenNames[5][3];
    static FName TrueAuraNames[5][3];
    static FName DazeName;
    static FName DefendNames[9];
    static FName KnockBackName;
    static FName KnockDownNames[4];
    static FName EmotionNames[20];
    static FName ShowNames[9];
    static FName TauntNames[9];
    static FName PickUpName;
    static FName ExceptionAnimNames[2];
    static FName DevilTransformNames[2];
    static bool NameInitialized;

    // Fills every table (names missing from the name table are added) and
    // sets NameInitialized; later calls do nothing.
    static void InitNames();
};
