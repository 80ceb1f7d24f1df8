// The item that the local server drops near the own role: a herb of
// "Object.dat" with its ground model "GDItem.Itemtext001_002" in the
// content catalogue.
#pragma once

#include "items/ItemDataType.h"

#include <cstring>
#include <string>

namespace ZkSampleGroundItem
{
constexpr WORD Herb = 63001; // after the worn items, as the table's index needs
constexpr WORD GroundModel = 102;

inline _ZK_ItemDataType Record()
{
    _ZK_ItemDataType R{};
    R.ItemID = Herb;
    R.ItemType = 1;
    R.GroundModelNo = GroundModel;
    R.Weight = 1;
    const char Name[] = "回春草";
    std::memcpy(R.Name, Name, sizeof(Name) - 1);
    return R;
}

inline std::string CatalogueText()
{
    return "\n; The herb's ground model.\nSkeletalMesh GDItem.Itemtext001_002\n";
}
} // namespace ZkSampleGroundItem
