// The fight manager's data of the sample installation: a few martial arts
// ("wogon1.DAT") with their formulas ("Wogon2.dat"), the martial trees (the
// role's lists them), the strengthening ribbons and the skill books. The local
// server teaches the attack art and the self art; the third stays unlearned.
// The selling art of automatic play's bag clearing needs no teaching.
#include "BinaryWriter.h"
#include "InstallWriters.h"
#include "SampleArts.h"
#include "SampleAutoPlay.h"
#include "SamplePlayerFightContent.h"

#include "combat/WogonBookScramble.h"
#include "combat/WogonDataType.h"

#include <cstring>
#include <vector>

namespace
{
// The formulas of "Wogon2.dat": ID, kind, A, B, C, D.
struct FSampleFormula
{
    WORD ID;
    BYTE Kind;
    WORD A, B, C, D;
};
enum : WORD
{
    F_Distance = 1,    // 600 units
    F_Preparation = 2, // 1.5 s
    F_MPCost = 3,      // 10 + 2 per level
    F_CommonCD = 4,    // 1 s
    F_OwnCD = 5,       // 3 s
    F_SelfRange = 6,   // 0: the caster only
};
const FSampleFormula Formulas[] = {
    {F_Distance, 1, 600, 0, 0, 0},  {F_Preparation, 1, 1500, 0, 0, 0}, {F_MPCost, 2, 10, 2, 1, 1},
    {F_CommonCD, 1, 1000, 0, 0, 0}, {F_OwnCD, 1, 3000, 0, 0, 0},       {F_SelfRange, 1, 0, 0, 0, 0},
};

WogonDataType BaseArt(WORD ID, const char* Name, BYTE TargetKind, WORD Icon)
{
    WogonDataType A{};
    A.WogonID = ID;
    std::strncpy(A.Name, Name, sizeof(A.Name) - 1);
    A.UseKind = 1;
    A.Type = 3; // a plain art: not charged, not a ground, rage or fate art
    A.TargetKind = TargetKind;
    A.FullLevel = 10;
    A.NeedLevel = 1;
    A.FirstRankID = ID;
    A.Rank = 1;
    A.CommonCDFactor = F_CommonCD;
    A.IndependentCDFactor = F_OwnCD;
    A.IconNumber = Icon;
    A.IconGroup = 1;
    A.bAutoCastable = 1;
    A.CurPetSlot = A.SummonPetSlot = WogonDataType::NO_PET_SLOT;
    std::strcpy(A.ActivationAnim, "0");
    std::strcpy(A.CastAnim, "0");
    std::strcpy(A.Text, "0");
    return A;
}

std::vector<WogonDataType> Arts()
{
    WogonDataType Attack = BaseArt(ZkSampleArts::Attack, "破風拳", 23, 101);
    Attack.MaxDistanceFactor = F_Distance;
    Attack.PrepareTimeFactor = F_Preparation;
    Attack.CostMPFactor = F_MPCost;
    std::strcpy(Attack.CastAnim, ZkSamplePlayerFightContent::ArtCast);
    // The tooltip: its name in yellow, then its reach, inner-power cost and
    // cool-down (columns 25, 33 and 31, the formulas' values), and a part
    // the bar's tooltip hides.
    std::strcpy(Attack.Text, "^Z1破風拳^Z4：距離^0，耗內力^0，冷卻^4。$需選取目標$");
    Attack.DescParams[0] = 25;
    Attack.DescParams[1] = 33;
    Attack.DescParams[2] = 31;
    WogonDataType Self = BaseArt(ZkSampleArts::Self, "運氣調息", 10, 102);
    Self.MaxDistanceFactor = Self.EffectRangeFactor = F_SelfRange;
    WogonDataType Unlearned = BaseArt(ZkSampleArts::Unlearned, "天罡掌", 23, 103);
    Unlearned.MaxDistanceFactor = F_Distance;
    // The sample totem's art, for its name.
    WogonDataType Barrier = BaseArt(ZkSampleArts::Barrier, "結界法杖", 10, 104);
    // The sample pet's bite and its self heal.
    WogonDataType Bite = BaseArt(ZkSampleArts::PetBite, "撲咬", 23, 105);
    Bite.MaxDistanceFactor = F_Distance;
    WogonDataType Heal = BaseArt(ZkSampleArts::PetHeal, "舔傷", 14, 106);
    Heal.bHelpful = 1;
    // The art automatic play sells the bag's unwanted items with: no
    // goodwill required, nothing to pay.
    WogonDataType Sell = BaseArt(ZkSampleAutoPlay::SellArt, "行商術", 10, 107);
    Sell.MaxDistanceFactor = Sell.EffectRangeFactor = F_SelfRange;
    return {Attack, Self, Unlearned, Barrier, Bite, Heal, Sell};
}

std::string FormulaFile()
{
    FBinaryWriter Out;
    Out.U16(0);
    Out.U16(static_cast<std::uint16_t>(std::size(Formulas)));
    for (const FSampleFormula& F : Formulas)
    {
        Out.U16(F.ID);
        Out.U8(F.Kind);
        for (WORD Operand : {F.A, F.B, F.C, F.D})
            Out.U16(Operand);
    }
    return Out.Data();
}

// The martial trees. The role's: one tab, one group, one sub-group, the
// three arts under it; the pets': one tab with an empty group. IDs are
// consecutive in file order and each layer is at most one below the one
// before it; the work fields are left 0 (the client links the nodes).
struct FTreeNode
{
    WORD ID;
    BYTE Layer;
    WORD WogonID;
};

std::string TreeFile(const std::vector<FTreeNode>& Nodes, int PresentationBytes, int TailBytes)
{
    FBinaryWriter Out;
    Out.U16(0);
    Out.U16(static_cast<std::uint16_t>(Nodes.size()));
    for (const FTreeNode& N : Nodes)
    {
        Out.U16(N.ID);
        Out.U8(N.Layer);
        Out.Text("", PresentationBytes); // presentation data of the pages
        Out.U16(N.WogonID);
        for (int i = 0; i < TailBytes; i++)
            Out.U8(0);
    }
    return Out.Data();
}

std::string RoleTreeFile()
{
    return TreeFile({{1, 1, 0},
                     {2, 2, 0},
                     {3, 3, 0},
                     {4, 4, ZkSampleArts::Attack},
                     {5, 4, ZkSampleArts::Self},
                     {6, 4, ZkSampleArts::Unlearned}},
                    13, 8);
}

std::string PetTreeFile()
{
    return TreeFile({{1, 1, 0}, {2, 2, 0}}, 47, 10);
}

std::string RibbonFile()
{
    std::vector<StrengthenRibbonDataType> Ribbons(3);
    for (size_t i = 0; i < Ribbons.size(); i++)
        Ribbons[i].RibbonID = static_cast<BYTE>(i + 1);
    return CountedFile(Ribbons);
}

// No head: whole scrambled records.
std::string BookFile()
{
    FBinaryWriter Out;
    for (WORD ID : {1, 2})
    {
        WogonBookType Book{};
        Book.BookID = ID;
        Book.Field2 = static_cast<WORD>(ID == 1 ? ZkSampleArts::Attack : ZkSampleArts::Unlearned);
        ZkScrambleWogonBook(Book);
        Out.Record(Book);
    }
    return Out.Data();
}
} // namespace

std::string CastBarContent()
{
    return "\n; The cast bar: background, fill, moving head and caption plate.\n"
           "Texture UI01_RQ.mp_line_001b USize=256 VSize=16\n"
           "Texture UI01_RQ.mp_line_002b USize=256 VSize=16\n"
           "Texture UI01_RQ.time_bartop_001b USize=8 VSize=16\n"
           "Texture UI01_RQ.mp_id_001b USize=256 VSize=16\n"
           "; The sample arts' icons (group 1), beside which the bar names the art.\n"
           "Texture UI01_RQ.P101 USize=32 VSize=32\n"
           "Texture UI01_RQ.P102 USize=32 VSize=32\n"
           "Texture UI01_RQ.P103 USize=32 VSize=32\n"
           "Texture UI01_RQ.P104 USize=32 VSize=32\n"
           "Texture UI01_RQ.P105 USize=32 VSize=32\n"
           "Texture UI01_RQ.P106 USize=32 VSize=32\n";
}

void WriteCombatFiles(const fs::path& Data)
{
    WriteWholeFile(Data / "wogon1.DAT", CountedFile(Arts()));
    WriteWholeFile(Data / "Wogon2.dat", FormulaFile());
    WriteWholeFile(Data / "MartialTree.dat", RoleTreeFile());
    WriteWholeFile(Data / "PetMartialTree.dat", PetTreeFile());
    WriteWholeFile(Data / "StrengthenRibbon.dat", RibbonFile());
    WriteWholeFile(Data / "Tz_Book.dat", BookFile());
}
