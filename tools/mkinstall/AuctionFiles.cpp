// The auction house's category tree, "BidCat.dat": a class count, then per
// class a 13-byte name, a sub-class count and its sub-classes, each a
// 13-byte name, a kind count and the item kinds. Names are stored scrambled
// (the 13 bytes reversed), as the client's DataEnDeCode unscrambles them.
#include "InstallWriters.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
struct FSubClass
{
    const char* Name;
    std::vector<unsigned char> Kinds;
};

struct FClass
{
    const char* Name;
    std::vector<FSubClass> Subs;
};

// The auction house's tree as the game sells: weapons, armour, costumes,
// mounts, pet looks, martial-art books, celestial stones and goods, each
// sub-class with the item types it lists (its first type is its ID). The
// sample's sword (kind 11) and the auction's swords are in the first
// sub-class, the garment (kind 21) and the medicines (kind 41) in theirs.
std::vector<FClass> Classes()
{
    return {
        {"武器", {{"刀劍", {11, 10, 12, 13}}, {"槍棍", {14, 15, 16}}, {"暗器", {17, 18, 19}}}},
        {"防具", {{"衣服", {21, 20, 22}}, {"頭飾", {23, 24}}, {"鞋子", {25, 26, 27, 28, 29}}}},
        {"時裝", {{"時裝", {33, 34, 35, 36, 37, 38}}, {"飾品", {62, 63, 64, 65, 66, 67, 68, 69, 70}}}},
        {"坐騎", {{"坐騎", {49, 50, 51}}}},
        {"寵物", {{"寵物外觀", {88}}}},
        {"武學", {{"秘笈", {57, 58}}}},
        {"天石", {{"天石", {115}}}},
        {"道具", {{"藥品", {41}}, {"材料", {42, 43, 44}}}},
    };
}

std::string StoredName(const char* Name)
{
    std::string Field(13, '\0');
    const std::string Text(Name);
    std::copy_n(Text.begin(), std::min<size_t>(Text.size(), Field.size()), Field.begin());
    std::reverse(Field.begin(), Field.end());
    return Field;
}
} // namespace

void WriteAuctionFiles(const fs::path& Data)
{
    const std::vector<FClass> Tree = Classes();
    std::string Bytes(1, static_cast<char>(Tree.size()));
    for (const FClass& Class : Tree)
    {
        Bytes += StoredName(Class.Name) + static_cast<char>(Class.Subs.size());
        for (const FSubClass& Sub : Class.Subs)
        {
            Bytes += StoredName(Sub.Name) + static_cast<char>(Sub.Kinds.size());
            Bytes.append(Sub.Kinds.begin(), Sub.Kinds.end());
        }
    }
    WriteWholeFile(Data / "BidCat.dat", Bytes);
}
