// What the marriage handlers share: the own mate record, read and written
// whole through the game manager, its name, and how they tell the player.
#pragma once

#include "Core.h"

#include "game/manager/PlayerRecordTypes.h"
#include "game/manager/ZkGame.h"

class FZkGameMgr;
class UZKNet;

namespace ZkMateRcv
{
// Stores a Big5 name of Bytes bytes (it may end sooner at a zero) in the
// record, cut to its 14 characters and terminated.
void StoreName(FI_MateData& Mate, const char* Big5, INT Bytes);
// The name the record holds.
FString MateName();

void Chat(const FString& Text);

using ZkGame::Net;
// Tells the server the player's mate changed, so that it sends the record.
void SendMateChanged();
} // namespace ZkMateRcv
