// The codes of the guild and alliance messages that the handlers act on:
// the society page's refresh codes by what changed, the main menu's and
// the small map's, the coffer's refusals, the kinds of a rename by item,
// the warehouse right's actions, the upgrade page's open codes and the
// alliance creation's request.
#pragma once

#include "Core.h"

namespace SocietyPageCode
{
// "ZKGUI.JQ_Society", told what changed.
inline constexpr INT GuildSalary = 100;       // the salary's state or its claim
inline constexpr INT GuildRecord = 200;       // a change of the own guild's record
inline constexpr INT GuildApplications = 300; // the applications to the own guild
inline constexpr INT GuildList = 400;         // a guild founded
inline constexpr INT AllyRecord = 500;        // the own alliance's record or flag
inline constexpr INT AllyRecordMore = 700;    // with 500 after the alliance's record
inline constexpr INT AllyChange = 800;        // with 500, 700 and 1301 after a change
inline constexpr INT AllyList = 1300;         // an alliance founded
inline constexpr INT AllyApplications = 1301; // the applications to the own alliance

// "ZKGUI.ZK_MainMenu" when the player has left the guild.
inline constexpr INT MainMenuGuildLeft = 203;
// "ZKGUI.ZK_NewSmallMap" when the own guild's record arrived.
inline constexpr INT SmallMapGuild = 1;
} // namespace SocietyPageCode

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
