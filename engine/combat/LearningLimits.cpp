// The requirements for learning a martial art, tested one at a time with
// the text the learning pages show for each.
#include "combat/FZkFightMgr.h"

#include "combat/OwnRoleClass.h"
#include "game/manager/FZkGameMgr.h"
#include "items/FJqRoleAttrMgr.h"
#include "society/FXqSocietyMgr.h"

#include <cstdio>
#include <string>

namespace
{
const char* const AttrNames[] = {"", "力量", "敏捷", "體魄", "精神", "氣運", "任一有緣人緣分達"};
const char* const ClassNames[] = {"共通武學",   "青雲樓劍聖", "青雲樓武宗", "黑龍會刀皇",
                                  "黑龍會槍神", "地獄門毒宗", "地獄門血族", "鐵拳堂腿霸",
                                  "鐵拳堂棍王", "玄風門劍仙", "玄風門影俠"};
const BYTE MaxClass = 10;
const BYTE FateAttr = 6;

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
        return GZkGameMgr->m_FXqSocietyMgr ? GZkGameMgr->m_FXqSocietyMgr->GetMaxFate() : 0;
    FJqRoleAttrMgr* Attr = GZkGameMgr->m_FJqRoleAttrMgr;
    return Attr ? static_cast<INT>(Attr->TotalAttr.Value(RAI_Strength + Kind - 1)) : 0;
}
} // namespace

FZkFightMgr::ELearnWogonLimitResult FZkFightMgr::IsPassLearnWogonLimit(WORD WogonID, ELearnWogonLimit Limit,
                                                                       FString& Text, bool bMakeText)
{
    const WogonDataType* Art = GetWogonData(WogonID);
    const _ZK_RoleDataType* Role = GZkGameMgr ? GZkGameMgr->GetMyRoleData() : nullptr;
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
        return Result(ZkOwnRole::Level(*Role) >= Art->NeedLevel);
    case ELWL_PreWogon:
    case ELWL_PreRank:
    {
        const bool bRank = Limit == ELWL_PreRank;
        if (bRank ? !Art->Rank : !Art->PreWogonID)
            return ELWR_None;
        const WORD PreID = bRank ? GetPreRankWogonID(WogonID) : Art->PreWogonID;
        const WogonDataType* Pre = GetWogonData(PreID);
        if (!Pre)
            return ELWR_Invalid;
        const INT Need = bRank ? Pre->FullLevel : Art->PreWogonLevel;
        if (bMakeText)
            Text = Pre->Rank ? Text2(NameOf(*Pre), Need, "級")
                             : appBig5ToString(("習得" + NameOf(*Pre)).c_str());
        return Result(GetLearnedWogonLVByID(PreID) >= Need);
    }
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
        const BYTE Own = ZkOwnRole::Class(*Role);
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
    for (INT Limit = ELWL_Level; Limit <= ELWL_Exclusive4; Limit++)
    {
        FString Text;
        const INT Result = IsPassLearnWogonLimit(WogonID, static_cast<ELearnWogonLimit>(Limit), Text, false);
        if (Result != ELWR_None && Result != ELWR_Passed)
            return false;
    }
    return true;
}
