// The look of a new role: a random preset of face, trait, underwear, skin,
// hair and hair colour for the chosen gender, and the names of the look
// shown on the creation page.
#include "game/login/FZkRoleLobby.h"
#include "roles/player/FZkPlayer.h"

#include <vector>

namespace
{
// Copies one table row into the look fields, puts that look on both models and derives the shown
// names from the fields. SetRandomLook draws the row, SetLookPreset applies it and SetLookString
// writes the names. NewRoleGender must be set first, since it picks both the table and the name
// lists. Table values count from 1, while the fields and name lists count from 0. PRESETS must
// match the rows written for each gender: a missing row would be filled with zeros, and each zero
// less one would become 255.
constexpr INT PRESETS = 30;
// Per gender: face, trait, underwear, skin, hair, hair colour, 1-based.
constexpr BYTE LookPresets[2][PRESETS][6] = {
    {{1, 1, 1, 1, 1, 2},  {1, 1, 1, 3, 1, 1},  {1, 1, 1, 3, 2, 10}, {1, 1, 1, 1, 9, 10}, {2, 1, 4, 1, 11, 2},
     {2, 3, 4, 2, 11, 1}, {2, 6, 4, 3, 11, 1}, {2, 8, 1, 2, 2, 2},  {2, 1, 1, 1, 2, 2},  {3, 5, 4, 1, 1, 6},
     {3, 5, 4, 3, 2, 6},  {3, 1, 4, 3, 4, 6},  {4, 1, 1, 2, 5, 2},  {4, 1, 1, 3, 11, 1}, {4, 1, 1, 1, 10, 1},
     {5, 1, 6, 1, 4, 1},  {5, 2, 6, 3, 4, 6},  {5, 8, 6, 2, 10, 1}, {6, 5, 1, 1, 2, 1},  {6, 5, 1, 1, 3, 6},
     {6, 5, 1, 2, 5, 2},  {6, 5, 1, 2, 8, 2},  {6, 5, 1, 2, 9, 1},  {7, 6, 1, 1, 9, 1},  {7, 6, 1, 1, 11, 1},
     {7, 1, 1, 1, 1, 1},  {8, 8, 1, 1, 1, 1},  {8, 8, 1, 1, 1, 2},  {8, 8, 1, 2, 2, 2},  {8, 8, 1, 3, 1, 6}},
    {{1, 1, 6, 1, 3, 2}, {1, 3, 5, 1, 4, 2}, {1, 3, 4, 1, 5, 2},  {1, 3, 3, 1, 6, 2},  {1, 3, 2, 1, 7, 2},
     {1, 3, 1, 1, 8, 2}, {2, 1, 1, 1, 9, 2}, {2, 2, 2, 1, 10, 6}, {2, 3, 3, 1, 11, 6}, {2, 4, 4, 1, 12, 2},
     {2, 5, 5, 1, 1, 1}, {2, 6, 6, 1, 2, 2}, {4, 1, 1, 2, 9, 2},  {5, 1, 3, 1, 9, 2},  {5, 2, 4, 1, 8, 2},
     {5, 3, 5, 1, 7, 2}, {5, 4, 6, 1, 6, 2}, {5, 5, 1, 1, 5, 2},  {6, 1, 1, 1, 2, 2},  {6, 2, 2, 1, 3, 2},
     {6, 3, 3, 1, 4, 2}, {6, 4, 4, 1, 5, 2}, {6, 5, 5, 1, 6, 2},  {6, 6, 6, 1, 7, 2},  {8, 3, 1, 1, 6, 2},
     {8, 4, 2, 1, 7, 2}, {8, 5, 3, 1, 8, 2}, {8, 6, 4, 1, 9, 2},  {8, 7, 5, 1, 10, 2}, {8, 8, 6, 1, 11, 2}},
};

using FNames = std::vector<const char*>;
// Big5 names by the 0-based value, per gender (the skin names serve both).
const FNames FaceNames[2] = {{"俊俏", "陽剛", "霸氣", "穩重", "粗獷", "滄桑", "俠義", "梟雄"},
                             {"清秀", "俏麗", "單純", "氣質", "可愛", "成熟", "清純", "冶艷"}};
// The lists differ in length, 8 names for gender 0 and 13 for gender 1, so a trait valid for one
// gender can lie past the end of the other's list.
const FNames TraitNames[2] = {{"無", "山羊鬍", "嘻哈鬍", "翹鬍子", "八字鬍", "落腮鬍", "長八字鬍", "小鬍子"},
                              {"無", "黃寶耳飾", "藍寶耳飾", "藍玉墜飾", "黃玉墜飾", "綠寶耳環", "藍寶耳環",
                               "血魄墜飾", "冰晶墜飾", "紅貓眼環飾", "綠貓眼環飾", "黑曜珍珠耳環",
                               "翡翠珍珠耳環"}};
const FNames UnderwearNames[2] = {{"高傲黑", "神秘紫", "熱情紅", "樸素白", "和平綠", "孤獨褐"},
                                  {"性感黑", "蕾絲", "時尚藍", "格凌紋", "粉紅格子", "櫻桃白"}};
// The presets use only the first three skins, in both tables.
const FNames SkinNames = {"一般", "古銅", "米色", "青灰", "黝黑"};
const FNames HairNames[2] = {{"層次短髮", "中分長髮", "瀏海馬尾", "洒落長髮", "中分短髮", "辮子頭", "飛機頭",
                              "莫希干長辮", "復古髮", "清爽短髮", "瀏海長髮", "光頭"},
                             {"蓬蓬頭", "高馬尾", "麻花辮", "短馬尾", "雙馬尾", "層次短髮", "馬尾",
                              "俏麗捲髮", "復古髮", "清爽長髮", "瀏海長髮", "繡簪環髮"}};

// The bound is the list's own size, so a value past its end never indexes it: trait 10 has no name
// for gender 0 but is the eleventh name for gender 1.
void SetName(TCHAR* Dest, const FNames& Names, BYTE Value)
{
    winToUNICODE(Dest, Value < Names.size() ? Names[Value] : "", FZkRoleLobby::NAME_CHARS);
}
} // namespace

void FZkRoleLobby::SetRandomLook()
{
    // The remainder lies in 0..29, a valid row for either gender.
    SetLookPreset(appRand() % PRESETS);
}

void FZkRoleLobby::SetLookPreset(INT Preset)
{
    // Tested before anything changes, so a refused preset neither turns the models nor alters a
    // field.
    if (Preset < 0 || Preset >= PRESETS || NewRoleGender > 1)
        return;
    // Each new look starts the models' turn afresh, showing it from more than one side.
    TurnModels();
    const BYTE* Row = LookPresets[NewRoleGender][Preset];
    // For gender 0, preset 2 is the row 1, 1, 1, 3, 2, 10: face, trait and underwear become 0,
    // skin 2, hair 1 and hair colour 9.
    NewRoleFace = BYTE(Row[0] - 1);
    NewRoleTrait = BYTE(Row[1] - 1);
    NewRoleUnderwear = BYTE(Row[2] - 1);
    NewRoleSkin = BYTE(Row[3] - 1);
    NewRoleHair = BYTE(Row[4] - 1);
    NewRoleHairColour = BYTE(Row[5] - 1);
    // Both models show the look, whatever their gender.
    for (INT i = 0; i < 2; i++)
        if (FZkPlayer* Model = LobbyPlayers[MODEL_FIRST + i])
        {
            Model->ChangeFaceStyle(NewRoleFace);
            Model->ChangeTrait(NewRoleTrait);
            Model->ChangeUnderwearStyle(NewRoleUnderwear);
            Model->ChangeSkinColor(NewRoleSkin);
            Model->ChangeHair(NewRoleHair, NewRoleHairColour);
        }
    // Comes after the fields are written, because the names are read from them and not from the
    // row.
    SetLookString();
}

// Changes only the names, not the models. The hair colour has no name, so five names stand for six
// look values.
void FZkRoleLobby::SetLookString()
{
    // The gender indexes the lists, which hold two entries; a value above 1 takes the lists of
    // gender 0.
    const BYTE G = NewRoleGender > 1 ? 0 : NewRoleGender;
    SetName(NewRoleLookNames[0], FaceNames[G], NewRoleFace);
    SetName(NewRoleLookNames[1], TraitNames[G], NewRoleTrait);
    SetName(NewRoleLookNames[2], UnderwearNames[G], NewRoleUnderwear);
    SetName(NewRoleLookNames[3], SkinNames, NewRoleSkin);
    SetName(NewRoleLookNames[4], HairNames[G], NewRoleHair);
}
