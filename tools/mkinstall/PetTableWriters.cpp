// The pet tables, little-endian and packed as the client reads them.
#include "PetTableWriters.h"

#include "BinaryWriter.h"

namespace ZkPetTables
{
namespace
{
constexpr int AssWogonBytes = 21;

// A name in a field of Width bytes: it may fill the field without a
// terminator, as the names of the shipped tables may.
void Name(FBinaryWriter& Out, const std::string& S, std::size_t Width)
{
    // Text longer than Width is cut at a byte count, which can split a two-byte Big5 character.
    // Shorter text is padded: "pet_en1" in 8 bytes gets one zero.
    for (std::size_t i = 0; i < Width; i++)
        Out.U8(i < S.size() ? static_cast<std::uint8_t>(S[i]) : 0);
}

// Each must append the same number of bytes for every record, since the file stores no record
// size. An empty list gives just the four header bytes. The count is narrowed to 16 bits, so
// Records must stay below 65536.
template <class T, class TEach> std::string Counted(const std::vector<T>& Records, TEach&& Each)
{
    FBinaryWriter Out;
    Out.U16(0);
    Out.U16(static_cast<std::uint16_t>(Records.size()));
    for (const T& R : Records)
        Each(Out, R);
    return Out.Data();
}
} // namespace

std::string LookFile(const std::vector<FPetLook>& Looks)
{
    return Counted(Looks,
                   [](FBinaryWriter& Out, const FPetLook& L)
                   {
                       Out.U16(L.ID);
                       Name(Out, L.TypeName, 16);
                       Name(Out, L.MeshName, 8);
                       Out.U8(static_cast<std::uint8_t>(L.SkinLetter));
                       Name(Out, L.MeshPackage, 8);
                       // The avatar's size sits between the sizes for power 0 and power 100.
                       // Swapping any of these five words keeps the record's length but changes
                       // their meaning.
                       Out.U16(L.SizePercent);
                       Out.U16(L.AvatarSizePercent);
                       Out.U16(L.SizePercent100);
                       Out.U16(L.SizePercent200);
                       Out.U16(L.SizePercent400);
                       Out.U8(L.PoseMode);
                       Out.U8(L.AvatarHeightOffset);
                       Out.U8(L.CollisionHeight);
                       Out.U8(L.CollisionRadius);
                       // These zeros bring the effect names to offset 58; three names of 8 bytes
                       // and the size byte then end the record at 83.
                       Out.Zeros(9);
                       for (const std::string& Effect : L.EnchantEffect)
                           Name(Out, Effect, 8);
                       Out.U8(L.EnchantEffectSize);
                   });
}

std::string KindFile(const std::vector<FPetKind>& Kinds)
{
    return Counted(Kinds,
                   [](FBinaryWriter& Out, const FPetKind& K)
                   {
                       Out.U16(K.ID);
                       Name(Out, K.DefaultName, 16);
                       Name(Out, K.MeshName, 8);
                       Out.U8(static_cast<std::uint8_t>(K.SkinLetter));
                       Name(Out, K.MeshPackage, 8);
                       // Keeps PetClass at offset 37.
                       Out.Zeros(2);
                       Out.U8(K.PetClass);
                       Out.Zeros(1);
                   });
}

std::string ExpFile(const std::vector<FPetExp>& Steps)
{
    return Counted(Steps,
                   [](FBinaryWriter& Out, const FPetExp& S)
                   {
                       // Level 2 with 250 experience becomes 02 00 FA 00 00 00 and four zeros.
                       Out.U16(S.Level);
                       Out.U32(S.NeedExp);
                       Out.Zeros(4);
                   });
}

std::string AssWogonFile(const std::vector<std::uint8_t>& IDs)
{
    return Counted(IDs,
                   [](FBinaryWriter& Out, std::uint8_t ID)
                   {
                       Out.U8(ID);
                       // Three IDs give 4 + 3 * 21 = 67 bytes.
                       Out.Zeros(AssWogonBytes - 1);
                   });
}

std::string LookEffectFile(const std::vector<FPetLookEffect>& Effects)
{
    return Counted(Effects,
                   [](FBinaryWriter& Out, const FPetLookEffect& E)
                   {
                       // Written singly, the values land at odd and even offsets (3 and 6) without
                       // the padding a struct copy would bring.
                       Out.U16(E.ID);
                       Out.U8(E.KindA);
                       Out.U16(E.ValueA);
                       Out.U8(E.KindB);
                       Out.U16(E.ValueB);
                   });
}
} // namespace ZkPetTables
