// The transformation manager's operations that the role base calls before
// the transformation code brings them; each does the least.
#include "items/VORN_HenshinMgr.h"

// The form's attribute table comes with the transformation code.
void VORN_HenshinMgr::CalculateHenshinAttr(BYTE) {}

// The celestial stones come with the transformation code: none held yet.
bool VORN_HenshinMgr::CheckIfCeletialStoneExist(WORD)
{
    return false;
}
