#include "society/games/FXqQAGameMgr.h"

FXqQAGameMgr::FXqQAGameMgr() {}

FXqQAGameMgr::~FXqQAGameMgr() {}

void FXqQAGameMgr::Tick(FLOAT)
{
    // The game's turns and timers come with the mini-game code.
}
