// Item links in the body of a mail: "item" and the item's five-digit ID,
// which the mail shows as the item's name.
#pragma once

#include "Core.h"

class FZkItemMgr;

namespace ZkMailLinks
{
// Replaces each link to a known item by the item's name and turns every
// other "item" into "Item", so that each place is looked at once. LastID,
// when given, gets the value of the last link whose five characters were
// all digits (-1 when there was none).
FString NameItemLinks(const FString& Text, const FZkItemMgr& Items, INT* LastID = nullptr);
// A mail's links named as NameItemLinks does; false (Text unchanged) when
// the last link read had the ID 0.
bool ExpandItemLinks(FString& Text, const FZkItemMgr& Items);
} // namespace ZkMailLinks
