// The activity messages' fixed texts, Big5 in fixed-width entries as the
// game keeps them: one table serves the refusals of a join (entries 0 to 8)
// and the reasons an effect cannot be used (1 to 6, entries 9 to 14); the
// gift results have their own.
#pragma once

#include "Core.h"

namespace ZkActivityTexts
{
inline constexpr INT NoticeBytes = 40;
inline constexpr INT NoticeCount = 15;
inline constexpr INT LastRefusal = 8;
inline constexpr INT FirstReason = 1;
inline constexpr INT LastReason = 6;
extern const ANSICHAR Notices[NoticeCount][NoticeBytes];

inline constexpr INT GiftBytes = 20;
inline constexpr INT GiftCount = 5;
extern const ANSICHAR GiftResults[GiftCount][GiftBytes];

// An entry of either table as the text shown.
FString Entry(const ANSICHAR* Text, INT Bytes);
} // namespace ZkActivityTexts
