// Parameter records of the item pages' natives (ItemPageNatives.cpp): the
// bag page's checks on a bag place, an effect's text, the look's equipment,
// the auction's categories, the celestial forms and the transform tables.
#pragma once

#include "Core.h"

// GetBagItemChecks: for the bag place (0-based) and its item: whether the
// repair check passes, whether the alliance takes it as a donation, and
// whether the auction sells it.
struct FGUINativeBagItemChecks
{
    INT Place = 0;
    INT ItemID = 0;
    UBOOL bFix = 0;
    UBOOL bDonate = 0;
    UBOOL bSell = 0;
};

// GetEffectText: an equipment effect's text; and the first look slot's
// item of the role's equipment as the look page loads it.
struct FGUINativeEffectText
{
    INT EffectID = 0;
    UBOOL bFound = 0;
    FString Text;
    INT FirstLookItem = 0;
};

// GetAuctionClass: the auction tree's places for an item kind, and whether
// an item of the list shown changed.
struct FGUINativeAuctionClass
{
    INT Kind = 0;
    INT ArrayID = 255;
    INT Class = 0;
    INT Sub = 0;
    INT ArrayClass = 0;
    INT ArraySub = 0;
    UBOOL bUpdated = 0;
};

// SwitchCeletial: the next (1) or previous (0) celestial form, and its
// skill used.
struct FGUINativeCeletial
{
    INT Dir = 0;
};

// GetTransformMatch: what a skill item and a book turn into (0: nothing),
// with the book's match type, kind and the kinds' results.
struct FGUINativeTransformMatch
{
    INT SkillItemID = 0;
    INT SkillResult = 0;
    INT SkillSource = 0;
    INT SkillByIndex = 0;
    INT BookID = 0;
    INT BookType = 0;
    INT BookKind = 0;
    INT BookKindResults = 0;
    INT BookResult = 0;
    INT BookByIndex = 0;
};
