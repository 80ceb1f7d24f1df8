// The parts of the chat family: the lines of the fixed channels and the
// loudspeaker, and the protocol of the custom channels; NetRcvChatCard.cpp
// puts them into the family's table.
#pragma once

#include "Core.h"

class FZkGameMgr;
class FPacketReader;

bool ZkRcvChatLine(FZkGameMgr& Mgr, FPacketReader& In);    // subs 1 to 14
bool ZkRcvLoudspeaker(FZkGameMgr& Mgr, FPacketReader& In); // sub 15

bool ZkRcvRoomCreated(FZkGameMgr& Mgr, FPacketReader& In);    // sub 51
bool ZkRcvRoomJoined(FZkGameMgr& Mgr, FPacketReader& In);     // sub 52
bool ZkRcvRoomList(FZkGameMgr& Mgr, FPacketReader& In);       // sub 53
bool ZkRcvRoomEntered(FZkGameMgr& Mgr, FPacketReader& In);    // sub 54
bool ZkRcvRoomLeft(FZkGameMgr& Mgr, FPacketReader& In);       // sub 55
bool ZkRcvRoomLine(FZkGameMgr& Mgr, FPacketReader& In);       // sub 56
bool ZkRcvRoomInvitation(FZkGameMgr& Mgr, FPacketReader& In); // sub 57
bool ZkRcvRoomRefused(FZkGameMgr& Mgr, FPacketReader& In);    // sub 58
bool ZkRcvRoomSettings(FZkGameMgr& Mgr, FPacketReader& In);   // sub 59

// The answers of the invitation's yes/no box.
void ZkChatRoomInviteYes();
void ZkChatRoomInviteNo();

namespace ZkChatShow
{
// A chat notice: a system line of the chat window.
void Notice(const FString& Text);
// A yellow HUD line of 2 s, then the same as a chat notice.
void HudAndNotice(const FString& Text);
} // namespace ZkChatShow
