#include "data/ZKNet.h"

#include <cstring>

IMPLEMENT_CLASS(UZKNet)

// MacText starts empty, so that a check made before the module fills it sends
// no stray bytes.
UZKNet::UZKNet() : Reserved(0)
{
    std::memset(MacText, 0, sizeof(MacText));
}

UZKNet::~UZKNet() = default;
