// What the guild and alliance handlers share: the society manager they work
// on and the ways they show a result (HUD texts, chat lines, boxes). A slot
// called with a bare payload reads it with ZkRcvRunSlot.
#pragma once

#include "Core.h"

#include "game/manager/ZkGame.h"
#include "net/NetRcvFamily.h"

#include <span>

class UZKNet;

namespace ZkGuildAlly
{
bool HasSociety(const FZkGameMgr& Mgr);
bool HasSocietyAndRoles(const FZkGameMgr& Mgr);
// The engine's network object, or null.
using ZkGame::Net;

// How a result is shown: a HUD text in white (success), red (failure) or
// yellow, or the message box.
enum class EShow : BYTE
{
    White,
    Red,
    Yellow,
    Box,
};
FColor ColourOf(EShow Show);

// The text of one result code; Number, when not negative, fills its %d. A
// null text shows nothing.
struct FResultText
{
    const char* Text;
    EShow Show;
    INT Number = -1;
};
// Reads the code byte and shows its text (codes past the table or without a
// text show nothing); false when the payload has no code byte.
bool ShowResult(FPacketReader& In, std::span<const FResultText> Texts, BYTE& Code, FLOAT Seconds = 3.f);

// A handler that only shows the result of its code.
template <const auto& Texts> bool ResultOnly(FZkGameMgr&, FPacketReader& In)
{
    BYTE Code = 0;
    return ShowResult(In, Texts, Code);
}

void Hud(EShow Show, const FString& Text, FLOAT Seconds = 3.f);
// A chat-window line of that kind with every other argument 0.
void Chat(const FString& Text, BYTE Kind = 0);
void Refresh(const TCHAR* Page, INT Code);
FString Big5(const char* Text, INT Bytes = -1);
// A guild or alliance name of the wire (a length byte counted as 14 at
// most, then that many Big5 bytes) into a 15-character field.
void ReadName(FPacketReader& In, TCHAR (&Name)[15]);
// Up to Keep bytes of Big5 text into a 15-character field.
void StoreName(TCHAR (&Name)[15], const FString& Text);
} // namespace ZkGuildAlly

// The role rename result (sub 26 of the miscellaneous family).
bool ZkRcvChangeMyNameResult(FZkGameMgr& Mgr, FPacketReader& In);
