// A game for automatic play: the game manager in the world with the own
// player (role 7) standing at the origin, its role record's HP and MP, a
// scene record the test sets, the run-time map data (no map loaded), a
// recording network object and GUI, and monsters added on demand. Time is
// the seconds handed to each tick.
#pragma once

#include "../GameRig.h"

#include "RecordingGUI.h"
#include "combat/FZkSimulator.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/pawns/AZkNpcPawn.h"
#include "roles/player/FZkPlayer.h"
#include "world/SceneAttrRecord.h"

#include <string>
#include <vector>

class SimulatorTest : public GameRig
{
protected:
    enum : DWORD
    {
        OWN = 7,
    };
    void SetUp() override
    {
        GameRig::SetUp();
        AddNet();
        GUI = AddGUI<URecordingGUI>();
        Engine->MapDataManager = new CI_ZKGameMapDataManager();
        AddMgr();
        Engine->GameMgr = Mgr;
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
        Mgr->m_SceneAttr = &Scene;
        Mgr->m_SceneNo = 5;
        Own = new FZkPlayer();
        Own->RoleID = OWN;
        Own->Pawn = Spawn<AZkBasePawn>(FVector(0, 0, 0));
        Cast<AZkBasePawn>(Own->Pawn)->OwnerRole = Own;
        Mgr->m_FZkRoleMgr->AddPlayer(Own);
        Mgr->SetMyPlayer(Own);
        Mgr->SetMyPawn(Own->Pawn);
        Mgr->GetMyRoleData()->Lobby.RoleID = OWN;
        SetHP(100, 100);
        SetMP(100, 100);
        Sim = Mgr->m_FZkSimulator;
    }
    void TearDown() override
    {
        Mgr->m_SceneAttr = nullptr;
        GameRig::TearDown();
    }

    SimulatorCondition& C() { return *Sim->GetSimCondition(); }
    void SetHP(DWORD HP, DWORD Max)
    {
        Mgr->GetMyRoleData()->Attrib.HP = HP;
        Mgr->GetMyRoleData()->Lobby.MaxHP = Max;
    }
    void SetMP(WORD MP, WORD Max)
    {
        Mgr->GetMyRoleData()->Attrib.MP = MP;
        Mgr->GetMyRoleData()->Lobby.MaxMP = Max;
    }
    // A living monster of the NPC manager at a place.
    FZkNpc* AddNpc(DWORD ID, FVector Location)
    {
        auto* Npc = new FZkNpc();
        Npc->RoleID = ID;
        Npc->AttackMode = 3;
        Npc->Pawn = Spawn<AZkNpcPawn>(Location);
        Cast<AZkNpcPawn>(Npc->Pawn)->OwnerRole = Npc;
        Mgr->m_FZkNpcMgr->AddNpc(Npc);
        return Npc;
    }
    // Switched on in the present scene, then the log cleared.
    void SwitchOn()
    {
        Sim->SetOn(true);
        Clear();
    }
    void Tick(FLOAT Seconds, INT Frames = 1)
    {
        for (INT i = 0; i < Frames; ++i)
            Sim->Tick(Seconds);
    }
    void Clear()
    {
        GUI->Log.clear();
        Net->Calls.clear();
    }
    // The requests of that name sent since the last Clear.
    std::vector<FNetCall> Sent(const std::string& Name) const { return Net->CallsTo("Send_" + Name); }
    // The GUI entries that begin with the prefix ("hud ", "latest ", "open ").
    std::vector<std::string> Logged(const std::string& Prefix) const
    {
        std::vector<std::string> Found;
        for (const std::string& Line : GUI->Log)
            if (Line.rfind(Prefix, 0) == 0)
                Found.push_back(Line);
        return Found;
    }

    URecordingGUI* GUI = nullptr;
    FZkPlayer* Own = nullptr;
    FZkSimulator* Sim = nullptr;
    SceneAttrRecord Scene{};
};
