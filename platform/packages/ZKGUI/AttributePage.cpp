/*
 * Logs the role's attribute totals when a refresh of the attribute page changes them, and holds
 * the autopilot's step for them.
 */
#include "AttributePage.h"

#include "Autopilot.h"
#include "PlayLog.h"

#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"

namespace
{
const TCHAR* const AttributePageName = TEXT("ZKGUI.JQ_RoleAttr");
const INT TotalsPart = 3;
} // namespace

void FAttributePage::Updated(UZK_GUIController& GUI, const FString& Page, INT What)
{
    if (What != TotalsPart || Page != AttributePageName)
        return;
    FGUINativeAttrTotals Totals;
    if (!GUI.CallNative(TEXT("GetRoleAttrTotals"), Totals) || Totals.ReturnValue.Len() == 0)
        return;
    const FString Line = FString(TEXT("attributes: ")) + Totals.ReturnValue;
    // A refresh that leaves the totals unchanged adds no second line.
    if (Line == LastLine)
        return;
    LastLine = Line;
    FPlayLog::Get().Line(Line);
}

void FAutopilot::BeginAttributes()
{
    // Nothing is awaited here: Updated logs on page refreshes, whichever group is playing.
    FPlayLog::Get().Line(TEXT("autopilot: watches the attribute changes"));
    NextGroup();
}
