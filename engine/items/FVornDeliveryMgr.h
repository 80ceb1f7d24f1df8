// Deliveries: items and money sent to the player.
#pragma once

#include "Core.h"

class ENGINE_API FVornDeliveryMgr
{
public:
    FVornDeliveryMgr();
    ~FVornDeliveryMgr();
    FVornDeliveryMgr(const FVornDeliveryMgr&) = delete;
    FVornDeliveryMgr& operator=(const FVornDeliveryMgr&) = delete;
};
