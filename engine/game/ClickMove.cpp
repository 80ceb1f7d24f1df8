// Click-to-move: the paced sending of the click path comes with the click
// code.
#include "game/FZkGameMgr.h"

void FZkGameMgr::CheckSendLeftClick(FLOAT) {}
