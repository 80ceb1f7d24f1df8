// Parameter records of the main menu's small calls (MenuPageNatives.cpp):
// the target key, the mouse's right button released, a block triggered by
// ID, the shadow advice, the special music, the positioner's saved places,
// an activity button, the same-block game's group, and the arena rules' and
// achievement titles' look-ups. The quest talk's previous sentence uses
// FGUINativeSentence (GUIEventRecords.h).
#pragma once

#include "Core.h"

// SelectTarget: the target key pressed (and the right button released);
// whether a target is chosen after it.
struct FGUINativeSelectTarget
{
    UBOOL bTarget = 0;
};

// TriggerBlock: a block triggered by ID as if it had been entered.
struct FGUINativeTriggerBlock
{
    INT BlockID = 0;
};

// ShadowAdvice: the settings page's advice on the shadows (kind 1 the
// actors' shadows, 2 either).
struct FGUINativeShadowAdvice
{
    INT Kind = 0;
};

// SpecialMusic: the special music of a kind switched on or off.
struct FGUINativeSpecialMusic
{
    UBOOL bOn = 0;
    INT Kind = 0;
};

// GetPositioner: a saved place of the positioner item.
struct FGUINativePositioner
{
    INT Index = 0;
    UBOOL bFound = 0;
    INT Values[3] = {};
};

// GetActivityBoard: whether an activity button may be pressed, and the
// same-block game's group size at a cell.
struct FGUINativeActivityBoard
{
    INT Button = 0;
    UBOOL bButton = 0;
    INT X = 0;
    INT Y = 0;
    INT SameBlocks = 0;
};

// GetRuleTables: an arena's rule of a tab, and the achievement title that
// groups a parent ID (0: none).
struct FGUINativeRuleTables
{
    INT ArenaID = 0;
    INT TabID = 0;
    UBOOL bArenaRule = 0;
    INT ParentID = 0;
    INT TitleIndex = 0;
};
