// The auction house's category tree, "BidCat.dat": a class count, then per
// class a 13-byte name, a sub-class count and its sub-classes, each a
// 13-byte name, a kind count and the item kinds. Names are stored scrambled
// (reversed), as the client unscrambles them.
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

// The sample's tree: the sword (kind 11), the garment (kind 21) and the
// medicines (kind 41) each have a sub-class.
std::vector<FClass> Classes()
{
    return {
        {"武器", {{"刀劍", {11, 10, 12, 13}}}},
        {"防具", {{"衣服", {21, 20, 22}}}},
        {"道具", {{"藥品", {41}}}},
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
