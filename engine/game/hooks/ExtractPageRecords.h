// Parameter records of the extraction page's natives (ExtractPageNatives.cpp).
#pragma once

#include "Core.h"

class UCanvas;
class UMaterial;

// PutExtractItem: the bag place the player drops on the extraction page,
// and what the page then shows: the item, whether the store takes it,
// weapon (1) or defence (2), its refinement point, the rating and its parts,
// the award brackets and the list entry of that place.
struct FGUINativeExtractItem
{
    INT Place = 0;
    INT ItemID = 0;
    UBOOL bTaken = 0;
    UBOOL bNewPlayerItem = 0;
    INT WeaponDefense = 0;
    UBOOL bWDValid = 0;
    INT KindIndex = -1;
    INT Points = 0;
    INT LevelBracket = 0;
    INT GradeWeight = 0;
    INT RefineLevel = 0;
    INT RefineWeight = 0;
    INT GemPoints = 0;
    INT AwardBracket = -1;
    INT KindAwardBracket = -1;
    UBOOL bListed = 0;
};

// RollExtractAwards: the award reels of the page: the gems of three effect
// kinds put into the slots, the gem the reels show now, the award weight
// and the numbers under the slots, the first gem's level and weight; then the page closes (everything
// cleared). Kinds are effect kinds of the gem table.
struct FGUINativeExtractAwards
{
    INT Kinds[3] = {};
    INT Gems[3] = {};
    INT SlotGem = 0;
    INT ReelGem = 0;
    INT AwardWeight = 0;
    INT SlotNumber = 0;
    INT SlotGemLevel = 0;
    INT SlotGemWeight = 0;
    INT PosX = 0;
    INT PosY = 0;
    UBOOL bCleared = 0;
};

// DrawExtractReel: one frame of an award reel's slide on Canvas: Picture
// drawn one step lower and shorter in the slot of Reel (1 to 3) at X, Y,
// Size high; false once it has left the slot (or without a canvas).
struct FGUINativeExtractReel
{
    UCanvas* Canvas = nullptr;
    UMaterial* Picture = nullptr;
    INT Reel = 1;
    FLOAT X = 0.f;
    FLOAT Y = 0.f;
    FLOAT Size = 0.f;
    UBOOL ReturnValue = 0;
};
