// The trace teleport's request in progress: dropped whole, so that the next
// request starts from nothing.
#include "society/FXqSocietyMgr.h"

void FXqSocietyMgr::ClearTrace()
{
    TraceData = FXQ_TraceDatum{};
}
