// The wardrobe's operations that the text parser calls before the wardrobe
// code brings them; each does the least.
#include "items/FJqClosetMgr.h"

// The wardrobe's contents come with the wardrobe code: nothing owned yet.
bool FJqClosetMgr::CheckOwnedCloset(WORD, BYTE, BYTE, BYTE)
{
    return false;
}
