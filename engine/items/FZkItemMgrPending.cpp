// The item manager's operations that the roles call before the item code
// brings them; each does the least.
#include "items/FZkItemMgr.h"
