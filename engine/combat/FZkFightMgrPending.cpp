// The fight manager's operations that the login messages call before the
// fight code brings them; each does the least.
#include "combat/FZkFightMgr.h"

// The fight state to clear comes with the fight code.
void FZkFightMgr::Reset() {}
