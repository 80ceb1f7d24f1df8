#include "items/FVornDeliveryMgr.h"

FVornDeliveryMgr::FVornDeliveryMgr() {}

FVornDeliveryMgr::~FVornDeliveryMgr() {}
