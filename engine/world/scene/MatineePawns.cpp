// The pawns that play roles in a cut scene: those placed for the starting
// scene come out (the player's doubles in the player's looks, the NPCs with
// their names, weapons and material sets), those of other scenes stay hidden,
// and at the end the real player comes back and every double goes away.
#include "world/CI_ZkSceneMgr.h"

#include "GameEngine.h"
#include "Level.h"
#include "SceneManager.h"
#include "game/login/FZkRoleLobby.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "roles/base/FZkBaseRole.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/pawns/AZkMatineePawns.h"
#include "roles/player/FZkPlayer.h"
#include "world/SceneMgrServices.h"
#include "world/scene/SceneTag.h"

namespace
{
// What a player double of either class has for the scene.
struct FPlayerDouble
{
    APawn* Pawn = nullptr;
    const FString* SceneName = nullptr;
    UBOOL bKeepOwnLook = 0;
    FName IdleAnim;
};

// A pawn placed for matinee use as the player, asked in the engine's order.
bool AsPlayerDouble(AActor* Actor, FPlayerDouble& Out)
{
    if (!Actor || Actor->bDeleteMe)
        return false;
    if (Actor->IsMatineeUsePlayer() && Actor->IsAZkBasePawn())
    {
        AZkBasePawn* Pawn = static_cast<AZkBasePawn*>(Actor);
        Out = {Pawn, &Pawn->MatineeSceneName, Pawn->bKeepOwnLook, Pawn->StandAnim};
        return true;
    }
    if (Actor->IsAZkMatineePlayerPawn())
    {
        AZkMatineePlayerPawn* Pawn = static_cast<AZkMatineePlayerPawn*>(Actor);
        Out = {Pawn, &Pawn->MatineeSceneName, Pawn->bKeepOwnLook, Pawn->StandAnim};
        return true;
    }
    return false;
}

void Hide(AActor* Actor)
{
    Actor->bHidden = 1;
    Actor->ClearRenderData();
}

// Shown again, with what is attached to it and what is attached to those.
void ShowWithAttachments(AActor* Actor)
{
    Actor->bHidden = 0;
    Actor->ClearRenderData();
    for (AActor* Part : Actor->Attached)
        if (Part)
        {
            Part->bHidden = 0;
            Part->ClearRenderData();
            for (AActor* Sub : Part->Attached)
                if (Sub)
                {
                    Sub->bHidden = 0;
                    Sub->ClearRenderData();
                }
        }
}

// The pawn's animations are set up again, then it takes its idle pose and
// the scene's brightness.
void StartIdle(APawn* Pawn, FName IdleAnim)
{
    Pawn->ZkAnimFlags &= ~DWORD(0x10);
    Pawn->UpdateMovementAnimation(0.f);
    Pawn->LoopAnim(IdleAnim, 1.f, 0.1f, 0);
    ZkGame::SetPawnBrightness(Pawn);
    Pawn->ClearRenderData();
}

// The player's looks: the same mesh, skins and attached parts (the very
// actors), and the player's name. While riding, the role's pawn is its
// mount, whose looks are the ones shown.
void CopyLooks(APawn* Double, APawn* Source)
{
    Double->SetMesh(Source->Mesh);
    Double->Skins = Source->Skins;
    Double->Attached = Source->Attached;
    Double->ShowName = Source->ShowName;
    Double->NameWidth = ZkSceneTextWidth(*Double->ShowName);
}

} // namespace

void CI_ZkSceneMgr::ShowMatineePlayer(ASceneManager* Scene)
{
    guard(CI_ZkSceneMgr::ShowMatineePlayer);
    FZkPlayer* Player = ZkGame::MyPlayer();
    APawn* MyPawn = ZkGame::MyPawn();
    ULevel* Level = Scene ? Scene->XLevel : nullptr;
    if (!Player || !MyPawn || !Level)
        return;
    Player->SetFadeAlphaValue(255);
    Player->SetFadeStatus(false);
    APawn* Source = Player->GetPawn() ? Player->GetPawn() : MyPawn;
    bool bShown = false;
    for (AActor* Actor : Level->Actors)
    {
        FPlayerDouble Double;
        if (!AsPlayerDouble(Actor, Double))
            continue;
        if (!ZkIsSceneOf(*Double.SceneName, Scene))
        {
            Double.Pawn->bHidden = 1;
            continue;
        }
        Double.Pawn->bHidden = 0;
        bShown = true;
        if (Double.bKeepOwnLook)
            continue;
        CopyLooks(Double.Pawn, Source);
        StartIdle(Double.Pawn, Double.IdleAnim);
    }
    if (bShown)
        Player->ZkSetHidden(true);
    unguard;
}

void CI_ZkSceneMgr::HideMatineePlayer()
{
    guard(CI_ZkSceneMgr::HideMatineePlayer);
    if (ZkGame::InRoleLobby())
    {
        // The lobby shows its own role: the player is not shown again.
        if (!ZkGame::Lobby() || !ZkGame::Lobby()->GetSelectRole())
            return;
    }
    else if (ZkGame::MyPawn())
    {
        ShowWithAttachments(ZkGame::MyPawn());
        if (FZkPlayer* Player = ZkGame::MyPlayer())
        {
            Player->ZkSetHidden(false);
            Player->SetFadeAlphaValue(255);
            Player->SetFadeStatus(false);
        }
    }
    if (ULevel* Level = ZkGame::Level())
        for (AActor* Actor : Level->Actors)
        {
            FPlayerDouble Double;
            if (AsPlayerDouble(Actor, Double))
                Hide(Double.Pawn);
        }
    for (FZkBaseRole* Role : MatineeRoles)
    {
        if (!Role)
            continue;
        if (Role->Pawn)
            Hide(Role->Pawn);
        Role->Pawn = nullptr;
        delete Role;
    }
    MatineeRoles.Empty();
    unguard;
}

void CI_ZkSceneMgr::ShowMatineeNPC(ASceneManager* Scene)
{
    guard(CI_ZkSceneMgr::ShowMatineeNPC);
    for (AZkMatineeNPCPawn* Pawn : MatineeNPCPawns)
    {
        if (!Pawn || Pawn->bDeleteMe)
            continue;
        if (!ZkIsSceneOf(Pawn->MatineeSceneName, Scene))
        {
            Pawn->bHidden = 1;
            continue;
        }
        Pawn->bHidden = 0;
        if (Pawn->TextID != 0)
        {
            Pawn->ShowName = ZkSceneEventText(static_cast<WORD>(Pawn->TextID));
            Pawn->NameWidth = ZkSceneTextWidth(*Pawn->ShowName);
        }
        SpawnMatineeNPCWeapon(Pawn);
        PutOnMatineeNPCMaterialSet(Pawn);
        StartIdle(Pawn, Pawn->StandAnim);
    }
    unguard;
}

void CI_ZkSceneMgr::HideMatineeNPC()
{
    guard(CI_ZkSceneMgr::HideMatineeNPC);
    for (AZkMatineeNPCPawn* Pawn : MatineeNPCPawns)
    {
        if (!Pawn || Pawn->bDeleteMe)
            continue;
        for (AActor*& Weapon : Pawn->WeaponActors)
        {
            if (Weapon && Pawn->XLevel)
                Pawn->XLevel->DestroyActor(Weapon);
            Weapon = nullptr;
        }
        Hide(Pawn);
    }
    unguard;
}
