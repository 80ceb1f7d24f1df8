// Sub 3 of the pet family: one field of a slot's record changed (payload
// byte 0 the slot, byte 1 the kind of field, the field's values after it),
// and the pages, attributes and fight indexes that follow it. A slot outside
// 1 to 3 changes no record; the refreshes of a few kinds still happen.
#include "combat/FZkFightMgr.h"
#include "combat/FZkSimulator.h"
#include "data/PacketReader.h"
#include "game/manager/ZkGame.h"
#include "net/NetRcvPetParts.h"
#include "net/NetRcvShow.h"
#include "pets/FTzPetMgr.h"
#include "pets/FVornPetAttrMgr.h"

#include <cstddef>
#include <cstring>

namespace
{
using namespace ZkPetRcv;

enum : INT
{
    // Update codes of the pet page.
    PET_Value35 = 3,
    PET_PointsPart = 10, // + the slot
    PET_SlotPart = 20,   // + the slot
    PET_LevelView = 30,  // + the view number
    PET_SpiritView = 31,
    PET_MarkView = 50, // + the view number
    PET_Arts = 1000,
    MENU_Pets = 15,
    // The view number whose page shows the spirit and not the level.
    VIEW_Spirit = 1,
    NAME_BYTES = 10,
    // The position of the fight index that a replaced art leaves for.
    ART_Replaced = 18,
};
enum EFieldKind : BYTE
{
    FIELD_Name = 1,
    FIELD_Level = 2,
    FIELD_HP = 3,
    FIELD_MP = 4,
    FIELD_Spirit = 6,
    // The kinds of one value for one field (the table below).
    FIELD_LookItem = 5,
    FIELD_Value35 = 7,
    FIELD_Out = 8,
    FIELD_DivineKind = 9,
    FIELD_Byte48 = 10,
    FIELD_Grade = 11,
    FIELD_FreePoints = 12,
    FIELD_Strength = 13,
    FIELD_Agility = 14,
    FIELD_Physique = 15,
    FIELD_SpiritPoints = 16,
    FIELD_Fortune = 17,
    FIELD_Mark = 18,
    FIELD_Art = 19,
    FIELD_Durability = 20,
    FIELD_EffectFirst = 21,
    FIELD_EffectLast = 29,
};

struct FChange
{
    FZkGameMgr& Mgr;
    FTzPetMgr& Pets;
    BYTE Slot;
    VORN_Pet_Data* Pet; // null for a slot outside 1 to 3
};

void ResetPreview()
{
    if (ZkGame::PetAttr())
        ZkGame::PetAttr()->ResetPreviewAddAttr();
}

// What follows the fields of one value.
void NothingMore(const FChange&) {}

void Value35Shown(const FChange&)
{
    Refresh(PetPage, PET_Value35);
}

void SlotShown(const FChange& C)
{
    Refresh(PetPage, C.Slot + PET_SlotPart);
}

void GradeShown(const FChange& C)
{
    SlotShown(C);
    PetGradeAchievement();
}

void PointsShown(const FChange& C)
{
    ResetPreview();
    Refresh(PetPage, C.Slot + PET_PointsPart);
}

void AttributeShown(const FChange& C)
{
    PointsShown(C);
    SummonUpdate(C.Slot);
}

// The kinds that carry one value for one field of the record. bAlways: what
// follows happens also for a slot outside 1 to 3.
struct FValueField
{
    BYTE Kind;
    INT Offset;
    INT Width;
    void (*Then)(const FChange&);
    bool bAlways;
};
const FValueField ValueFields[] = {
    {FIELD_LookItem, offsetof(VORN_Pet_Data, LookItemID), 2, &NothingMore, false},
    {FIELD_Value35, offsetof(VORN_Pet_Data, Value35), 2, &Value35Shown, true},
    {FIELD_Out, offsetof(VORN_Pet_Data, bOut), 1, &NothingMore, false},
    {FIELD_DivineKind, offsetof(VORN_Pet_Data, DivineKind), 1, &SlotShown, true},
    {FIELD_Byte48, offsetof(VORN_Pet_Data, Byte48), 1, &SlotShown, true},
    {FIELD_Grade, offsetof(VORN_Pet_Data, PetGrade), 1, &GradeShown, true},
    {FIELD_FreePoints, offsetof(VORN_Pet_Data, FreePoints), 2, &PointsShown, false},
    // Attributes 1, 3, 2, 4 and 5, in the order of the kinds.
    {FIELD_Strength, offsetof(VORN_Pet_Data, StrengthPoints), 2, &AttributeShown, false},
    {FIELD_Agility, offsetof(VORN_Pet_Data, AgilityPoints), 2, &AttributeShown, false},
    {FIELD_Physique, offsetof(VORN_Pet_Data, PhysiquePoints), 2, &AttributeShown, false},
    {FIELD_SpiritPoints, offsetof(VORN_Pet_Data, SpiritPoints), 2, &AttributeShown, false},
    {FIELD_Fortune, offsetof(VORN_Pet_Data, FortunePoints), 2, &AttributeShown, false},
};

const FValueField* ValueFieldOf(BYTE Kind)
{
    for (const FValueField& F : ValueFields)
        if (F.Kind == Kind)
            return &F;
    return nullptr;
}

bool ValueChanged(const FChange& C, FPacketReader& In, const FValueField& F)
{
    BYTE Value[2] = {};
    In.Bytes(Value, sizeof(Value), F.Width);
    if (!In.Ok())
        return false;
    if (C.Pet)
        std::memcpy(reinterpret_cast<BYTE*>(C.Pet) + F.Offset, Value, F.Width);
    if (C.Pet || F.bAlways)
        F.Then(C);
    return true;
}

// Kinds 21 to 29: item-effect value kind - 20, kept only for a slot that
// holds a pet.
bool EffectChanged(const FChange& C, FPacketReader& In, BYTE Kind)
{
    const BYTE Value = In.Byte();
    if (!In.Ok())
        return false;
    if (!C.Pet)
        return true;
    if (C.Pet->PetKind)
        reinterpret_cast<BYTE*>(C.Pet)[offsetof(VORN_Pet_Data, BonusStrength) + Kind - FIELD_EffectFirst] =
            Value;
    Refresh(PetPage, View());
    SummonUpdate(C.Slot);
    return true;
}

bool NameChanged(const FChange& C, FPacketReader& In)
{
    // A longer name is cut to what the record holds.
    char Name[NAME_BYTES + 1] = {};
    In.ClippedText(Name, sizeof(Name));
    if (!In.Ok())
        return false;
    C.Pets.ChangePetName(C.Slot, Name);
    return true;
}

bool LevelChanged(const FChange& C, FPacketReader& In)
{
    const WORD Level = In.Word();
    const DWORD Exp = In.Dword();
    if (!In.Ok())
        return false;
    if (!C.Pet)
        return true;
    C.Pet->PetLevel = Level;
    C.Pet->PetExp = Exp;
    if (View() != VIEW_Spirit)
        Refresh(PetPage, View() + PET_LevelView);
    // The notice follows every level change, whatever the page shows.
    if (ZkGame::PetAttr())
        ZkGame::PetAttr()->PetAddPointNotice(C.Pet, C.Slot, false);
    return true;
}

bool HPChanged(const FChange& C, FPacketReader& In)
{
    const WORD HP = In.Word();
    const WORD MaxHP = In.Word();
    if (!In.Ok())
        return false;
    if (!C.Pet)
        return true;
    C.Pet->PetHP = HP;
    C.Pets.SlotMaxHP[C.Slot - 1] = MaxHP;
    SlotShown(C);
    FVornPetAttrMgr* Attr = ZkGame::PetAttr();
    if (C.Slot == C.Pets.SummonSlot && Attr && MaxHP != Attr->SummonMaxHP)
        Attr->UpdateSummonPetAttr();
    return true;
}

bool MPChanged(const FChange& C, FPacketReader& In)
{
    const WORD MP = In.Word();
    const WORD MaxMP = In.Word();
    if (!In.Ok())
        return false;
    if (!C.Pet)
        return true;
    C.Pet->PetMP = MP;
    C.Pets.SlotMaxMP[C.Slot - 1] = MaxMP;
    SlotShown(C);
    return true;
}

bool SpiritChanged(const FChange& C, FPacketReader& In)
{
    const WORD Level = In.Word();
    const DWORD Exp = In.Dword();
    if (!In.Ok())
        return false;
    if (!C.Pet)
        return true;
    C.Pet->SpiritLevel = Level;
    C.Pet->SpiritExp = Exp;
    if (View() == VIEW_Spirit)
        Refresh(PetPage, PET_SpiritView);
    return true;
}

bool MarkChanged(const FChange& C, FPacketReader& In)
{
    const BYTE Mark = In.Byte();
    const BYTE On = In.Byte();
    if (!In.Ok())
        return false;
    C.Pets.SetPetEventMark(C.Slot, Mark, On);
    Refresh(PetPage, View() + PET_MarkView);
    return true;
}

// The fight manager's index of the pet's arts, for each pet the slot
// serves: a replaced art leaves its place first.
void IndexArt(const FChange& C, WORD OldID, WORD NewID, BYTE Entry)
{
    FZkFightMgr* Fight = ZkGame::Fight();
    if (!Fight)
        return;
    const bool bServes[] = {C.Slot == C.Pets.CurrentSlot || Fight->CurPetLearnedSlot == C.Slot,
                            C.Slot == C.Pets.SummonSlot || Fight->SummonPetLearnedSlot == C.Slot};
    const EPetNdxType Types[] = {EPNT_CurrentPet, EPNT_SummonPet};
    for (INT i = 0; i < 2; i++)
    {
        if (!bServes[i])
            continue;
        if (OldID && OldID != NewID)
            Fight->SetPetLearnedWogonNdx(OldID, ART_Replaced, Types[i]);
        Fight->SetPetLearnedWogonNdx(NewID, Entry - 1, Types[i]);
    }
}

bool ArtChanged(const FChange& C, FPacketReader& In)
{
    const BYTE Entry = In.Byte();
    VORN_Pet_Wugon Art;
    Art.WogonID = In.Word();
    Art.Level = In.Byte();
    Art.Rank = In.Byte();
    if (!In.Ok())
        return false;
    if (C.Pet && Entry >= 1 && Entry <= VORN_Pet_Data::WUGONS)
    {
        VORN_Pet_Wugon& Place = C.Pet->LearnedWugon[Entry - 1];
        const WORD OldID = Place.WogonID;
        Place = Art;
        IndexArt(C, OldID, Art.WogonID, Entry);
        Refresh(PetPage, View());
        SummonUpdate(C.Slot);
    }
    Refresh(PetPage, PET_Arts);
    return true;
}

bool DurabilityChanged(const FChange& C, FPacketReader& In)
{
    const BYTE Entry = In.Byte();
    const BYTE Durability = In.Byte();
    const BYTE Limit = In.Byte();
    if (!In.Ok())
        return false;
    if (C.Pet && Entry >= 1 && Entry <= VORN_Pet_Data::EQUIPS)
    {
        C.Pet->PetEquip[Entry - 1].Durability = Durability;
        C.Pet->PetEquip[Entry - 1].MaxDurability = Limit;
    }
    Refresh(MainMenu, MENU_Pets);
    if (ZkGame::Simulator() && ZkGame::Simulator()->IsOn())
        ZkGame::Simulator()->CheckPetEquipPre();
    if (Durability == 0)
    {
        Refresh(PetPage, View());
        SummonUpdate(C.Slot);
        Hud(ZkRcvShow::Red, "神獸裝備已損壞");
    }
    return true;
}
} // namespace

bool ZkRcvPetField(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE Slot = In.Byte();
    const BYTE Kind = In.Byte();
    if (!In.Ok())
        return false;
    FTzPetMgr& Pets = *ZkGame::Pets();
    const FChange C{Mgr, Pets, Slot, SlotRecord(Pets, Slot)};
    if (const FValueField* F = ValueFieldOf(Kind))
        return ValueChanged(C, In, *F);
    if (Kind >= FIELD_EffectFirst && Kind <= FIELD_EffectLast)
        return EffectChanged(C, In, Kind);
    switch (Kind)
    {
    case FIELD_Name:
        return NameChanged(C, In);
    case FIELD_Level:
        return LevelChanged(C, In);
    case FIELD_HP:
        return HPChanged(C, In);
    case FIELD_MP:
        return MPChanged(C, In);
    case FIELD_Spirit:
        return SpiritChanged(C, In);
    case FIELD_Mark:
        return MarkChanged(C, In);
    case FIELD_Art:
        return ArtChanged(C, In);
    case FIELD_Durability:
        return DurabilityChanged(C, In);
    default:
        return true;
    }
}
