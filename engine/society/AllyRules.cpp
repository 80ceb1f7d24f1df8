// Whether an alliance request makes sense before it is sent (the server
// decides; these only spare the player a refused request), and the rank or
// title text shown over another player. Each check answers at its first
// failure and, when asked to, says why on the HUD.
#include "society/AllyNotices.h"
#include "society/FXqSocietyMgr.h"

#include "CodePage.h"
#include "combat/FZkFightMgr.h"
#include "data/OnlineRecord.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"

#include <cstring>
#include <string>

namespace
{
const BYTE FoundingGuildLevel = 5;
const DWORD FoundingMoney = 100000;
const INT NameBytes = 14;
const INT TitleBytes = 10;
// The guild rank that marks a guild's master, both in member records and in online records.
const INT GuildMaster = 1;

// The Big5 form of a text, which the server's limits count in bytes.
std::string Big5Of(const TCHAR* Text)
{
    return Text ? appStringToBig5(Text) : std::string();
}

// Taken by value because the check is given a writable buffer, which a const string could not
// supply.
bool NameIsValid(std::string Big5)
{
    return ZkGame::NameIsValid(Big5.data());
}

INT TeamSize()
{
    return ZkGame::Fight() ? ZkGame::Fight()->GetTeamMemberCount() : 0;
}

const _ZK_RoleOnlineData* OnlineRecord(DWORD RoleID)
{
    FZkRoleMgr* Roles = ZkGame::Roles();
    // The table holds pointers, so Find gives the address of one. Both a missing role manager and
    // an unlisted role end as null.
    _ZK_RoleOnlineData* const* Found = Roles ? Roles->GetZkOnlinePlayerHash()->Find(RoleID) : nullptr;
    return Found ? *Found : nullptr;
}
} // namespace

// The tests run from membership to cost, so the player reads the most basic obstacle first. Only
// the own guild's level is compared here, against 5, and the team must count two or three members.
bool FXqSocietyMgr::CanApplyBrandNewAlly(bool bShow)
{
    const char* Refusal = nullptr;
    if (!RoleGuild.GuildID)
        Refusal = "尚未加入幫會，無法創立聯盟";
    else if (RoleGuild.LeaderID != AllyUi::OwnRoleID())
        Refusal = "需為幫主才可創立聯盟";
    else if (RoleAlly.AllyID)
        Refusal = "已加入聯盟，無法另行成立新聯盟！";
    else if (RoleGuild.Level < FoundingGuildLevel)
        Refusal = "隊長幫會需滿五級，成員幫會需滿三級";
    else if (AllyUi::OwnMoney() < FoundingMoney)
        Refusal = "身上金額不足，無法創立！";
    else if (TeamSize() < 2 || TeamSize() > 3)
        Refusal = "需組隊2-3人";
    // With nothing refused, the text is null and the flag passed is false, so the two always go
    // together.
    AllyUi::Refuse(bShow && Refusal, Refusal);
    return !Refusal;
}

// The length limit counts Big5 bytes, not characters: seven Chinese characters at two bytes each
// make 14 and pass, an eighth makes 16 and is refused. A null name becomes an empty Big5 text and
// is refused by the first test. The duplicate search skips records without bValid and stops at the
// first match.
bool FXqSocietyMgr::IsAllyNameValid(const TCHAR* Name, bool bShow)
{
    const std::string Big5 = Big5Of(Name);
    const char* Refusal = nullptr;
    if (!Name || !Name[0])
        Refusal = "請輸入聯盟名稱";
    else if (Big5.size() > NameBytes)
        Refusal = "聯盟名稱太長";
    else if (!NameIsValid(Big5))
        Refusal = "聯盟名稱不合法";
    else
        for (INT ID = 0; ID < AllyBriefNum && ID <= ALLY_MAX_ID && !Refusal; ID++)
            if (AllyBrief[ID].bValid && appStrcmp(AllyBrief[ID].Name, Name) == 0)
                Refusal = "聯盟名稱重覆";
    AllyUi::Refuse(bShow && Refusal, Refusal);
    return !Refusal;
}

// A level outside 1 to 10 is refused without a message, as the record then holds no usable level.
// Rank is tested before the top level, so an ordinary member of a level 10 alliance is told about
// his rights, not about the level.
bool FXqSocietyMgr::CanUpGradeAlly(bool bShow)
{
    const char* Refusal = nullptr;
    const EAllyRank Rank = GetMyAllyRank();
    if (!RoleAlly.AllyID)
        Refusal = "尚未加入聯盟";
    else if (RoleAlly.Level < 1 || RoleAlly.Level > ALLY_MAX_LEVEL)
        return false;
    else if (Rank != ALLY_RANK_Leader && Rank != ALLY_RANK_ViceLeader && Rank != ALLY_RANK_Strategist)
        Refusal = "你無執行此功能的權限";
    else if (RoleAlly.Level >= ALLY_MAX_LEVEL)
        Refusal = "聯盟已是最高級";
    AllyUi::Refuse(bShow && Refusal, Refusal);
    return !Refusal;
}

INT FXqSocietyMgr::CanResignAlly(bool bShow)
{
    if (!RoleAlly.AllyID)
        return 0;
    switch (GetMyAllyRank())
    {
    case ALLY_RANK_Leader:
    {
        const INT Guilds = GetAllyGuildNum();
        if (Guilds > 1)
            AllyUi::Refuse(bShow, "你是盟主，請先確認繼位者");
        // One guild left gives 2, several give 0 after the message, and a count of 0 also gives 0
        // but silently.
        return Guilds == 1 ? 2 : 0;
    }
    case ALLY_RANK_ViceLeader:
    case ALLY_RANK_Strategist:
    case ALLY_RANK_General:
        return 1;
    case ALLY_RANK_None:
        // A guild master may hold no alliance rank of his own and can still take his guild out;
        // other members without a rank are refused.
        if (GetMyGuildRank() == GuildMaster)
            return 1;
        AllyUi::Refuse(bShow, "資格不符");
        return 0;
    default:
        return 0;
    }
}

// Titles go only to guild masters found in the own alliance; an unknown role is refused silently.
// The text is then checked in its Big5 form, length before wording.
bool FXqSocietyMgr::CanConferAllyMemberTitle(DWORD RoleID, const TCHAR* Title, bool bShow)
{
    const FXQ_AllyMemberDatum* Member = GetAllyMemberDatumByRoleID(RoleID);
    if (!Member)
        return false;
    if (Member->GuildRank != GuildMaster)
    {
        AllyUi::Refuse(bShow, "只能給幫主稱號");
        return false;
    }
    const std::string Big5 = Big5Of(Title);
    // An empty or null title is accepted here, before the wording check could see it.
    if (Big5.empty())
        return true;
    if (Big5.size() > TitleBytes)
    {
        // Built here because Refuse takes a finished text and this one carries a number: 10 bytes
        // are shown as 5 Chinese characters.
        if (bShow && ZkUi::Present())
            ZkUi::HudMsg(FColor(255, 64, 64, 255), 3.f,
                         FString::Printf(*appBig5ToString("文字長度不可超過%d個中文"), TitleBytes / 2));
        return false;
    }
    if (NameIsValid(Big5))
        return true;
    AllyUi::Refuse(bShow, "稱號中有不合法文字");
    return false;
}

// The inviter needs a guild, an alliance and an alliance rank. The invited role must be in the
// online table, be master of his guild, and that guild must have alliance relation 0. No reason is
// shown for a refusal.
bool FXqSocietyMgr::CanInviteJoinAlly(DWORD RoleID)
{
    if (!RoleGuild.GuildID || !RoleAlly.AllyID || GetMyAllyRank() == ALLY_RANK_None)
        return false;
    const _ZK_RoleOnlineData* Online = OnlineRecord(RoleID);
    return Online && Online->GuildID && Online->GuildRank == GuildMaster &&
           !GetGuildAllyRelation(Online->GuildID);
}

// The text returned is engine scratch space that later calls reuse, so a caller must copy what it
// wants to keep.
TCHAR* FXqSocietyMgr::GetGuildAllyTitleFromOnlineData(DWORD RoleID)
{
    TCHAR* Text = appStaticString1024();
    const _ZK_RoleOnlineData* Online = OnlineRecord(RoleID);
    if (!Online || !IsGuildBriefDatumExists(Online->GuildID))
        return Text;
    // The role manager needs no second null test: without it OnlineRecord would have answered null
    // and the function would have returned above.
    FZkPlayer* Player = ZkGame::Roles()->GetPlayerbyID(RoleID);
    if (!Player)
        return Text;
    const EGuildRank GuildRank = static_cast<EGuildRank>(Online->GuildRank);
    // The title field may fill its width without a terminator.
    TCHAR Title[_ZK_RoleOnlineData::TITLE_LEN + 1] = {};
    std::memcpy(Title, Online->Title, sizeof(Online->Title));
    const TCHAR* Shown = Title;
    // Mode 0 shows the guild rank's name, or the personal title when the rank is 0. Any other mode
    // needs a known alliance and prefers the alliance rank. Without one, guild rank 3 shows its
    // rank name, while a guild master (1) or rank 0 falls back to the personal title.
    if (Player->AllyFlagMode == 0)
    {
        if (GuildRank != 0)
            Shown = GetGuildRankName(GuildRank);
    }
    else if (!IsAllyBriefDatumExists(GetGuildAllyRelation(Online->GuildID)))
        Shown = nullptr;
    else if (Online->AllyRank != 0)
        Shown = GetAllyRankName(static_cast<EAllyRank>(Online->AllyRank));
    else if (GuildRank != 0 && GuildRank != GuildMaster)
        Shown = GetGuildRankName(GuildRank);
    // Null means that nothing is to be shown, so the copy is skipped.
    if (Shown)
        appStrncpy(Text, Shown, STATIC_STRING_SIZE);
    return Text;
}
