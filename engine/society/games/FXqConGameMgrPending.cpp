// The mini-game's operations that the login messages call before the
// mini-game's code brings them; each does the least.
#include "society/games/FXqConGameMgr.h"

// The mini-game keeps no state yet.
void FXqConGameMgr::Reset(INT) {}
