// The own role's event marks as its record holds them (the dynamic (quest)
// marks, 200 entries from entry 1, the bool marks, one bit each, and the
// formation levels), and the quest a quest item offers.
#include "events/FZkEventMgr.h"

#include "GameEngine.h"
#include "data/ZKNet.h"
#include "events/FZkEventPlot.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
const INT DynaMarkCount = 200;
const FLOAT NoticeSeconds = 3.f;

const _ZK_ItemDataType* ItemOf(WORD ItemID)
{
    return ZkGame::Items() ? ZkGame::Items()->GetItemData(ItemID) : nullptr;
}

void Notice(const char* Big5)
{
    ZkUi::NoticeHud(NoticeSeconds, Big5);
}
} // namespace

_ZK_RoleEventDynaMark FZkEventMgr::FindMyDynMarkData(INT MarkID)
{
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    for (INT k = 1; Role && k <= DynaMarkCount; k++)
        if (Role->DynaMarks[k].MarkID == MarkID)
            return Role->DynaMarks[k];
    return _ZK_RoleEventDynaMark{};
}

INT FZkEventMgr::GetMyDynMarkNum()
{
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    INT Used = 0;
    for (INT k = 1; Role && k <= DynaMarkCount; k++)
        Used += Role->DynaMarks[k].MarkID != 0;
    return Used;
}

// Bool mark n is bit n % 8 of position (n - 1) / 8 + 1: marks 1 to 7 are
// bits 1 to 7 of position 1 and mark 8 is its bit 0.
bool FZkEventMgr::FindMyBoolMarkData(INT Mark)
{
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    return BoolMarkOf(Role ? Role->EventFlags : nullptr, Mark);
}

void FZkEventMgr::SetMyBoolMarkData(WORD Position, BYTE Value)
{
    _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    if (Role && Position < _ZK_RoleDataType::EVENT_FLAGS)
        Role->EventFlags[Position] = Value;
}

INT FZkEventMgr::GetMyArrayLv(WORD FormationID)
{
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    for (INT k = 0; Role && k < _ZK_RoleDataType::FORMATIONS; k++)
        if (Role->Formations[k].FormationID == FormationID)
            return Role->Formations[k].Level;
    return -1;
}

void FZkEventMgr::CheckGetQuest(BYTE BagSlot, WORD ItemID)
{
    guard(FZkEventMgr::CheckGetQuest);
    OfferedBagSlot = BagSlot;
    OfferedItemID = ItemID;
    const _ZK_ItemDataType* Item = ItemOf(ItemID);
    if (!Item || !ZkGame::Ui())
        return;
    const FString Title = m_FZkEventPlot ? m_FZkEventPlot->GetDTitle(INT(Item->QuestID)) : FString();
    FString Text = appBig5ToString("是否承接「");
    Text += Title;
    Text += appBig5ToString("」任務？");
    ZkGame::Ui()->OpenMessageBox(Text, &FZkEventMgr::CheckGetQuestAnswer, nullptr, 0, 0, false);
    unguard;
}

void FZkEventMgr::CheckGetQuestAnswer()
{
    guard(FZkEventMgr::CheckGetQuestAnswer);
    FZkEventMgr* Self = ZkGame::Events();
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    const _ZK_ItemDataType* Item = Self ? ItemOf(Self->OfferedItemID) : nullptr;
    if (!Item || !Role)
        return;
    if (Role->Lobby.Level < Item->NeedLevel)
        return Notice("等級不足");
    if (Self->FindMyDynMarkData(INT(Item->QuestID)).MarkID)
        return Notice("已承接此任務");
    // The item's word at 81 is its daily mark: set once the quest is taken
    // for the day.
    if (Self->FindMyBoolMarkData(INT(Item->ProductID)))
        return Notice("今天已無法再承接此任務");
    if (Self->GetMyDynMarkNum() >= DynaMarkCount)
        return Notice("已超過任務上限");
    if (UZKNet* Net = ZkGame::Net())
        Net->Send_GetQuest(Self->OfferedBagSlot, Self->OfferedItemID);
    unguard;
}
