// A scene for the role benchmarks: a level, the NPC types (type 1: a mesh
// with one skin and its variant), the game manager and an own player; NPCs
// announced and built by ID.
#pragma once

#include "BenchStage.h"
#include "Content.h"
#include "roles/npc/FZkNpc.h"

namespace ZkBench
{
const INT Built = 200;
const INT Queued = 300;
const DWORD FirstQueuedID = 100000;

struct FNpcWorld : FBenchStage
{
    FNpcWorld()
    {
        StartCoreOnce();
        WriteNpcTypes('b');
        GContent.Empty();
        GContent.AddLine(
            TEXT("SkeletalMesh BenchNpc.bnc001 Materials=BenchNpc.skin_a Anims=idle01:30:30,walk01:30:30"));
        GContent.AddLine(TEXT("Texture BenchNpc.skin_a"));
        GContent.AddLine(TEXT("Texture BenchNpc.skin_b"));
        Open();
        Own = new FZkPlayer();
        Mgr->SetMyPlayer(Own);
        Npcs = Mgr->m_FZkNpcMgr;
    }
    ~FNpcWorld() { Close(Own); }
    void Announce(DWORD ID, WORD X) { AnnounceNpc(*Npcs, ID, X); }
    void BuildNpcs()
    {
        for (INT i = 1; i <= Built; i++)
        {
            Announce(static_cast<DWORD>(i), static_cast<WORD>(i));
            Npcs->GetNpcbyID(static_cast<DWORD>(i));
        }
    }

    FZkPlayer* Own{};
    FZkNpcMgr* Npcs{};
};
} // namespace ZkBench
