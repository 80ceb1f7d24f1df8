#include "items/VORN_HenshinMgr.h"

VORN_HenshinMgr::VORN_HenshinMgr() {}

VORN_HenshinMgr::~VORN_HenshinMgr() {}
