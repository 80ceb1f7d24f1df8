// What the own attribute messages' files share: the kinds with logic, each
// a reader of the payload after the kind byte, and the small steps that
// several kinds end with (page refreshes, chat and HUD lines, floating
// numbers, achievement conditions, new-player lessons, recomputing the
// attributes).
#pragma once

#include "Core.h"

#include "data/PacketReader.h"

class FZkGameMgr;
struct _ZK_RoleDataType;

namespace ZkPlayerInfo
{
// The kinds with more than a store; each returns false when the message is
// shorter than its fields (then it changed nothing).
bool RcvName(FZkGameMgr& Mgr, FPacketReader& In);           // 2
bool RcvLevelAndExp(FZkGameMgr& Mgr, FPacketReader& In);    // 3
bool RcvQuestMark(FZkGameMgr& Mgr, FPacketReader& In);      // 9
bool RcvLearnedArts(FZkGameMgr& Mgr, FPacketReader& In);    // 17
bool RcvMartialPoints(FZkGameMgr& Mgr, FPacketReader& In);  // 20
bool RcvLessonMarks(FZkGameMgr& Mgr, FPacketReader& In);    // 25
bool RcvLearnedMark(FZkGameMgr& Mgr, FPacketReader& In);    // 30
bool RcvFame(FZkGameMgr& Mgr, FPacketReader& In);           // 31
bool RcvTableValues(FZkGameMgr& Mgr, FPacketReader& In);    // 32
bool RcvKarma(FZkGameMgr& Mgr, FPacketReader& In);          // 38
bool RcvEventFlag(FZkGameMgr& Mgr, FPacketReader& In);      // 39
bool RcvStatusTime(FZkGameMgr& Mgr, FPacketReader& In);     // 42
bool RcvMateNames(FZkGameMgr& Mgr, FPacketReader& In);      // 51
bool RcvMateLevel(FZkGameMgr& Mgr, FPacketReader& In);      // 52
bool RcvKillValue(FZkGameMgr& Mgr, FPacketReader& In);      // 55
bool RcvItemNotice(FZkGameMgr& Mgr, FPacketReader& In);     // 58
bool RcvTitles(FZkGameMgr& Mgr, FPacketReader& In);         // 64
bool RcvPlayerFlag(FZkGameMgr& Mgr, FPacketReader& In);     // 65
bool RcvPagePairFirst(FZkGameMgr& Mgr, FPacketReader& In);  // 88
bool RcvPagePairSecond(FZkGameMgr& Mgr, FPacketReader& In); // 89
bool RcvExpStore(FZkGameMgr& Mgr, FPacketReader& In);       // 91
bool RcvParagonLevel(FZkGameMgr& Mgr, FPacketReader& In);   // 92
bool RcvParagonPoints(FZkGameMgr& Mgr, FPacketReader& In);  // 93
bool RcvParagonAttr(FZkGameMgr& Mgr, FPacketReader& In);    // 94

// The steps the kinds share.
void Refresh(const TCHAR* Page, INT Part);
void RefreshRoleAttr(INT Part); // the attribute page "ZKGUI.JQ_RoleAttr"
// A system line of the chat window (kind 0).
void Chat(const FString& Text);
// A Big5 text made with printf's rules, as the player sees it.
FString Format(const char* Big5Format, ...) __attribute__((format(printf, 1, 2)));
// A gain over the own pawn, while it exists.
void FloatingNumber(QWORD Value, INT Kind);
// Whether an activity's page is shown (the gain lines go to the HUD then).
bool ActivityPageShown();
// When the watched value of the condition changed, the achievements of
// the condition are counted again.
void Achievement(BYTE Condition, INT Value);
void Lesson(FZkGameMgr& Mgr, INT Lesson);
// The attributes recomputed from the allocated values (the preview
// dropped first).
void Recompute(FZkGameMgr& Mgr);
void UpdateAttr(BYTE Part);
} // namespace ZkPlayerInfo
