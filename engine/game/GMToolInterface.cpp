#include "game/GMToolInterface.h"

#include "game/BaseGUIController.h"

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

using FReplySlot = void (UZkGMManagerBase::*)(const ANSICHAR*);

const FReplySlot ReplySlots[GMREPLY_Count] = {
    &UZkGMManagerBase::RcvPlayerServerData,
    &UZkGMManagerBase::RcvRoleData,
    &UZkGMManagerBase::RcvRoleBankData,
    &UZkGMManagerBase::RcvOrgData,
    &UZkGMManagerBase::RcvOrgWarData,
    &UZkGMManagerBase::RcvBanTalkList,
    &UZkGMManagerBase::RcvAccountLockedList,
    &UZkGMManagerBase::RcvPetData,
    &UZkGMManagerBase::RcvBotData,
    &UZkGMManagerBase::RcvNPCData,
    &UZkGMManagerBase::RcvNPCMsg,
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
    (Tool->*ReplySlots[Reply])(Payload);
    return true;
}
