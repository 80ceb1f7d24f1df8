/*
 * Supplies the class definitions that the header's DECLARE_CLASS lines need.
 */
#include "ZkGameInfo.h"

IMPLEMENT_CLASS(AZkGameInfo)
IMPLEMENT_CLASS(AZkGameInfoASWD)
