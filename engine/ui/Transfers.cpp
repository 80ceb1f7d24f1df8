// The teleports of the scenario tree's context menu and of the world map:
// paid with a transfer item from the bag or with money, asked with a yes/no
// box, and sent on yes with what the asking call kept.
#include "ui/FZkGUIDataMgr.h"
#include "ui/BagAccess.h"

#include "Engine.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "items/ItemCodes.h"
#include "game/manager/ZkUi.h"

#include <cstring>

namespace
{
// The pending transfer, from the question to its yes.
struct FTransfer
{
    DWORD Dest = 0;
    INT Slot = 0;   // 1-based bag slot; 0 pays with money
    DWORD Item = 0; // the transfer item, or 0 / 16 when paying money
} GTransfer;

constexpr WORD TransferKind = ZkItemType::Teleport;
constexpr WORD ScenarioEffect = 1;
constexpr WORD WorldMapEffect = 6;
constexpr BYTE PreferredBind = 2;
constexpr WORD ScenarioFunction = 1;
constexpr WORD WorldMapFunction = 16;
constexpr WORD WorldMapMoneyItem = 16;
const TCHAR YesNoBox[] = TEXT("ZKGUI.ZK_YNBox");

using ZkGame::Net;

bool IsTransferItem(WORD ItemID, WORD Effect, const _ZK_ItemDataType** Out = nullptr)
{
    const _ZK_ItemDataType* D = ZkBag::Item(ItemID);
    if (Out)
        *Out = D;
    return D && D->ItemType == TransferKind && D->Effect1 == Effect;
}

// The scenario item to pay with: the first of the preferred binding, else
// the last one; -1 when none.
INT ScenarioItemSlot(const _ZK_RoleObjType& Bag)
{
    INT Found = -1;
    for (INT i = 0; i < ZkBag::Capacity(Bag); i++)
    {
        const _ZK_ItemDataType* D;
        if (!IsTransferItem(Bag.Items[i].ItemID, ScenarioEffect, &D))
            continue;
        if (D->BindType == PreferredBind)
            return i;
        Found = i;
    }
    return Found;
}

INT WorldMapItemSlot(const _ZK_RoleObjType& Bag)
{
    for (INT i = 0; i < ZkBag::Capacity(Bag); i++)
        if (IsTransferItem(Bag.Items[i].ItemID, WorldMapEffect))
            return i;
    return -1;
}

FString ItemQuestion(WORD ItemID)
{
    const _ZK_ItemDataType* D = ZkBag::Item(ItemID);
    const FString Name =
        D ? appBig5ToString(D->Name, static_cast<INT>(strnlen(D->Name, sizeof(D->Name)))) : FString();
    return FString::Printf(*appBig5ToString("使用傳送功能將扣除%s一個，確定要前往？"), *Name);
}

// The money question of a function's price; false when the price is
// unknown (no cost record: nothing is asked) or not affordable (the red
// notice).
bool MoneyQuestion(FZkGUIDataMgr& Model, WORD Function, FString& Question)
{
    const sCostGleafData* Cost = Model.GetCostGleafDataByFuncID(Function);
    const _ZK_RoleDataType* Role = ZkBag::Role();
    if (!Cost || !Role)
        return false;
    if (static_cast<long long>(Role->Attrib.Money) < Cost->Cost)
    {
        ZkUi::HudMsg(FColor(255, 0, 0, 255), 3.f, appBig5ToString("身上大洋不足!"));
        return false;
    }
    Question = FString::Printf(*appBig5ToString("使用傳送功能將扣除大洋%d點，確定要前往？"), INT(Cost->Cost));
    return true;
}

void Ask(FZkGUIDataMgr& Model, const FString& Question, FZkGUIDataMgr::FAnswerProc Yes, const TCHAR* Owner)
{
    Model.OpenMessageBox(Question, Yes, &FZkGUIDataMgr::CloseYesNoBox, 0, 0, true);
    ZkUi::Modal(Owner, YesNoBox, 1, 0);
}
// The transfer's question: by the transfer item of that bag slot, else by
// the function's price; false when the money path asks nothing.
bool TransferQuestion(FZkGUIDataMgr& Model, const _ZK_RoleObjType* Bag, INT Slot, WORD Function,
                      FString& Question)
{
    if (Slot >= 0)
    {
        GTransfer.Item = Bag->Items[Slot].ItemID;
        GTransfer.Slot = Slot + 1;
        Question = ItemQuestion(static_cast<WORD>(GTransfer.Item));
        return true;
    }
    if (!MoneyQuestion(Model, Function, Question))
        return false;
    GTransfer.Slot = 0;
    return true;
}
} // namespace

void FZkGUIDataMgr::ScenarioTransfer(WORD Destination)
{
    guard(FZkGUIDataMgr::ScenarioTransfer);
    GTransfer.Item = 0;
    GTransfer.Dest = Destination;
    const _ZK_RoleObjType* Bag = ZkBag::Bag();
    const INT Slot = Bag ? ScenarioItemSlot(*Bag) : -1;
    FString Question;
    if (!TransferQuestion(*this, Bag, Slot, ScenarioFunction, Question))
        return;
    Ask(*this, Question, &ScenarioTransferYes, TEXT("ZKGUI.XQ_ScenarioTreeContextMenu"));
    unguard;
}

void FZkGUIDataMgr::WorldMapTransfer(BYTE Destination)
{
    guard(FZkGUIDataMgr::WorldMapTransfer);
    GTransfer.Dest = Destination;
    GTransfer.Item = 0;
    GTransfer.Slot = -1;
    const _ZK_RoleObjType* Bag = ZkBag::Bag();
    const INT Slot = Bag ? WorldMapItemSlot(*Bag) : -1;
    FString Question;
    if (!TransferQuestion(*this, Bag, Slot, WorldMapFunction, Question))
        return;
    if (Slot < 0)
        GTransfer.Item = WorldMapMoneyItem;
    Ask(*this, Question, &WorldMapTransferYes, TEXT("ZKGUI.WorldMap"));
    unguard;
}

void FZkGUIDataMgr::ScenarioTransferYes()
{
    if (UZKNet* N = Net())
        N->Send_ScenarioTransfer(static_cast<WORD>(GTransfer.Dest), static_cast<BYTE>(GTransfer.Slot),
                                 static_cast<WORD>(GTransfer.Item));
}

void FZkGUIDataMgr::WorldMapTransferYes()
{
    if (UZKNet* N = Net())
        N->Send_WorldMapTransfer(static_cast<BYTE>(GTransfer.Slot), static_cast<WORD>(GTransfer.Item),
                                 static_cast<BYTE>(GTransfer.Dest));
}

void FZkGUIDataMgr::CloseYesNoBox()
{
    ZkUi::CloseMenu(YesNoBox);
}
