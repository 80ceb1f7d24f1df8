// The native the attribute page reads its totals through: every computed
// attribute with the name of the effect kind that adds to it.
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include "game/manager/FZkGameMgr.h"
#include "items/FJqRoleAttrMgr.h"
#include "items/RoleAttrValues.h"

namespace
{
const INT HighestKind = 66;

// The name of attribute Index: the effect kind that adds to it.
FString AttributeName(FJqRoleAttrMgr& Attrs, INT Index)
{
    for (INT Kind = 1; Kind <= HighestKind; Kind++)
        if (ZkAttrIndexOfKind(Kind) == Index)
            return Attrs.GetEffectTableData(static_cast<BYTE>(Kind)).Name;
    return FString::Printf(TEXT("#%d"), Index);
}

FString Totals(FJqRoleAttrMgr& Attrs)
{
    FString Line;
    for (INT i = 0; i < RAI_Count; i++)
    {
        const DOUBLE Value = Attrs.TotalAttr.Value(i);
        Line += FString::Printf(ZkAttrIsDouble(i) ? TEXT("%s %g") : TEXT("%s %.0f"), *AttributeName(Attrs, i),
                                Value);
        if (i + 1 < RAI_Count)
            Line += TEXT(", ");
    }
    return Line;
}
} // namespace

void UBaseGUIController::execGetRoleAttrTotals(UObject*, void* P)
{
    FGUINativeAttrTotals& Parms = *static_cast<FGUINativeAttrTotals*>(P);
    Parms.ReturnValue =
        GZkGameMgr && GZkGameMgr->m_FJqRoleAttrMgr ? Totals(*GZkGameMgr->m_FJqRoleAttrMgr) : FString();
}

void UBaseGUIController::RegisterAttributeNatives()
{
    static const FNativeBinding Natives[] = {{TEXT("GetRoleAttrTotals"), &execGetRoleAttrTotals}};
    BindNatives(Natives);
}
