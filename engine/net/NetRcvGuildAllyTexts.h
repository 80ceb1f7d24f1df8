// The result texts the guild's and the alliance's requests show alike.
#pragma once

#include "net/NetRcvGuildAllyParts.h"

namespace ZkGuildAlly
{
// Shared as a whole row so that the tables below show the same text and colour at whatever code
// they place it.
inline constexpr FResultText NoPermission{"你無執行此功能的權限", EShow::Red};
inline constexpr FResultText InCastleWar{"城戰進行中無法執行此功能", EShow::Red};

inline constexpr FResultText ExpelTexts[] = {
    {"驅逐幫會成員成功", EShow::White},
    NoPermission,
    {"錯誤的對象", EShow::Red},
    InCastleWar,
};
// Code 2 fills its %d with the row's number, so the player reads a limit of 200.
inline constexpr FResultText BulletinTexts[] = {
    {"撰寫公佈欄成功", EShow::White},
    NoPermission,
    {"文字長度不可超過%d個中文", EShow::Red, 200},
};
inline constexpr FResultText TitleTexts[] = {
    {"給予稱號成功", EShow::White},
    {"稱號內含不雅文字，無法給予稱號", EShow::Red},
};
inline constexpr FResultText RankTexts[] = {
    {"授予位階成功", EShow::White},
    NoPermission,
};
} // namespace ZkGuildAlly
