// What the enhancement results (151/6) share: item names, the result shown
// in the chat and on the HUD, the bonus line and the closing redraw; and the
// forging, conversion and restoration kinds read in
// NetRcvItemEnhanceForging.cpp.
#pragma once

#include "Core.h"

class FPacketReader;
class FZkGameMgr;
struct _ZK_ItemDataType;

namespace ZkEnhanceRcv
{
const _ZK_ItemDataType* ItemOf(WORD ItemID);
// The definition's name; empty without one.
FString NameOf(const _ZK_ItemDataType* D);
// "<rank> <name>", the form most result texts name items in; empty
// without a definition.
FString RankedName(const _ZK_ItemDataType* D);
// A result: the chat line, then the HUD line in the model's colour.
void ShowResult(const FString& Text);
// A pending enhancement bonus is consumed with "紅利+1".
void BonusStep();
// The continuous enhancement page redrawn, after every kind but the
// forging ones.
void Closing();
} // namespace ZkEnhanceRcv

// Kinds of 151/6 read in NetRcvItemEnhanceForging.cpp; each returns false
// when its fields do not fit.
bool ZkRcvForged(FZkGameMgr& Mgr, FPacketReader& In);        // kind 6
bool ZkRcvConvertFailed(FZkGameMgr& Mgr, FPacketReader& In); // kind 7
bool ZkRcvReplaced(FZkGameMgr& Mgr, FPacketReader& In);      // kind 8
bool ZkRcvRestored(FZkGameMgr& Mgr, FPacketReader& In);      // kind 12
