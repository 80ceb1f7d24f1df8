// The member record of the team messages and the refreshes they share.
#include "net/NetRcvTeamParts.h"

#include "combat/FZkFightMgr.h"
#include "combat/TeamCodes.h"
#include "combat/TeamTexts.h"
#include "data/PacketReader.h"
#include "game/manager/ZkGame.h"
#include "ui/PageParts.h"

namespace
{
// Member records are parsed head first, with the detail block following when the head's flag calls
// for it. Parsing touches no game state: the fight manager changes when parsed records are handed
// to AddMember or ReplaceMembers. The refreshes carry no data, just page names and part numbers,
// so they belong after such a change.
const INT LookBytes = sizeof(_ZK_TeamMemberLook);
} // namespace

namespace ZkTeamRcv
{
void ReadHead(FPacketReader& In, FMemberRecord& Out)
{
    Out.RoleID = In.Dword();
    In.ClippedText(Out.Name, sizeof(Out.Name));
    Out.bDetails = In.Byte() == ZkTeamCode::RecordWithDetails;
}

void ReadDetails(FPacketReader& In, FMemberRecord& Out)
{
    // The fixed fields take 4 + 4 + 2 + 2 + 2 + 2 = 16 bytes, which leaves 13 of the block's 29
    // for the look. A look struct of another size would shift every later record in the message.
    Out.CurHP = In.Dword();
    Out.MaxHP = In.Dword();
    Out.Level = In.Word();
    Out.SceneID = In.Word();
    Out.CurMP = In.Word();
    Out.MaxMP = In.Word();
    In.Bytes(Out.Look.Bytes, LookBytes, LookBytes);
}

void ReadMember(FPacketReader& In, FMemberRecord& Out)
{
    ReadHead(In, Out);
    if (Out.bDetails)
        ReadDetails(In, Out);
}

bool ReadMembers(FPacketReader& In, INT Count, FMemberRecord (&Out)[6], INT& Kept)
{
    Kept = 0;
    for (INT i = 0; i < Count && In.Ok(); i++)
    {
        // Made anew on each pass, so a record without details keeps zeros instead of the previous
        // member's values.
        FMemberRecord Member;
        ReadMember(In, Member);
        if (Kept < 6) // records beyond the sixth are passed over
            Out[Kept++] = Member;
    }
    // On false, Kept may already count the record that was cut short, so Out must not be used.
    return In.Ok() != 0;
}

void AddMember(FZkFightMgr& Fight, FMemberRecord& M)
{
    Fight.AddTeamMember(M.RoleID, 0, M.Name, M.bDetails, M.CurHP, M.MaxHP, M.Level, M.SceneID, M.CurMP,
                        M.MaxMP, M.Look);
}

void ReplaceMembers(FZkFightMgr& Fight, FMemberRecord* Members, INT Kept, INT ClearFlag)
{
    // Clearing first drops members the new records no longer name; with Kept at 0 nothing is added
    // back.
    Fight.ClearTeamMember(ClearFlag);
    for (INT i = 0; i < Kept; i++)
        AddMember(Fight, Members[i]);
}

void RefreshStatusWindow()
{
    ZkTeam::Refresh(TEXT("ZKGUI.ZK_TeamMemberStatus"), ZkTeamWindowPage::Values);
    ZkTeam::Refresh(TEXT("ZKGUI.ZK_TeamMemberStatus"), ZkTeamWindowPage::Online);
}

void RefreshPages(INT Part, bool bStatusWindow)
{
    if (bStatusWindow)
        RefreshStatusWindow();
    ZkTeam::Refresh(TEXT("ZKGUI.XQ_TargetStatusArrayGUI"), 0);
    for (INT i = 0; i < FZkFightMgr::MAX_TEAM_MEMBERS; i++)
        ZkTeam::Refresh(*ZkTeam::MemberStatusPage(i), Part);
}

void Chat(const char* Big5)
{
    ZkTeam::Chat(appBig5ToString(Big5));
}
} // namespace ZkTeamRcv
