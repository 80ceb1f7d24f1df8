// A scene for the role benchmarks: a level, the NPC types (type 1: a mesh
// with one skin and its variant), the game manager and an own player; NPCs
// announced and built by ID.
#pragma once

#include "Content.h"
#include "Engine.h"
#include "Pawn.h"
#include "TestEnv.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace ZkBench
{
const INT Built = 200;
const INT Queued = 300;
const DWORD FirstQueuedID = 100000;

struct FNpcWorld
{
    FNpcWorld()
    {
        if (ZkTest::InstallRoot().empty())
        {
            ZkTest::StartCore();
            std::atexit(ZkTest::StopCore);
        }
        _ZK_NpcClientDataType Types[2]{};
        for (_ZK_NpcClientDataType& T : Types)
        {
            std::memcpy(T.MeshName, "bnc001", 6);
            std::memcpy(T.PackageName, "BenchNpc", 8);
            T.SkinLetter = 'b';
        }
        std::string File("\0\0\2\0", 4);
        File.append(reinterpret_cast<const char*>(Types), sizeof(Types));
        ZkTest::WriteFile(ZkTest::InstallRoot() + "/Data/NPC_CLIENT.DAT", File);
        GContent.Empty();
        GContent.AddLine(
            TEXT("SkeletalMesh BenchNpc.bnc001 Materials=BenchNpc.skin_a Anims=idle01:30:30,walk01:30:30"));
        GContent.AddLine(TEXT("Texture BenchNpc.skin_a"));
        GContent.AddLine(TEXT("Texture BenchNpc.skin_b"));
        Engine = static_cast<UGameEngine*>(StaticConstructObject(UGameEngine::StaticClass()));
        Engine->AddToRoot();
        Engine->GLevel = ULevel::Create(nullptr, FURL(TEXT("BenchMap")), GetTransientPackage());
        GGameEngine = Engine;
        Mgr = new FZkGameMgr();
        GZkGameMgr = Mgr;
        Own = new FZkPlayer();
        Mgr->SetMyPlayer(Own);
        Npcs = Mgr->m_FZkNpcMgr;
    }
    ~FNpcWorld()
    {
        Mgr->SetMyPlayer(nullptr);
        delete Own;
        delete Mgr;
        GZkGameMgr = nullptr;
        GGameEngine = nullptr;
        Engine->GLevel = nullptr;
        Engine->RemoveFromRoot();
        Engine->ConditionalDestroy();
        UObject::CollectGarbage(RF_Native);
        GContent.Empty();
    }
    void Announce(DWORD ID, WORD X)
    {
        _ZK_NpcAttribData R{};
        R.NpcID = ID;
        R.LayoutIndex = 1;
        R.LayoutMember = 255;
        R.GridX = X;
        R.GridY = 10;
        R.AttackMode = 3;
        Npcs->PutNpctoQue(&R);
    }
    void BuildNpcs()
    {
        for (INT i = 1; i <= Built; i++)
        {
            Announce(static_cast<DWORD>(i), static_cast<WORD>(i));
            Npcs->GetNpcbyID(static_cast<DWORD>(i));
        }
    }

    UGameEngine* Engine{};
    FZkGameMgr* Mgr{};
    FZkPlayer* Own{};
    FZkNpcMgr* Npcs{};
};
} // namespace ZkBench
