#include "society/games/FXqConGameMgr.h"

FXqConGameMgr::FXqConGameMgr() {}

FXqConGameMgr::~FXqConGameMgr() {}

void FXqConGameMgr::Tick(FLOAT)
{
    // The game's turns and timers come with the mini-game code.
}
