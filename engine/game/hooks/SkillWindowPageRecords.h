// Parameter records of the skill window's table natives
// (SkillWindowNatives.cpp).
#pragma once

#include "Core.h"

// GetArtTable: the martial-art table as the skill window reads it: how many
// arts it holds, and for the art ArtID (in) its damage factor and whether
// its damage level may be triggered.
struct FGUINativeArtTable
{
    INT ArtID = 0;
    INT Arts = 0;
    INT Factor = 0;
    UBOOL bDamageLevel = 0;
};

// GetOtherSkillButton: the button of other skill Number (1 to 61, in): the
// emotion or tag it carries and its two textures; bValid for a number of
// the table.
struct FGUINativeOtherSkillButton
{
    INT Number = 0;
    UBOOL bValid = 0;
    INT Value = 0;
    FString Icon;
    FString Icon2;
};
