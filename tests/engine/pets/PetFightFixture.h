// A world for the pet's fights and statuses: the NPC fight world (training
// dummies, players, the effect classes, a recording audio subsystem, the
// martial arts of casts) with the own role's ID, a recording GUI and pets
// on a mesh with both hand bones, one plain and one skill attack, the hit
// reaction, both deaths and the charge, knock-down and daze animations.
// Status definitions come from the test's "Status.dat".
#pragma once

#include "../roles/RoleFixture.h"
#include "../roles/npc/NpcFightFixture.h"

#include "RecordingGUI.h"
#include "pets/FTzPet.h"
#include "pets/FTzPetMgr.h"
#include "roles/pawns/AZkPetPawn.h"

#include <vector>

namespace PetFightTest
{
enum : DWORD
{
    OWN_ID = 1,   // the own role, the own pet's ID
    OTHER_ID = 7, // another player, the other pet's ID
};

class PetFightWorld : public NpcFight::NpcFightWorld
{
protected:
    // Definitions of "Status.dat"; a test fixture sets them before SetUp.
    std::vector<StatusDataType> Defs;

    void WriteFiles() override
    {
        NpcFightWorld::WriteFiles();
        RoleTest::WriteStatusFile(Defs);
        GContent.AddLine(TEXT("SkeletalMesh PetMesh.pet001 Materials=NpcSkin.monstea \"Bones=Bip01 "
                              "Spine1:0:0:40,wr01:10:0:30,wl01:-10:0:30\" ")
                             TEXT("Anims=idle01:30:30,ready01:30:30,Hit01:10:30,die01:30:30,die02:30:30,")
                                 TEXT("atk01:30:30,atks01:30:30,down01:10:30,lie01:10:30,liehit01:10:30,")
                                     TEXT("up01:10:30,dizzy01:10:30,gather01:10:30"));
    }
    void SetUp() override
    {
        NpcFightWorld::SetUp();
        Mgr->GetMyRoleData()->Lobby.RoleID = OWN_ID;
        GUI = AddGUI<URecordingGUI>();
    }

    // A pet of that master on the pet mesh, kept by the pet manager. The
    // pet is made without a look (the fight needs none) and given its pawn.
    FTzPet* Pet(DWORD MasterID, WORD X = 20)
    {
        FTzPet* P = new FTzPet(MasterID, 0, 0xFFFF, nullptr, 0, 0, 0, 0, 0);
        P->PetID = MasterID;
        P->Pawn = Spawn<AZkPetPawn>(FVector(OriginX + X * 16.f, OriginY + 160.f, 40.f));
        P->Pawn->SetMesh(LoadObject<USkeletalMesh>(nullptr, TEXT("PetMesh.pet001"), nullptr, LOAD_NoWarn));
        P->Pawn->SetCollisionSize(20.f, 40.f);
        P->Pawn->Pet = P;
        Mgr->m_FTzPetMgr->GetPetList().AddItem(P);
        return P;
    }
    static FString Playing(FTzPet* P, INT Channel = 0)
    {
        return FString(*P->Pawn->GetMeshInstance()->GetActiveAnimSequence(Channel));
    }
    static FLOAT PlayingRate(FTzPet* P) { return P->Pawn->GetMeshInstance()->GetActiveAnimRate(0); }
    // The pages the pet updated, as the recording GUI logs them.
    std::vector<std::string> Updates() const
    {
        std::vector<std::string> Out;
        for (const std::string& Line : GUI->Log)
            if (Line.rfind("update ", 0) == 0)
                Out.push_back(Line);
        return Out;
    }

    URecordingGUI* GUI = nullptr;
};
} // namespace PetFightTest
