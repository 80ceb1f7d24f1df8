// Item links in the body of a mail: "item" and the item's five-digit ID,
// which the mail shows as the item's name.
#pragma once

#include "Core.h"

class FZkItemMgr;

namespace ZkMailLinks
{
// Replaces each link to a known item by the item's name and turns every
// other "item" into "Item", so that each place is looked at once. False
// (Text unchanged) when the last link read had the ID 0.
bool ExpandItemLinks(FString& Text, const FZkItemMgr& Items);
} // namespace ZkMailLinks
