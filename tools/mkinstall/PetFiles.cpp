// The pet tables of the sample installation with real records: the fox's
// look (sizes for powers 0 to 400, enchant effects), its kind, the
// experience steps, the AssWogon keys and the look effects (after the
// tables: they replace the generic ones).
#include "InstallWriters.h"
#include "PetTableWriters.h"
#include "SamplePets.h"

namespace
{
using namespace ZkPetTables;
namespace P = ZkSamplePets;

FPetLook FoxLook()
{
    FPetLook L;
    L.ID = P::LookID;
    L.TypeName = P::TypeName();
    L.MeshName = P::MeshName();
    L.SkinLetter = P::SkinLetter;
    L.MeshPackage = P::MeshPackage();
    L.SizePercent = 80; // it grows with its power
    L.AvatarSizePercent = 100;
    L.SizePercent100 = 90;
    L.SizePercent200 = 100;
    L.SizePercent400 = 120;
    L.CollisionHeight = 30;
    L.CollisionRadius = 20;
    L.EnchantEffect[0] = "pet_en1";
    L.EnchantEffect[1] = "pet_en2";
    L.EnchantEffect[2] = "pet_en3";
    L.EnchantEffectSize = 100;
    return L;
}

FPetKind FoxKind()
{
    FPetKind K;
    K.ID = P::Kind;
    K.DefaultName = P::KindName();
    K.MeshName = P::MeshName();
    K.SkinLetter = P::SkinLetter;
    K.MeshPackage = P::MeshPackage();
    K.PetClass = P::KindClass;
    return K;
}
} // namespace

void WritePetFiles(const fs::path& Data)
{
    WriteWholeFile(Data / "Pets_Ext.dat", LookFile({FoxLook()}));
    WriteWholeFile(Data / "Pets_Val.dat", KindFile({FoxKind()}));
    WriteWholeFile(Data / "Pets_Exp.dat",
                   ExpFile({{1, 100}, {2, 250}, {3, 500}, {4, 900}, {5, 1400}, {6, 2000}}));
    WriteWholeFile(Data / "Pet_AssWogon.dat", AssWogonFile({1, 2, 3}));
    // For every five looks owned: HP and attack, then defence and speed.
    WriteWholeFile(Data / "Pim_PetEffect.dat", LookEffectFile({{1, 1, 50, 2, 5}, {2, 3, 5, 4, 2}}));
}
