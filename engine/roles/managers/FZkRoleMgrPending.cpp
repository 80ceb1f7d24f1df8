// The role manager's operations that the receive messages call before the
// role code brings them; each does the least.
#include "roles/managers/FZkRoleMgr.h"
