// What an item is by its type, ID or record, and the names of the types.
#include "ItemDataFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using ItemFiles::Item;

namespace
{
// The types of 0..255 for which the predicate holds.
std::set<int> TypesWhere(const std::function<bool(WORD)>& Predicate)
{
    std::set<int> Types;
    for (int Type = 0; Type < 256; Type++)
        if (Predicate(static_cast<WORD>(Type)))
            Types.insert(Type);
    return Types;
}

std::set<int> Range(int Low, int High, std::set<int> More = {})
{
    for (int i = Low; i <= High; i++)
        More.insert(i);
    return More;
}

std::string Big5(const FString& Text)
{
    return appStringToBig5(*Text);
}
} // namespace

TEST(ItemTypes, PredicatesCoverTheirTypes)
{
    using M = FZkItemMgr;
    const std::set<int> Weapons = Range(10, 15, Range(90, 92));
    EXPECT_EQ(TypesWhere([](WORD T) { return M::IsWeapon(T, false); }), Weapons);
    EXPECT_EQ(TypesWhere([](WORD T) { return M::IsWeapon(T, true); }), Range(83, 83, Weapons));
    EXPECT_EQ(TypesWhere(M::IsModelWeapon), Range(33, 38, Range(95, 97)));
    EXPECT_EQ(TypesWhere([](WORD T) { return M::IsDefense(T, false); }), Range(16, 29));
    EXPECT_EQ(TypesWhere([](WORD T) { return M::IsDefense(T, true); }), Range(16, 29, Range(84, 85)));
    EXPECT_EQ(TypesWhere(M::IsModelDefense), Range(62, 71, Range(103, 105)));
    EXPECT_EQ(TypesWhere([](WORD T) { return M::IsEquip(T, false); }), Range(10, 29, Range(90, 92)));
    EXPECT_EQ(TypesWhere([](WORD T) { return M::IsEquip(T, true); }),
              Range(10, 29, Range(83, 85, Range(90, 92))));
    EXPECT_EQ(TypesWhere(M::IsCrystal), (std::set<int>{45, 46, 81, 106, 108, 117}));
    EXPECT_EQ(TypesWhere(M::IsPetEquip), Range(83, 85));
    EXPECT_EQ(TypesWhere(M::IsPetWeapon), (std::set<int>{83}));
    EXPECT_EQ(TypesWhere(M::IsPetDefense), Range(84, 85));
    EXPECT_EQ(TypesWhere(M::CheckCanAddItemType),
              Range(10, 29, Range(83, 85, Range(90, 92, {45, 46, 48, 81, 106, 108, 115, 117}))));
    const std::set<int> Wardrobe =
        Range(33, 38, Range(49, 51, Range(62, 70, Range(95, 97, Range(103, 105)))));
    EXPECT_EQ(TypesWhere(M::CheckItemClosetType), Wardrobe);
    EXPECT_FALSE(M::CheckItemClosetType(71)) << "the shield look is a model defence, no wardrobe piece";
    EXPECT_TRUE(M::IsModelDefense(71));
}

TEST(ItemTypes, TypeNames)
{
    const struct
    {
        WORD Type;
        const char* Name;
    } Cases[] = {
        {10, "刀"},
        {11, "劍"},
        {31, "藥品"},
        {41, "藥品"},
        {38, "造型(法器)"},
        {71, "造型盾牌"},
        {92, "雙刃"},
        {101, "任務物品(天璣)"},
        {108, "天晶石"},
        {115, "魔仙晶魄"},
        {116, "補品"},
        {117, "幻晶石"},
        {120, "成就勳章"},
        {121, "成就勳章"},
        {140, "特殊兌換卡"},
        {154, "神獸精元兌換卡"},
        {200, "擴充"},
        {207, "特殊道具"},
        // Places of the table without a name hold the number, 1..9 nothing.
        {54, "54"},
        {59, "59"},
        {0, "0"},
        {1, ""},
        {9, ""},
        {109, "109"},
        // Past the table only the single names.
        {110, ""},
        {118, ""},
        {139, ""},
        {155, ""},
        {199, ""},
        {208, ""},
        {65535, ""},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Big5(FZkItemMgr::GetItemTypeStr(Case.Type)), Case.Name) << Case.Type;
}

TEST(ItemTypes, ShopCategoryNames)
{
    const struct
    {
        WORD Type;
        const char* Name;
    } Cases[] = {{35, "攻城道具"}, {40, "合成材料"},    {41, "強化道具"},   {42, "強化道具"},
                 {44, "合成寶物"}, {47, "寶箱"},        {48, "資源採集器"}, {49, "座騎"},
                 {55, "虛擬寶物"}, {56, "虛擬寶物"},    {50, "雙載座騎"},   {11, "劍"},
                 {54, "54"},       {140, "特殊兌換卡"}, {110, ""}};
    for (const auto& Case : Cases)
        EXPECT_EQ(Big5(FZkItemMgr::GetProductTypeName(Case.Type)), Case.Name) << Case.Type;
}

TEST(ItemTypes, MixCategoriesMatchTheirClasses)
{
    const struct
    {
        BYTE Category;
        std::set<int> Classes;
    } Cases[] = {
        {0, Range(0, 255)},
        {1, {1}},
        {16, {16}},
        {17, {3, 4, 5, 8, 9}},
        {20, Range(11, 16, {3})},
        {29, Range(3, 16, {1, 51, 52, 53, 55})},
        {33, Range(3, 16)},
        {51, {51}},
        {53, {53}},
        {54, {51, 52, 53}},
        {56, {51, 52, 53, 55}},
        {90, {90}},
        {92, {92}},
        {30, {}},
        {50, {}},
        {93, {}},
        {255, {}},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(
            TypesWhere([&](WORD Class) { return FZkItemMgr::IsMixEquipMatch(Case.Category, BYTE(Class)); }),
            Case.Classes)
            << "category " << int(Case.Category);
}

TEST(ItemTypes, DeliveryByBindType)
{
    EXPECT_FALSE(FZkItemMgr::CanbeDelivery(nullptr));
    std::set<int> Deliverable;
    for (int Bind = 0; Bind < 256; Bind++)
    {
        _ZK_ItemDataType R = Item(1);
        R.BindType = static_cast<BYTE>(Bind);
        if (FZkItemMgr::CanbeDelivery(&R))
            Deliverable.insert(Bind);
    }
    EXPECT_EQ(Deliverable, (std::set<int>{1, 6, 7, 11}));
}

class VirtualTreasureTest : public ItemFiles::ItemFilesTest
{
};

TEST_F(VirtualTreasureTest, ByTypeAndForSomeTypesByID)
{
    const struct
    {
        WORD ID;
        WORD Type;
        bool Virtual;
    } Cases[] = {
        {40001, 49, true},  {40002, 56, true},  {40003, 58, true},  {40004, 60, true},  {40005, 61, true},
        {34045, 30, true},  {34048, 30, true},  {34049, 30, false}, {38003, 30, true},  {38006, 30, true},
        {38098, 42, true},  {38099, 42, true},  {38097, 42, false}, {37005, 43, true},  {37006, 43, false},
        {37010, 44, true},  {36004, 45, true},  {36006, 48, true},  {36020, 48, true},  {36007, 48, false},
        {38001, 55, true},  {38007, 55, false}, {38021, 55, false}, {38024, 55, false}, {38100, 59, true},
        {38101, 59, false}, {40006, 31, false}, {40007, 50, false},
    };
    std::vector<_ZK_ItemDataType> Items;
    for (const auto& Case : Cases)
        Items.push_back(Item(Case.ID, Case.Type));
    ItemFiles::Write("Object.dat", Items);
    FZkItemMgr Mgr;
    for (const auto& Case : Cases)
        EXPECT_EQ(Mgr.IsVirtualTreasure(Case.ID), Case.Virtual) << Case.ID;
    EXPECT_FALSE(Mgr.IsVirtualTreasure(34046)) << "not defined";
}
