// The event and quest scripts: the event data (NPC layouts, texts, map
// blocks) and the triggers of touches, clicks and blocks.
#pragma once

#include "Core.h"

#include "events/FZkEventNPC.h"
#include "events/FZkEventPlot.h"
#include "events/FZkEventSpeech.h"
#include "events/FZkEventStr.h"
#include "game/manager/RoleDataRecord.h" // _ZK_RoleEventDynaMark
#include "world/SceneMapRecords.h"

// What set off a block event.
enum eTriggerType : INT
{
    ETT_Enter = 0,
    ETT_Leave = 1,
};

// An event block of a scene: a grid area with its region, floor and effect.
struct FZkMapBlock
{
    DWORD ID;
    WORD MinX;
    WORD MinY;
    WORD MaxX;
    WORD MaxY;
    WORD Region;
    BYTE Floor;
    BYTE EffectSize;
    BYTE Kind;
    BYTE bSilent;
};

class ENGINE_API FZkEventMgr
{
public:
    enum
    {
        TRIGGER_Touch = 2,
    };

    FZkEventMgr();
    ~FZkEventMgr();
    FZkEventMgr(const FZkEventMgr&) = delete;
    FZkEventMgr& operator=(const FZkEventMgr&) = delete;

    // Whether the close-up camera may show the NPC of that layout.
    bool CanBeNearLook(INT LayoutIndex, INT Member);
    bool FindMyDynMarkData(BYTE Mark, WORD ID);
    // A copy of the own role's dynamic mark of that ID; all zeros when the
    // role holds none.
    _ZK_RoleEventDynaMark FindMyDynMarkData(INT MarkID);
    bool FindMyBoolMarkData(WORD ID);
    // An NPC event (type 2: a touch).
    void Trigger(BYTE Type, DWORD NpcID, WORD NpcType, INT Param);
    // A block event of the current scene.
    void TriggerB(BYTE Block, eTriggerType Type, bool bSilent);
    // Runs the event scripts bound to a condition (kind 1: the own player's
    // emotion of that number ended).
    void TriggerB_CallbyCondition(BYTE Kind, WORD Condition);
    // The block table of a scene, or null when it has none.
    const TArray<FZkMapBlock>* GetMapBlock(INT SceneNo) const;
    // The layout's NPC as the NPC data gives it (EventNPC's getters).
    FString GetNpcName(INT LayoutIndex, BYTE Member);
    FString GetNpcTitleName(INT LayoutIndex, BYTE Member);
    BYTE GetNPCMode(INT LayoutIndex, BYTE Member);
    INT GetOriginNPC(INT LayoutIndex, BYTE Member);
    WORD GetNpcModelScale(INT LayoutIndex, BYTE Member);
    WORD GetNpcCollisionRadius(INT LayoutIndex, BYTE Member);
    BYTE GetNpcCollisionHeight(INT LayoutIndex, BYTE Member);
    // The layout's automatic speech: its order, and its common and combat
    // talks with their lengths. Always true.
    bool GetAutoTalk(INT LayoutIndex, BYTE& Order, DWORD& CommonGroup, BYTE& CommonCount, DWORD& FightGroup,
                     BYTE& FightCount);
    // The mission hint (0 none, 1 to 5) the own player's missions give the
    // NPC of that layout.
    BYTE MyMissionHint(INT LayoutIndex);

    FZkEventNPC EventNPC;
    FZkEventStr EventStr;
    FZkEventSpeech EventSpeech{&EventStr};
    TMap<INT, TArray<FZkMapBlock>> MapBlocks;
    // The map-area blocks with their map-jump records, numbered from 1
    // (element 0 is not used).
    TArray<FZkEventBlock> MapAreaBlocks;
    WORD StoredFacing{}; // the own pawn's yaw kept for the login
    WORD StartValue{};   // the start yaw the lobby sets from the faction
    BYTE bEventRunning{};
    // Set while an event or the activity lock freezes the player.
    BYTE bPlayerLock{};
    // Set while the server shifts the player to another server: transfers
    // wait until the shifted role record arrives.
    BYTE bInEvent{};
    // Set when the client triggers an event, until the server answers.
    BYTE bTriggerPending{};
    WORD ArrivalYaw{};
    BYTE bTalking{};
    // Event flag Index (0-1125) of the own role record; and the plot books,
    // made by the event scripts (null until then).
    void SetMyBoolMarkData(WORD Index, BYTE Value);
    class FZkEventPlot* m_FZkEventPlot{};
};
