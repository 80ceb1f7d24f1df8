// The names of the item types, and the item shop's category names.
#include "items/FZkItemMgr.h"

#include <cstdio>

namespace
{
// Turns an item type number into the name shown to the player. Two constant tables pair numbers
// with texts, Find scans them in order, and the two FZkItemMgr methods convert a hit with
// appBig5ToString. GetProductTypeName tries the shop's table first and then hands over to
// GetItemTypeStr, so a type the shop does not list still gets its item name, its number or an
// empty string.
struct FTypeName
{
    WORD Type;
    const char* Name;
};

// The named types; a type of 0..109 or 140..154 that is not listed shows its
// number (1..9 nothing), any other type nothing.
const FTypeName TypeNames[] = {
    {10, "刀"},
    {11, "劍"},
    {12, "爪"},
    {13, "槍械"},
    {14, "腿"},
    {15, "法器"},
    {16, "褲裙"},
    {17, "肩甲"},
    {18, "腰帶"},
    {19, "護符"},
    {20, "頭飾"},
    {21, "上衣"},
    {22, "護腕"},
    {23, "鞋"},
    {24, "披風"},
    {25, "項鍊"},
    {26, "戒指"},
    {27, "面具"},
    {28, "飾品"},
    {29, "手套"},
    {30, "補品"},
    {31, "藥品"},
    {32, "任務道具"},
    {33, "造型(刀)"},
    {34, "造型(劍)"},
    {35, "造型(爪)"},
    {36, "造型(槍械)"},
    {37, "造型(腿)"},
    {38, "造型(法器)"},
    {39, "商品"},
    {40, "合成材料"},
    {41, "藥品"},
    {42, "鑲嵌寶石"},
    {43, "機率寶石"},
    {44, "強化道具"},
    {45, "靈石"},
    {46, "鑲嵌水晶"},
    {47, "寶箱"},
    {48, "資源採集器"},
    {49, "單人座騎"},
    {50, "雙載座騎"},
    {51, "多載座騎"},
    {52, "神獸精元"},
    {53, "融合媒介"},
    {55, "優惠組合"},
    {56, "虛寶傳送類"},
    {57, "秘笈"},
    {58, "神獸秘笈"},
    {62, "造型褲裙"},
    {63, "造型鞋"},
    {64, "造型肩甲"},
    {65, "造型髮飾"},
    {66, "造型上衣"},
    {67, "造型護腕"},
    {68, "造型面飾"},
    {69, "造型披風"},
    {70, "造型手套"},
    {71, "造型盾牌"},
    {72, "福袋或組合"},
    {73, "徵召令"},
    {77, "兌換卡"},
    {78, "神獸物品"},
    {79, "神獸物品"},
    {80, "神獸屬性物品"},
    {81, "神獸水晶"},
    {83, "神獸武器"},
    {84, "神獸項鍊"},
    {85, "神獸飾品"},
    {86, "神獸藥水"},
    {87, "神獸元神"},
    {88, "神獸外觀"},
    {89, "高級補品"},
    {90, "棍"},
    {91, "靈劍"},
    {92, "雙刃"},
    {95, "造型(棍)"},
    {96, "造型(靈劍)"},
    {97, "造型(雙刃)"},
    {101, "任務物品(天璣)"},
    {102, "活動道具"},
    {103, "面紋"},
    {104, "身紋"},
    {105, "腿紋"},
    {106, "鑲嵌紫晶石"},
    {107, "水晶材料"},
    {108, "天晶石"},
    {115, "魔仙晶魄"},
    {116, "補品"},
    {117, "幻晶石"},
    {120, "成就勳章"},
    {121, "成就勳章"},
    {140, "特殊兌換卡"},
    {141, "造型兌換卡"},
    {142, "裝備兌換卡"},
    {143, "水晶兌換卡"},
    {144, "天書兌換卡"},
    {145, "補品兌換卡"},
    {146, "藥品兌換卡"},
    {147, "座騎兌換卡"},
    {148, "秘笈兌換卡"},
    {149, "神獸外型兌換卡"},
    {150, "神獸元神兌換卡"},
    {151, "神獸秘笈兌換卡"},
    {152, "神獸補品兌換卡"},
    {153, "神獸水晶兌換卡"},
    {154, "神獸精元兌換卡"},
    {200, "擴充"},
    {201, "耐久"},
    {202, "虛寶"},
    {203, "習武"},
    {204, "傳送"},
    {205, "情緣"},
    {206, "道具"},
    {207, "特殊道具"},
};

// These win over TypeNames in the shop: type 41 reads "強化道具" there but "藥品" on the item itself.
const FTypeName ProductNames[] = {
    {35, "攻城道具"}, {40, "合成材料"},   {41, "強化道具"}, {42, "強化道具"}, {44, "合成寶物"},
    {47, "寶箱"},     {48, "資源採集器"}, {49, "座騎"},     {55, "虛擬寶物"}, {56, "虛擬寶物"},
};

// Null means not listed, which lets the callers choose their own fallback. If a number were listed
// twice, the first entry would win.
const char* Find(const FTypeName* Begin, const FTypeName* End, WORD Type)
{
    for (const FTypeName* Entry = Begin; Entry != End; ++Entry)
        if (Entry->Type == Type)
            return Entry->Name;
    return nullptr;
}

// Whether the type has a place in the 21-byte name table.
bool InNameTable(WORD Type)
{
    // Types 110..139 and those above 154 are outside, yet some of them, such as 115 and 200, have
    // names; they are found because GetItemTypeStr searches the list before it asks here.
    return Type <= 109 || (Type >= 140 && Type <= 154);
}
} // namespace

FString FZkItemMgr::GetItemTypeStr(WORD Type)
{
    if (const char* Name = Find(std::begin(TypeNames), std::end(TypeNames), Type))
        return appBig5ToString(Name);
    // For unlisted types, 54 shows "54" and 0 shows "0", while 5 and 130 show nothing.
    if (!InNameTable(Type) || (Type >= 1 && Type <= 9))
        return FString();
    // Ample room: the range test above lets through at most three digits.
    char Number[8];
    std::snprintf(Number, sizeof(Number), "%u", Type);
    return appBig5ToString(Number);
}

FString FZkItemMgr::GetProductTypeName(WORD Type)
{
    if (const char* Name = Find(std::begin(ProductNames), std::end(ProductNames), Type))
        return appBig5ToString(Name);
    // Above 109 the shop names a type as the item does.
    return GetItemTypeStr(Type);
}
