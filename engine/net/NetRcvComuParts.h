// What the friend, enemy, blacklist and fate handlers of the communication
// family share: their family tables (the kind is the first payload byte),
// the chat lines and page refreshes they post, and the names they read.
#pragma once

#include "Core.h"

#include "game/manager/ZkGame.h"
#include "net/NetRcvFamily.h"

class FZkGameMgr;
class UZKNet;

namespace ZkComuRcv
{
// The family tables, run by the communication dispatcher.
extern const FZkRcvFamily FriendFamily;
extern const FZkRcvFamily EnemyFamily;
extern const FZkRcvFamily BlackListFamily;
extern const FZkRcvFamily FateFamily;

inline const TCHAR* const FriendPage = TEXT("ZKGUI.JQ_SOCIETY");
inline const TCHAR* const FatePage = TEXT("ZKGUI.JQ_Society");

// A wire name (a length byte and that many Big5 bytes) holds at most 31
// bytes here; a longer one is cut and the rest passed over.
enum
{
    NAME_BYTES = 32,
};
void ReadName(FPacketReader& In, char (&Name)[NAME_BYTES]);
// The name a list entry shows: an empty wire name is a role that is gone.
FString ListedName(const char (&Name)[NAME_BYTES]);

// A system line in the chat window, from an engine text or a Big5 text.
void Chat(const FString& Text);
void Chat(const char* Big5);
// A chat line from a Big5 template with engine-text arguments.
void ChatF(const char* Big5Template, const FString& First, const FString& Second = FString());
void Refresh(const TCHAR* Page, INT Value);
// The name of a role online (the role manager's), as an engine text.
FString RoleName(DWORD RoleID);
using ZkGame::Net;

// The index of the role's entry among the first Num of a list, or -1.
template <typename T, size_t Max> INT FindIndex(const T (&List)[Max], INT Num, DWORD RoleID)
{
    const INT Count = Num < static_cast<INT>(Max) ? Num : static_cast<INT>(Max);
    for (INT i = 0; i < Count; i++)
        if (List[i].RoleID == RoleID)
            return i;
    return -1;
}

// Reads up to Count entries into a list, no more than it holds; Read fills
// one and is false when the payload does not hold it. Returns how many were
// stored.
template <typename T, size_t Max, typename FRead>
INT ReadEntries(FPacketReader& In, T (&List)[Max], INT Count, FRead Read)
{
    INT Stored = 0;
    while (Stored < Count && Stored < static_cast<INT>(Max) && Read(In, List[Stored]))
        Stored++;
    return Stored;
}

// A yes/no box of 15 seconds; each answer calls its procedure.
void AskYesNo(const FString& Text, void (*Yes)(), void (*No)());
// A box answer: sends Value through Answer.
template <void (*Answer)(BYTE), BYTE Value> void Reply()
{
    Answer(Value);
}
} // namespace ZkComuRcv
