// Parameter records of the preview pages' and the pet attribute page's
// natives (PreviewPageNatives.cpp). A preview page owns its preview actor
// and gives it to the native that dresses it.
#pragma once

#include "Core.h"

class AActor;
class APawn;

// CreateLobbyPreview: the lobby role of Slot (1 to 3) built on Actor with
// its look and equipment, its weapons' enchant glow and its equipment aura
// unless its costume flags hide them; false for an empty slot.
struct FGUINativeLobbyPreview
{
    INT Slot = 0;
    AActor* Actor = nullptr;
    FString Name;
    INT AuraClass = 0;
    INT AuraLevel = 0;
    UBOOL ReturnValue = 0;
};

// CreateTargetPreview: a copy of what Target (a player's, an NPC's or a
// pet's pawn; null: the own role) shows, put on Actor; false without such a
// role. Kind is "player", "NPC" or "pet".
struct FGUINativeTargetPreview
{
    APawn* Target = nullptr;
    AActor* Actor = nullptr;
    FString Kind;
    FString Name;
    UBOOL ReturnValue = 0;
};

// CreatePetPreview: the look item of the pet in Slot (1 to 3) dressed on
// Actor as a pet item shows it; Height is the preview's height. False for
// an empty slot or an item without a pet look.
struct FGUINativePetPreview
{
    INT Slot = 0;
    AActor* Actor = nullptr;
    INT LookItem = 0;
    FLOAT Height = 0.f;
    UBOOL ReturnValue = 0;
};

// DestroyPreview: strips a preview actor again (Kind 0 a lobby role, 1 a
// target's copy, 2 a pet item).
struct FGUINativeDestroyPreview
{
    AActor* Actor = nullptr;
    INT Kind = 0;
};

// GetPetAttrPage: the pet attribute page of Slot (1 to 3) as it shows the
// pet: its attributes worked out anew for the page, those of a replacement
// by it, the slot its look is worn in, whether its arts clash with those of
// MergeSlot's pet (or either slot is empty), and its event marks set (1 to
// 16). False for an empty slot.
struct FGUINativePetAttrPage
{
    INT Slot = 0;
    INT MergeSlot = 0;
    FString Name;
    INT Level = 0;
    INT Primaries[5] = {}; // strength, physique, agility, spirit, fortune
    INT Bases[5] = {};     // the same without the bonuses
    INT MeleeDamage = 0;
    INT InternalDamage = 0;
    INT Defense = 0;
    INT ReplaceStrength = 0; // the replacement's strength and physique
    INT ReplacePhysique = 0;
    INT LookSlot = 0; // 0 when no slot wears the look
    UBOOL bMergeIncompatible = 0;
    TArray<INT> EventMarks;
    UBOOL ReturnValue = 0;
};

// NewRolePage: one operation of the role-creation page on the lobby's two
// new-role models (one a gender), with what the page then shows. Open
// builds the models and writes the page's choices (gender, faction 1..5,
// weapon type 1..10, the five clothes styles 1..3); Select shows Gender's
// model; RandomLook takes a random look preset; LookString names the look
// values anew; Weapon puts the weapon type's weapon on; Item puts Part's
// clothes on (Part 0 takes all off); Close strips and removes the models.
// False without a lobby (or, but for Close, without its models).
struct FGUINativeNewRolePage
{
    enum EOp
    {
        NEWROLE_Open,
        NEWROLE_Select,
        NEWROLE_RandomLook,
        NEWROLE_LookString,
        NEWROLE_Weapon,
        NEWROLE_Item,
        NEWROLE_Close,
    };
    INT Op = NEWROLE_Open;
    INT Gender = 0;
    INT Faction = 0;
    INT WeaponType = 0;
    INT Styles[5] = {}; // of avatar parts 4, 7, 3, 9, 10
    INT Part = 0;
    // What the page shows.
    INT ShownGender = -1; // the model not hidden; -1 none
    INT AvatarParts = 0;  // the shown model's filled avatar parts
    INT Weapon = 0;       // the weapon type's item, 0 for none
    FString LookNames[5]; // face, trait, underwear, skin, hair
    FString ItemNames[5]; // the clothes of parts 4, 7, 3, 9, 10
    UBOOL ReturnValue = 0;
};
