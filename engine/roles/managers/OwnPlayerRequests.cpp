// The own player's emotion and draw/sheathe buttons: checked against the
// player's state here, then sent to the server, which plays them back.
#include "Pawn.h"
#include "data/ZKNet.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/RoleWorld.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/pawns/PawnOwners.h"
#include "roles/player/FZkPlayer.h"
#include "roles/RoleRequests.h"

namespace
{
enum
{
    TARGET_Actor = 1, // the selection's kind for a role or an NPC
};

using ZkGame::Net;

// The other player the own player has selected, 0 when none.
DWORD SelectedPlayerID(const FZkPlayer& Own)
{
    if (ZkGame::TargetActorType() != TARGET_Actor)
        return 0;
    AActor* Actor = ZkGame::Target();
    if (!Actor || Actor == Own.Pawn)
        return 0;
    const FZkPlayer* Target = ZkPlayerOf(Actor);
    return Target ? Target->RoleID : 0;
}

bool MayEmote(const FZkPlayer& P)
{
    const bool bFree = !P.bPlayingAnim || P.PlayingEmotionKind == ZkEmotion::Leisure;
    return P.SitStatus == ZST_Stand && bFree && P.Pawn && !P.Pawn->bZkMoving && !P.bDead && !P.bFlying &&
           !P.bMounting && !P.bCoMounting && !P.bDazing && !P.bKnockDown;
}

bool MaySheathe(const FZkPlayer& P)
{
    return P.SitStatus == ZST_Stand && !P.bPlayingAnim && !P.bPlayingSheatheAnim && !P.bFighting &&
           !P.bDead && !P.bMounting && !P.bCoMounting && P.WeaponData;
}
} // namespace

void FZkRoleMgr::TriggerEmotion(BYTE Emotion)
{
    guard(FZkRoleMgr::TriggerEmotion);
    FZkPlayer* Own = ZkGame::MyPlayer();
    if (Own && Own->IsCollecting())
    {
        ZkUi::HudMsg(FColor(255, 0, 0, 255), 5.f, appBig5ToString("資源採集中，無法使用情感動作"));
        return;
    }
    if (!Own || !MayEmote(*Own))
        return;
    if (UZKNet* N = Net())
        N->Send_Emotion(ZkRoleRequest::EmotionKind, Emotion, SelectedPlayerID(*Own));
    unguard;
}

void FZkRoleMgr::TriggerSheathe()
{
    guard(FZkRoleMgr::TriggerSheathe);
    FZkPlayer* Own = ZkGame::MyPlayer();
    if (!Own || !MaySheathe(*Own))
        return;
    if (UZKNet* N = Net())
        N->Send_ItemCommand(ZkRoleRequest::WeaponCategory, ZkRoleRequest::WeaponDrawn, 0,
                            Own->bSheathed ? 1 : 0, 0, 0);
    unguard;
}
