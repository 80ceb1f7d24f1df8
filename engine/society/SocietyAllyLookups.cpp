// Look-ups in the own alliance: member guilds by ID, slot or member, members
// by slots, role ID or name, the counts, and the ranks of guild masters.
// Role look-ups walk guild slots 1 to 10 and in each member slots 1 to 33
// and stop at the first match; role ID 0 never matches.
#include "society/AllyNotices.h"
#include "society/FXqSocietyMgr.h"

#include <cstring>

namespace
{
// Guild master, the one guild rank that holds an alliance rank.
const DWORD GuildMaster = 1;

// Indexed by EAllyRank, so the order must follow the enum from ALLY_RANK_None to
// ALLY_RANK_General. GetAllyRankName clamps its index to that range, and a rank added to the enum
// needs its text here as well.
const TCHAR* const RankNames[] = {
    TEXT("會眾"), TEXT("盟主"), TEXT("副盟主"), TEXT("軍師"), TEXT("將軍"),
};

// Slots count from 1, so index 0 is refused although the loops and arrays use the number
// unshifted. The -1 of a failed index look-up is refused too, which lets the pointer look-ups pass
// such a result straight on.
bool IsGuildSlot(INT Index)
{
    return Index >= 1 && Index <= ALLY_MAX_GUILDS;
}

bool IsMemberSlot(INT Index)
{
    return Index >= 1 && Index <= ALLY_MAX_MEMBERS;
}

// The first guild and member slots holding RoleID, or false.
bool FindRole(FXQ_RoleAllyDatum& Ally, DWORD RoleID, INT& GuildIndex, INT& MemberIndex)
{
    // A free member slot holds role ID 0, so without this test a search for 0 would report the
    // first free slot as a member. The two indexes are not written on this path.
    if (!RoleID)
        return false;
    // The caller's own variables serve as loop counters, so on a match they already hold the
    // position. After a search without a match they stand past the last slots, and may be used
    // only when the result is true.
    for (GuildIndex = 1; GuildIndex <= ALLY_MAX_GUILDS; GuildIndex++)
        for (MemberIndex = 1; MemberIndex <= ALLY_MAX_MEMBERS; MemberIndex++)
            if (Ally.Guild[GuildIndex].Member[MemberIndex].RoleID == RoleID)
                return true;
    return false;
}
} // namespace

INT FXqSocietyMgr::GetAllyGuildDatumIndexByGuildID(WORD GuildID)
{
    // Guild ID 0 marks a free guild slot and would otherwise match the first of them.
    if (!GuildID)
        return -1;
    for (INT i = 1; i <= ALLY_MAX_GUILDS; i++)
        if (RoleAlly.Guild[i].GuildID == GuildID)
            return i;
    return -1;
}

INT FXqSocietyMgr::GetAllyGuildDatumIndexByRoleID(DWORD RoleID)
{
    INT GuildIndex, MemberIndex;
    return FindRole(RoleAlly, RoleID, GuildIndex, MemberIndex) ? GuildIndex : -1;
}

INT FXqSocietyMgr::GetAllyGuildMemberDatumIndexByRoleID(DWORD RoleID)
{
    INT GuildIndex, MemberIndex;
    return FindRole(RoleAlly, RoleID, GuildIndex, MemberIndex) ? MemberIndex : -1;
}

FXQ_AllyGuildDatum* FXqSocietyMgr::GetAllyGuildDatumByGuildID(WORD GuildID)
{
    // An unknown guild gives index -1, which GetAllyGuildDatumByIndex turns into null.
    return GetAllyGuildDatumByIndex(GetAllyGuildDatumIndexByGuildID(GuildID));
}

FXQ_AllyGuildDatum* FXqSocietyMgr::GetAllyGuildDatumByRoleID(DWORD RoleID)
{
    return GetAllyGuildDatumByIndex(GetAllyGuildDatumIndexByRoleID(RoleID));
}

FXQ_AllyGuildDatum* FXqSocietyMgr::GetAllyGuildDatumByIndex(INT Index)
{
    // Points into RoleAlly itself, so writes change the record, and the contents change under the
    // pointer when the record is replaced or cleared.
    return IsGuildSlot(Index) ? &RoleAlly.Guild[Index] : nullptr;
}

FXQ_AllyMemberDatum* FXqSocietyMgr::GetAllyMemberDatumByTwoIndex(INT GuildIndex, INT MemberIndex)
{
    return IsGuildSlot(GuildIndex) && IsMemberSlot(MemberIndex)
               ? &RoleAlly.Guild[GuildIndex].Member[MemberIndex]
               : nullptr;
}

FXQ_AllyMemberDatum* FXqSocietyMgr::GetAllyMemberDatumByIndex(WORD GuildID, INT MemberIndex)
{
    // MemberIndex is the slot within the guild, 1 to ALLY_MAX_MEMBERS. An unknown guild or a slot
    // outside that range gives null.
    return GetAllyMemberDatumByTwoIndex(GetAllyGuildDatumIndexByGuildID(GuildID), MemberIndex);
}

FXQ_AllyMemberDatum* FXqSocietyMgr::GetAllyMemberDatumByRoleID(DWORD RoleID)
{
    INT GuildIndex, MemberIndex;
    return FindRole(RoleAlly, RoleID, GuildIndex, MemberIndex)
               ? &RoleAlly.Guild[GuildIndex].Member[MemberIndex]
               : nullptr;
}

FXQ_AllyMemberDatum* FXqSocietyMgr::GetAllyMemberDatumByRoleID(WORD GuildID, DWORD RoleID)
{
    FXQ_AllyGuildDatum* Guild = GetAllyGuildDatumByGuildID(GuildID);
    // Role ID 0 is refused here because this search does not go through FindRole and would
    // otherwise hand out a free slot.
    if (!Guild || !RoleID)
        return nullptr;
    for (INT i = 1; i <= ALLY_MAX_MEMBERS; i++)
        if (Guild->Member[i].RoleID == RoleID)
            return &Guild->Member[i];
    return nullptr;
}

DWORD FXqSocietyMgr::GetAllyMemberRoleIDbyName(const TCHAR* Name)
{
    const FString Wanted(Name);
    for (INT g = 1; g <= ALLY_MAX_GUILDS; g++)
        for (INT m = 1; m <= ALLY_MAX_MEMBERS; m++)
        {
            const FXQ_AllyMemberDatum& Member = RoleAlly.Guild[g].Member[m];
            // Free slots are passed over first. If the text of a free slot matched, its role ID 0
            // would be returned and end the search before a real member further on.
            if (Member.RoleID && FString(Member.Name) == Wanted)
                return Member.RoleID;
        }
    return 0;
}

INT FXqSocietyMgr::GetAllyGuildNum()
{
    INT Count = 0;
    // Counts every used slot instead of stopping at the first free one, so gaps do no harm: guilds
    // in slots 1 and 4 give 2.
    for (INT i = 1; i <= ALLY_MAX_GUILDS; i++)
        Count += RoleAlly.Guild[i].GuildID ? 1 : 0;
    return Count;
}

INT FXqSocietyMgr::GetMyAllyAllMemberNum()
{
    INT Count = 0;
    for (INT g = 1; g <= ALLY_MAX_GUILDS; g++)
        for (INT m = 1; m <= ALLY_MAX_MEMBERS; m++)
            Count += RoleAlly.Guild[g].Member[m].RoleID ? 1 : 0;
    return Count;
}

INT FXqSocietyMgr::GetAllyMemberCount()
{
    return GetMyAllyAllMemberNum();
}

INT FXqSocietyMgr::GetAllyApplyListNum()
{
    static const BYTE Zero[4] = {};
    INT Count = 0;
    // An application counts as present when its first four bytes are not all zero. The remaining
    // fields are not looked at, and free entries may lie between used ones.
    for (const FXQ_AllyApplyDatum& Apply : AllyApplyList)
        Count += std::memcmp(&Apply, Zero, sizeof(Zero)) ? 1 : 0;
    return Count;
}

EAllyRank FXqSocietyMgr::GetAllyMemberRankByRoleID(DWORD RoleID)
{
    if (!RoleID)
        return ALLY_RANK_None;
    // The rank is kept per guild and only its master holds it: an ordinary member gets
    // ALLY_RANK_None even if the guild has a rank. A match on the role ID alone does not end the
    // search.
    for (INT g = 1; g <= ALLY_MAX_GUILDS; g++)
        for (INT m = 1; m <= ALLY_MAX_MEMBERS; m++)
        {
            const FXQ_AllyMemberDatum& Member = RoleAlly.Guild[g].Member[m];
            if (Member.RoleID == RoleID && Member.GuildRank == GuildMaster)
                return static_cast<EAllyRank>(RoleAlly.Guild[g].AllyRank);
        }
    return ALLY_RANK_None;
}

EAllyRank FXqSocietyMgr::GetMyAllyRank()
{
    return GetAllyMemberRankByRoleID(AllyUi::OwnRoleID());
}

TCHAR* FXqSocietyMgr::GetAllyRankName(EAllyRank Rank)
{
    // The text lies in one of the engine's static string buffers, so a caller that wants to keep
    // it must copy it.
    TCHAR* Name = appStaticString1024();
    // The rank may come from a byte of the server that was cast unchecked, so it is clamped before
    // it indexes the table: a 9 is shown as ALLY_RANK_General.
    const INT Index = Rank < ALLY_RANK_None      ? ALLY_RANK_None
                      : Rank > ALLY_RANK_General ? ALLY_RANK_General
                                                 : Rank;
    appStrcpy(Name, RankNames[Index]);
    return Name;
}

void FXqSocietyMgr::UpdateAllyMemberRank(WORD GuildID, BYTE Rank)
{
    guard(FXqSocietyMgr::UpdateAllyMemberRank);
    FXQ_AllyGuildDatum* Guild = GetAllyGuildDatumByGuildID(GuildID);
    if (!Guild)
        return;
    // Stored before the announcement because GetMyAllyRank reads it back from the record. If the
    // player is master of this very guild and it loses its rank, he counts as without rank and
    // sees no message.
    Guild->AllyRank = Rank;
    // Announced only when the player himself holds a rank after the change.
    for (INT m = 1; m <= ALLY_MAX_MEMBERS; m++)
    {
        const FXQ_AllyMemberDatum& Member = Guild->Member[m];
        if (Member.RoleID && Member.GuildRank == GuildMaster && GetMyAllyRank() != ALLY_RANK_None)
        {
            AllyUi::Announce("恭喜%s成為本聯盟的新任%s！", Member.Name,
                             GetAllyRankName(static_cast<EAllyRank>(Rank)));
            // One change gives one message, for the first guild master found.
            return;
        }
    }
    unguard;
}
