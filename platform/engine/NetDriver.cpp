/*
 * Registers the two driver classes, whose behaviour sits in the header.
 */
#include "NetDriver.h"

IMPLEMENT_CLASS(UNetDriver)
IMPLEMENT_CLASS(UTcpNetDriver)
