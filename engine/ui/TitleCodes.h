// The codes of the titles the GUI data model keeps: a title change's result
// (the role page's part that shows the titles is in ui/PageParts.h).
#pragma once

#include "CoreTypes.h"

namespace ZkTitleCode
{
// The result byte of a title change that succeeded (a non-zero title
// value says so too).
constexpr BYTE ChangeDone = 1;
} // namespace ZkTitleCode
