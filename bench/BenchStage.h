// The stage of the role and combat benchmarks: the stand-in core, a game
// engine with an empty level and the game manager made global, and what the
// scenes put on it: the NPC types file, NPCs announced by the server, pawns.
#pragma once

#include "Content.h"
#include "Engine.h"
#include "Pawn.h"
#include "TestEnv.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/NpcRecords.h"
#include "roles/player/FZkPlayer.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace ZkBench
{
// Started by the first benchmark that needs it, stopped when the program
// ends.
inline void StartCoreOnce()
{
    if (ZkTest::InstallRoot().empty())
    {
        ZkTest::StartCore();
        std::atexit(ZkTest::StopCore);
    }
}

// Types 0 and 1, both the mesh BenchNpc.bnc001 in the skin SkinLetter.
inline void WriteNpcTypes(char SkinLetter)
{
    _ZK_NpcClientDataType Types[2]{};
    for (_ZK_NpcClientDataType& T : Types)
    {
        std::memcpy(T.MeshName, "bnc001", 6);
        std::memcpy(T.PackageName, "BenchNpc", 8);
        T.SkinLetter = SkinLetter;
    }
    std::string File("\0\0\2\0", 4);
    File.append(reinterpret_cast<const char*>(Types), sizeof(Types));
    ZkTest::WriteFile(ZkTest::InstallRoot() + "/Data/NPC_CLIENT.DAT", File);
}

// An NPC of type 1 at (X, 10), announced as the server does.
inline void AnnounceNpc(FZkNpcMgr& Npcs, DWORD ID, WORD X)
{
    _ZK_NpcAttribData R{};
    R.NpcID = ID;
    R.LayoutIndex = 1;
    R.LayoutMember = 255;
    R.GridX = X;
    R.GridY = 10;
    R.AttackMode = 3;
    Npcs.PutNpctoQue(&R);
}

struct FBenchStage
{
    // The manager reads the content and the data files: they go first.
    void Open()
    {
        Engine = static_cast<UGameEngine*>(StaticConstructObject(UGameEngine::StaticClass()));
        Engine->AddToRoot();
        Level = ULevel::Create(nullptr, FURL(TEXT("BenchMap")), GetTransientPackage());
        Engine->GLevel = Level;
        GGameEngine = Engine;
        Mgr = new FZkGameMgr();
        GZkGameMgr = Mgr;
    }
    // Own is the own player the scene made, if any; the manager owns the
    // other roles.
    void Close(FZkPlayer* Own = nullptr)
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
    APawn* SpawnPawn(FVector Location)
    {
        return Cast<APawn>(
            Level->SpawnActor(APawn::StaticClass(), NAME_None, Location, FRotator(), nullptr, 1));
    }

    UGameEngine* Engine{};
    ULevel* Level{};
    FZkGameMgr* Mgr{};
};
} // namespace ZkBench
