// The mail record the game and the GUI package's mail slots share.
#pragma once

#include "Core.h"

#include <cstddef>

#pragma pack(push, 1)
// A mail for the GUI package's mail slots: one the client writes itself or
// one the server delivered. The texts are UTF-16, zero-terminated inside
// their fields.
struct MailStructType
{
    enum
    {
        SENDER_CHARS = 15,
        TITLE_CHARS = 21,
        BODY_CHARS = 201,
    };
    DWORD RoleID; // the owner: the player's own role
    DWORD Unused;
    WORD Year;
    BYTE DateTime[4]; // month, day, hour, minute
    BYTE Zero;
    TCHAR Sender[SENDER_CHARS];
    BYTE Title[TITLE_CHARS * 2];
    BYTE Unused2;
    BYTE BodyBytes; // the body's length, never more than the stored body
    BYTE Body[BODY_CHARS * 2];
};
#pragma pack(pop)
static_assert(sizeof(MailStructType) == 491);
static_assert(offsetof(MailStructType, Sender) == 15 && offsetof(MailStructType, BodyBytes) == 88);
