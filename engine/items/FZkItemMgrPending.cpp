// The item manager's operations that the roles call before the item code
// brings them; each does the least.
#include "items/FZkItemMgr.h"

// The use sounds come with the item code.
void FZkItemMgr::PlayItemSound(WORD) {}
