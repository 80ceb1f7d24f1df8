/*
 * Turns result codes and Big5 text from the guild and alliance payloads into what the player sees.
 * ShowResult reads a code, picks its row and passes the text to Hud, which chooses between the
 * message box and a coloured HUD line. The name helpers convert wire text into fixed 15-character
 * fields.
 */
#include "net/NetRcvGuildAllyParts.h"

#include "GameEngine.h"
#include "data/PacketReader.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"

#include <cstddef>
#include <cstring>

namespace ZkGuildAlly
{
bool HasSociety(const FZkGameMgr&)
{
    return ZkGame::Society() != nullptr;
}

bool HasSocietyAndRoles(const FZkGameMgr&)
{
    return ZkGame::Society() && ZkGame::Roles();
}

using ZkGame::Net;

// Red is the default; Box also lands there, but Hud sends it to the message box before asking for
// a colour.
FColor ColourOf(EShow Show)
{
    switch (Show)
    {
    case EShow::White:
        return FColor(255, 255, 255, 255);
    case EShow::Yellow:
        return FColor(255, 255, 0, 255);
    default:
        return FColor(255, 64, 64, 255);
    }
}

void Hud(EShow Show, const FString& Text, FLOAT Seconds)
{
    if (!ZkUi::Present())
        return;
    if (Show == EShow::Box)
        ZkUi::MessageBox(Text);
    else
        ZkUi::HudMsg(ColourOf(Show), Seconds, Text);
}

bool ShowResult(FPacketReader& In, std::span<const FResultText> Texts, BYTE& Code, FLOAT Seconds)
{
    Code = In.Byte();
    if (!In.Ok())
        return false;
    if (Code >= Texts.size() || !Texts[Code].Text)
        return true;
    const FResultText& Row = Texts[Code];
    // A row with the default -1 is used as it stands; only a row with a number goes through
    // Printf.
    const FString Text = Row.Number < 0 ? Big5(Row.Text) : FString::Printf(*Big5(Row.Text), Row.Number);
    Hud(Row.Show, Text, Seconds);
    return true;
}

void Chat(const FString& Text, BYTE Kind)
{
    ZkUi::ChatLine(Text, Kind);
}

void Refresh(const TCHAR* Page, INT Code)
{
    ZkUi::UpdatePage(FString(Page), Code);
}

FString Big5(const char* Text, INT Bytes)
{
    return appBig5ToString(Text, Bytes);
}

void ReadName(FPacketReader& In, TCHAR (&Name)[15])
{
    const INT Length = Min<INT>(In.Byte(), 14);
    char Bytes[15]{};
    In.Bytes(Bytes, sizeof(Bytes), Length);
    StoreName(Name, Big5(Bytes, Length));
}

// Clearing the field and copying at most 14 characters leaves a zero at the end, and no rest of a
// longer earlier name.
void StoreName(TCHAR (&Name)[15], const FString& Text)
{
    std::memset(Name, 0, sizeof(Name));
    const INT Count = Min<INT>(Text.Len(), 14);
    for (INT i = 0; i < Count; i++)
        Name[i] = (*Text)[i];
}
} // namespace ZkGuildAlly
