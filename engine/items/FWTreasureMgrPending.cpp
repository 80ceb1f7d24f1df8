// Least bodies of the treasure shop manager's members that come with the
// treasure shop.
#include "items/FWTreasureMgr.h"

// The shop page opens with the treasure shop.
void FWTreasureMgr::DoOpenTreaByType() {}
