// Parameter records of the skill bar's and the martial-art pages' natives
// (MartialPageNatives.cpp).
#pragma once

#include "Core.h"

class UMaterial;

// GetWogonTooltip: an art's tooltip, its record's template filled with the
// art's description parameters (at level AddLevel, 0 the learned one);
// false without the art.
struct FGUINativeWogonTooltip
{
    INT WogonID = 0;
    INT AddLevel = 0;
    UBOOL bHideDollar = 1;
    FString Name;
    TArray<DOUBLE> Parms;
    FString Text;
    UBOOL ReturnValue = 0;
};

// DecodeStatusTooltip: a status tooltip's template filled with the page's
// values, and whether the status's count-down may pause.
struct FGUINativeStatusTooltip
{
    INT StatusID = 0;
    FString Template;
    TArray<DWORD> Values;
    UBOOL bHideDollar = 1;
    FString Text;
    UBOOL bCanPause = 0;
};

// GetMartialTreeTab: the node a tab of the role's (bPet 0) or the pet's
// tree starts at, 0 none. UpdateCanLearnedWogon marks the tree from a
// group node (StartID).
struct FGUINativeMartialTreeTab
{
    UBOOL bPet = 0;
    INT Tab = 0;
    INT StartID = 0;
    UBOOL bLevelOnly = 0;
};

// GetMartialTreeNode: a node of the role's tree as the window shows it: its
// layer, art (with its name), next sibling, mark and tab; false without it.
struct FGUINativeMartialTreeNode
{
    INT ID = 0;
    INT Layer = 0;
    INT WogonID = 0;
    FString ArtName;
    INT NextID = 0;
    INT LearnMark = 0;
    UBOOL bHasLearnable = 0;
    INT Tab = -1;
    UBOOL ReturnValue = 0;
};

// CheckWugonRule: whether the art may be learned now (from the book in
// BagSlot with ItemID when bByItem); Place is the skill-bar place it takes.
struct FGUINativeWugonRule
{
    INT SkillID = 0;
    INT Place = 0;
    INT ItemID = 0;
    INT BagSlot = 0;
    UBOOL bByItem = 0;
    UBOOL ReturnValue = 0;
};

// CheckCanSetWogon: the art dropped on the automatic cast list (a second
// drop takes it off); bSet: whether it is on the list afterwards.
struct FGUINativeAutoWogon
{
    INT WogonID = 0;
    UBOOL bSet = 0;
};

// GetSkillTeacher: the arts a skill teacher (bPet 0) or a pet trainer
// teaches, as the page reads the record's words after its ID; false when
// there is none of that ID.
struct FGUINativeSkillTeacher
{
    UBOOL bPet = 0;
    INT TeacherID = 0;
    TArray<INT> Arts;
    UBOOL ReturnValue = 0;
};

// GetWogonBook: the art a martial-art book record names; false without it.
struct FGUINativeWogonBook
{
    INT BookID = 0;
    INT WogonID = 0;
    UBOOL ReturnValue = 0;
};

// GetStrengthenRibbon: the number of ribbons and whether that one exists.
struct FGUINativeStrengthenRibbon
{
    INT RibbonID = 0;
    INT Count = 0;
    UBOOL ReturnValue = 0;
};

// GetSkillBarArt: an art of the skill bar: its name, icon, learned level
// (-1 not learned) and the cool-downs that run on it, in seconds: its own
// and the arts' common one (Total 0: none runs).
struct FGUINativeSkillBarArt
{
    INT WogonID = 0;
    FString Name;
    UMaterial* Icon = nullptr;
    INT Level = -1;
    FLOAT OwnTotal = 0.f;
    FLOAT OwnRemaining = 0.f;
    FLOAT CommonTotal = 0.f;
    FLOAT CommonElapsed = 0.f;
    UBOOL ReturnValue = 0;
};
