#include "items/VORN_AuctionMgr.h"

VORN_AuctionMgr::VORN_AuctionMgr() {}

VORN_AuctionMgr::~VORN_AuctionMgr() {}
