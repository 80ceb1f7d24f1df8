// The activity operations' world: the activity tests' world with a
// recording network, the receive log captured, the own player (1) and two
// others (5 and 7), each a pawn in the level, the bomb battle's effects as
// effect classes, and the activity messages built from their layouts.
#pragma once

#include "ActivityFixture.h"

#include "../../net/RcvLogLines.h"
#include "../../net/WireBytes.h"
#include "../../roles/RoleFixture.h"

#include "net/NetCodes.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

#include <string>
#include <vector>

using Lines = std::vector<std::string>;

class ActivityPlay : public ActivityWorld
{
protected:
    enum : DWORD
    {
        OWN = 1,
        FOX = 5,
        ELK = 7,
        STRANGER = 99,
    };
    enum : BYTE
    {
        // The activity messages' sub ids of the stage and the action.
        SubAction = 5,
        SubStage = 6,
    };

    void SetUp() override
    {
        ActivityWorld::SetUp();
        AddNet();
        for (const TCHAR* Effect : {TEXT("L136b"), TEXT("L137b")})
            RoleTest::RegisterEffect(Effect);
        Mgr->GetMyRoleData()->Lobby.RoleID = OWN;
        Own = AddPlayer(OWN, FVector(0, 0, 0));
        Fox = AddPlayer(FOX, FVector(300, 400, 0));
        Elk = AddPlayer(ELK, FVector(-100, 0, 0));
        Mgr->SetMyPlayer(Own);
        Mgr->SetMyPawn(Own->Pawn);
        Log.Capture();
        Clear();
    }
    void TearDown() override
    {
        Log.Release();
        Mgr->SetMyPlayer(nullptr);
        Mgr->SetMyPawn(nullptr);
        ActivityWorld::TearDown();
    }

    FZkPlayer* AddPlayer(DWORD RoleID, FVector At)
    {
        FZkPlayer* Player = new FZkPlayer();
        Player->RoleID = RoleID;
        AZkBasePawn* Pawn = Spawn<AZkBasePawn>(At);
        Pawn->OwnerRole = Player;
        Player->Pawn = Pawn;
        Mgr->m_FZkRoleMgr->AddPlayer(Player);
        return Player;
    }

    void Stage(WORD ID, BYTE StageNo, const std::string& Rest = "")
    {
        const FSMessagePacket P =
            Wire::Packet(ZKMSG_Activity, SubStage, Wire::W(ID) + Wire::B(StageNo) + Rest);
        Act->Stage(P);
    }
    void Action(WORD ID, DWORD RoleID, WORD Code, const std::string& Rest = "")
    {
        const FSMessagePacket P =
            Wire::Packet(ZKMSG_Activity, SubAction, Wire::W(ID) + Wire::D(RoleID) + Wire::W(Code) + Rest);
        Act->beAttack(P);
    }
    // Answers yes to the yes/no box that waits.
    void AnswerYes()
    {
        FZkGUIDataMgr::FAnswerProc Yes = Mgr->m_FZkGUIDataMgr->MsgBoxYes;
        ASSERT_NE(Yes, nullptr);
        Yes();
    }
    // The emitters of the bomb (held) on a player.
    static INT BombsOn(const FZkPlayer& Player)
    {
        INT N = 0;
        for (AEmitter* Emitter : Player.BodyEffectEmitters)
            N += Emitter && Emitter->Tag == FName(TEXT("L136b"));
        return N;
    }
    Lines Huds() const { return GUI->Of("hud "); }
    Lines Names() const { return Net->Names(); }
    void Clear()
    {
        GUI->Log.clear();
        GUI->Chat.clear();
        GUI->OpenPages.clear();
        Net->Calls.clear();
        Log.Lines.clear();
    }

    FZkPlayer* Own = nullptr;
    FZkPlayer* Fox = nullptr;
    FZkPlayer* Elk = nullptr;
    FRcvLogLines Log;
};
