// What the team messages share: the member record as it travels, the
// rebuild of the member list from such records, the team pages' refresh and
// the team's chat lines (NetRcvTeamMisc.cpp, NetRcvTeamNotices.cpp).
#pragma once

#include "Core.h"

#include "combat/TeamMember.h"

class FPacketReader;
class FZkGameMgr;
class FZkFightMgr;

namespace ZkTeamRcv
{
// One member record: role ID, a length byte and that many name bytes (19
// kept), a details flag and, when it is 1, the 29-byte detail block.
struct FMemberRecord
{
    DWORD RoleID{};
    char Name[20]{};
    bool bDetails{};
    DWORD CurHP{};
    DWORD MaxHP{};
    WORD Level{};
    WORD SceneID{};
    WORD CurMP{};
    WORD MaxMP{};
    _ZK_TeamMemberLook Look{};
};
// The record's head (ID, name, flag); the detail block after it is read by
// ReadDetails.
void ReadHead(FPacketReader& In, FMemberRecord& Out);
void ReadDetails(FPacketReader& In, FMemberRecord& Out);
// A whole record: the detail block only when its flag is 1.
void ReadMember(FPacketReader& In, FMemberRecord& Out);
// Count records, at most six kept; false when they do not fit.
bool ReadMembers(FPacketReader& In, INT Count, FMemberRecord (&Out)[6], INT& Kept);
void AddMember(FZkFightMgr& Fight, FMemberRecord& Member);
// The member list cleared (with ClearFlag) and made of the Kept records.
void ReplaceMembers(FZkFightMgr& Fight, FMemberRecord* Members, INT Kept, INT ClearFlag);

// The status window's values and online marks, the target's statuses with 0
// and the six member status pages with Part (ZkMemberStatusPage).
void RefreshPages(INT Part, bool bStatusWindow = true);
void RefreshStatusWindow();
void Chat(const char* Big5);
} // namespace ZkTeamRcv
