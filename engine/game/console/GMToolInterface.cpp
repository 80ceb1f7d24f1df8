#include "game/console/GMToolInterface.h"

#include "game/hooks/BaseGUIController.h"

// The class object is registered with the game's other native classes.

namespace
{
// The controller's tool field: kept here, with the controller it belongs
// to, until the controller's class carries it.
struct FGMToolField
{
    UBaseGUIController* Controller = nullptr;
    UZkGMManagerBase* Tool = nullptr;
} GToolField;

using FReplySlot = void (*)(UZkGMManagerBase* Tool, const ANSICHAR* Payload);

// One plain function per slot: a table of member pointers trips the
// compiler's uninitialised-use warning at low optimisation.
template <void (UZkGMManagerBase::*Slot)(const ANSICHAR*)>
void CallSlot(UZkGMManagerBase* Tool, const ANSICHAR* Payload)
{
    (Tool->*Slot)(Payload);
}

const FReplySlot ReplySlots[GMREPLY_Count] = {
    &CallSlot<&UZkGMManagerBase::RcvPlayerServerData>,
    &CallSlot<&UZkGMManagerBase::RcvRoleData>,
    &CallSlot<&UZkGMManagerBase::RcvRoleBankData>,
    &CallSlot<&UZkGMManagerBase::RcvOrgData>,
    &CallSlot<&UZkGMManagerBase::RcvOrgWarData>,
    &CallSlot<&UZkGMManagerBase::RcvBanTalkList>,
    &CallSlot<&UZkGMManagerBase::RcvAccountLockedList>,
    &CallSlot<&UZkGMManagerBase::RcvPetData>,
    &CallSlot<&UZkGMManagerBase::RcvBotData>,
    &CallSlot<&UZkGMManagerBase::RcvNPCData>,
    &CallSlot<&UZkGMManagerBase::RcvNPCMsg>,
};
} // namespace

UZkGMManagerBase* GetGMTool(UBaseGUIController* Controller)
{
    return Controller && Controller == GToolField.Controller ? GToolField.Tool : nullptr;
}

void SetGMTool(UBaseGUIController* Controller, UZkGMManagerBase* Tool)
{
    GToolField = {Controller, Tool};
}

bool GMToolReceive(EGMToolReply Reply, const ANSICHAR* Payload)
{
    UZkGMManagerBase* Tool = GetGMTool(GGUIController);
    if (!Tool || Reply < 0 || Reply >= GMREPLY_Count)
        return false;
    ReplySlots[Reply](Tool, Payload);
    return true;
}
