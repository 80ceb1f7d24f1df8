// The end of an animation on a channel of the player's pawn: the queued
// action on channel 0 ends and the next one starts; the sheathe channels
// and the mount's transformation blend out.
#include "roles/player/FZkPlayer.h"

#include "Emitter.h"
#include "Engine.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "combat/FZkSimulator.h"
#include "data/ZKNet.h"
#include "events/FZkEventMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/ActorRemoval.h"
#include "roles/effects/RibbonEffectMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "roles/RoleRequests.h"

namespace
{
enum
{
    CHANNEL_Action = 0,
    CHANNEL_Sheathe = 13,
    CHANNEL_SecondSheathe = 14,
    CHANNEL_MountTransform = 15,
};

constexpr FLOAT SheatheBlendOut = 0.3f;

USkeletalMeshInstance* PawnInstance(APawn* Pawn)
{
    return Pawn && Pawn->Mesh ? Cast<USkeletalMeshInstance>(Pawn->GetMeshInstance()) : nullptr;
}

// The kinds whose end gives the target indicator back its saved target.
bool RestoresTarget(const ZkFightQueueData& Entry)
{
    if (Entry.Kind >= FQ_CastInnerKungfu && Entry.Kind <= FQ_AbsorbNpc)
        return true;
    return Entry.Kind >= FQ_KungfuAttackPlayer && Entry.Kind <= FQ_KungfuMissNpc && Entry.ByteB == 2;
}

// The end of the own player's death while the death menu is due: automatic
// play revives by itself, or else asks to revive in place when its revive
// option is set; otherwise the death menu opens.
constexpr INT DeathMenuHeldStatusKind = 6;
void EndOwnDeath(FZkPlayer& Player)
{
    FZkGUIDataMgr* Model = ZkGame::Ui();
    if (!Model || !Model->bDeathMenu || Player.IsInStatusKind(DeathMenuHeldStatusKind))
        return;
    FZkSimulator* Sim = ZkGame::Simulator();
    const bool bSimOn = Sim && Sim->IsOn();
    if (!bSimOn || !Model->CheckAutoRevive())
    {
        UZKNet* Net = ZkGame::Net();
        if (bSimOn && Sim->GetSimCondition()->bAutoRevive)
        {
            if (Net)
                Net->Send_FightCommand(ZkRoleRequest::FightRevive, ZkRoleRequest::ReviveInPlace, 0);
        }
        else if (ZkUi::Present())
            ZkUi::OpenMenu(TEXT("ZKGUI.XQ_DeathMenu"), FString(), FString());
    }
    ZkUi::CloseMenu(TEXT("ZKGUI.VORN_Delivery"));
    Model->bDeathMenu = 0;
}
} // namespace

void ZkFreeFightQueueData(ZkFightQueueData* Data)
{
    if (!Data)
        return;
    if (ZkFightQueueData::HasTargetList(Data->Kind) && Data->TargetList)
    {
        for (ZkInnerKungfuTargetData* Target : *Data->TargetList)
            delete Target;
        delete Data->TargetList;
    }
    delete Data;
}

void FZkPlayer::AnimEndNotify(INT Channel)
{
    guard(FZkPlayer::AnimEndNotify);
    switch (Channel)
    {
    case CHANNEL_Action:
        if (bPlayingAnim)
            EndPlayingAction();
        break;
    case CHANNEL_Sheathe:
    case CHANNEL_SecondSheathe:
        bPlayingSheatheAnim = 0;
        if (USkeletalMeshInstance* Instance = PawnInstance(Pawn))
            Instance->BlendToAlpha(Channel, 0.f, SheatheBlendOut);
        break;
    case CHANNEL_MountTransform:
        bMountTransforming = 0;
        if (USkeletalMeshInstance* Instance = PawnInstance(Pawn))
            Instance->SetBlendAlphaEx(CHANNEL_MountTransform, 0.f);
        break;
    default:
        break;
    }
    unguard;
}

void FZkPlayer::EndPlayingAction()
{
    bPlayingAnim = 0;
    PlayingEmotionKind = 0;
    bActionTwist = 0;
    bActionNoTwist = 0;
    if (CastEmitterState != CAST_EMITTERS_KEPT)
    {
        for (INT i = 1; i < CAST_EMITTERS; i++)
            if (CastEmitters[i])
            {
                CastEmitters[i]->Kill();
                CastEmitters[i] = nullptr;
            }
        for (AEmitter* Enchant : WeaponEnchantEmitter)
            if (Enchant)
                Enchant->bHidden = 0;
        CastEmitterState = 0;
    }
    ZkFightQueueData* Head = FightQueue.Num() ? FightQueue(0) : nullptr;
    const DWORD EndedBefore = QueueHeadsEnded;
    if (Head)
        ReleaseFinishedHead(*Head);
    if (SitStatus == ZST_Stand && !bTrueAura && bWeaponHidden)
        SetWeaponHidden(false);
    if (bSheathePending)
    {
        bSheathePending = 0;
        SheatheNotify(false);
    }
    if (!bSecondSheathed)
        SecondSheatheNotify(false);
    if (RibbonEffectMgr* Ribbons = ZkGame::Ribbons())
        for (RibbonHandle* Ribbon : WeaponRibbon)
            if (Ribbon)
                Ribbons->SetRibbonDying(Ribbon);
    // A nested end of the same action has taken the head already when the
    // count moved on; the record is not looked at then.
    if (Head && QueueHeadsEnded != EndedBefore)
        Head = nullptr;
    if (Head)
    {
        if (RestoresTarget(*Head))
            Target.SetTarget(NextTargetKind, NextTargetID);
        ActionEndMark = 0;
        if (FightQueue.Num() && FightQueue(0) == Head)
        {
            FightQueue.Remove(0);
            ZkFreeFightQueueData(Head);
            QueueHeadsEnded++;
        }
    }
    CheckFightQueue();
}

// What the end of each kind of action leaves behind.
void FZkPlayer::ReleaseFinishedHead(ZkFightQueueData& Head)
{
    switch (Head.Kind)
    {
    case FQ_Death:
        SetKnockBack(false);
        bMoveEffect = 0;
        if (IsOwnPlayer())
            EndOwnDeath(*this);
        break;
    case FQ_DevilTransform:
        ZkDestroyActor(ActionEmitter);
        break;
    case FQ_Emotion:
        if (IsOwnPlayer() && Head.Value != ZkEmotion::Leisure && Head.Value != ZkEmotion::PickUp &&
            ZkGame::Events())
            ZkGame::Events()->TriggerB_CallbyCondition(1, WORD(Head.Value));
        break;
    default:
        break;
    }
}
