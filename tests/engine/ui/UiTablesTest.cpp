// The suit theme the UI data model builds from its two files: the theme
// record, its pieces sorted by equipment position and item, the pieces of
// each position, and whether the player wears it; and the world cup's
// matches by date.
#include "UiFileFixture.h"

#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameMgrRecords.h"
#include "ui/FZkGUIDataMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace
{
class UHudRecorder : public UBaseGUIController
{
    DECLARE_CLASS(UHudRecorder, UBaseGUIController, TestGUI)
public:
    struct FLine
    {
        FColor Colour;
        FLOAT Seconds;
        std::string Text; // UTF-8
    };
    std::vector<FLine> Lines;
    void AddHUDMsg(FColor Colour, FLOAT Seconds, FString Text) override
    {
        Lines.push_back({Colour, Seconds, appToUtf8(*Text)});
    }
};

using FPiece = std::pair<BYTE, WORD>; // equipment position, item

void WriteTheme(std::vector<FPiece> Pieces, int Count = -1)
{
    SuitThemeRecord Theme{};
    Theme.ID = 0;
    std::strcpy(reinterpret_cast<char*>(Theme.Data + SuitThemeRecord::NAME_OFFSET - 1), "青龍");
    UiFiles::Write("SuitTheme1.dat", std::vector<SuitThemeRecord>{Theme});
    std::vector<SuitThemeItemType> Items;
    for (size_t i = 0; i < Pieces.size(); i++)
        Items.push_back({BYTE(i + 1), Pieces[i].first, Pieces[i].second});
    UiFiles::Write("SuitTheme2.dat", Items, Count);
}

std::vector<FPiece> Sorted(const FZkGUIDataMgr& Data)
{
    std::vector<FPiece> Out;
    for (const SuitThemeItemType& Item : Data.SuitThemeItems)
        Out.push_back({Item.EquipPos, Item.ItemID});
    return Out;
}

void Wear(FZkGameMgr& Game, BYTE Position, WORD ItemID)
{
    std::memcpy(Game.GetMyRoleData()->Bytes + 310 + 20 * (Position - 1), &ItemID, sizeof(ItemID));
}
} // namespace

IMPLEMENT_CLASS(UHudRecorder)

// The pieces are sorted by (position, item); each position 17 to 28 knows
// its first piece and their number, with 18 counted under 17.
TEST(UiTables, SuitThemePiecesSortedByPosition)
{
    const struct
    {
        const char* Case;
        std::vector<FPiece> Pieces;
        std::vector<FPiece> Sorted;
        std::vector<std::pair<int, std::pair<int, int>>> Slots; // slot: first, count
    } Cases[] = {
        {"sort",
         {{20, 5}, {19, 9}, {19, 3}},
         {{19, 3}, {19, 9}, {20, 5}},
         {{19, {0, 2}}, {20, {2, 1}}, {21, {0, 0}}}},
        {"18 under 17",
         {{28, 12}, {18, 11}, {17, 10}, {5, 1}},
         {{5, 1}, {17, 10}, {18, 11}, {28, 12}},
         {{17, {1, 2}}, {18, {0, 0}}, {28, {3, 1}}, {5, {0, 0}}}},
    };
    for (const auto& C : Cases)
    {
        WriteTheme(C.Pieces);
        FZkGUIDataMgr Data;
        EXPECT_EQ(Sorted(Data), C.Sorted) << C.Case;
        for (const auto& [Slot, FirstCount] : C.Slots)
        {
            EXPECT_EQ(Data.SuitThemeFirst[Slot], FirstCount.first) << C.Case << " slot " << Slot;
            EXPECT_EQ(Data.SuitThemeCount[Slot], FirstCount.second) << C.Case << " slot " << Slot;
        }
        EXPECT_EQ(Data.SuitTheme.ID, 1) << "a theme flag of 0 becomes 1";
    }
}

// Only the count's low byte is taken: 256 pieces give none, 260 the first 4.
TEST(UiTables, SuitThemeCountIsAByte)
{
    const struct
    {
        int Records;
        std::vector<FPiece> Sorted;
    } Cases[] = {{256, {}}, {260, {{17, 1}, {18, 2}, {19, 0}, {20, 3}}}, {255, {}}};
    for (const auto& C : Cases)
    {
        std::vector<FPiece> Pieces = {{20, 3}, {17, 1}, {19, 0}, {18, 2}};
        while (Pieces.size() < size_t(C.Records))
            Pieces.push_back({BYTE(30), WORD(Pieces.size())});
        WriteTheme(Pieces);
        FZkGUIDataMgr Data;
        if (C.Records == 255)
            EXPECT_EQ(Data.SuitThemeItems.Num(), 255);
        else
            EXPECT_EQ(Sorted(Data), C.Sorted) << C.Records;
    }
    // A count beyond the file keeps the whole records there are.
    WriteTheme({{19, 4}, {19, 2}}, 7);
    FZkGUIDataMgr Data;
    EXPECT_EQ(Sorted(Data), (std::vector<FPiece>{{19, 2}, {19, 4}}));
    // Without a theme record the theme is all zero.
    UiFiles::Write("SuitTheme1.dat", std::vector<SuitThemeRecord>{});
    Data.SuitThemeState[0] = Data.SuitThemeState[1] = 9;
    Data.InitialSuitTheme(0);
    const SuitThemeRecord Zero{};
    EXPECT_EQ(std::memcmp(&Data.SuitTheme, &Zero, sizeof(Zero)), 0);
    EXPECT_EQ(Data.SuitThemeState[0] + Data.SuitThemeState[1], 0);
}

// Whether the piece worn at a position belongs to the theme: 17 and 18 use
// one list, a position 19 to 27 without pieces counts as worn, 28 is the
// own player's.
TEST(UiTables, SuitThemeWornByPosition)
{
    WriteTheme({{19, 3}, {19, 9}, {17, 10}, {18, 11}, {28, 12}});
    FZkGameMgr Game;
    GZkGameMgr = &Game;
    FZkGUIDataMgr& Data = *Game.m_FZkGUIDataMgr;
    Wear(Game, 17, 11);
    Wear(Game, 18, 10);
    Wear(Game, 19, 9);
    Wear(Game, 20, 3);
    Wear(Game, 28, 12);
    const struct
    {
        BYTE Position;
        bool bWorn;
    } Cases[] = {{17, true},  {18, true},  {19, true},  {23, true}, {20, true},
                 {28, false}, {16, false}, {29, false}, {0, false}};
    for (const auto& C : Cases)
        EXPECT_EQ(Data.IsSuitThemeClothingByEquipPos(C.Position), C.bWorn) << int(C.Position);
    Wear(Game, 19, 4);
    EXPECT_FALSE(Data.IsSuitThemeClothingByEquipPos(19)) << "another item";
    Wear(Game, 19, 0);
    EXPECT_FALSE(Data.IsSuitThemeClothingByEquipPos(19)) << "nothing worn";
    GZkGameMgr = nullptr;
}

// Wearing the theme: 28, 17 or 18, else all of 19 to 27. A player who does
// not is told so only when asked to be.
TEST(UiTables, SuitThemeWornWholeOrTold)
{
    WriteTheme({{19, 3}, {21, 4}});
    FZkGameMgr Game;
    GZkGameMgr = &Game;
    UHudRecorder* Hud = ConstructObject<UHudRecorder>();
    GGUIController = Hud;
    FZkGUIDataMgr& Data = *Game.m_FZkGUIDataMgr;
    Wear(Game, 19, 3);
    EXPECT_FALSE(Data.IsSuitThemeClothing(0));
    EXPECT_TRUE(Hud->Lines.empty());
    EXPECT_FALSE(Data.IsSuitThemeClothing(1));
    ASSERT_EQ(Hud->Lines.size(), 1u);
    EXPECT_EQ(Hud->Lines[0].Text, reinterpret_cast<const char*>(u8"【青龍】數量不齊全"));
    EXPECT_EQ(Hud->Lines[0].Colour, FColor(255, 255, 0, 255));
    EXPECT_FLOAT_EQ(Hud->Lines[0].Seconds, 3.5f);
    Wear(Game, 21, 4);
    EXPECT_TRUE(Data.IsSuitThemeClothing(1));
    EXPECT_EQ(Hud->Lines.size(), 1u);
    GGUIController = nullptr;
    GZkGameMgr = nullptr;
}

TEST(UiTables, WorldCupMatchByDate)
{
    FZkGUIDataMgr Data;
    Data.WorldCupData[5].DateID = 7;
    Data.WorldCupData[9].DateID = 7;
    EXPECT_EQ(Data.GetWorldCupDataByDateID(7), &Data.WorldCupData[5]);
    EXPECT_FALSE(Data.GetWorldCupDataByDateID(8));
    EXPECT_FALSE(Data.GetWorldCupDataByDateID(0)) << "the unused matches have date 0";
}
