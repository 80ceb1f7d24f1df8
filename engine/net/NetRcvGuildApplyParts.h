// What the application and brief handlers of the guild and alliance family
// share: texts of a length byte cut to their fields, and the question that
// replaces an earlier application.
#pragma once

#include "Core.h"

#include "net/NetRcvGuildAllyParts.h"

#include <span>

namespace ZkGuildApply
{
// A text of a length byte and that many Big5 bytes. The whole text is
// consumed; Store then keeps what fits a field of Size characters.
struct FWireText
{
    BYTE Length = 0;
    char Bytes[256]{};

    void Read(FPacketReader& In);
    // Clears the field and copies at most Size - 1 characters into it.
    void Store(TCHAR* Field, INT Size) const;
    template <INT Size> void Store(TCHAR (&Field)[Size]) const { Store(Field, Size); }
};

// Reads the code byte and shows its red text, a %s in it naming Name;
// codes past the table or without a text show nothing. False when the
// payload has no code byte.
bool ShowNamedResult(FPacketReader& In, std::span<const char* const> Texts, BYTE& Code, const FString& Name);

// The yes/no box asking to give up the application to Earlier for one to
// Requested (both names already filled into Text), made modal over the
// society page; with Ask false only the modal call is made.
void AskReplaceApplication(FZkGameMgr& Mgr, bool bAsk, const FString& Text, void (*Yes)());
} // namespace ZkGuildApply
