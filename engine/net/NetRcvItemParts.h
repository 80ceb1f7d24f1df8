// What the item messages share: their display forms (chat lines, page
// refreshes, the model's HUD colour), the bag refresh they repeat after
// changing bag records, the bounded slot look-ups, and the handlers of the
// item dispatcher's own sub ids and of the item use answers
// (NetRcvItemBag.cpp, NetRcvItemUse.cpp, NetRcvItemNotices.cpp).
#pragma once

#include "Core.h"

#include "game/manager/RoleItemRecords.h"

class FPacketReader;
class FZkGameMgr;
struct _ZK_ItemDataType;

namespace ZkItemRcv
{
// A line in the chat window (kind 0).
void Chat(const FString& Text);
void Chat(const char* Big5);
// A HUD line in the UI data model's notice colour for 3 seconds.
void Notice(const char* Big5);
// Asks an open page to redraw the part that Part names.
void Refresh(const TCHAR* Page, INT Part);
// The refresh that follows a change of bag records: the bag head, the
// frozen items' slots, then the bag, synthesis and points pages.
void BagRefresh();
// A waiting bag sort is cancelled, with "重整取消!".
void CancelWaitingSort();
// Bag record of a 1-based bag slot (1-200), or null outside the bag or
// without the own role record.
_ZK_ObjType* BagSlot(INT Slot);
// Worn equipment record of a 1-based slot (1-32), or null.
_ZK_ObjType* EquipSlot(INT Slot);
// Reads a 20-byte item slot record.
_ZK_ObjType ReadSlot(FPacketReader& In);
// --- For the item notices: a HUD line of a built text in the notice
// colour, an item's definition (null when the item manager or the item is
// missing) and its name.
void Notice(const FString& Text);
const _ZK_ItemDataType* Definition(WORD ItemID);
FString DefinitionName(const _ZK_ItemDataType& Item);
// ---
} // namespace ZkItemRcv

// The dispatcher's own sub ids; each returns false when its fields do not
// fit the message (then it changed nothing).
bool ZkRcvBagMove(FZkGameMgr& Mgr, FPacketReader& In);     // sub 4
bool ZkRcvRepair(FZkGameMgr& Mgr, FPacketReader& In);      // sub 5
bool ZkRcvBagSort(FZkGameMgr& Mgr, FPacketReader& In);     // sub 7
bool ZkRcvFrozenItems(FZkGameMgr& Mgr, FPacketReader& In); // sub 13
bool ZkRcvRentedBag(FZkGameMgr& Mgr, FPacketReader& In);   // sub 22
bool ZkRcvRenameCard(FZkGameMgr& Mgr, FPacketReader& In);  // sub 41
// The enhancement, forging and conversion results and the martial-art
// book replacement (NetRcvItemEnhance*.cpp).
bool ZkRcvEnhance(FZkGameMgr& Mgr, FPacketReader& In);      // sub 6
bool ZkRcvBookReplaced(FZkGameMgr& Mgr, FPacketReader& In); // sub 23

// --- The item notices: inlay, fusion and refine results
// (NetRcvItemInlay.cpp), binding, locks and item-spend values
// (NetRcvItemLocks.cpp), flowers, status timers and the other notices
// (NetRcvItemGifts.cpp).
bool ZkRcvInlayRemoved(FZkGameMgr& Mgr, FPacketReader& In); // sub 8
bool ZkRcvInlayHole(FZkGameMgr& Mgr, FPacketReader& In);    // sub 10
bool ZkRcvFusion(FZkGameMgr& Mgr, FPacketReader& In);       // sub 14
bool ZkRcvRefine(FZkGameMgr& Mgr, FPacketReader& In);       // sub 15
bool ZkRcvGemDug(FZkGameMgr& Mgr, FPacketReader& In);       // sub 26
bool ZkRcvBinding(FZkGameMgr& Mgr, FPacketReader& In);      // sub 18
bool ZkRcvItemSpent(FZkGameMgr& Mgr, FPacketReader& In);    // sub 24
bool ZkRcvLookBonus(FZkGameMgr& Mgr, FPacketReader& In);    // sub 32
bool ZkRcvLockKinds(FZkGameMgr& Mgr, FPacketReader& In);    // sub 33
bool ZkRcvTimeLocks(FZkGameMgr& Mgr, FPacketReader& In);    // sub 34
bool ZkRcvLockHours(FZkGameMgr& Mgr, FPacketReader& In);    // sub 35
bool ZkRcvBookRefused(FZkGameMgr& Mgr, FPacketReader& In);  // sub 9
bool ZkRcvPetFeeding(FZkGameMgr& Mgr, FPacketReader& In);   // sub 16
bool ZkRcvFlowers(FZkGameMgr& Mgr, FPacketReader& In);      // sub 21
bool ZkRcvStatusPause(FZkGameMgr& Mgr, FPacketReader& In);  // sub 25
bool ZkRcvSaleDate(FZkGameMgr& Mgr, FPacketReader& In);     // sub 36
// The extraction store (NetRcvItemExtract.cpp).
bool ZkRcvExtractStore(FZkGameMgr& Mgr, FPacketReader& In); // sub 19
// ---

// Kinds of the item use answers (sub 1) read in NetRcvItemNotices.cpp.
bool ZkRcvFirework(FZkGameMgr& Mgr, FPacketReader& In);       // kind 8
bool ZkRcvQuestAccepted(FZkGameMgr& Mgr, FPacketReader& In);  // kind 10
bool ZkRcvMeritItem(FZkGameMgr& Mgr, FPacketReader& In);      // kind 12
bool ZkRcvStoredDrugs(FZkGameMgr& Mgr, FPacketReader& In);    // kind 16
bool ZkRcvReviveQuestion(FZkGameMgr& Mgr, FPacketReader& In); // kind 17
bool ZkRcvExchangeCard(FZkGameMgr& Mgr, FPacketReader& In);   // kind 18

// The world entry's items: the 39999 total and the item manager's
// counters rebuilt from the bag just received.
ENGINE_API void ZkLoginItemCounts();

// The answers of the question to buy a destroyed crystal again.
ENGINE_API void OnAutoBuyConfirm();
ENGINE_API void OnAutoBuyCancel();

// The answers of the revive question of kind 17.
ENGINE_API void OnReviveByItemAccept();
ENGINE_API void OnReviveByItemRefuse();
