// What the life-skill and martial-art book handlers share: the player a
// message names, the cast bar they open and hide, and the handlers of the
// resource collecting forms (NetRcvMinerStone.cpp).
#pragma once

#include "Core.h"

class FZkGameMgr;
class FZkPlayer;

namespace ZkLifeSkillRcv
{
// The own player for the own role ID, else the role manager's player (a
// queued role is built at once); null when neither has it.
FZkPlayer* PlayerOf(DWORD RoleID);
bool IsOwn(const FZkPlayer* Player);
// The fight manager's cast bar of a given time (type 1), or hidden.
void ShowCastBar(FLOAT Seconds);
void HideCastBar();
} // namespace ZkLifeSkillRcv
