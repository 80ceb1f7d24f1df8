// The queue of battle voices; it is played with the map-music and voice
// code.
#include "game/FZkGameMgr.h"

void FZkGameMgr::BattleVoiceTick(FLOAT) {}
