// The decoding steps of the login messages that carry records or outside
// texts: lobby role records, the own role record, the shift address and the
// web check page.
#pragma once

#include "Core.h"

class FPacketReader;
struct _ZK_RoleDataType;

// Turns the length-prefixed texts of a 207-byte lobby record into
// zero-terminated ones in place (each cut to its field).
ENGINE_API void ZkLobbyRecordTexts(BYTE* Record);
// The same for the name alone.
ENGINE_API void ZkLobbyRecordName(BYTE* Record);

// What the world-entry message carries after the record: a value the GUI
// reads and the teleport time with its four values (all 0 when the time is 0).
struct FZkWorldEntryTail
{
    BYTE GuiValue = 0;
    WORD TpTime = 0;
    BYTE Tp[4]{};
};

// Reads the world-entry message into a copy of the own role record and
// commits it (and Tail, when given) only when every field fitted;
// LobbyRecord (or null) gives bytes 0-206. Worn items beyond 32 are not
// read; a record whose slot or entry byte names none is read and dropped.
ENGINE_API bool ZkReadOwnRoleRecord(FPacketReader& In, const BYTE* LobbyRecord, _ZK_RoleDataType& Record,
                                    FZkWorldEntryTail* Tail = nullptr);

// Accepts a shift address only as a dotted IPv4 address (trailing zero bytes
// allowed) that fits Dest; Dest is left empty otherwise.
ENGINE_API bool ZkParseShiftIP(const char* Payload, INT Length, char* Dest, INT DestSize);

// The web check page's address with every query value percent-escaped; empty
// when the check text holds anything but letters and digits.
ENGINE_API FString ZkWebCheckURL(const char* AccountID, const char* Mac, const char* Check);
// Opens an address in the browser; replaceable so that tests can see it.
using FZkLaunchURLProc = void (*)(const FString& URL);
extern ENGINE_API FZkLaunchURLProc GZkLaunchURL;
ENGINE_API void ZkLaunchURL(const FString& URL);
