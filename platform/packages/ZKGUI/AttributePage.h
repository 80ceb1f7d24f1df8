// The attribute page "ZKGUI.JQ_RoleAttr": when the game refreshes its totals
// (part 3) and they differ from the ones shown last, the play log gets the
// 27 combat attributes, each named as the attribute code names it.
#pragma once

#include "Core.h"

class UZK_GUIController;

class FAttributePage
{
public:
    // A page refresh of the game; only the attribute page's totals count,
    // read through the controller's native.
    void Updated(UZK_GUIController& GUI, const FString& Page, INT What);

    // The line the log got last ("" before the first).
    FString LastLine;
};
