// The own pet in a test world for the pet AI and its martial-art gates: the
// game manager with its data files, the own player at the origin, a pet in
// slot 1 that is summoned, its pawn 100 units east, and a recording network
// object and GUI controller. The arts are written before the manager is
// made; StartWorld makes it.
#pragma once

#include "../FightDataFiles.h"
#include "../GameRig.h"

#include "RecordingGUI.h"
#include "pets/FTzPet.h"
#include "pets/FTzPetMgr.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/pawns/PawnOwners.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/SceneAttrRecord.h"

#include <string>
#include <vector>

class PetAIRig : public GameRig
{
protected:
    static constexpr DWORD OwnID = 9;

    void SetUp() override
    {
        GameRig::SetUp();
        AddNet();
        GUI = AddGUI<URecordingGUI>();
    }
    void TearDown() override
    {
        delete Pet;
        if (Mgr)
            Mgr->m_SceneAttr = nullptr;
        GameRig::TearDown();
    }

    // An art the pet may use (type 1, target kind TargetKind, no costs).
    static WogonDataType PetArt(WORD ID, BYTE TargetKind, bool bSupport = false)
    {
        WogonDataType A = FightDataFiles::Art(ID);
        A.TargetKind = TargetKind;
        A.bHelpful = bSupport ? 1 : 0;
        A.FullLevel = 10;
        return A;
    }

    // The manager with these arts and formulas; the pet in slot 1 has
    // learned the arts of Learned, at level 1.
    void StartWorld(const std::vector<WogonDataType>& Arts, const std::vector<FuncFactorRecord>& Formulas,
                    const std::vector<WORD>& Learned)
    {
        FightDataFiles::WriteArts(Arts);
        FightDataFiles::WriteFormulas(Formulas);
        AddMgr();
        Mgr->m_SceneAttr = &Scene;
        Pets = Mgr->m_FTzPetMgr;
        Fight = Mgr->m_FZkFightMgr;
        Mgr->GetMyRoleData()->Lobby.RoleID = OwnID;
        Own = AddPlayer(OwnID, FVector(0, 0, 0));
        Mgr->SetMyPlayer(Own);
        Mgr->SetMyPawn(Own->Pawn);

        VORN_Pet_Data& Slot = Pets->PetSlots[0];
        Slot.PetKind = 1;
        Slot.PetLevel = 10;
        Slot.PetHP = Slot.PetMP = 100;
        Pets->SlotMaxHP[0] = Pets->SlotMaxMP[0] = 100;
        for (size_t i = 0; i < Learned.size(); i++)
            Slot.LearnedWugon[i] = VORN_Pet_Wugon{Learned[i], 1, 0};
        Pets->SummonSlot = 1;

        Pet = new FTzPet(OwnID, 0, 0, nullptr, 0, 0, 0, 0, 0);
        PetPawn = Spawn<AZkPetPawn>(FVector(100, 0, 0));
        Pet->Pawn = PetPawn;
        PetPawn->Pet = Pet;
        Mgr->MyPet = Pet;
        Mgr->MyPetPawn = PetPawn;
    }

    FZkPlayer* AddPlayer(DWORD ID, FVector Location)
    {
        auto* Player = new FZkPlayer();
        Player->RoleID = ID;
        AZkBasePawn* Pawn = Spawn<AZkBasePawn>(Location);
        Pawn->OwnerRole = Player;
        Player->Pawn = Pawn;
        Mgr->m_FZkRoleMgr->AddPlayer(Player);
        return Player;
    }
    FZkNpc* AddNpc(DWORD ID, FVector Location, BYTE Mode = 0)
    {
        auto* Npc = new FZkNpc();
        Npc->RoleID = Npc->NpcID = ID;
        Npc->NpcMode = Mode;
        AZkNpcPawn* Pawn = Spawn<AZkNpcPawn>(Location);
        Pawn->OwnerRole = Npc;
        Npc->Pawn = Npc->NpcPawn = Pawn;
        Mgr->m_FZkNpcMgr->AddNpc(Npc);
        return Npc;
    }

    // The calls of the send interface since the last Clear.
    std::vector<FNetCall> Sent(const std::string& Name) const
    {
        std::vector<FNetCall> Found;
        for (const FNetCall& Call : Net->Calls)
            if (Call.Name == Name)
                Found.push_back(Call);
        return Found;
    }
    void Clear()
    {
        Net->Calls.clear();
        GUI->Log.clear();
    }

    SceneAttrRecord Scene{};
    URecordingGUI* GUI = nullptr;
    FTzPetMgr* Pets = nullptr;
    FZkFightMgr* Fight = nullptr;
    FZkPlayer* Own = nullptr;
    FTzPet* Pet = nullptr;
    AZkPetPawn* PetPawn = nullptr;
};
