// The receive object's own member beyond its handlers (net/NetRcv*.cpp).
#include "data/ZKNetRcv.h"

FZKNetRcv::~FZKNetRcv() = default;
