// The requirements for learning a martial art, tested one at a time with
// the text the learning pages show for each.
#include "combat/FZkFightMgr.h"

#include "game/manager/GameMgrRecords.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"
#include "items/FJqRoleAttrMgr.h"
#include "pets/FTzPetMgr.h"
#include "pets/FVornPetAttrMgr.h"
#include "society/FXqSocietyMgr.h"

#include <cstdio>
#include <string>

namespace
{
const char* const AttrNames[] = {"", "力量", "敏捷", "體魄", "精神", "氣運", "任一有緣人緣分達"};
const char* const ClassNames[] = {"共通武學",   "青雲樓劍聖", "青雲樓武宗", "黑龍會刀皇",
                                  "黑龍會槍神", "地獄門毒宗", "地獄門血族", "鐵拳堂腿霸",
                                  "鐵拳堂棍王", "玄風門劍仙", "玄風門影俠"};
const char* const PetAttrNames[] = {"", "神獸力量", "神獸敏捷", "神獸體魄", "神獸精神", "神獸氣運"};
// The pet kinds 13 to 18 of an art's class byte.
const char* const PetKindNames[] = {"神獸",        "神獸-七殺星", "神獸-破軍星",
                                    "神獸-武曲星", "神獸-天機星", "神獸 - 毒宗專屬"};
const BYTE MaxClass = 10;
const BYTE FateAttr = 6;
const BYTE PetAttrs = 5;
const BYTE PetKindFirst = 13, PetKindLast = 18, PetKindEvery = 13, PetKindLowTypes = 18;
const BYTE TypeKindLast = 17;
const WORD LowTypeLast = 30; // the pet types that the kind-18 arts fit

// A requirement's text: a name (or a prefix) followed by a number, or by a
// suffix after the number.
FString Text2(const std::string& Name, INT Value, const char* Suffix = "")
{
    return appBig5ToString((Name + std::to_string(Value) + Suffix).c_str());
}

// An art's name, read within its field also without a terminator.
std::string NameOf(const WogonDataType& Art)
{
    return appStringToBig5(*appBig5ToString(Art.Name, sizeof(Art.Name)));
}

// The value an attribute requirement compares: a role attribute total, or
// the best fate of the fated partners.
INT AttributeValue(BYTE Kind)
{
    if (Kind == FateAttr)
        return ZkGame::Society() ? ZkGame::Society()->GetMaxFate() : 0;
    FJqRoleAttrMgr* Attr = ZkGame::RoleAttr();
    return Attr ? static_cast<INT>(Attr->TotalAttr.Value(RAI_Strength + Kind - 1)) : 0;
}
// The pet a requirement is tested on: the current (PetNdx 0) or the
// summoned pet (1); none for PetNdx 2.
VORN_Pet_Data* PetOf(EPetNdxType PetNdx)
{
    FTzPetMgr* Pets = ZkGame::Pets();
    if (!Pets)
        return nullptr;
    return PetNdx == EPNT_CurrentPet  ? Pets->GetCurrentPetSlotPet()
           : PetNdx == EPNT_SummonPet ? Pets->GetSummonPetSlotPet()
                                      : nullptr;
}

// The pet attribute of kind 1 to 5 (strength, agility, physique, spirit,
// fortune) of the selected pet; 0 for PetNdx 2.
INT PetAttributeValue(EPetNdxType PetNdx, BYTE Kind)
{
    const FVornPetAttrMgr* Attr = ZkGame::PetAttr();
    if (!Attr || PetNdx == EPNT_None)
        return 0;
    // The manager keeps strength, physique, agility, spirit and fortune.
    static const INT Place[] = {0, 0, 2, 1, 3, 4};
    INT Primaries[FVornPetAttrMgr::PRIMARIES];
    Attr->GetPrimaries(PetNdx, Primaries);
    return Primaries[Place[Kind]];
}

// A previous art's requirement text: "name N級" for a ranked art, else
// "習得name".
FString PreArtText(const WogonDataType& Pre, INT Need)
{
    return Pre.Rank ? Text2(NameOf(Pre), Need, "級") : appBig5ToString(("習得" + NameOf(Pre)).c_str());
}

using FLimitResult = FZkFightMgr::ELearnWogonLimitResult;

// The previous-art requirement, for the role and the pet alike: the art one
// rank below at its full level (bRank), else the art's named previous art at
// its named level. Test tells from that art's ID and the level needed
// whether the learner has it.
template <class FTest>
FLimitResult PreArtLimit(FZkFightMgr& F, WORD WogonID, const WogonDataType& Art, bool bRank, FString& Text,
                         bool bMakeText, FTest Test)
{
    if (bRank ? !Art.Rank : !Art.PreWogonID)
        return FZkFightMgr::ELWR_None;
    const WORD PreID = bRank ? F.GetPreRankWogonID(WogonID) : Art.PreWogonID;
    const WogonDataType* Pre = F.GetWogonData(PreID);
    if (!Pre)
        return FZkFightMgr::ELWR_Invalid;
    const INT Need = bRank ? Pre->FullLevel : Art.PreWogonLevel;
    if (bMakeText)
        Text = PreArtText(*Pre, Need);
    return Test(PreID, Need);
}

// Whether no requirement fails: each one is passed or not set.
template <class FTest> bool NoLimitFails(FTest Test)
{
    for (INT Limit = FZkFightMgr::ELWL_Level; Limit <= FZkFightMgr::ELWL_Exclusive4; Limit++)
    {
        FString Text;
        const INT Result = Test(static_cast<FZkFightMgr::ELearnWogonLimit>(Limit), Text);
        if (Result != FZkFightMgr::ELWR_None && Result != FZkFightMgr::ELWR_Passed)
            return false;
    }
    return true;
}
} // namespace

FZkFightMgr::ELearnWogonLimitResult FZkFightMgr::IsPassLearnWogonLimit(WORD WogonID, ELearnWogonLimit Limit,
                                                                       FString& Text, bool bMakeText)
{
    const WogonDataType* Art = GetWogonData(WogonID);
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    if (!Art || !Role)
        return ELWR_Invalid;
    auto Result = [](bool bPass) { return bPass ? ELWR_Passed : ELWR_Failed; };
    switch (Limit)
    {
    case ELWL_Level:
        if (!Art->NeedLevel)
            return ELWR_None;
        if (bMakeText)
            Text = Text2("角色等級", Art->NeedLevel);
        return Result(Role->Lobby.Level >= Art->NeedLevel);
    case ELWL_PreWogon:
    case ELWL_PreRank:
        return PreArtLimit(*this, WogonID, *Art, Limit == ELWL_PreRank, Text, bMakeText,
                           [&](WORD PreID, INT Need)
                           { return Result(GetLearnedWogonLVByID(PreID) >= Need); });
    case ELWL_Attribute:
        if (!Art->AttrNeedKind)
            return ELWR_None;
        if (Art->AttrNeedKind > FateAttr)
            return ELWR_Invalid;
        if (bMakeText)
            Text = Text2(AttrNames[Art->AttrNeedKind], Art->AttrNeedValue);
        return Result(AttributeValue(Art->AttrNeedKind) >= Art->AttrNeedValue);
    case ELWL_Class:
    {
        if (!Art->Class)
            return ELWR_None;
        const BYTE Own = Role->Lobby.BodyType();
        if (Art->Class > MaxClass || Art->SecondClass > MaxClass || Own > MaxClass)
            return ELWR_Invalid;
        if (Art->SecondClass)
        {
            if (bMakeText)
            {
                char Both[64];
                snprintf(Both, sizeof(Both), "%s 或 %s", ClassNames[Art->Class],
                         ClassNames[Art->SecondClass]);
                Text = appBig5ToString(Both);
            }
            return Result(Own == Art->Class || Own == Art->SecondClass);
        }
        if (bMakeText)
            Text = appBig5ToString(ClassNames[Art->Class]);
        return Result(Own == Art->Class);
    }
    default:
        return Limit >= ELWL_Exclusive1 && Limit <= ELWL_Exclusive4 ? ELWR_None : ELWR_Invalid;
    }
}

bool FZkFightMgr::IsPassAllLearnWogonLimit(WORD WogonID)
{
    return NoLimitFails([&](ELearnWogonLimit Limit, FString& Text)
                        { return IsPassLearnWogonLimit(WogonID, Limit, Text, false); });
}

FZkFightMgr::ELearnWogonLimitResult FZkFightMgr::IsPetPassLearnWogonLimit(WORD WogonID,
                                                                          ELearnWogonLimit Limit,
                                                                          FString& Text, bool bMakeText,
                                                                          EPetNdxType PetNdx)
{
    const WogonDataType* Art = GetWogonData(WogonID);
    if (!Art || Limit < ELWL_Level || Limit > ELWL_Exclusive4)
        return ELWR_Invalid;
    const VORN_Pet_Data* Pet = PetOf(PetNdx);
    auto Pass = [&](bool bTest) { return bTest && PetNdx != EPNT_None && Pet ? ELWR_Passed : ELWR_Failed; };
    switch (Limit)
    {
    case ELWL_Level:
        if (!Art->NeedLevel)
            return ELWR_None;
        if (bMakeText)
            Text = Text2("神獸等級", Art->NeedLevel);
        return Pass(Pet && Pet->PetLevel >= Art->NeedLevel);
    case ELWL_PreWogon:
    case ELWL_PreRank:
        return PreArtLimit(*this, WogonID, *Art, Limit == ELWL_PreRank, Text, bMakeText,
                           [&](WORD PreID, INT Need)
                           { return Pass(GetPetLearnedWogonLVByID(PreID, PetNdx) >= Need); });
    case ELWL_Attribute:
        if (!Art->AttrNeedKind)
            return ELWR_None;
        if (Art->AttrNeedKind > PetAttrs)
            return ELWR_Invalid;
        if (bMakeText)
            Text = Text2(PetAttrNames[Art->AttrNeedKind], Art->AttrNeedValue);
        return Pass(PetAttributeValue(PetNdx, Art->AttrNeedKind) >= Art->AttrNeedValue);
    case ELWL_Class:
    {
        if (Art->Class < PetKindFirst || Art->Class > PetKindLast)
            return ELWR_Invalid;
        const FString KindName = appBig5ToString(PetKindNames[Art->Class - PetKindFirst]);
        if (!Pet)
        {
            if (bMakeText)
                Text = KindName;
            return ELWR_Failed;
        }
        FTzPetMgr* Pets = ZkGame::Pets();
        const VORN_Pet_Val_Table* Type =
            Pets->PetValTable ? Pets->PetValTable->GetRecordByID(Pet->PetKind) : nullptr;
        const BYTE PetKind = Type ? Type->PetClass : 0;
        if (PetKind < PetKindFirst || PetKind > TypeKindLast)
            return ELWR_Invalid;
        if (bMakeText)
            Text = KindName;
        return Pass(PetKind == Art->Class || Art->Class == PetKindEvery ||
                    (Art->Class == PetKindLowTypes && Pet->PetKind >= 1 && Pet->PetKind <= LowTypeLast));
    }
    default:
    {
        const WORD Exclusive = Art->PetForbidden[Limit - ELWL_Exclusive1];
        if (!IsPetWogon(WogonID) || !Exclusive)
            return ELWR_None;
        if (bMakeText)
        {
            const WogonDataType* Other = GetWogonData(Exclusive);
            Text = appBig5ToString(("不可擁有「" + (Other ? NameOf(*Other) : std::string()) + "」").c_str());
        }
        return Pass(GetPetLearnedWogonLVByID(Exclusive, PetNdx) == -1);
    }
    }
}

bool FZkFightMgr::IsPetPassAllLearnWogonLimit(WORD WogonID, EPetNdxType PetNdx)
{
    return NoLimitFails([&](ELearnWogonLimit Limit, FString& Text)
                        { return IsPetPassLearnWogonLimit(WogonID, Limit, Text, false, PetNdx); });
}
