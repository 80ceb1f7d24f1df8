// A world for the players' looks: the sample bodies of the scratch
// installation's catalogue plus the meshes of the test's own items, an
// "Object.dat" of those items written from the record layout, and players
// built on them.
#pragma once

#include "../RoleFixture.h"

#include "Content.h"
#include "Material.h"
#include "Mesh.h"
#include "items/ItemDataType.h"
#include "roles/player/FZkPlayer.h"

#include "SamplePlayerContent.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace PlayerLooks
{
// Items of the test's "Object.dat".
enum : WORD
{
    ITEM_SWORD = 31001,
    ITEM_NO_MESH_WEAPON = 31002, // its mesh name is "0"
    ITEM_BLADE = 32001,
    ITEM_LEG_WEAPON = 33001,
    ITEM_SUIT_SWORD = 56200, // the battle suit's sword
    ITEM_GARMENT = 62001,
    ITEM_TATTOO = 62002, // letter 'c'
    ITEM_SHOES = 64001,
};

inline void SetText(char (&Field)[_ZK_ItemDataType::MODEL_LEN], const std::string& Text)
{
    // The rest of the field is zeroed first, then the copy is cut to the field's size. A text as
    // long as the field or longer leaves no closing zero, so readers must stop at MODEL_LEN.
    std::memset(Field, 0, sizeof(Field));
    std::memcpy(Field, Text.data(), Text.size() < sizeof(Field) ? Text.size() : sizeof(Field));
}

inline _ZK_ItemDataType Item(WORD ID, WORD Kind, const std::string& Package, const std::string& Mesh,
                             char Letter, const std::string& MeshB = "0")
{
    // Fields that are not set here are written to the file as zeros. Both models share the package
    // and the letter, and model B has the mesh "0" unless a caller names one.
    _ZK_ItemDataType R{};
    R.ItemID = ID;
    R.ItemType = Kind;
    SetText(R.ModelPackageA, Package);
    SetText(R.ModelMeshA, Mesh);
    R.ModelVariantA = static_cast<BYTE>(Letter);
    SetText(R.ModelPackageB, Package);
    SetText(R.ModelMeshB, MeshB);
    R.ModelVariantB = static_cast<BYTE>(Letter);
    return R;
}

// The items of the shadow suit 8 (both genders) as plain meshes "s<ID>_k"
// of "shadow_k", whose one material has a name too short to rewrite.
inline const std::vector<WORD>& ShadowItems()
{
    // Built once and handed out by reference. The content lines and the item records both walk
    // this list, so an ID added here gets its mesh and its record together.
    static const std::vector<WORD> IDs = {60621, 61001, 61170, 61620, 62026, 62535,
                                          62536, 63092, 63525, 64015, 64037};
    return IDs;
}

inline std::string ShadowMesh(WORD ID)
{
    // For example, 61001 gives "s61001_k". Both the catalogue line and the record take the name
    // from here, so they can't drift apart.
    return "s" + std::to_string(ID) + "_k";
}

class PlayerLooksFixture : public RoleTest::RoleFixture
{
protected:
    void SetUp() override
    {
        // The item file and the content lines are put in place before the base set-up runs, so
        // whatever it builds can already find them. Content left by an earlier test is emptied
        // before the new lines are added.
        WriteItems();
        GContent.Empty();
        ZkTest::AddContentLines(ZkSamplePlayerContent::CatalogueText() + ExtraContent());
        RoleFixture::SetUp();
    }
    void TearDown() override
    {
        // The players go first, while the base fixture's world still stands, and the content goes
        // last. A test that deletes a player itself must take it out of the list beforehand.
        for (FZkPlayer* P : Players)
            delete P;
        Players.clear();
        RoleFixture::TearDown();
        GContent.Empty();
    }

    static std::string ExtraContent()
    {
        // Most meshes here come with two materials, the one they name, ending in "x1_k", and one
        // ending in "xa_k" for the letter 'a' of their items. A mesh used by an item needs a line
        // here or in the sample catalogue.
        std::string Text = "SkeletalMesh weapon_k.bl001_k Materials=weapon_k.bl001x1_k\n"
                           "Material weapon_k.bl001x1_k\nMaterial weapon_k.bl001xa_k\n"
                           "SkeletalMesh weapon_k.sw200_k Materials=weapon_k.sw200x1_k\n"
                           "Material weapon_k.sw200x1_k\nMaterial weapon_k.sw200xa_k\n"
                           "SkeletalMesh bodwm_k.lg001_k Materials=bodwm_k.lg001x1_k\n"
                           "Material bodwm_k.lg001x1_k\nMaterial bodwm_k.lg001xa_k\n"
                           "SkeletalMesh bodwm_k.ss001_k Materials=bodwm_k.ss001x1_k\n"
                           "Material bodwm_k.ss001x1_k\nMaterial bodwm_k.ss001xa_k\n"
                           "SkeletalMesh DM010_k.cu060_k\n"
                           "SkeletalMesh ro00_k.ro001_k Materials=ro00_k.ro001x1_k Anims=idle01:30:30\n"
                           "Material ro00_k.ro001x1_k\nMaterial ro00_k.ro001x3_k\n"
                           "Material shadow_k.shm\n"
                           "Material boupm_k.sk00us1c_k\n";
        for (WORD ID : ShadowItems())
            Text += "SkeletalMesh shadow_k." + ShadowMesh(ID) + " Materials=shadow_k.shm\n";
        return Text;
    }

    static void WriteItems()
    {
        std::vector<_ZK_ItemDataType> Items = {
            Item(ITEM_SWORD, 11, "weapon_k", "sw001_k", 'a'),
            Item(ITEM_NO_MESH_WEAPON, 11, "weapon_k", "0", 'a'),
            Item(ITEM_BLADE, 10, "weapon_k", "bl001_k", 'a'),
            Item(ITEM_LEG_WEAPON, 14, "bodwm_k", "lg001_k", 'a'),
            Item(ITEM_SUIT_SWORD, 11, "weapon_k", "sw200_k", 'a'),
        };
        // The shadow items carry the same mesh as model A and model B, unlike the others, whose
        // model B stays "0".
        for (WORD ID : ShadowItems())
            Items.push_back(Item(ID, 21, "shadow_k", ShadowMesh(ID), 'a', ShadowMesh(ID)));
        Items.push_back(Item(ITEM_GARMENT, 21, "boupm_k", "cu001_k", 'b'));
        Items.push_back(Item(ITEM_TATTOO, 80, "0", "0", 'c'));
        Items.push_back(Item(ITEM_SHOES, 24, "bodwm_k", "ss001_k", 'a'));
        // Ascending, as the table's index needs them.
        std::sort(Items.begin(), Items.end(),
                  [](const _ZK_ItemDataType& A, const _ZK_ItemDataType& B) { return A.ItemID < B.ItemID; });
        // The file starts with four bytes: two zeros, then the number of records as a WORD at
        // offset 2. The 5 + 11 + 3 = 19 items follow as raw records without gaps, so a change to
        // the struct's layout changes the file too.
        std::string Bytes(4, '\0');
        const WORD N = static_cast<WORD>(Items.size());
        std::memcpy(&Bytes[2], &N, sizeof(N));
        for (const _ZK_ItemDataType& R : Items)
            Bytes.append(reinterpret_cast<const char*>(&R), sizeof(R));
        ZkTest::WriteFile(ManagerTables::DataPath("Object.dat"), Bytes);
    }

    FZkPlayer* MakePlayer(BYTE Gender = 0, BYTE SkinColor = 0, BYTE HairColor = 0)
    {
        _ZK_RoleBaseLook Look{};
        Look.Gender = Gender;
        Look.SkinColor = SkinColor;
        Look.HairColor = HairColor;
        FZkPlayer* P = new FZkPlayer(Look, FVector(0, 0, 100), FRotator(0, 0, 0), false, nullptr);
        // The list owns the player from here on, and callers only borrow the pointer.
        Players.push_back(P);
        return P;
    }

    // The mesh of a body slot ("" when empty), and the names of its skins.
    static std::string SlotMesh(const AActor* Body, INT Slot)
    {
        // The order matters: the body is checked before its array, and the index before the slot
        // is read. An empty slot and a missing body both give "".
        if (!Body || !Body->AvatarMeshes.IsValidIndex(Slot) || !Body->AvatarMeshes(Slot).Mesh)
            return "";
        return Ansi(Body->AvatarMeshes(Slot).Mesh);
    }
    static std::vector<std::string> SlotSkins(const AActor* Body, INT Slot)
    {
        std::vector<std::string> Names;
        if (Body && Body->AvatarMeshes.IsValidIndex(Slot))
            for (const UMaterial* M : Body->AvatarMeshes(Slot).Skins)
                Names.push_back(Ansi(M));
        return Names;
    }
    static std::string Ansi(const UObject* Object)
    {
        std::string Out;
        // Each character is cut down to one byte, which keeps plain ASCII names intact but not
        // others. A null object gives "".
        if (Object)
            for (const TCHAR* C = Object->GetName(); *C; C++)
                Out += static_cast<char>(*C);
        return Out;
    }
    static std::string ActorMesh(const AActor* Actor) { return Actor ? Ansi(Actor->Mesh) : ""; }

    std::vector<FZkPlayer*> Players;
};
} // namespace PlayerLooks
