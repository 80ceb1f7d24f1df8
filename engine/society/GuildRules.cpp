// The client's guild rules, checked before a guild request is sent so that
// the player learns at once why it is refused. None sends or changes
// anything; the first failing check decides and shows its red reason when
// asked. Money is compared unsigned, names and titles by their Big5 bytes.
#include "society/FXqSocietyMgr.h"

#include "CodePage.h"
#include "data/OnlineRecord.h"
#include "game/manager/ZkGame.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "society/GuildNotices.h"
#include "world/SceneAttrRecord.h"

#include <string>

namespace
{
const WORD FoundingLevel = 10;
namespace GuildRulesLocal
{
// The refusal text of CanApplyBrandNewGuild spells this amount out, so both must change together.
const DWORD FoundingMoney = 5000;
} // namespace GuildRulesLocal
// Counted in Big5 bytes, where a Chinese character takes two: seven Chinese characters or fourteen
// ASCII ones.
const size_t GuildNameBytes = 14;
namespace GuildRulesLocal
{
const size_t TitleBytes = 10;
} // namespace GuildRulesLocal

// Returns false in every case, so a rule can show its reason and fail in one statement; bShow only
// decides whether the player sees it.
bool Refuse(bool bShow, const char* Reason)
{
    GuildUi::Red(bShow, Reason);
    return false;
}

bool IsOfficer(DWORD Rank)
{
    return Rank == GUILD_RANK_Leader || Rank == GUILD_RANK_ViceLeader || Rank == GUILD_RANK_Counsellor;
}

bool IsValidBig5Name(std::string& Big5)
{
    return ZkGame::NameIsValid(Big5.data());
}
} // namespace

bool FXqSocietyMgr::CanApplyBrandNewGuild(bool bShow)
{
    if (RoleGuild.GuildID)
        return Refuse(bShow, "已加入幫會，無法另行成立新幫會！");
    // Without a role record the level reads as 0, so the founding is refused here.
    if (GuildUi::OwnLevel() < FoundingLevel)
    {
        if (bShow)
        {
            TCHAR* Text = appStaticString1024();
            appSnprintf(Text, STATIC_STRING_SIZE, *appBig5ToString("等級未滿 %d 級，無法創立！"),
                        INT(FoundingLevel));
            GuildUi::Hud(FColor(255, 64, 64, 255), 3.f, Text);
        }
        return false;
    }
    if (GuildUi::OwnMoney() < GuildRulesLocal::FoundingMoney)
        return Refuse(bShow, "身上金額不足5000金幣，無法創立！");
    return true;
}

bool FXqSocietyMgr::CanUpGradeGuild(bool bShow, bool bCheckReputation)
{
    if (!RoleGuild.GuildID)
        return Refuse(bShow, "尚未加入幫會");
    // A level outside the table fails without a message, before it can be used to pick a row.
    if (RoleGuild.Level < 1 || RoleGuild.Level > GUILD_MAX_LEVEL)
        return false;
    if (!IsOfficer(RoleGuild.MyRank))
        return Refuse(bShow, "你無執行此功能的權限");
    if (RoleGuild.Level >= GUILD_MAX_LEVEL)
        return Refuse(bShow, "幫會已是最高級");
    if (bCheckReputation)
    {
        // Each row holds the reputation needed to reach its own level, so a guild at level 3 is
        // measured against row 4.
        const FXQ_GuildLevelInfo* Next = GetGuildLevelInfo(RoleGuild.Level + 1);
        if (!Next)
            return false;
        if (RoleGuild.Reputation < Next->Reputation)
            return Refuse(bShow, "幫會聲譽不足");
    }
    return true;
}

bool FXqSocietyMgr::IsValidUseGuildCoffer(bool bShow)
{
    return RoleGuild.GuildID ? true : Refuse(bShow, "尚未加入幫會");
}

// Returns 0 when leaving is refused, 1 for an ordinary member's departure and 2 when a leader who
// is alone in the guild would dissolve it.
INT FXqSocietyMgr::CanResignGuild(bool bShow)
{
    const SceneAttrRecord* Scene = ZkGame::Scene() ? ZkGame::SceneAttr() : nullptr;
    if (!Scene || !RoleGuild.GuildID)
        return 0;
    if (Scene->NoGuildLeave)
        return Refuse(bShow, "在此場景內無法離開幫會"), 0;
    if (RoleGuild.MyRank != GUILD_RANK_Leader)
        return 1;
    // The leader counts as a member, so 1 means that nobody else is left.
    if (GetGuildMemberCount() > 1)
        return Refuse(bShow, "你是幫主，請先確認繼位者"), 0;
    if (RoleAlly.AllyID)
        return Refuse(bShow, "欲解散幫會請先脫離聯盟"), 0;
    return 2;
}

bool FXqSocietyMgr::IsGuildNameValid(const TCHAR* Name, bool bShow)
{
    if (!Name || !*Name)
        return Refuse(bShow, "請輸入幫會名稱");
    // The length is measured after the conversion, because the limit is in Big5 bytes and not in
    // TCHARs.
    std::string Big5 = appStringToBig5(Name);
    if (Big5.size() > GuildNameBytes)
        return Refuse(bShow, "幫會名稱太長");
    if (!IsValidBig5Name(Big5))
        return Refuse(bShow, "幫會名稱不合法");
    // Only valid slots count, so the name of a guild whose slot has been emptied can be used
    // again. The comparison is exact, including upper and lower case.
    for (INT ID = 0; ID < GuildBriefNum && ID <= GUILD_MAX_ID; ID++)
        if (GuildBrief[ID].bValid && appStrcmp(GuildBrief[ID].Name, Name) == 0)
            return Refuse(bShow, "幫會名稱重覆");
    return true;
}

bool FXqSocietyMgr::CanConferMemberGuildRank(DWORD RoleID, bool bShow)
{
    return RoleID != GuildUi::OwnRoleID() ? true : Refuse(bShow, "對象不可為自己");
}

bool FXqSocietyMgr::CanDepositGuildCoffer(DWORD Amount, bool bShow)
{
    if (!Amount)
        return Refuse(bShow, "存入金錢不可為0");
    if (Amount > GuildUi::OwnMoney())
        return Refuse(bShow, "身上金錢不足");
    return true;
}

bool FXqSocietyMgr::CanDrawGuildCoffer(DWORD Amount, bool bShow)
{
    if (RoleGuild.MyRank != GUILD_RANK_Leader && RoleGuild.MyRank != GUILD_RANK_ViceLeader)
        return Refuse(bShow, "你無執行此功能的權限");
    if (!Amount)
        return Refuse(bShow, "領出金錢不可為0");
    const DWORD Limit = ZkGame::RoleMaxMoney();
    // The sum is made in 64 bits: 4294967000 plus 1000 would wrap to 704 in 32 bits and pass the
    // limit. Reaching the limit exactly is allowed.
    if (static_cast<QWORD>(GuildUi::OwnMoney()) + Amount > Limit)
        return Refuse(bShow, "超過身上金錢上限");
    if (Amount > RoleGuild.Money)
        return Refuse(bShow, "幫會金庫金錢不足");
    return true;
}

bool FXqSocietyMgr::CanConferGuildMemberTitle(DWORD RoleID, const TCHAR* Title, bool bShow)
{
    if (GetGuildMemberRankByRoleID(RoleID) != GUILD_RANK_None)
        return Refuse(bShow, "只能給幫眾稱號");
    // An empty title is accepted before the length and character checks, which only concern real
    // text.
    if (!Title || !*Title)
        return true;
    std::string Big5 = appStringToBig5(Title);
    // Six Chinese characters make 12 bytes and are refused; the message halves the byte limit to
    // name five characters.
    if (Big5.size() > GuildRulesLocal::TitleBytes)
    {
        if (bShow)
        {
            TCHAR* Text = appStaticString1024();
            appSnprintf(Text, STATIC_STRING_SIZE, *appBig5ToString("文字長度不可超過%d個中文"),
                        INT(GuildRulesLocal::TitleBytes / 2));
            GuildUi::Hud(FColor(255, 64, 64, 255), 3.f, Text);
        }
        return false;
    }
    if (!IsValidBig5Name(Big5))
        return Refuse(bShow, "稱號中有不合法文字");
    return true;
}

// Refuses without a message. The player needs a guild and a nonzero rank, and the invited role
// must be in the online table with no guild; a role not found there is refused as well.
bool FXqSocietyMgr::CanInviteJoinGuild(DWORD RoleID)
{
    const FZkPlayer* Me = ZkGame::MyPlayer();
    FZkRoleMgr* Roles = ZkGame::Roles();
    if (!Me || !Roles || !Me->GuildID || !Me->GuildRank)
        return false;
    const _ZK_RoleOnlineData* Online = Roles->GetZkOnlinePlayerHash()->FindRef(RoleID);
    return Online && Online->GuildID == 0;
}
