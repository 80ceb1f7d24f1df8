// First version of the disappear effects: the effect started is recorded per
// player; the emitters come with the role code.
#include "roles/DisappearEffects.h"

#include <map>

namespace
{
std::map<const FZkPlayer*, INT>& Started()
{
    static std::map<const FZkPlayer*, INT> Effects;
    return Effects;
}
} // namespace

void SetDisappearEffect(FZkPlayer& Player, INT Effect, FDisappearEnd, FLOAT)
{
    Started()[&Player] = Effect;
}

INT GetDisappearEffect(const FZkPlayer& Player)
{
    auto Found = Started().find(&Player);
    return Found == Started().end() ? EPLAYER_DISAPPEAR_None : Found->second;
}

void ForgetDisappearEffect(const FZkPlayer& Player)
{
    Started().erase(&Player);
}
