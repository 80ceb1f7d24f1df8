// What the kinds of the equipment message (151/3) share: the flag every look
// or equipment change raises, the pages that follow a change of the own
// worn items, the item sounds, and the wardrobe kinds read in
// NetRcvItemEquipmentCloset.cpp.
#pragma once

#include "Core.h"

class FPacketReader;
class FZkGameMgr;

namespace ZkEquipRcv
{
// The UI data model's equipment-changed flag is raised.
void MarkChanged();
// The attribute page opened and redrawn after the own worn items changed,
// then the synthesis, points and main-menu pages, the bag head and a
// waiting sort cancelled.
void OpenAttributesAndRefresh();
// The use sound of an item, when the item manager is there.
void PlaySound(WORD ItemID);
} // namespace ZkEquipRcv

// The wardrobe kinds; each returns false when its fields do not fit.
bool ZkRcvClosetWear(FZkGameMgr& Mgr, FPacketReader& In);    // kind 6
bool ZkRcvClosetStore(FZkGameMgr& Mgr, FPacketReader& In);   // kind 7
bool ZkRcvClosetAdd(FZkGameMgr& Mgr, FPacketReader& In);     // kind 8
bool ZkRcvClosetRemove(FZkGameMgr& Mgr, FPacketReader& In);  // kind 9
bool ZkRcvClosetLoad(FZkGameMgr& Mgr, FPacketReader& In);    // kind 10
bool ZkRcvClosetRefused(FZkGameMgr& Mgr, FPacketReader& In); // kind 12
