// The auction house: the lots the player sees, bids on and sells.
#pragma once

#include "Core.h"

class ENGINE_API VORN_AuctionMgr
{
public:
    VORN_AuctionMgr();
    // The owner deletes it through this virtual destructor.
    virtual ~VORN_AuctionMgr();
    VORN_AuctionMgr(const VORN_AuctionMgr&) = delete;
    VORN_AuctionMgr& operator=(const VORN_AuctionMgr&) = delete;
};
