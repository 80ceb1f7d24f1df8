// The play-time count-downs of a child account; they come with the
// anti-addiction code.
#include "game/FZkGameMgr.h"

void FZkGameMgr::ChildAAAskServerCountDown(FLOAT) {}

void FZkGameMgr::ChildAAUpdateTimeCountDown(FLOAT) {}
