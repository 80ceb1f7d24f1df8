// The slot machine's operations that the receive messages call before the
// slot-machine code brings them; each does the least.
#include "society/games/CZkSlotMgr.h"

// The game state comes with the slot-machine code: nothing to start afresh.
void CZkSlotMgr::Reset() {}

// The prize text is shown by the slot-machine page, which is not built yet.
void CZkSlotMgr::ResetPrizeMsg(const char*) {}
