// The player's guild: members and ranks, static and dynamic flags, the
// level table, applications and the member names the chat lines show.
#include "society/FXqSocietyMgr.h"

#include "CodePage.h"
#include "events/FZkEventMgr.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "society/GuildNotices.h"
#include "society/SocietyFlags.h"

#include <cstring>

namespace
{
// Answers questions about the player's own guild out of RoleGuild and two constant tables, and
// makes the small changes to its members, flags and applications. Member slots run from 1 to
// GUILD_MAX_MEMBERS and a RoleID of 0 marks an empty one; the look-ups by role all rest on that.
// Flag work is handed to the shared society flag helpers, with OpenQuestBook passed along as the
// callback for a dynamic flag. Applications are indexed from 0, unlike the members.
const FXQ_GuildLevelInfo GuildLevels[FXqSocietyMgr::GUILD_MAX_LEVEL] = {
    {33, 5000, 0, 5000000},          {33, 10000, 100, 10000000},     {33, 50000, 300, 20000000},
    {33, 100000, 600, 30000000},     {33, 150000, 1200, 40000000},   {33, 250000, 3000, 60000000},
    {33, 500000, 6000, 80000000},    {33, 900000, 12000, 100000000}, {33, 1400000, 24000, 140000000},
    {33, 2000000, 45000, 200000000},
};
// Indexed by level minus 1: level 4 gives 0, level 5 gives 3 and level 10 gives 10.
const BYTE GuildDuelLimits[FXqSocietyMgr::GUILD_MAX_LEVEL] = {0, 0, 0, 0, 3, 4, 5, 6, 8, 10};
// The order has to follow EGuildRank, since GetGuildRankName uses the rank as the index. The texts
// are Big5 and are converted on use.
const char* const GuildRankNames[] = {"幫眾", "幫主", "副幫主", "參謀", "文士"};

bool IsLevel(INT Level)
{
    return Level >= 1 && Level <= FXqSocietyMgr::GUILD_MAX_LEVEL;
}

// Whether a flag ID opens the quest book when it is first stored.
bool OpensQuestBook(WORD FlagID)
{
    // So 1500, 2002 and 60001 open the book, while 500, 2001 and 30001 do not.
    return FlagID != 2001 && !(FlagID >= 1 && FlagID <= 1000) && !(FlagID >= 30001 && FlagID <= 60000);
}

// A new counter with a title in the guild's plot book opens the quest book
// (book 1) on it.
void OpenQuestBook(WORD FlagID)
{
    const INT ID = FlagID;
    FZkEventPlot* Plot = ZkGame::Events() ? ZkGame::Events()->m_FZkEventPlot : nullptr;
    if (!OpensQuestBook(FlagID) || !Plot || !ZkUi::Present())
        return;
    // An empty title means there is nothing to show for this flag, so the book stays closed. Flag
    // 1500 with a title opens the page with "1:1500".
    const FString Title = Plot->GetOrgDTitle(ID);
    if (**Title)
        ZkUi::OpenMenu(FString(GuildUi::QuestBookPage), FString::Printf(TEXT("%d:%d"), 1, ID),
                       FString(TEXT("2")));
}
} // namespace

FXQ_GuildMemberDatum* FXqSocietyMgr::GetGuildMemberDatumByIndex(INT Slot)
{
    return Slot >= 1 && Slot <= GUILD_MAX_MEMBERS ? &RoleGuild.Member[Slot] : nullptr;
}

// Gives -1 for a role that is not a member. RoleID 0 ends the loop before its first step;
// otherwise it would match the first empty slot.
INT FXqSocietyMgr::GetGuildMemberDatumIndexByRoleID(DWORD RoleID)
{
    for (INT Slot = 1; RoleID && Slot <= GUILD_MAX_MEMBERS; Slot++)
        if (RoleGuild.Member[Slot].RoleID == RoleID)
            return Slot;
    return -1;
}

FXQ_GuildMemberDatum* FXqSocietyMgr::GetGuildMemberDatumByRoleID(DWORD RoleID)
{
    // A failed search hands -1 on, which the index check turns into null.
    return GetGuildMemberDatumByIndex(GetGuildMemberDatumIndexByRoleID(RoleID));
}

EGuildRank FXqSocietyMgr::GetGuildMemberRankByRoleID(DWORD RoleID)
{
    const FXQ_GuildMemberDatum* Member = GetGuildMemberDatumByRoleID(RoleID);
    return static_cast<EGuildRank>(Member ? Member->Rank : 0);
}

INT FXqSocietyMgr::GetGuildMemberCount()
{
    INT Count = 0;
    for (INT Slot = 1; Slot <= GUILD_MAX_MEMBERS; Slot++)
        Count += RoleGuild.Member[Slot].RoleID != 0;
    return Count;
}

void FXqSocietyMgr::UpdateGuildMemberRank(DWORD RoleID, BYTE Rank)
{
    if (!RoleID)
        return;
    if (FXQ_GuildMemberDatum* Member = GetGuildMemberDatumByRoleID(RoleID))
    {
        Member->Rank = Rank;
        // Rank 0 is stored without a line, so taking a rank away is silent.
        if (Rank)
            GuildUi::Line(GuildUi::GuildLine, "恭喜%s成為本幫新任的%s！", Member->Name,
                          GetGuildRankName(static_cast<EGuildRank>(Rank)));
    }
    // Outside the member search on purpose of the result: the own rank is kept even when the
    // player has no slot in the table yet.
    if (RoleID == GuildUi::OwnRoleID())
        RoleGuild.MyRank = Rank;
}

const TCHAR* FXqSocietyMgr::GetGuildRankName(EGuildRank Rank)
{
    // Ranks outside the table are clamped to its ends, so a rank past GUILD_RANK_Scribe gets the
    // last name.
    const INT Index = Rank < 0 ? 0 : Rank > GUILD_RANK_Scribe ? GUILD_RANK_Scribe : Rank;
    TCHAR* Name = appStaticString1024();
    appStrncpy(Name, *appBig5ToString(GuildRankNames[Index]), STATIC_STRING_SIZE);
    return Name;
}

const char* FXqSocietyMgr::GetGuildMemberName(DWORD RoleID) const
{
    for (INT Slot = 1; RoleID && Slot <= GUILD_MAX_MEMBERS; Slot++)
        if (RoleGuild.Member[Slot].RoleID == RoleID)
        {
            ANSICHAR* Name = appAnsiStaticString1024();
            winToANSI(Name, RoleGuild.Member[Slot].Name, STATIC_STRING_SIZE);
            return Name;
        }
    return nullptr;
}

void FXqSocietyMgr::SetGuildStaticFlag(WORD Flag, BYTE bOn)
{
    SetSocietyStaticFlag(RoleGuild.StaticFlag, Flag, bOn);
}

bool FXqSocietyMgr::GetGuildStaticFlag(WORD Flag)
{
    return IsSocietyStaticFlagSet(RoleGuild.StaticFlag, Flag);
}

INT FXqSocietyMgr::GetGuildDynamicFlagIndex(WORD FlagID)
{
    return SocietyDynamicFlagIndex(RoleGuild.DynamicFlag, FXQ_RoleGuildDatum::DYNAMIC_FLAGS, FlagID);
}

FXQ_GADynamicFlag* FXqSocietyMgr::GetGuildDynamicFlag(WORD FlagID)
{
    const INT i = GetGuildDynamicFlagIndex(FlagID);
    return i < 0 ? nullptr : &RoleGuild.DynamicFlag[i];
}

INT FXqSocietyMgr::GetEmptyGuildDynamicFlagIndex()
{
    // An entry whose FlagID is 0 is free, so looking for flag 0 finds an empty place.
    return GetGuildDynamicFlagIndex(0);
}

void FXqSocietyMgr::SetGuildDynamicFlag(const FXQ_GADynamicFlag& Flag)
{
    guard(FXqSocietyMgr::SetGuildDynamicFlag);
    StoreSocietyDynamicFlag(RoleGuild.DynamicFlag, FXQ_RoleGuildDatum::DYNAMIC_FLAGS, Flag, OpenQuestBook);
    unguard;
}

void FXqSocietyMgr::ClearGuildDynamicFlag(WORD FlagID)
{
    if (FXQ_GADynamicFlag* Stored = GetGuildDynamicFlag(FlagID))
    {
        // Zeroing the entry also zeroes its FlagID, which makes the place free for another flag.
        std::memset(Stored, 0, sizeof(*Stored));
        GuildUi::Refresh(GuildUi::QuestBookPage, 1);
    }
}

const FXQ_GuildLevelInfo* FXqSocietyMgr::GetGuildLevelInfo(INT Level)
{
    // Both levels must be valid: while the player's guild has level 0, even a request for level 1
    // gives null.
    return IsLevel(Level) && IsLevel(RoleGuild.Level) ? &GuildLevels[Level - 1] : nullptr;
}

BYTE FXqSocietyMgr::GetGuildDuelMaxCountByLevel(BYTE Level)
{
    return IsLevel(Level) ? GuildDuelLimits[Level - 1] : 0;
}

void FXqSocietyMgr::SetApplyListData(INT Index, const FJQ_ApplyMember& Datum)
{
    if (Index >= 0 && Index < FXQ_RoleGuildDatum::APPLICATIONS)
        RoleGuild.Apply[Index] = Datum;
}

FJQ_ApplyMember FXqSocietyMgr::GetGuildApplyDatum(INT Index)
{
    // An index out of range gives a blank application, and the caller gets a copy, so changing it
    // does not touch the list.
    return Index >= 0 && Index < FXQ_RoleGuildDatum::APPLICATIONS ? RoleGuild.Apply[Index]
                                                                  : FJQ_ApplyMember{};
}

INT FXqSocietyMgr::GetApplyListNum()
{
    INT Count = 0;
    // Counts the used entries wherever they stand, so gaps in the list do no harm; the result is
    // not an index limit.
    for (const FJQ_ApplyMember& Apply : RoleGuild.Apply)
        Count += Apply.RoleID != 0;
    return Count;
}
