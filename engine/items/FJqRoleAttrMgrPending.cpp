// The attribute manager's operations that the fight code calls before the
// attribute code brings them; each does the least.
#include "items/FJqRoleAttrMgr.h"

// The attribute parts come with the attribute code: nothing is recomputed.
void FJqRoleAttrMgr::f_UpdateAttr(INT, bool) {}
