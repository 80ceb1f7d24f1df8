// The seam to the game-master tool: its window lives in the script GUI
// package, which makes an object of a subclass of UZkGMManagerBase and hands
// it to the GUI controller. The receive handlers pass the server's
// game-master replies to it; without a tool they go nowhere.
#pragma once

#include "Engine.h"

class UBaseGUIController;

// Which game-master function the tool is using; the receive handlers choose
// their message texts by it. The package names the values; the mutes are
// those the receive handlers read.
enum EZK_GMFUNCTION_INUSING_TYPE : INT
{
    EZK_GMFUNCTION_None = 0,
    EZK_GMFUNCTION_BanTalk = 1,
    EZK_GMFUNCTION_SpecialBanTalk = 2,
    EZK_GMFUNCTION_UnbanTalk = 3,
};

class ENGINE_API UZkGMManagerBase : public UObject
{
    DECLARE_CLASS(UZkGMManagerBase, UObject, Engine)
public:
    EZK_GMFUNCTION_INUSING_TYPE InUsingFunctionType = EZK_GMFUNCTION_None;

    // The tool's operations, in slot order; the package implements them.
    virtual void OpenCloseWindow() {}
    virtual void Initialize() {}
    virtual void SetmemoAskPlayerID(const TCHAR* /*Name*/, DWORD /*RoleID*/) {}
    virtual void RcvPlayerServerData(const ANSICHAR* /*Payload*/) {}
    virtual void SetmemoBillBoard(BYTE, const ANSICHAR*) {}
    virtual void RcvRoleData(const ANSICHAR* /*Payload*/) {}
    virtual void RcvRoleBankData(const ANSICHAR* /*Payload*/) {}
    virtual void RcvOrgData(const ANSICHAR* /*Payload*/) {}
    virtual void RcvOrgWarData(const ANSICHAR* /*Payload*/) {}
    virtual void RcvBanTalkList(const ANSICHAR* /*Payload*/) {}
    virtual void RcvAccountLockedList(const ANSICHAR* /*Payload*/) {}
    virtual void RcvPetData(const ANSICHAR* /*Payload*/) {}
    virtual void RcvBotData(const ANSICHAR* /*Payload*/) {}
    virtual void RcvNPCData(const ANSICHAR* /*Payload*/) {}
    virtual void RcvNPCMsg(const ANSICHAR* /*Payload*/) {}
    virtual void SetInUsingFunctionType(EZK_GMFUNCTION_INUSING_TYPE Type) { InUsingFunctionType = Type; }
    virtual EZK_GMFUNCTION_INUSING_TYPE GetInUsingFunctionType() { return InUsingFunctionType; }
};

// The replies that carry a payload for the tool, one per receive handler.
enum EGMToolReply
{
    GMREPLY_RoleServerData, // Rcv_GM_AskRoleServerData
    GMREPLY_RoleData,       // Rcv_GM_AskRoleData
    GMREPLY_BankData,       // Rcv_GM_AskBankData
    GMREPLY_RoleOrgData,    // Rcv_GM_AskRoleOrgData
    GMREPLY_OrgWarData,     // Rcv_GM_AskOrgWarData
    GMREPLY_BanTalkList,    // Rcv_GM_BanTalkList
    GMREPLY_AccountLocked,  // Rcv_GM_AccountLockedList
    GMREPLY_PetData,        // Rcv_GM_AskPetData
    GMREPLY_BotData,        // Rcv_GM_AskBotData
    GMREPLY_NPCData,        // Rcv_GM_AskNPCCon
    GMREPLY_NPCMsg,         // Rcv_GM_ResetNPCMsg
    GMREPLY_Count
};

// The tool the package gave the GUI controller, or null.
ENGINE_API UZkGMManagerBase* GetGMTool(UBaseGUIController* Controller);
ENGINE_API void SetGMTool(UBaseGUIController* Controller, UZkGMManagerBase* Tool);
// Hands a reply's payload to the current controller's tool; nothing without
// one. True when a tool took it.
ENGINE_API bool GMToolReceive(EGMToolReply Reply, const ANSICHAR* Payload);

// The result byte of the tool's commands: done (the mute, the role look-up),
// and the role look-up's "no such player".
namespace ZkGMResult
{
constexpr BYTE Done = 0;
constexpr BYTE NoSuchPlayer = 1;
} // namespace ZkGMResult
