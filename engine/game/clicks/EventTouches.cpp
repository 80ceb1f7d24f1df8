// What happens when the own player reaches the target (an NPC talks, a
// ground item is picked up, a device starts its event) and when it steps
// into an event block of the scene; the touch distance.
#include "Engine.h"

#include "combat/CI_ZkEffectMgr.h"
#include "data/ZKNet.h"
#include "events/FZkEventBlock.h"
#include "events/FZkEventMgr.h"
#include "events/FZkEventStr.h"
#include "game/clicks/ClickHelpers.h"
#include "game/clicks/EventBlocks.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GUIStateFlags.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/GameRequests.h"
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GameNativeClasses.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "roles/RoleRequests.h"
#include "roles/devices/FZkDevice.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/CI_ZkSceneMgr.h"

#include <algorithm>
#include <cstdio>

namespace
{
// Seconds between two checks of the target and of the event blocks; both checks add up frame time
// until the period is reached.
const FLOAT TouchPeriod = 0.1f;
const FLOAT BlockPeriod = 0.3f;
// Floor for the reach worked out by ZkSetMyTouchPawnDist, whatever the weapon or the target's
// speed.
const INT MinTouchDistance = 90;
// The status kind under which the own player touches from far (taken from
// its use: the reach becomes LongTouchReach in place of the weapon's).
constexpr EStatusKind LongTouchStatusKind = 24;
constexpr INT LongTouchReach = 630;
namespace EventTouchesLocal
{
const TCHAR* const QuestTalkPage = TEXT("ZKGUI.XQ_QuestTalk");
} // namespace EventTouchesLocal
const WORD QuestBagKind = 32;
// The event text that tells the player it carries as many as it may.
const WORD CountLimitText = 245;
// The event block index (and table index) while the player stands in none.
constexpr INT NoBlock = -1;

const TArray<R_MapJumpClient*>* Blocks(const FZkGameMgr& Mgr)
{
    return Mgr.CurEvtBlock;
}

// The area list holds untyped pointers to rectangles made in SetEvtBlock. They are owned by the
// list, and the cast back is needed for a proper delete.
BlockRect* RectAt(const FZkGameMgr& Mgr, INT Index)
{
    return static_cast<BlockRect*>(Mgr.EvtBlockAreas(Index));
}

// Strictly inside the rectangle widened by Margin on every side.
bool Inside(const BlockRect& R, const FVector& P, FLOAT Margin)
{
    // Two opposite corners are enough: corner 0 holds the low X and the high Y, corner 2 the high
    // X and the low Y. With Margin 0 a point exactly on an edge is outside.
    return P.X > R.Corners[0].X - Margin && P.X < R.Corners[2].X + Margin && P.Y > R.Corners[2].Y - Margin &&
           P.Y < R.Corners[0].Y + Margin;
}

// A peaceful service refuses a fighting player.
bool RefusesFighter(const FZkNpc& Npc, const FZkPlayer& Own)
{
    return (Npc.ServiceType == FZkNpc::SERVICE_Peaceful || Npc.ServiceType == FZkNpc::SERVICE_Peaceful2) &&
           Own.IsFighting();
}

bool TalksOnTouch(FZkGameMgr& Mgr, const FZkNpc& Npc, const APawn& NpcPawn, const FZkPlayer& Own)
{
    // All conditions must hold at once: a friendly NPC whose touch time has passed 1.5, not
    // walking if it is of the standing kind, no fight at a peaceful service, no open quest talk
    // and no running matinee.
    const bool bBusyService = RefusesFighter(Npc, Own);
    return ZkClick::IsFriendly(Npc.AttackMode) && NpcPawn.ZkTouchTime > 1.5f &&
           !(Npc.ServiceType == FZkNpc::SERVICE_StandingTalk && NpcPawn.bZkMoving) && !bBusyService &&
           !ZkUi::PageOpen(EventTouchesLocal::QuestTalkPage) && !Mgr.IsInMatinee();
}

void TouchNpc(FZkGameMgr& Mgr, FZkNpc& Npc, APawn& NpcPawn, FZkPlayer& Own)
{
    // The walk ends on arrival even if the talk is then refused.
    Mgr.SendStopToServer(UZKNet::MOVE_Stop, true);
    if (!TalksOnTouch(Mgr, Npc, NpcPawn, Own))
    {
        // Only the fighting refusal is explained to the player; the others stay silent.
        if (RefusesFighter(Npc, Own))
            ZkClick::HUD(ZkClick::Red, 3.f, "戰鬥狀態下，無法點選");
        return;
    }
    // The NPC has been reached, so the goal left by a map click is cleared.
    Mgr.UIMoveNpcType = 0;
    Mgr.UIMoveNpcLocation = FVector(0, 0, 0);
    Mgr.UIMoveNpcPending = 0;
    if (Mgr.m_FZkEventMgr)
        Mgr.m_FZkEventMgr->Trigger(ETT_Touch, static_cast<INT>(Npc.RoleID), Npc.LayoutIndex, 0);
    Own.FaceLoc(NpcPawn.Location);
    const BYTE S = Npc.ServiceType;
    // NPCs of these services keep their facing while they talk.
    const bool bUnturning = S == FZkNpc::SERVICE_Peaceful || S == FZkNpc::SERVICE_Unturning ||
                            S == FZkNpc::SERVICE_Peaceful2 || S == FZkNpc::SERVICE_Unturning2 ||
                            S == FZkNpc::SERVICE_Unturning3;
    if (!NpcPawn.bZkMoving && !bUnturning)
    {
        FRotator Facing = NpcPawn.Rotation;
        // Half a turn in rotation units (65536 make a full one), so the NPC looks opposite to the
        // player's heading.
        Facing.Yaw = Mgr.GetMyPawn()->Rotation.Yaw + 32767;
        NpcPawn.SetRotation(Facing);
    }
    GGUIStateFlags &= ~GUISTATE_ChaseCamera;
}

void TouchPawn(FZkGameMgr& Mgr, APawn& Target, FLOAT Distance)
{
    // A touch counts once: after it, nothing more happens here until the flag is cleared.
    if (Target.bZkTouchPending)
        return;
    if (Distance <= Mgr.TouchPawnDist)
    {
        if (FZkNpc* Npc = ZkClick::NpcOf(Mgr, &Target))
            TouchNpc(Mgr, *Npc, Target, *Mgr.GetMyPlayer());
        // Set for each pawn within reach, also when it is no NPC or the talk was refused, so the
        // touch is not repeated ten times a second.
        Target.bZkTouchPending = 1;
        Target.ZkTouchTime = 0.f;
        return;
    }
    // Walk up again when the target moved away or the own pawn stopped.
    const bool bRisenBefore = Mgr.TouchRepaths++ > 0;
    // The target must have moved at least 50 units from where the last walk was aimed, and at
    // least one earlier check must have found it out of reach. A pawn that has stopped walks again
    // at once.
    const bool bMoved = ZkClick::Dist2D(Target.Location, Mgr.TouchPathTarget) >= 50.f;
    if ((bRisenBefore && bMoved) || !Mgr.GetMyPawn()->bZkMoving)
    {
        Mgr.TouchRepaths = 0;
        // Worked out anew before the walk, since weapon, status or target speed may have changed
        // since the last time.
        Mgr.ZkSetMyTouchPawnDist();
        Mgr.TouchPathTarget = Target.Location;
        // Aims 30 units inside the touch distance: at 90 the walk ends 60 from the target, so
        // small errors still leave it in reach.
        Mgr.SimLeftClick(ZkClick::PointTowards(Target.Location, Mgr.GetMyPawn()->Location,
                                               static_cast<FLOAT>(Mgr.TouchPawnDist - 30)));
    }
}

// The quest bag (places 96 .. 131) that takes the kind-32 items: how many
// of its places hold an item, and whether one is empty.
struct FQuestBagCount
{
    INT Held = 0;
    bool bEmptyPlace = false;
};

FQuestBagCount CountInQuestBag(const FZkGameMgr& Mgr, WORD ItemID)
{
    FQuestBagCount C;
    const _ZK_RoleObjType* Bag = Mgr.GetMyObjData();
    // Without role data the bag counts as having no empty place, which refuses quest items that
    // need space.
    if (!Bag)
        return C;
    const INT End = FZkGUIDataMgr::QUEST_FIRST + FZkGUIDataMgr::QUEST_PLACES;
    for (INT Place = FZkGUIDataMgr::QUEST_FIRST; Place < End; Place++)
    {
        // Adds one for each matching place, not the size of a stack.
        C.Held += Bag->Items[Place].ItemID == ItemID;
        C.bEmptyPlace |= !Bag->Items[Place].ItemID;
    }
    return C;
}

void TellPlayer(const FColor& Colour, const FString& Text)
{
    if (!GGUIController)
        return;
    ZkUi::HudAndChat(Colour, 3.f, Text);
}

// Whether the item may be picked up; the player hears why not.
bool MayPickUp(const FZkGameMgr& Mgr, const _ZK_ItemDataType& Data)
{
    const bool bQuestItem = Data.ItemType == QuestBagKind;
    const FQuestBagCount Quest = bQuestItem ? CountInQuestBag(Mgr, Data.ItemID) : FQuestBagCount{};
    // The count limit is tested before space and only for quest items. With a limit of 3, a third
    // held place refuses the next pick-up.
    if (bQuestItem && Data.LimitsCount() && Quest.Held >= Data.CountLimit())
    {
        const FZkEventMgr* Events = Mgr.m_FZkEventMgr;
        // The message falls back to an empty text if the event strings are not loaded.
        TellPlayer(ZkClick::Red,
                   Events && Events->EventStr ? Events->EventStr->GetEventString(CountLimitText) : FString());
        return false;
    }
    // Other bags: the bag page knows where the item would go (0: nowhere).
    const bool bRoom =
        Data.IgnoreSpace ||
        (bQuestItem ? Quest.bEmptyPlace : GGUIController && GGUIController->GetSlot(Data.ItemID));
    if (!bRoom)
        TellPlayer(ZkClick::Yellow, appBig5ToString("身上負重限制或物品空間不足，無法撿拾!"));
    return bRoom;
}

void TouchPickUp(FZkGameMgr& Mgr, AZkPickUp& Item, FLOAT Distance)
{
    if (Item.bTouchPending)
    {
        // Touching starts below 60 and is armed again only beyond 80, so a player standing near
        // the edge does not send request after request.
        if (Distance > 80.f)
            Item.bTouchPending = 0;
        return;
    }
    if (Distance >= 60.f)
        return;
    // Set before the tests, so a refusal is told once and not at every check while the player
    // stands there.
    Item.bTouchPending = 1;
    // An item without data skips the local tests and is still requested from the server.
    const _ZK_ItemDataType* Data = Mgr.m_FZkItemMgr ? Mgr.m_FZkItemMgr->GetItemData(Item.ItemID) : nullptr;
    if (Data && !MayPickUp(Mgr, *Data))
        return;
    if (UZKNet* Net = ZkClick::Net())
    {
        Net->Send_Emotion(ZkRoleRequest::EmotionKind, ZkEmotion::PickUp, 0);
        Net->Send_ItemCommand(ZkGameRequest::ItemGround, ZkGameRequest::ItemPickUp, 0, 0, Item.ItemID,
                              Item.GroundObjID);
    }
}

void TouchDevice(FZkGameMgr& Mgr, APawn& Pawn, FLOAT Distance)
{
    // At least 100, more for wide devices: radius 34 gives 84 and so 100, radius 80 gives 130.
    const FLOAT Reach = static_cast<FLOAT>(std::max(100, static_cast<INT>(Pawn.CollisionRadius + 50.f)));
    if (Pawn.bZkTouchPending)
    {
        // The device can be touched again only after the player has gone 50 units beyond the
        // reach.
        if (Distance > Reach + 50.f)
            Pawn.bZkTouchPending = 0;
        return;
    }
    if (Distance >= Reach || Pawn.ZkTouchTime <= 1.5f)
        return;
    // Marked as touched before the friendliness test, so a device that refuses is not tried again
    // until the player has left.
    Pawn.ZkTouchTime = 0.f;
    Pawn.bZkTouchPending = 1;
    FZkDevice* Device = ZkClick::DeviceOf(Mgr, &Pawn);
    if (!Device || !ZkClick::IsFriendly(Device->AttackMode) ||
        ZkUi::PageOpen(EventTouchesLocal::QuestTalkPage))
        return;
    if (Mgr.m_FZkEventMgr)
        Mgr.m_FZkEventMgr->Trigger(ETT_Touch, static_cast<INT>(Device->NpcID), Device->LayoutNo, 0);
    Mgr.GetMyPlayer()->FaceLoc(Pawn.Location);
    char Line[96];
    std::snprintf(Line, sizeof(Line), "Trigger Event NpcID:%u EventID:%u AttackMode%d\n", Device->NpcID,
                  Device->EventID, Device->AttackMode);
    Mgr.PrintCheckLog(Line, false);
}

void FreeBlockRects(FZkGameMgr& Mgr)
{
    // The list holds plain pointers, so the rectangles are deleted before it is emptied.
    for (INT i = 0; i < Mgr.EvtBlockAreas.Num(); i++)
        delete RectAt(Mgr, i);
    Mgr.EvtBlockAreas.Empty();
}
} // namespace

void FZkGameMgr::FreeEvtBlockAreas()
{
    FreeBlockRects(*this);
}

// Turns the position in the rectangle list into the position in the scene's table. They differ
// once SetEvtBlock skips an entry: if entry 0 is skipped, rectangle 0 belongs to entry 1.
INT FZkGameMgr::CurEvtBlockTableIndex() const
{
    if (CurEvtBlockIndex < 0 || CurEvtBlockIndex >= EvtBlockAreas.Num() || !EvtBlockAreas(CurEvtBlockIndex))
        return NoBlock;
    return static_cast<const BlockRect*>(EvtBlockAreas(CurEvtBlockIndex))->Index;
}

// Stores the distance at which TouchPawn counts the target as reached. It must be called after
// TargetActor changes.
INT FZkGameMgr::ZkSetMyTouchPawnDist()
{
    FZkPlayer* Own = GetMyPlayer();
    // The bare-handed reach; a weapon adds its range to the same 30, and the long-touch status
    // overrides both.
    INT Reach = 30;
    if (Own && Own->IsInStatusKind(LongTouchStatusKind))
        Reach = LongTouchReach;
    else if (const _ZK_ItemDataType* Weapon = Own ? Own->GetWeaponData() : nullptr)
        Reach = Weapon->WeaponRange() + 30;
    INT Distance = MinTouchDistance;
    APawn* Target = TargetActor ? TargetActor->GetAPawn() : nullptr;
    if (Target && Target->IsA(AZkBasePawn::StaticClass()))
        Distance = std::max(MinTouchDistance, static_cast<INT>(Reach + 20 - 0.5f * Target->GroundSpeed));
    else if (FZkNpc* Npc = ZkClick::NpcOf(*this, Target); Npc && Npc->AttackMode >= ZkNpcAttackMode::Hostile)
        Distance = std::max(MinTouchDistance,
                            static_cast<INT>(Npc->GetNpcRadius() + Reach - 10 - 0.5f * Target->GroundSpeed));
    // Friendly NPCs (attack mode 1 or 2) are approached to the plain 90.
    TouchPawnDist = Distance;
    return Distance;
}

void FZkGameMgr::CheckTouch(FLOAT DeltaSeconds)
{
    guard(FZkGameMgr::CheckTouch);
    FZkPlayer* Own = GetMyPlayer();
    APawn* Pawn = GetMyPawn();
    // These tests come before the clock, so time spent blocked or without a target does not count
    // towards the next check.
    if (GZK_GlobalData.BlockWorldInput || !TargetActor || !Pawn || !Own || Own->IsCoMounting() ||
        Own->RoleState == FZkPlayer::STATE_MountSummon)
        return;
    TouchClock += DeltaSeconds;
    if (TouchClock <= TouchPeriod)
        return;
    TouchClock = 0.f;
    // Measured flat, so a difference in height does not keep the player from touching.
    const FLOAT Distance = ZkClick::Dist2D(TargetActor->Location, Pawn->Location);
    if (TargetActorType == ZkClick::HIT_Pawn && TargetActor->GetAPawn())
        TouchPawn(*this, *TargetActor->GetAPawn(), Distance);
    else if (TargetActorType == ZkClick::HIT_PickUp)
    {
        if (AZkPickUp* Item = Cast<AZkPickUp>(TargetActor))
            TouchPickUp(*this, *Item, Distance);
    }
    else if (TargetActorType == ZkClick::HIT_Device && TargetActor->GetAPawn())
        TouchDevice(*this, *TargetActor->GetAPawn(), Distance);
    unguard;
}

// Rebuilds the rectangles and block effects for a scene. The old ones are freed first, so a scene
// without a block table ends with an empty list.
void FZkGameMgr::SetEvtBlock(INT Scene, bool Flag)
{
    guard(FZkGameMgr::SetEvtBlock);
    FreeBlockRects(*this);
    if (m_CI_ZkEffectMgr)
        m_CI_ZkEffectMgr->CleanBlockEffect(Flag);
    if (m_CI_ZkSceneMgr)
    {
        m_CI_ZkSceneMgr->LoadMapNpcHints(Scene);
        m_CI_ZkSceneMgr->LoadTransferPoints(Scene);
    }
    CurEvtBlock = m_FZkEventMgr ? m_FZkEventMgr->GetMapBlock(Scene) : nullptr;
    const TArray<R_MapJumpClient*>* Table = Blocks(*this);
    CI_ZKGameMapDataManager* Map = ZkClick::MapData();
    if (!Table)
        return;
    CurEvtBlockIndex = NoBlock;
    for (INT k = 0; k < Table->Num(); k++)
    {
        const R_MapJumpClient& B = *(*Table)(k);
        // Entries for other regions get no rectangle, which is why each rectangle stores its own
        // table index.
        if (!CheckRegion(B.Region, GAME_VERSION, false))
            continue;
        auto* Rect = new BlockRect{};
        // Without map data the grid numbers themselves serve as world coordinates.
        auto World = [&](INT X, INT Y)
        { return Map ? Map->GetZKWorldPos(X, Y, nullptr, B.Floor) : FVector(X, Y, 0); };
        // Inside reads the edges from corners 0 and 2, so this order must be kept.
        Rect->Corners[0] = World(B.X1, B.Y2);
        Rect->Corners[1] = World(B.X1, B.Y1);
        Rect->Corners[2] = World(B.X2, B.Y1);
        Rect->Corners[3] = World(B.X2, B.Y2);
        Rect->Kind = B.Kind;
        Rect->Floor = B.Floor;
        Rect->Index = static_cast<BYTE>(k);
        EvtBlockAreas.AddItem(Rect);
        const FVector Centre = World((B.X1 + B.X2) / 2, (B.Y1 + B.Y2) / 2);
        // The effect sits 100 units below the block's centre; the scale is in percent, so 100
        // becomes 1.0.
        if (m_CI_ZkEffectMgr)
            m_CI_ZkEffectMgr->AddBlockEffect(B.Kind, Centre - FVector(0, 0, 100), B.EffectScale * 0.01f);
    }
    unguard;
}

void FZkGameMgr::CheckEvtBlock(FLOAT DeltaSeconds)
{
    guard(FZkGameMgr::CheckEvtBlock);
    FZkPlayer* Own = GetMyPlayer();
    APawn* Pawn = GetMyPawn();
    const TArray<R_MapJumpClient*>* Table = Blocks(*this);
    if (!Table || (Own && Own->IsCoMounting()))
        return;
    EvtBlockClock += DeltaSeconds;
    if (EvtBlockClock < BlockPeriod)
        return;
    // Keeps the time really passed, which may exceed the period after a slow frame, for the stay
    // counter below.
    const FLOAT Elapsed = EvtBlockClock;
    EvtBlockClock = 0.f;
    if (!Pawn || !Own)
        return;
    // In no block: look for one on the player's floor. The first match in list order wins when
    // blocks overlap.
    if (CurEvtBlockIndex == NoBlock)
    {
        FZkPathMove* Follower = GetMyPathMove();
        const INT Floor = Follower ? Follower->GetNowFloorID() : 0;
        for (INT i = 0; i < EvtBlockAreas.Num(); i++)
        {
            const BlockRect& R = *RectAt(*this, i);
            if (R.Floor != Floor || !Inside(R, Pawn->Location, 0.f))
                continue;
            // Set before the trigger and even when a condition code holds it back, so the block
            // counts as entered either way.
            CurEvtBlockIndex = i;
            EvtBlockStay = 0.f;
            // A block with a condition trigger code runs only through that
            // condition.
            const R_MapJumpClient& B = *(*Table)(R.Index);
            // The event manager is given block numbers that start at 1, hence the table index plus
            // one.
            if (!B.ConditionCode && m_FZkEventMgr)
                m_FZkEventMgr->TriggerB(static_cast<BYTE>(R.Index + 1), ETT_Touch,
                                        B.Kind == BlockRect::KIND_HintStop);
            return;
        }
        return;
    }
    const BlockRect& R = *RectAt(*this, CurEvtBlockIndex);
    if (R.Kind == BlockRect::KIND_Repeating)
        EvtBlockStay += Elapsed;
    // A kind-3 block triggers again about once a second while the player stays.
    if (!Inside(R, Pawn->Location, 30.f) || EvtBlockStay > 1.0f)
    {
        CurEvtBlockIndex = NoBlock;
        EvtBlockStay = 0.f;
    }
    unguard;
}

// Triggers blocks by ID, wherever the player stands. It goes through the whole table, so entries
// with a condition code or without a rectangle run too, and every entry with that ID is triggered.
void FZkGameMgr::TriggerVirtualB(DWORD BlockID)
{
    const TArray<R_MapJumpClient*>* Table = Blocks(*this);
    if (!Table || !m_FZkEventMgr)
        return;
    for (INT k = 0; k < Table->Num(); k++)
        if ((*Table)(k)->ID == BlockID)
            m_FZkEventMgr->TriggerB(static_cast<BYTE>(k + 1), ETT_Touch, true);
}

INT FZkGameMgr::GetMyEventStaticMark(INT Index)
{
    // Marks are packed eight to a byte, lowest bit first: index 10 is bit 2 of byte 1. The sign is
    // tested separately because -3 / 8 gives 0, which would pass the byte test.
    const INT Byte = Index / 8;
    if (!MyRoleData || Index < 0 || Byte >= _ZK_RoleDataType::EVENT_STATIC_MARK_BYTES)
        return 0;
    return (MyRoleData->EventStaticMarks[Byte] >> (Index % 8)) & 1;
}
