// A world for the NPC tests: a flat scene of 40 x 30 cells from (1000,
// 2000) as the engine's map data, the NPC type and name files and the event
// data's NPC and talk files written from their documented layouts before the
// game manager reads them, the meshes and skins of the types in the content
// catalogue, and an own player so that the load queue builds.
#pragma once

#include "../GameRig.h"

#include "Content.h"
#include "MapPackBuilder.h"
#include "Pawn.h"
#include "TestEnv.h"
#include "events/EventNpcRecords.h"
#include "events/FZkEventStr.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/pawns/AZkNpcPawn.h"
#include "roles/player/FZkPlayer.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace NpcTest
{
inline std::string DataPath(const std::string& File)
{
    return ZkTest::InstallRoot() + "/Data/" + File;
}

inline std::string EventPath(const std::string& File)
{
    return DataPath("EventData/" + File);
}

// A text into a fixed field, zero-padded; a text of the field's size fills
// it without terminator.
template <size_t N> void CopyField(char (&Field)[N], const char* Text)
{
    std::memset(Field, 0, N);
    std::memcpy(Field, Text, std::min(N, std::strlen(Text)));
}

template <class R> std::string Bytes(const R& Record)
{
    return std::string(reinterpret_cast<const char*>(&Record), sizeof(R));
}

// A file of a 16-bit head word, a 16-bit count (Count, or the records' own)
// and the records.
template <class R> std::string CountedFile(const std::vector<R>& Records, WORD Head, int Count = -1)
{
    std::string Out(4, '\0');
    const WORD N = static_cast<WORD>(Count < 0 ? Records.size() : Count);
    std::memcpy(&Out[0], &Head, 2);
    std::memcpy(&Out[2], &N, 2);
    for (const R& R1 : Records)
        Out += Bytes(R1);
    return Out;
}

// The skeletal mesh of the tests' types: two materials whose variants of
// skin letter 'b' are listed, an eye material, and the NPC animations.
inline void AddContent()
{
    GContent.Empty();
    GContent.AddLine(TEXT("SkeletalMesh NpcMesh.vlg012 Materials=NpcSkin.bodyvla,NpcSkin.eye_00a___op ")
                         TEXT("Bones=wr01:0:0:0,wl01:0:0:0 Anims=idle01:30:30,ready01:30:30,rest01:30:30,")
                             TEXT("rest02:30:30,walk01:30:30,run01:30:30,atk01:30:30"));
    GContent.AddLine(TEXT("SkeletalMesh NpcMesh.mon099 Materials=NpcSkin.monstea"));
    GContent.AddLine(TEXT("SkeletalMesh NpcMesh.bad000 Materials=NpcSkin.missina"));
    for (const TCHAR* Skin :
         {TEXT("bodyvla"), TEXT("bodyvlb"), TEXT("eye_00a___op"), TEXT("eye_00b___op"), TEXT("eye_12a___op"),
          TEXT("eye_12a___cl"), TEXT("monstea"), TEXT("monsteb"), TEXT("missina")})
        GContent.AddLine(*(FString(TEXT("Texture NpcSkin.")) + Skin));
    GContent.AddLine(TEXT("Texture UI01_RQ.task_icon_001b"));
}

// An NPC type of the tests' mesh.
inline _ZK_NpcClientDataType Type(const char* Mesh = "vlg012", WORD NameID = 0)
{
    _ZK_NpcClientDataType T{};
    CopyField(T.MeshName, Mesh);
    CopyField(T.PackageName, "NpcMesh");
    T.SkinLetter = 'b';
    T.NameID = NameID;
    return T;
}

// "NPC_CLIENT.DAT" with records 0, 1, ... (Count overrides the count).
inline void WriteTypes(const std::vector<_ZK_NpcClientDataType>& Types, int Count = -1)
{
    ZkTest::WriteFile(DataPath("NPC_CLIENT.DAT"), CountedFile(Types, 0, Count));
}

inline _ZK_NpcNameDataType Name(WORD ID, const char* Big5)
{
    _ZK_NpcNameDataType N{};
    N.NameID = ID;
    CopyField(N.Name, Big5);
    return N;
}

inline void WriteNames(const std::vector<_ZK_NpcNameDataType>& Names, int Count = -1)
{
    ZkTest::WriteFile(DataPath("NPC_NAME_Clinet.DAT"), CountedFile(Names, 0, Count));
}

inline R_NPCSingle Single(WORD NpcNo, BYTE Mode = 0, WORD NameID = 0)
{
    R_NPCSingle S{};
    S.NpcNo = NpcNo;
    S.NpcMode = Mode;
    S.NameID = NameID;
    return S;
}

// A device record of unit scale and radius 40 (the flag and stronghold tests').
inline R_NPCDevice Device(WORD NpcNo, BYTE Mode)
{
    R_NPCDevice D{};
    D.NpcNo = NpcNo;
    D.DrawScale3D[0] = D.DrawScale3D[1] = D.DrawScale3D[2] = 1.f;
    D.CollisionRadius = 40;
    D.NpcMode = Mode;
    return D;
}

inline R_NPCLayoutClient Layout(BYTE Kind, INT RecordNo, DWORD EventID = 0)
{
    R_NPCLayoutClient L{};
    L.Kind = Kind;
    L.RecordNo = RecordNo;
    L.EventID = EventID;
    return L;
}

// The event data's six NPC files; a table not given is written empty.
struct FEventNpcFiles
{
    std::vector<R_NPCSingle> Singles;
    std::vector<R_NPCCrowd> Crowds;
    std::vector<R_NPCLayoutClient> Layouts;
    std::vector<R_NPCRoam> Roams;
    std::vector<R_NPCDevice> Devices;
    std::string SceneBytes;

    void Write() const
    {
        ZkTest::WriteFile(EventPath("NPC_SingleDat.dat"), CountedFile(Singles, 2));
        ZkTest::WriteFile(EventPath("NPC_CrowdDat.dat"), CountedFile(Crowds, 2));
        ZkTest::WriteFile(EventPath("NPC_EventDat.dat"), CountedFile(Layouts, 2));
        ZkTest::WriteFile(EventPath("NPC_RoamDat.dat"), CountedFile(Roams, 2));
        ZkTest::WriteFile(EventPath("NPC_DeviceDatClient.dat"), CountedFile(Devices, 2));
        ZkTest::WriteFile(EventPath("ZEV_K9.dat"), SceneBytes);
    }
};

// The four text files: talks of sentences, strings by ID, all over one run
// of Big5 units.
struct FTalkFiles
{
    std::vector<R_TalkHead> Heads;
    std::vector<R_TalkSentence> Sentences;
    std::vector<R_StrEntry> Entries;
    std::string Units; // Big5 bytes, two a unit

    // A text's units appended; its start (from 1) and length in units.
    std::pair<INT, BYTE> AddText(const std::string& Big5)
    {
        const INT Start = static_cast<INT>(Units.size() / 2) + 1;
        std::string Padded = Big5;
        if (Padded.size() % 2)
            Padded += '\0';
        Units += Padded;
        return {Start, static_cast<BYTE>(Padded.size() / 2)};
    }
    // A talk of these texts under its number.
    void AddTalk(DWORD TalkNo, const std::vector<std::string>& Texts)
    {
        Heads.push_back(R_TalkHead{static_cast<INT>(Sentences.size()) + 1, static_cast<BYTE>(Texts.size())});
        for (const std::string& T : Texts)
        {
            const auto Run = AddText(T);
            Sentences.push_back(R_TalkSentence{TalkNo, 2, Run.first, Run.second});
        }
    }
    void AddString(INT ID, const std::string& Big5)
    {
        const auto Run = AddText(Big5);
        Entries.push_back(R_StrEntry{ID, Run.first, Run.second});
    }
    template <class R> static std::string Raw(const std::vector<R>& Records)
    {
        std::string Out;
        for (const R& R1 : Records)
            Out += Bytes(R1);
        return Out;
    }
    void Write() const
    {
        ZkTest::WriteFile(EventPath("Talk1.dat"), Raw(Heads));
        ZkTest::WriteFile(EventPath("Talk2.dat"), Raw(Sentences));
        ZkTest::WriteFile(EventPath("Str1.dat"), Raw(Entries));
        ZkTest::WriteFile(EventPath("StrAll.dat"), Units);
    }
};

inline void RemoveNpcFiles()
{
    std::filesystem::remove(DataPath("NPC_CLIENT.DAT"));
    std::filesystem::remove(DataPath("NPC_NAME_Clinet.DAT"));
    std::filesystem::remove_all(DataPath("EventData"));
}

// An announced NPC of LayoutIndex with member 255: its layout index is its
// type.
inline _ZK_NpcAttribData Record(DWORD ID, WORD Type, WORD X, WORD Y, BYTE AttackMode = 1)
{
    _ZK_NpcAttribData R{};
    R.NpcID = ID;
    R.LayoutIndex = Type;
    R.LayoutMember = NO_LAYOUT_MEMBER;
    R.GridX = X;
    R.GridY = Y;
    R.AttackMode = AttackMode;
    return R;
}
} // namespace NpcTest

// The world with the files the test wrote in WriteFiles (the default: two
// types, 1 the villager mesh, 2 the monster mesh).
class NpcWorld : public GameRig
{
protected:
    static constexpr FLOAT OriginX = 1000.f, OriginY = 2000.f;

    void SetUp() override
    {
        GameRig::SetUp();
        SavedBase = appBaseDir();
        const std::string Base = ZkTest::InstallRoot() + "/System/";
        const std::u16string Wide(Base.begin(), Base.end());
        appSetBaseDir(Wide.c_str());
        ZkTest::RemovePacks();
        const auto Scene = ZkTest::FMapSceneSpec::Grid(OriginX, OriginY, 40, 30, [](int, int) { return 0; });
        ZkTest::WritePack("CLI_ZKMAP.cli", ZkTest::BuildPack({{"100", ZkTest::BuildSceneEntry(Scene)}}));
        Engine->MapDataManager = new CI_ZKGameMapDataManager();
        ASSERT_TRUE(Engine->MapDataManager->Load(100));
        NpcTest::RemoveNpcFiles();
        NpcTest::AddContent();
        WriteFiles();
        AddViewport();
        AddMgr();
        Npcs = Mgr->m_FZkNpcMgr;
        Own = new FZkPlayer();
        Own->RoleID = 1;
        Own->Pawn = Spawn<APawn>(FVector(OriginX + 100, OriginY + 100, 0));
        Mgr->m_FZkRoleMgr->AddPlayer(Own);
        Mgr->SetMyPlayer(Own);
        Mgr->SetMyPawn(Own->Pawn);
    }
    void TearDown() override
    {
        DropMgr();
        GContent.Empty();
        NpcTest::RemoveNpcFiles();
        ZkTest::RemovePacks();
        appSetBaseDir(SavedBase.c_str());
        GameRig::TearDown();
    }
    virtual void WriteFiles()
    {
        NpcTest::WriteTypes(
            {NpcTest::Type("none00"), NpcTest::Type("vlg012", 7), NpcTest::Type("mon099", 8)});
        NpcTest::WriteNames({NpcTest::Name(7, "Villager"), NpcTest::Name(8, "Monster")});
    }
    // Announces a standing NPC of that type and builds it at once.
    FZkNpc* Built(DWORD ID, WORD Type = 1, WORD X = 10, WORD Y = 10)
    {
        _ZK_NpcAttribData R = NpcTest::Record(ID, Type, X, Y);
        Npcs->PutNpctoQue(&R);
        return Npcs->GetNpcbyID(ID);
    }

    FZkNpcMgr* Npcs = nullptr;
    FZkPlayer* Own = nullptr;
    std::u16string SavedBase;
};
