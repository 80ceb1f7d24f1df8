// The achievement page's quest links: the quest node an achievement points
// to, and the paid teleport to its place.
#include "society/achievements/AchievementWorld.h"
#include "society/achievements/FVORN_AchievementMgr.h"

#include "Engine.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/ScenarioRankRecords.h"

#include <cstring>

namespace
{
// The teleport asked for, kept until the player answers.
struct FTransferRequest
{
    WORD Destination;
    BYTE BagSlot; // 1-based; 0 pays with gold leaf
    WORD ItemID;  // 0 pays with gold leaf
} GTransfer;

constexpr WORD TransferItemType = 204;
constexpr BYTE PreferredTransferItem = 2;
const TCHAR YesNoBox[] = TEXT("ZKGUI.ZK_YNBox");

void SendTransfer()
{
    UZKNet* Net = ZkGame::Net();
    if (Net)
        Net->Send_ScenarioTransfer(GTransfer.Destination, GTransfer.BagSlot, GTransfer.ItemID);
}

void CloseQuestion()
{
    ZkUi::CloseMenu(YesNoBox);
}

// Whether a node's role restriction lets the own role's path through.
bool RestrictionPasses(BYTE R, BYTE Path)
{
    if (R >= 1 && R <= 3)
        return R == Path;
    if (R == 7 || R == 8)
        return R - 3 == Path;
    return true;
}

// The bag slot of the transfer item to pay with: the first preferred one,
// else the last one found; -1 when none.
INT TransferItemSlot(const _ZK_RoleDataType& Role, const FZkItemMgr& Items)
{
    INT Found = -1;
    const INT Slots = std::min<INT>(Role.Obj.Capacity, _ZK_RoleObjType::PLACES);
    for (INT i = 0; i < Slots; i++)
    {
        const WORD ID = Role.Obj.Items[i].ItemID;
        const _ZK_ItemDataType* D = ID ? Items.GetItemData(ID) : nullptr;
        if (!D || D->ItemType != TransferItemType || D->Effect1 != 1)
            continue;
        if (D->BindType == PreferredTransferItem)
            return i;
        Found = i;
    }
    return Found;
}

FString ItemName(const _ZK_ItemDataType& D)
{
    return appBig5ToString(D.Name, static_cast<INT>(strnlen(D.Name, sizeof(D.Name))));
}
} // namespace

INT FVORN_AchievementMgr::FindMissionIdxBySFlag(BYTE NodeID, WORD SFlag)
{
    guard(FVORN_AchievementMgr::FindMissionIdxBySFlag);
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    const TArray<_MyNode*>* Nodes = GUIData ? GUIData->f_GetNodeDataByID(NodeID) : nullptr;
    const _ZK_RoleDataType* Role = AchieveWorld::Role();
    if (!Nodes || !Role)
        return -1;
    for (INT i = 0; i < Nodes->Num(); i++)
    {
        const _MyNode* Node = (*Nodes)(i);
        if (Node && Node->DoneFlag == SFlag && Node->Unread3[0] == 1 &&
            RestrictionPasses(Node->Career, Role->Attrib.Sect))
            return Node->NodeID;
    }
    return -1;
    unguard;
}

void FVORN_AchievementMgr::MissionLinkTransfer(WORD Destination, const FString& CallerPage)
{
    guard(FVORN_AchievementMgr::MissionLinkTransfer);
    GTransfer.Destination = Destination;
    GTransfer.ItemID = 0;
    const _ZK_RoleDataType* Role = AchieveWorld::Role();
    FZkItemMgr* Items = ZkGame::Items();
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    const INT Slot = Role && Items ? TransferItemSlot(*Role, *Items) : -1;
    FString Question;
    if (Slot >= 0)
    {
        GTransfer.ItemID = Role->Obj.Items[Slot].ItemID;
        GTransfer.BagSlot = static_cast<BYTE>(Slot + 1);
        const _ZK_ItemDataType* D = Items->GetItemData(GTransfer.ItemID);
        if (!D)
            return;
        Question = FString::Printf(*appBig5ToString("使用傳送功能將扣除%s一個，確定要前往？"), *ItemName(*D));
    }
    else
    {
        // Without the cost record the price is unknown: nothing is asked.
        const sCostGleafData* Cost = GUIData ? GUIData->GetCostGleafDataByFuncID(WORD(1)) : nullptr;
        if (!Cost)
            return;
        if (ZkGame::GoldLeafBalance() < Cost->Cost)
        {
            ZkUi::HudMsg(FColor(255, 0, 0, 255), 3.f, appBig5ToString("身上大洋不足!"));
            return;
        }
        GTransfer.ItemID = 0;
        GTransfer.BagSlot = 0;
        Question =
            FString::Printf(*appBig5ToString("使用傳送功能將扣除大洋%d點，確定要前往？"), INT(Cost->Cost));
    }
    if (!GUIData)
        return;
    GUIData->OpenMessageBox(Question, &SendTransfer, &CloseQuestion, 0, 0, true);
    ZkUi::Modal(CallerPage, YesNoBox, 1, 0);
    unguard;
}
