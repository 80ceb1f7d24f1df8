// The extraction store's operations that the login messages call before the
// store's code brings them; each does the least.
#include "items/FXqExtractMgr.h"

// The store keeps no goods yet.
void FXqExtractMgr::Reset(INT) {}

// The store's goods come with its code: no type is weapon or defence yet.
bool FXqExtractMgr::CheckBeWeaponDefense(BYTE)
{
    return false;
}
