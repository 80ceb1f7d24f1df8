// The selected actor, the target actor and their marks in the world: the
// selection ring, the spell emitters and area ring, the destination mark;
// the clean-up when an actor goes away, and the destination flags.
#include "Engine.h"

#include "combat/FZkFightMgr.h"
#include "combat/FightRequests.h"
#include "data/ZKNet.h"
#include "combat/FZkSimulator.h"
#include "game/hooks/AZKDynamicProjector.h"
#include "game/clicks/ClickHelpers.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/hooks/GameNativeClasses.h"
#include "ui/PageParts.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"
#include "pets/FTzPet.h"
#include "pets/FTzPetMgr.h"
#include "roles/devices/FTotem.h"
#include "roles/devices/FTotemMgr.h"
#include "roles/FZkChaseMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/player/FZkPlayer.h"
#include "roles/managers/FZkRoleMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/CI_ZKGameMapDataManager.h"

#include <iterator>

namespace
{
// The GUI's status pawn becomes null when there is no actor. Both UpdateLClickMark and
// UpdateTargetActor call this before their early return, so a repeated click on the same actor
// still refreshes it.
void SetStatusPawn(FZkGameMgr& Mgr, AActor* Actor)
{
    if (Mgr.m_FZkGUIDataMgr)
        Mgr.m_FZkGUIDataMgr->StatusPawn = Actor ? Actor->GetAPawn() : nullptr;
}

void PlaySelectSound(USound* Sound)
{
    if (Sound && GGameEngine && GGameEngine->Audio)
        GGameEngine->Audio->PlaySound(nullptr, 6, Sound, FVector(0, 0, 0), 1.f, 4096.f, 1.f, 16, 0.f);
}

// Pawns and pick-ups keep this flag in different fields, so the kind of actor decides which one is
// cleared. Other actors are left alone.
void ClearTouchPending(AActor* Actor)
{
    if (!Actor)
        return;
    if (APawn* Pawn = Actor->GetAPawn())
        Pawn->bZkTouchPending = 0;
    else if (AZkPickUp* PickUp = Cast<AZkPickUp>(Actor))
        PickUp->bTouchPending = 0;
}

// The ring's texture "Mark.<faction>a".
UMaterial* MarkMaterial(BYTE Faction)
{
    // Faction 2 gives "Mark.2a". LOAD_NoWarn keeps a missing texture out of the log.
    const FString Name = FString::Printf(TEXT("Mark.%da"), Faction);
    return LoadObject<UMaterial>(nullptr, *Name, nullptr, LOAD_NoWarn);
}

// Both emitters must exist; UpdateSpellMark checks that before the call. A null actor hides and
// detaches the pair.
void PlaceSpellEmitters(AEmitter* Low, AEmitter* High, AActor* Actor)
{
    if (!Actor)
    {
        Low->bHidden = High->bHidden = 1;
        Low->SetBase(nullptr);
        High->SetBase(nullptr);
        return;
    }
    const FVector Height(0, 0, Actor->CollisionHeight);
    // Low sits at the actor's feet and High one CollisionHeight above it, which is the root
    // location again. A collision radius of 30 draws at scale 1, a radius of 60 at scale 2.
    const FVector Foot = Actor->GetRootLocation() - Height;
    const FLOAT Scale = Actor->CollisionRadius / 30.f;
    Low->SetLocation(Foot);
    High->SetLocation(Foot + Height);
    for (AEmitter* Emitter : {Low, High})
    {
        Emitter->bHidden = 0;
        Emitter->SetDrawScale(Scale);
        // The base makes the emitter move along with the actor. PurgeSelectActor also reads the
        // base of the low emitter to learn whether the departing actor carries the spell mark.
        Emitter->SetBase(Actor);
    }
}
} // namespace

void FZkGameMgr::UpdateLClickMark(AActor* Actor, INT HitType)
{
    guard(FZkGameMgr::UpdateLClickMark);
    SetStatusPawn(*this, Actor);
    if (Actor == LClickActor || !SelectMark || !SpellMark)
        return;
    LClickActor = Actor;
    // A HitType of 0 means the caller names no type, so the type of the last hit is taken.
    LClickActorType = HitType ? HitType : HitActorType;
    // In the role lobby the selection is still recorded, but no ring is shown. An actor that
    // already carries the spell mark gets neither the ring nor the sound.
    if (!Actor || m_eZkGameStage == STAGE_RoleLobby)
        SelectMark->eventUpdateAttachActor(nullptr);
    else if (SpellMark->AttachActor != Actor)
    {
        SelectMark->MarkScale = Actor->CollisionRadius * 0.01f;
        SelectMark->eventUpdateAttachActor(Actor);
        PlaySelectSound(SelectSound);
    }
    // Choosing another actor, or none, while a spell mark is attached ends the fight against the
    // old one. The test reads LClickActor, so it has to come after the assignment above.
    if (SpellMark->AttachActor && SpellMark->AttachActor != LClickActor)
    {
        SpellMark->eventUpdateAttachActor(nullptr);
        if (m_FZkFightMgr)
            m_FZkFightMgr->StopFight();
    }
    ZkUi::UpdatePage(FString(TEXT("ZKGUI.XQ_TargetStatusArrayGUI")), ZkTargetStatusPage::Selection);
    // With nothing selected, the target key's memory of earlier choices is dropped in all four
    // managers, so its next search starts afresh.
    if (!LClickActor)
    {
        if (m_FZkRoleMgr)
            m_FZkRoleMgr->ResetAutoSelected();
        if (m_FZkNpcMgr)
            m_FZkNpcMgr->ResetAutoSelected();
        if (m_FTzPetMgr)
            m_FTzPetMgr->ResetAutoSelected();
        if (m_FTotemMgr)
            m_FTotemMgr->ResetAutoSelected();
    }
    unguard;
}

void FZkGameMgr::UpdateTargetActor(AActor* Actor, INT TargetType)
{
    SetStatusPawn(*this, Actor);
    if (Actor == TargetActor)
        return;
    // The flag belongs to the old target, so it is cleared before the pointer is overwritten.
    // PurgeSelectActor nulls TargetActor when that actor goes away, which keeps this call from
    // reaching a dead one.
    ClearTouchPending(TargetActor);
    TargetActor = Actor;
    TargetActorType = TargetType;
    // A snapshot taken when the target changes. It does not follow a moving actor, and a call with
    // the same actor returns above without renewing it.
    TargetLocation = Actor ? Actor->Location : FVector(0, 0, 0);
}

// Marks the role that owns the actor, trying the kinds in turn and stopping at the first match.
// AutoSelectTarget skips marked roles until their manager resets them.
void FZkGameMgr::SetAutoSelected(AActor* Actor)
{
    if (FZkNpc* Npc = ZkClick::NpcOf(*this, Actor))
        Npc->bAutoSelected = 1;
    else if (FZkPlayer* Player = ZkClick::PlayerOf(*this, Actor))
        Player->bAutoSelected = 1;
    else if (FTzPet* Pet = ZkClick::PetOf(*this, Actor))
        Pet->bAutoSelected = 1;
    else if (FTotem* Totem = ZkClick::TotemOf(*this, Actor))
        Totem->AutoSelected = 1;
}

// Drops the references to an actor that is going away. The actor must still be a valid object
// here, because its class is queried further down.
void FZkGameMgr::PurgeSelectActor(AActor* Actor)
{
    guard(FZkGameMgr::PurgeSelectActor);
    if (!Actor)
        return;
    if (HitActor == Actor)
        HitActor = nullptr;
    if (TargetActor == Actor)
        TargetActor = nullptr;
    if (SpellEmitterLow && SpellEmitterLow->Base == Actor)
    {
        // No actor and skill 0 is the form that hides the emitters and detaches the area ring.
        UpdateSpellMark(nullptr, 0, 0, 0);
        FZkPlayer* Own = GetMyPlayer();
        UZKNet* Net = ZkClick::Net();
        // When the mark was on the own pawn, a running inner kungfu or channel is also ended by a
        // request through the net object. The channel request carries its status ID.
        if (Own && Net && Own->Pawn == Actor)
        {
            if (Own->IsActivatingInnerKungfu())
                Net->Send_KungfuAttack(ZkFightRequest::RQ_Cancel, 0, 0, 0, 0);
            else if (Own->IsCastingChannelKungfu())
                Net->Send_KungfuAttack(ZkFightRequest::RQ_StopChannel, Own->GetChannelKungfuStatusID(), 0, 0,
                                       0);
        }
    }
    // The spell mark can sit on an actor that is not the selected one, so it is released here and
    // not left to UpdateLClickMark.
    if (SpellMark && SpellMark->AttachActor == Actor)
    {
        SpellMark->eventUpdateAttachActor(nullptr);
        if (m_FZkFightMgr)
            m_FZkFightMgr->StopFight();
    }
    // Going through UpdateLClickMark, not just nulling the pointer, also takes down the ring, the
    // status pawn and the target key's marks.
    if (LClickActor == Actor)
        UpdateLClickMark(nullptr, 0);
    if (m_FZkItemMgr)
        m_FZkItemMgr->PurgeTarget(Actor);
    if (m_FZkSimulator)
        m_FZkSimulator->PurgeSelectActor(Actor);
    if (m_FZkChaseMgr)
        m_FZkChaseMgr->CheckPurgedChaseTarget(Actor);
    if (m_FTzPetMgr)
        m_FTzPetMgr->PurgeSelectActor(Actor);
    if (Actor->IsA(AZkBasePawn::StaticClass()))
    {
        if (m_FZkFightMgr && m_FZkFightMgr->GetFollowTargetPawn() == Actor)
            m_FZkFightMgr->StopFollowingTeamMember();
        if (m_FTzPetMgr)
            m_FTzPetMgr->CheckPurgedMaster(Actor);
        if (m_FTotemMgr)
            m_FTotemMgr->CheckPurgedMaster(Actor);
    }
    // The near look keeps its base pawn inside its own code, which forgets
    // it when the look ends.
    unguard;
}

void FZkGameMgr::SetFollowTargetActor(WORD RoleID)
{
    // Players are looked up before NPCs, so an ID known to both means the player. An ID that gives
    // no pawn leaves the selection as it was.
    APawn* Pawn = nullptr;
    if (FZkPlayer* Player = GetPlayerbyID(RoleID))
        Pawn = Player->Pawn;
    else if (FZkNpc* Npc = m_FZkNpcMgr ? m_FZkNpcMgr->GetNpcbyID(RoleID) : nullptr)
        Pawn = Npc->Pawn;
    if (!Pawn)
        return;
    // The selection must be set first, since FollowTargetActor takes its pawn from LClickActor and
    // LClickActorType.
    UpdateLClickMark(Pawn, ZkClick::HIT_Pawn);
    FollowTargetActor();
}

void FZkGameMgr::FollowTargetActor()
{
    guard(FZkGameMgr::FollowTargetActor);
    APawn* Pawn = LClickActor && LClickActorType == ZkClick::HIT_Pawn ? LClickActor->GetAPawn() : nullptr;
    if (!Pawn)
        return;
    if (Pawn->IsA(AZkNpcPawn::StaticClass()))
    {
        // Outside the simulator an NPC is followed only when its cursor is the attack cursor,
        // which AutoSelectTarget sets on the NPC it picks.
        const bool bSimulating = m_FZkSimulator && m_FZkSimulator->IsOn();
        if (!bSimulating && Pawn->ZkCursor != ZkClick::CURSOR_Attack)
            return;
    }
    else if (!Pawn->IsA(AZkBasePawn::StaticClass()))
        return;
    HitActor = Pawn;
    HitActorType = ZkClick::HIT_Pawn;
    // The flag is raised just around the click call and dropped straight after, so that later
    // mouse clicks do not count as made by code.
    ProgrammaticClick = 1;
    if (GGameEngine)
        GGameEngine->OnLeftClick();
    ProgrammaticClick = 0;
    unguard;
}

// Takes three forms: no actor and no skill clears the marks, an actor puts them on it, and a skill
// without an actor puts the area ring on the map position MapX, MapY.
void FZkGameMgr::UpdateSpellMark(AActor* Actor, WORD SkillID, WORD MapX, WORD MapY)
{
    guard(FZkGameMgr::UpdateSpellMark);
    FZkPlayer* Own = GetMyPlayer();
    if (!Own)
        return;
    if (SpellEmitterLow && SpellEmitterHigh)
        PlaceSpellEmitters(SpellEmitterLow, SpellEmitterHigh, Actor);
    if (!RangeMark)
        return;
    if (!Actor && !SkillID)
    {
        RangeMark->eventUpdateAttachActor(nullptr);
        return;
    }
    WogonDataType* Record = m_FZkFightMgr ? m_FZkFightMgr->GetWogonData(SkillID) : nullptr;
    if (!Record)
        return;
    // A record was found, so the fight manager is known to exist from here on. Skills below the
    // area flag get range 0 and no ring.
    const INT Range =
        Record->AreaFlag >= WOGON_AreaEffect ? m_FZkFightMgr->GetEffectRange(SkillID, 0, Record, false) : 0;
    // Set before the range test so that skills without an area get it too. An attack distance of
    // 1000 gives a reach of 1200.
    SpellReach = m_FZkFightMgr->GetAttackDistance(SkillID, 0, Record, false) * 1.2f;
    if (!Range)
        return;
    // A range of 512 gives a scale of 2.
    RangeMark->MarkScale = Range / 256.f;
    if (!Actor)
    {
        if (RangeMark->AttachActor)
            RangeMark->eventUpdateAttachActor(nullptr);
        // The texture and trace distance are set on entering ground mode, not on each call while
        // the position moves.
        if (RangeMark->ModeValue != AZKDynamicProjector::MODE_GroundPoint)
        {
            RangeMark->ProjTexture = MarkMaterial(Own->School);
            RangeMark->ModeValue = AZKDynamicProjector::MODE_GroundPoint;
            RangeMark->MaxTraceDistance = 1000;
        }
        CI_ZKGameMapDataManager* MapData = ZkClick::MapData();
        const FVector Ground = MapData ? MapData->GetZKWorldPos(MapX, MapY, nullptr, 0) : FVector(0, 0, 0);
        // The ring hangs 500 above the ground point, half the trace distance of 1000 set on
        // entering this mode.
        RangeMark->eventUpdateAttachLocation(Ground + FVector(0, 0, 500));
        RangeMark->ZkFlags &= ~(AZKDynamicProjector::FLAG_Shown | AZKDynamicProjector::FLAG_Hidden);
        return;
    }
    // The school is part of the mode value, so a change of school also counts as a change of mode
    // and loads the matching texture.
    const BYTE ActorMode = static_cast<BYTE>(Own->School + AZKDynamicProjector::MODE_Actor);
    if (RangeMark->ModeValue != ActorMode)
    {
        RangeMark->ProjTexture = MarkMaterial(Own->School);
        RangeMark->ModeValue = ActorMode;
    }
    RangeMark->eventUpdateAttachActor(Actor);
    unguard;
}

void FZkGameMgr::UpdateDestMark(FVector Location)
{
    if (!DestMark || !GetMyPawn())
        return;
    DestMark->ZkFlags &= ~AZKDynamicProjector::FLAG_Hidden;
    // The mark floats 40 above the spot, so a height of 100 becomes 140. DestActor below gets the
    // spot itself.
    const FVector Raised = Location + FVector(0, 0, 40);
    DestMark->eventUpdateAttachLocation(Raised);
    if (Raised != FVector(0, 0, 0))
        DestMark->ZkFlags |= AZKDynamicProjector::FLAG_Shown;
    if (DestActor)
        DestActor->SetLocation(Location);
}

void FZkGameMgr::SetDestFlag(INT, INT, INT, INT)
{
    // A team member's destination flag is not kept by this client.
}

// A type outside the array, negative ones included, gives null, which both functions below test
// for.
_FZkDestFlag* FZkGameMgr::GetDestFlag(INT Type)
{
    // The own flag (0) and the team's (1).
    return Type >= 0 && Type < static_cast<INT>(std::size(DestFlags)) ? &DestFlags[Type] : nullptr;
}

bool FZkGameMgr::GetDestFlag(INT Type, INT& X, INT& Y)
{
    _FZkDestFlag* Flag = GetDestFlag(Type);
    if (!Flag)
        return false;
    // X and Y are filled even when the flag is not set, so callers must go by the return value.
    // For an unknown type they stay untouched.
    X = Flag->X;
    Y = Flag->Y;
    return Flag->bSet != 0;
}

void FZkGameMgr::CancelDestFlag(INT Type)
{
    // Only the set mark is dropped; the old coordinates stay in the record.
    if (_FZkDestFlag* Flag = GetDestFlag(Type))
        Flag->bSet = 0;
    DestroyMapFlag();
}
