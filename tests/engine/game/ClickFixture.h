// A world for the picking, click and touch tests: a level with the client's
// first viewport and its controller (the camera), a recording network
// object, the GUI stand-in, the game manager in the world with its own
// player and pawn, the run-time map data (no map loaded) and a scene record.
#pragma once

#include "../GameRig.h"
#include "GameStandIns.h"
#include "game/hooks/GameNativeClasses.h"
#include "roles/player/FZkPlayer.h"
#include "roles/managers/FZkRoleMgr.h"
#include "world/SceneAttrRecord.h"

#include <string>

class ClickTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        AddNet();
        GUI = AddGUI<GameStandIn::UZK_GUIController>();
        AddViewport();
        Camera = Controller;
        Engine->MapDataManager = new CI_ZKGameMapDataManager();
        AddMgr();
        Engine->GameMgr = Mgr;
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
        Mgr->m_SceneAttr = &Scene;
        Own = new FZkPlayer();
        Own->RoleID = 1;
        Own->Pawn = Spawn<AZkBasePawn>(FVector(0, 0, 0));
        Cast<AZkBasePawn>(Own->Pawn)->OwnerRole = Own;
        Mgr->m_FZkRoleMgr->AddPlayer(Own);
        Mgr->SetMyPlayer(Own);
        Mgr->SetMyPawn(Own->Pawn);
        GameTest::Journal().clear();
    }
    // A player of the scene with its pawn.
    FZkPlayer* AddPlayer(DWORD RoleID, FVector Location)
    {
        auto* Player = new FZkPlayer();
        Player->RoleID = RoleID;
        Player->Pawn = Spawn<AZkBasePawn>(Location);
        Cast<AZkBasePawn>(Player->Pawn)->OwnerRole = Player;
        Mgr->m_FZkRoleMgr->AddPlayer(Player);
        return Player;
    }
    // The HUD lines shown, as "<text> <seconds>" in UTF-8.
    std::vector<std::string> HUD() const { return GameTest::JournalOf("gui.HUD"); }
    static std::string U8(const char8_t* Text) { return reinterpret_cast<const char*>(Text); }

public:
    using GameRig::Mgr;
    GameStandIn::UZK_GUIController* GUI = nullptr;
    // The viewport's controller, which the picking looks through.
    APlayerController* Camera = nullptr;
    FZkPlayer* Own = nullptr;
    SceneAttrRecord Scene{};
    CI_ZKGameMapDataManager* SavedMap = nullptr;
};
