// Which addresses the network object may connect to: a numeric IPv4 address
// on the loopback range, or one listed in [ZKNethandle.ZKNetwork]
// "AllowedHosts" of the main ini (comma-separated). Names are never looked
// up, so nothing else is ever reached.
#pragma once

#include "Core.h"

#include <netinet/in.h>

// Fills Out for Address:Port; false (with the reason logged) when the
// address is malformed or not allowed.
bool ZkResolveAllowedAddress(const char* Address, INT Port, sockaddr_in& Out);
