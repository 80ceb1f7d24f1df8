#include "ClientDigest.h"

BYTE GMD5[16] = {};
