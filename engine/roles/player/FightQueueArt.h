// What the player's performers read of a martial art's record and of an
// ultra attack's record: the columns that the record names only by their
// number, and the animation names, read only within their fields.
#pragma once

#include "combat/UltraAttackRecord.h"
#include "combat/WogonDataType.h"

#include <cstring>

namespace ZkFightArt
{
inline WORD WordAt(const BYTE* Bytes)
{
    WORD Value;
    std::memcpy(&Value, Bytes, sizeof(Value));
    return Value;
}

// The status effect kind that chooses a level-up effect (1, 3, 4).
inline BYTE StatusEffectKind(const WogonDataType& Art)
{
    return Art.WeaponClass;
}
// 2: the action enters the fighting stance.
inline BYTE StanceKind(const WogonDataType& Art)
{
    return Art.bHelpful;
}
// 4: a weapon skill (faster cast with a weapon trail).
inline BYTE SkillKind(const WogonDataType& Art)
{
    return Art.Type;
}
inline bool IsNonmovingActivation(const WogonDataType& Art)
{
    return Art.Column28 != 0;
}
inline WORD ActivationEmitter(const WogonDataType& Art)
{
    return WordAt(Art.Columns64To67);
}
inline WORD SecondCastEmitter(const WogonDataType& Art)
{
    return WordAt(Art.Columns64To67 + 2);
}
inline BYTE SecondCastAttachMode(const WogonDataType& Art)
{
    return Art.Columns64To67[4];
}
inline BYTE SecondCastEmitterState(const WogonDataType& Art)
{
    return Art.Columns64To67[5];
}
inline bool IsWholeBodyCast(const WogonDataType& Art)
{
    return Art.Column69 != 0;
}
inline WORD CastEmitter(const WogonDataType& Art)
{
    return Art.Column70;
}
inline BYTE CastAttachMode(const WogonDataType& Art)
{
    return Art.Column71;
}
inline WORD SelfEffect(const WogonDataType& Art)
{
    return Art.NpcCastEffect;
}
inline WORD NameEffect(const WogonDataType& Art)
{
    return Art.Column73;
}
// The effect of ActivateSpKungfu (also the cast's hit effect).
inline WORD SpKungfuEffect(const WogonDataType& Art)
{
    return Art.HitEffects[0];
}

// A text field of a record as a name: up to its terminator or the field's
// end, whichever comes first; empty (none) when it begins with '0'.
template <size_t N> FName AnimName(const char (&Field)[N], const TCHAR* Suffix = TEXT(""))
{
    if (Field[0] == '0' || Field[0] == '\0')
        return NAME_None;
    TCHAR Text[N + 4]{};
    size_t i = 0;
    for (; i < N && Field[i]; i++)
        Text[i] = static_cast<TCHAR>(static_cast<unsigned char>(Field[i]));
    for (size_t j = 0; Suffix[j] && i < N + 3; j++)
        Text[i++] = Suffix[j];
    // Only names the content knows can play; looking them up adds nothing.
    return FName(Text, FNAME_Find);
}
inline FName ActivationAnim(const WogonDataType& Art, const TCHAR* Suffix)
{
    return AnimName(Art.ActivationAnim, Suffix);
}
inline FName CastAnim(const WogonDataType& Art)
{
    return AnimName(Art.CastAnim);
}
} // namespace ZkFightArt
