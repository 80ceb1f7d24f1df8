// The UI data model's operations that the receive messages call before the
// UI data code brings them; each does the least.
#include "ui/FZkGUIDataMgr.h"

// The count-down gift's steps come with the UI data code: no count yet.
bool FZkGUIDataMgr::bIsCountDownByC()
{
    return false;
}

// Nothing counts the on-line time yet.
void FZkGUIDataMgr::AddInLineTime() {}
