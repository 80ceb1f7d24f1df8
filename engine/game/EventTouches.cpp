// Touches of the world by the own pawn and the event blocks of the map; the
// checks come with the event-touch code.
#include "game/FZkGameMgr.h"

void FZkGameMgr::CheckTouch(FLOAT) {}

void FZkGameMgr::CheckEvtBlock(FLOAT) {}
