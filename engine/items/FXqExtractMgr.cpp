#include "items/FXqExtractMgr.h"

FXqExtractMgr::FXqExtractMgr() {}

FXqExtractMgr::~FXqExtractMgr() {}

void FXqExtractMgr::Tick(FLOAT)
{
    // The store's draws come with the extraction code.
}
