// The codes of the guild and alliance messages that the handlers act on:
// the coffer's refusals, the kinds of a rename by item, the warehouse
// right's actions, the upgrade page's open codes and the alliance
// creation's request. The pages' refresh codes are in SocietyPageCodes.h.
#pragma once

#include "Core.h"

namespace GuildAllyCode
{
// The coffer's refusals: a deposit past the limit; a withdrawal without
// the right or beyond the money kept.
inline constexpr BYTE CofferFull = 1;
inline constexpr BYTE CofferNoRight = 1;
inline constexpr BYTE CofferShort = 2;

// What an item renamed: the guild or the alliance.
inline constexpr BYTE RenamedGuild = 1;
inline constexpr BYTE RenamedAlly = 2;

// The alliance warehouse right: granted to a member, or cancelled.
inline constexpr BYTE WarehouseRightSet = 1;
inline constexpr BYTE WarehouseRightCancelled = 2;

// What the upgrade page opens with: the guild's or the alliance's, then its
// one form.
inline constexpr const TCHAR* UpgradeGuild = TEXT("1");
inline constexpr const TCHAR* UpgradeAlly = TEXT("2");
inline constexpr const TCHAR* UpgradeForm = TEXT("1");

// Send_CreateAlly's second argument: a new alliance.
inline constexpr BYTE CreateAllyRequest = 1;
} // namespace GuildAllyCode
