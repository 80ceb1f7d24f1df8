// What the application and brief handlers of the guild and alliance family
// share: texts of a length byte cut to their fields, the question that
// replaces an earlier application, and the answers to applying that a
// player's application to a guild and a guild's to an alliance both read.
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
void AskReplaceApplication(bool bAsk, const FString& Text, void (*Yes)());

// The name a 15-character field holds, which need not end inside it.
FString FieldName(const TCHAR (&Field)[15]);

// Reads the code byte of an answer to rejecting the selected application
// and shows it as ShowNamedResult does; a rejection done (code 0) clears
// the selection.
bool ShowRejectResult(FPacketReader& In, std::span<const char* const> Texts, const FString& Name,
                      BYTE& Select);

// A refusal of applying: its red text, and whether it drops the request.
struct FApplyRefusal
{
    const char* Text;
    bool bDropsRequest;
};

// One kind of application (a player's to a guild, a guild's to an
// alliance): where the society manager keeps it and what its answers show.
struct FApplySide
{
    // The ID asked for while the server answers, and the one applied to.
    WORD FXqSocietyMgr::*Requested;
    WORD FXqSocietyMgr::*Applied;
    const TCHAR* (*NameOf)(FXqSocietyMgr& S, WORD ID);
    // Shown in yellow with the name applied to; BriefPage then closes.
    const char* DoneText;
    const TCHAR* BriefPage;
    // The code of an application made earlier, followed by its ID; the
    // question names the earlier and the requested, and its yes is
    // CancelEarlier.
    BYTE EarlierCode;
    const char* EarlierText;
    void (*CancelEarlier)();
    // By code; codes past it or without a text show nothing.
    std::span<const FApplyRefusal> Refusals;
    // Applies again for the requested ID once the earlier is cancelled.
    void (UZKNet::*Reapply)(WORD ID);
};

// The result of applying: made, refused, or an earlier application asked
// about.
bool ApplyResult(FZkGameMgr& Mgr, FPacketReader& In, const FApplySide& Side);
// The earlier application is cancelled (code 0): the requested one goes.
bool CancelApplyResult(FZkGameMgr& Mgr, FPacketReader& In, const FApplySide& Side);

template <const FApplySide& Side> bool ApplyResult(FZkGameMgr& Mgr, FPacketReader& In)
{
    return ApplyResult(Mgr, In, Side);
}
template <const FApplySide& Side> bool CancelApplyResult(FZkGameMgr& Mgr, FPacketReader& In)
{
    return CancelApplyResult(Mgr, In, Side);
}
} // namespace ZkGuildApply
