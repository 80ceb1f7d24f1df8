// The event and quest scripts: the event data (NPC layouts, texts, map
// blocks) and the triggers of touches, clicks and blocks.
#pragma once

#include "Core.h"

#include "events/EventRecords.h"
#include "events/FZkEventNPC.h"
#include "events/FZkEventPlot.h"
#include "events/FZkEventSpeech.h"
#include "events/FZkEventStr.h"
#include "game/manager/RoleDataRecord.h" // _ZK_RoleEventDynaMark

#include <cstdio>

// How an event was set off: a click or a touch (99: a touch given by its
// number, inside the direct runner only).
enum eTriggerType : INT
{
    ETT_Click = 1,
    ETT_Touch = 2,
    ETT_TouchNo = 99,
};

class FZkEventBlock;
struct R_MapJumpClient;

// How the results of a touch ended (the manager's ResultOutcome).
enum : INT
{
    OUTCOME_Finished = 0, // on the client
    OUTCOME_Chaining = 1,
    OUTCOME_Server = 2, // the server judges the touch
    // The mission hints' only: the results could not be classified.
    OUTCOME_Unusable = 3,
};

// The state a touch's condition rows leave (the manager's CondState and
// HintCondState).
enum : DWORD
{
    CONDSTATE_AllTrue = 0,
    CONDSTATE_False = 1, // a condition false: the fail rows run
    CONDSTATE_Error = 2,
    CONDSTATE_AskServer = 3, // the client cannot judge it
};

// Row verdicts of the result handlers.
enum : BYTE
{
    VERDICT_Stop = 0,
    VERDICT_Next = 1,
    VERDICT_Server = 2,
};

class ENGINE_API FZkEventMgr
{
public:
    // Makes the five stores in order, then loads the event files.
    FZkEventMgr();
    ~FZkEventMgr();
    FZkEventMgr(const FZkEventMgr&) = delete;
    FZkEventMgr& operator=(const FZkEventMgr&) = delete;

    // No event runs and no talk is open.
    void Init();
    // Loads "Evt.dat", "Evt_Trig.dat" and "Evt_SEA.dat" of the event
    // folder; false at the first file that cannot be read (the tables
    // before it stay, the later ones stay empty).
    bool ReadEventData();
    // Loads them from Folder (ending in a separator).
    bool ReadEventData(const FString& Folder);
    // The event folder beside the base directory's parent: "..\Data\EventData\".
    static FString EventFolder(const FString& BaseDir);
    // Frees the three tables.
    void FreeEventData();
    // Builds the row table from the open "Evt_SEA.dat"; false when its
    // table would be too large (or end before row 0).
    bool ReadCells(FILE* Cells);
    // The running event is over: the manager is idle again.
    void ReturnToIdle();

    // Column Col of row Row of the row table, EventUnset outside it (inline:
    // the condition walks of the mission hints read it in bulk).
    INT Cell(INT Row, INT Col) const
    {
        if (Row < 0 || Row >= RowCount || Col < 0 || Col >= EventColumns || !RowTable)
            return EventUnset;
        return RowTable[static_cast<size_t>(Row) * EventColumns + Col];
    }
    // The EventColumns cells of row Row, null outside the table (for
    // handlers that read many columns of one row).
    const INT* RowCells(INT Row) const
    {
        if (Row < 0 || Row >= RowCount || !RowTable)
            return nullptr;
        return RowTable + static_cast<size_t>(Row) * EventColumns;
    }

    // Whether the close-up camera may show the NPC of that layout.
    bool CanBeNearLook(INT LayoutIndex, INT Member);
    // --- event marks and quest acceptance ---
    // A copy of the own role's first dynamic mark of that ID; all zeros
    // when the role holds none.
    _ZK_RoleEventDynaMark FindMyDynMarkData(INT MarkID);
    // The number of the own role's dynamic marks in use.
    INT GetMyDynMarkNum();
    // Bool mark Mark (1 to 9000) of the own role; false outside.
    bool FindMyBoolMarkData(INT Mark);
    // The last bool mark, and whether mark Mark is set in a role's event
    // flags (null: none is); inline, as the mission hints read marks in bulk.
    static constexpr INT BoolMarkLast = 9000;
    static bool BoolMarkOf(const BYTE* EventFlags, INT Mark)
    {
        if (!EventFlags || Mark < 0 || Mark > BoolMarkLast)
            return false;
        return (EventFlags[(Mark - 1) / 8 + 1] >> (Mark % 8)) & 1;
    }
    // The level of the own role's formation of that ID, -1 without it.
    INT GetMyArrayLv(WORD FormationID);
    // Offers the quest of the quest item in that bag slot (for the GUI
    // package); the yes of its box asks the server for the quest.
    void CheckGetQuest(BYTE BagSlot, WORD ItemID);
    static void CheckGetQuestAnswer();
    // --- end of the event marks ---

    // The trigger pipeline: the own player clicked or touched the NPC of
    // that layout (1 handled, 0 refused); the extra byte is not used.
    INT Trigger(eTriggerType Type, INT NpcID, INT LayoutIndex, BYTE Extra);
    // The own player entered block BlockNo (from 1) of the current scene;
    // with bCheckHint the stop is sent only for a block with a mission hint.
    INT TriggerB(BYTE BlockNo, eTriggerType Type, bool bCheckHint);
    // Runs the block the own player stands in when its condition trigger
    // is Kind (1: the own player's emotion Value ended); 1 triggered.
    INT TriggerB_CallbyCondition(BYTE Kind, WORD Value);
    // Starts the current event at its first initial touch of that type;
    // false when it has none.
    bool ClientTrigger(eTriggerType Type, INT EventNumber, bool bFromNpc);
    // The first leading initial touch of the event with that type, or 0.
    INT GetInitTouch(INT EventIndex, eTriggerType Type);
    // Judges the current touch and runs its results, or hands it to the server.
    void TouchProcess();
    // Sends the running trigger to the server (slot 149 from an NPC, 153
    // from a block).
    void SendTrigger();

    // The direct runner: a touch's results without its conditions.
    void Check_EventID(eTriggerType Type, BYTE TouchNo);
    void RunEvent(INT FirstRow, INT LastRow);
    bool ZEV_003_ClientGotoTouch(INT Row);
    bool ZEV_201_GenerallyDialogue(DWORD EventID, INT DialogNo);
    bool Check_State(INT& FirstRow, INT& LastRow);
    bool ZEV_111_SelfItem(INT& Row);
    INT Check_Npc_Evt(eTriggerType) { return 1; }
    void Client_EvtSeting() { bClientRunning = 1; }
    void Client_EvtEnding() { ReturnToIdle(); }
    bool ZEV_102_GameTimeCheck() { return true; }
    bool ZEV_103_SexNCareer() { return true; }
    bool ZEV_104_BasicProperty() { return true; }
    bool ZEV_105_CombatProp() { return true; }
    bool ZEV_106_InternalSklLv() { return true; }
    bool ZEV_107_ExternalSklLv() { return true; }
    bool ZEV_108_FeatLv() { return true; }
    bool ZEV_109_DynamicMark() { return true; }
    bool ZEV_110_EternalMark() { return true; }
    bool ZEV_112_ArrayLv() { return true; }
    bool ZEV_113_OrgDMark() { return true; }
    bool ZEV_114_OrgSMark() { return true; }
    bool ZEV_117_NPCStatus() { return true; }
    bool ZEV_202_StoryDialogue() { return true; }

    // --- condition handlers (judging a touch's condition rows) ---
    // Sets CondState from the current touch's condition rows; true for
    // states 0 and 3.
    bool ConditionProcess();
    // The verdict of condition Row by its code's handler (0 false, 1 true,
    // 2 ask the server, 4 malformed; 3 for a code the client leaves to the
    // server); with bTrace the handlers write their sentences.
    BYTE JudgeCondition(INT Row, bool bTrace);
    // The handlers, by condition code: each takes (row, trace) and answers
    // the verdict.
    BYTE Ilvo_102Cond_GameTime(INT Row, bool bTrace);
    BYTE Ilvo_103Cond_GenderCareer(INT Row, bool bTrace);
    BYTE Ilvo_104Cond_RoleAttr(INT Row, bool bTrace);
    BYTE Ilvo_105Cond_FightAttr(INT Row, bool bTrace);
    BYTE Ilvo_107Cond_WugonLv(INT Row, bool bTrace);
    BYTE Ilvo_108Cond_SkillLv(INT Row, bool bTrace);
    BYTE Ilvo_109Cond_DynamicMark(INT Row, bool bTrace);
    BYTE Ilvo_110Cond_BoolSign(INT Row, bool bTrace);
    BYTE Ilvo_111Cond_BagItemQuant(INT Row, bool bTrace);
    BYTE Ilvo_112Cond_ArrayLv(INT Row, bool bTrace);
    BYTE Durm_113Cond_TeacherCon(INT Row, bool bTrace);
    BYTE Durm_114Cond_TeacherNo(INT Row, bool bTrace);
    BYTE Durm_115Cond_FollowNPC(INT Row, bool bTrace);
    BYTE Durm_119Cond_PetState(INT Row, bool bTrace);
    BYTE Durm_121Cond(INT Row, bool bTrace);
    BYTE Durm_130Cond_GameVersion(INT Row, bool bTrace);
    BYTE Durm_133Cond_Mate(INT Row, bool bTrace);
    BYTE Durm_137Cond_GuildMemberNo(INT Row, bool bTrace);
    BYTE Durm_138Cond_Equip(INT Row, bool bTrace);
    BYTE Durm_142Cond_GuildDPlot(INT Row, bool bTrace);
    BYTE Durm_143Cond_GuildPlot(INT Row, bool bTrace);
    BYTE Durm_144Cond_GuildNo(INT Row, bool bTrace);
    BYTE Durm_145Cond_GuildAlly(INT Row, bool bTrace);
    BYTE Durm_146Cond_BaseInfo(INT Row, bool bTrace);
    BYTE Durm_147Cond_Simulator(INT Row, bool bTrace);
    BYTE Durm_149Cond_Week(INT Row, bool bTrace);
    BYTE Durm_153Cond_RoleEquip(INT Row, bool bTrace);
    BYTE Durm_159Cond_FriendNo(INT Row, bool bTrace);
    // --- end of the condition handlers ---

    // --- result handlers and trace ---
    // Runs the current touch's pass or fail rows, setting ResultOutcome;
    // false when the list is not usable.
    bool ResultProcess();
    // Result 201, a talk: verdict 1 with Out -1 when the client opens it
    // (with bStart), 2 when the server runs it, 0 without a dialogue.
    BYTE Ilvo_201Result_Talking(INT Row, INT& Out, bool bStart);
    // Result 223, a message: verdict 1 when the client showed it, 2 when
    // the server shows it, 0 for a malformed row.
    BYTE Ilvo_223Result_ShowMsg(INT Row);
    // Result 3: enters the current event's touch Column1 (from 1) and runs
    // it whole; false when it is no chain target or the chain is too deep.
    bool ChainTo(INT Column1, bool bPassList);
    // Formats the trace sentence of Code and records it (with bSave the
    // trace is written to "EvtFlow.txt"); what A, B, C and Passed mean by
    // code: events/EventTraceSentences.h. A code without a sentence records
    // the last sentence again.
    void CondResult(WORD Code, INT A, bool bSave, INT B = 0, INT C = 0, INT Passed = 0);
    // Adds a sentence to the trace (the 601st empties it and is lost).
    void IlvoEvtFlowRecord(FString Sentence, bool bSave);
    // --- end of the result handlers and trace ---

    // --- server-started events (EventServerMessages.cpp) ---
    // The server runs an event: the server-talk flag is set.
    void RCV_Event_EvtSetting();
    // The server ended the event: the manager is idle and no talk is open
    // (the argument is not used).
    void RCV_Event_EvtEnding(BYTE Ending);
    // Opens what an event asked for: the bank, the skill shop, the send-map
    // page, or asks the server for another page.
    void RCV_Event_OpenUI(BYTE Type, WORD Kind);
    // Opens the quest talk page with the talk's first sentence, its speaker
    // coloured.
    void RCV_Event_StartTalking(DWORD EventID, DWORD TalkNo, bool bByServer);
    // Whether a guild may be created: 1 opens its page, 2 a failure box.
    void RCV_Event_CanCreateOrg(BYTE Result);
    // --- end of the server-started events ---

    // The blocks of a map (the block store's list, valid until the next
    // call), or null when the map has none.
    TArray<R_MapJumpClient*>* GetMapBlock(INT MapNo);
    // The stores' answers, forwarded.
    FString GetNpcName(INT LayoutIndex, BYTE Member);
    FString GetNpcTitleName(INT LayoutIndex, BYTE Member);
    BYTE GetNPCMode(INT LayoutIndex, BYTE Member);
    INT GetOriginNPC(INT LayoutIndex, BYTE Member);
    bool CanBeAttack(INT LayoutIndex, BYTE Member);
    WORD GetNpcModelScale(INT LayoutIndex, BYTE Member);
    WORD GetNpcCollisionRadius(INT LayoutIndex, BYTE Member);
    BYTE GetNpcCollisionHeight(INT LayoutIndex, BYTE Member);
    FString GetNextSentence();
    FString GetPrevSentence();
    // The layout's automatic speech: its order, and its common and combat
    // talks with their lengths. Always true.
    bool GetAutoTalk(INT LayoutIndex, BYTE& Order, DWORD& CommonGroup, BYTE& CommonCount, DWORD& FightGroup,
                     BYTE& FightCount);
    // The mission hint the own player's missions give the NPC of that
    // layout: the hint byte of the touch its event's evaluation ends at,
    // 255 for none or an error.
    BYTE MyMissionHint(INT LayoutIndex);
    // The mission hint (1 to 3: the player is stopped) of a block's event:
    // 5 none, 1 when the evaluation met a talk.
    BYTE ChkBlockMissionHint(INT EventIndex);
    // --- mission hints and plot state: the event's touches judged as a
    // touch would judge them, without applying, sending, showing or tracing
    // anything (EventMissionHints.cpp) ---
    // As MyMissionHint, from an event index (255 none).
    BYTE GetDPlotState(INT EventIndex);
    // 1 when the event's first touch of that key has all its conditions
    // holding now, else 0.
    BYTE GetDPlotStateEx(INT EventIndex, BYTE Key);
    // Judges HintTouch's condition rows into HintCondState; true for the
    // states 0 and 3.
    bool TempConditionProcess();
    // Judges HintTouch and looks at its results (following chains).
    void TempTouchProcess(INT EventIndex);
    // Classifies HintTouch's first pass or fail row into HintOutcome (0 or
    // 2), following a chain; false when the rows are not usable.
    bool TempResultProcess(INT EventIndex);
    // --- end of the mission hints ---
    // Bool-mark byte Position (0 to 1125) of the own role record; a larger
    // position is ignored.
    void SetMyBoolMarkData(WORD Position, BYTE Value);

    // The five stores, owned, made in this order (null when not made).
    FZkEventBlock* EventBlock{};
    FZkEventStr* EventStr{};
    FZkEventNPC* EventNPC{};
    FZkEventPlot* m_FZkEventPlot{};
    FZkEventSpeech* EventSpeech{};
    // The bytes the rest of the client names by their use: the server-talk
    // flag is the "event-running" and "talk-in-progress" byte (1 while a
    // talk the event system started is open); the client's running flag
    // is what a travel clears (0 idle, 1 running, 7 a nested goto of the
    // direct runner; triggers are refused while it is set).
    BYTE bEventRunning{};
    BYTE bClientRunning{};
    DWORD DialogEventID{};
    DWORD EventNumber{}; // the layout's event ID or the block's ID
    DWORD TriggerType{};
    BYTE bFromNpc{};
    BYTE BlockNo{};
    INT CurTouch{};    // from 1; 0 none
    INT HintTouch{};   // the mission hints' touch, apart from CurTouch
    DWORD CondState{}; // a CONDSTATE_ value
    DWORD HintCondState{};
    INT ResultOutcome{}; // 0 finished here, 1 chaining, 2 the server judges
    INT HintOutcome{};   // OUTCOME_Finished or _Server: classified; _Unusable
    BYTE ChainDepth{};
    BYTE TalkMarker{}; // 255 after a local talk
    BYTE HintChainDepth{};
    BYTE bHintTalk{}; // the mission hint met a talk row
    FString TraceText;
    WORD TraceLines{};
    SWORD StoredValue{};
    BYTE OfferedBagSlot{};
    WORD OfferedItemID{};
    R_Event* Events{}; // from 0
    INT EventCount{};
    R_EventTouch* Touches{}; // from 1, touch 0 all zero
    INT TouchCount{};
    // Column c of row r is RowTable[r * EventColumns + c], rows one after
    // another as the cells come.
    INT* RowTable{};
    INT RowCount{};
    INT CurEventIndex{};
    DWORD NpcID{};
    INT TouchOffset{};

    // Bytes of the client outside the event scripts: the own pawn's yaw
    // kept for the login, the start yaw the lobby sets from the faction,
    // the yaw the own pawn arrives with.
    WORD StoredFacing{};
    WORD StartValue{};
    WORD ArrivalYaw{};
    // Set while an event or the activity lock freezes the player.
    BYTE bPlayerLock{};
    // Set while the server shifts the player to another server: transfers
    // wait until the shifted role record arrives.
    BYTE bInEvent{};
    // Set when the client triggers an event, until the server answers.
    BYTE bTriggerPending{};
};
