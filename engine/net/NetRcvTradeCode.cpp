// The trade lock code's messages (trade family sub 8): the lock state for
// what a store asked to open, and the result of setting or checking the
// code. The code the player typed is kept by the treasure shop manager; it
// is sent only to the server and never logged.
#include "data/ZKNet.h"
#include "data/ZKNetRcv.h"
#include "GameEngine.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FWTreasureMgr.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvShow.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
enum class ECodeAction : BYTE
{
    LockState = 1,
    Result = 2,
};

// What the pending check is for.
enum ELockPurpose : BYTE
{
    PurposeSetCode = 0,
    PurposeTreasureShop = 1,
    PurposeBank = 2,
    PurposeGuildCoffer = 3,
    PurposeAllyWarehouse = 4,
    PurposeChangeCode = 5,
    PurposeSlotMachine = 7,
};

enum : BYTE
{
    StateNoCode = 1,
    StateHasCode = 2,
};

enum : BYTE
{
    ResultCodeSet = 1,
    ResultSetFailed = 2,
    ResultWrongCode = 3,
    ResultSameAsSystem = 4,
    ResultInvalidCode = 5,
    ResultAccepted = 6,
};

const BYTE GoldKeySendCode = 4;
const BYTE TradeBankFamily = 2;
const BYTE TradeOpenBank = 3;
const BYTE SlotMachineOpen = 1;

using ZkGame::Net;

FString Digit(BYTE Purpose)
{
    return FString::Printf(TEXT("%d"), Purpose);
}

// The cached code goes to the server at once; false when none is cached.
bool SendCachedCode()
{
    const FWTreasureMgr* Shop = ZkGame::Treasure();
    if (!Shop || !Shop->HasTypedLockCode())
        return false;
    if (UZKNet* N = Net())
        N->Send_GoldKeyCommand(GoldKeySendCode, Shop->GetTypedLockCode());
    return true;
}

void AskForCode(BYTE Purpose)
{
    ZkRcvShow::OpenPage(TEXT("ZKGUI.XQ_Lock_GoldKeyInput"), Digit(Purpose));
}

void CodeExists(FZkGameMgr& Mgr, BYTE Purpose)
{
    Mgr.bGoldKeyVerified = 1;
    switch (Purpose)
    {
    case PurposeSetCode:
    case PurposeChangeCode:
        ZkRcvShow::OpenPage(TEXT("ZKGUI.XQ_Lock_SetKey"));
        break;
    case PurposeTreasureShop:
    case PurposeBank:
    case PurposeSlotMachine:
        if (!SendCachedCode())
            AskForCode(Purpose);
        break;
    case PurposeGuildCoffer:
    case PurposeAllyWarehouse:
        // Trade protection shows its own notice and keeps the input closed.
        if (!ZkGame::Ui() || !ZkGame::Ui()->CheckTradeProtection(true))
            AskForCode(Purpose);
        break;
    default:
        break;
    }
}

bool LockState(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE State = In.Byte();
    const BYTE Purpose = In.Byte();
    if (!In.Ok())
        return false;
    if (State != StateNoCode && State != StateHasCode)
        return true;
    Mgr.GoldKeyPurpose = Purpose;
    if (State == StateHasCode)
    {
        CodeExists(Mgr, Purpose);
        return true;
    }
    Mgr.bGoldKeyVerified = 0;
    if (Mgr.GoldKeyPurpose == PurposeChangeCode)
        Mgr.GoldKeyPurpose = PurposeSetCode;
    ZkRcvShow::OpenPage(TEXT("ZKGUI.XQ_Lock_KeyInit"), Digit(Mgr.GoldKeyPurpose));
    return true;
}

// What the code guarded opens, after the code was set (result 1) or
// accepted (result 6).
void OpenGuarded(FZkGameMgr& Mgr, BYTE Result)
{
    UZKNet* N = Net();
    switch (Mgr.GoldKeyPurpose)
    {
    case PurposeTreasureShop:
        if (Result == ResultAccepted && ZkGame::Treasure())
            ZkGame::Treasure()->DoOpenTreaByType();
        break;
    case PurposeBank:
        // The bank was asked for from an NPC's talk: a new code closes the
        // talk, an accepted one opens the bank.
        if (!N)
            break;
        if (Result == ResultAccepted)
            N->Send_TradeCommand(TradeBankFamily, TradeOpenBank, 0, 0, 0, 0, 0, nullptr, 0);
        else
            N->Send_EventClose();
        break;
    case PurposeGuildCoffer:
        ZkRcvShow::OpenPage(TEXT("ZKGUI.XQ_GuildCoffer"));
        break;
    case PurposeAllyWarehouse:
        ZkRcvShow::OpenPage(TEXT("ZKGUI.JQ_Ally_Warehouse"));
        break;
    case PurposeChangeCode:
        if (Result == ResultAccepted)
            ZkRcvShow::OpenPage(TEXT("ZKGUI.XQ_Lock_KeyInit"));
        break;
    case PurposeSlotMachine:
        ZkRcvShow::ClosePage(TEXT("ZKGUI.JQ_SlotMachine"));
        if (N)
            N->Send_SlotMachinePlay(SlotMachineOpen);
        break;
    default:
        break;
    }
}

// The text each result shows, null for none.
const char* ResultText(BYTE Result)
{
    switch (Result)
    {
    case ResultCodeSet:
        return "遊戲天地鎖密碼已設定完成。";
    case ResultSetFailed:
        return "遊戲天地鎖密碼設定失敗。";
    case ResultWrongCode:
        return "輸入密碼不正確，請重新輸入天地鎖密碼。";
    case ResultSameAsSystem:
        return "設定系統天地鎖密碼不可與系統密碼相同。";
    case ResultInvalidCode:
        return "輸入的系統天地鎖密碼不合法，請重新設定。";
    default:
        return nullptr;
    }
}

bool Result(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    if (Code < ResultCodeSet || Code > ResultAccepted)
        return true;
    if (const char* Text = ResultText(Code))
        ZkUi::MessageBox(Text);
    if (Code == ResultCodeSet)
        Mgr.bGoldKeyVerified = 1;
    if (Code == ResultWrongCode && ZkGame::Treasure())
        ZkGame::Treasure()->WipeTypedLockCode();
    if (Code == ResultCodeSet || Code == ResultAccepted)
        OpenGuarded(Mgr, Code);
    else if (Mgr.GoldKeyPurpose == PurposeBank)
    {
        // The bank's NPC talk is closed when the code did not open it.
        if (UZKNet* N = Net())
            N->Send_EventClose();
    }
    return true;
}

const FZkRcvCase CodeCases[] = {
    {ECodeAction::LockState, &LockState},
    {ECodeAction::Result, &Result},
};
const FZkRcvFamily CodeFamily{TEXT("FZKNetRcv::RCV_Trade_TradeCode"), CodeCases, nullptr, 0};
} // namespace

void FZKNetRcv::RCV_Trade_TradeCode(FSMessagePacket& Packet)
{
    ZkRcvDispatch(CodeFamily, Packet);
}
