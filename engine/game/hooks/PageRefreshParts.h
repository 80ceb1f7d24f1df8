// The parts of the GUI package's pages that the world clicks refresh
// (UpDateUI): the role and the item window told that the world click their
// request waited for came, and the target's status icons told that the
// selection moved.
#pragma once

#include "CoreTypes.h"

namespace ZkPagePart
{
// "ZKGUI.JQ_RoleAttr" and "ZKGUI.XQ_Item": the window's request answered.
constexpr INT RoleAttrRequestTaken = 1;
constexpr INT ItemRequestTaken = 6;
// "ZKGUI.XQ_TargetStatusArrayGUI": another actor selected.
constexpr INT TargetStatusSelection = 1;
} // namespace ZkPagePart
