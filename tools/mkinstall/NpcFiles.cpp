// The sample NPCs' files: their types and names, the event data's layouts
// of the first scene, the villager's talk and title (with the activity's
// announcement among the event strings), and their meshes with the variant
// skins of letter 'b'.
#include "BinaryWriter.h"
#include "InstallWriters.h"
#include "SampleActivity.h"
#include "SampleDevices.h"
#include "SampleCutScene.h"
#include "SampleEvents.h"
#include "SampleMisc.h"
#include "SampleNpcs.h"
#include "SamplePets.h"
#include "SampleQuests.h"
#include "SampleScenes.h"

#include "events/EventNpcRecords.h"
#include "events/FZkEventStr.h"
#include "roles/managers/NpcRecords.h"

#include <cstring>
#include <vector>

namespace
{
using namespace ZkSampleNpcs;

template <size_t N> void SetField(char (&Field)[N], const char* Text)
{
    std::memset(Field, 0, N);
    std::memcpy(Field, Text, std::min(N - 1, std::strlen(Text)));
}

_ZK_NpcClientDataType Type(const char* Mesh, const char* Package, WORD NameID)
{
    _ZK_NpcClientDataType T{};
    SetField(T.MeshName, Mesh);
    SetField(T.PackageName, Package);
    T.SkinLetter = 'b';
    T.NameID = NameID;
    T.CollisionRadius = 25;
    T.CollisionHeight = 40;
    return T;
}

// A file of a 16-bit head, a 16-bit count and the records.
template <class R> std::string Counted(const std::vector<R>& Records, WORD Head)
{
    FBinaryWriter W;
    W.U16(Head);
    W.U16(static_cast<WORD>(Records.size()));
    for (const R& Record : Records)
        W.Record(Record);
    return W.Data();
}

template <class R> std::string Raw(const std::vector<R>& Records)
{
    FBinaryWriter W;
    for (const R& Record : Records)
        W.Record(Record);
    return W.Data();
}

_ZK_NpcNameDataType Name(WORD ID, const char* Big5)
{
    _ZK_NpcNameDataType N{};
    N.NameID = ID;
    SetField(N.Name, Big5);
    return N;
}

R_NPCSingle Single(WORD NpcNo, BYTE TalkMode, DWORD Talk, BYTE AttackKind, WORD Title)
{
    R_NPCSingle S{};
    S.NpcNo = NpcNo;
    S.TalkMode = TalkMode;
    S.CmnTalkNo = Talk;
    S.AttackKind = AttackKind;
    S.TitleID = Title;
    return S;
}

// The talk texts over one run of Big5 units.
struct FTexts
{
    std::string Units;
    std::pair<INT, BYTE> Add(const char* Big5)
    {
        std::string Padded = Big5;
        if (Padded.size() % 2)
            Padded += '\0';
        const INT Start = static_cast<INT>(Units.size() / 2) + 1;
        Units += Padded;
        return {Start, static_cast<BYTE>(Padded.size() / 2)};
    }
};

void WriteEventData(const fs::path& Events)
{
    // The villager's mode is one that carries a mission hint (the quest road).
    R_NPCSingle VillagerRecord = Single(VillagerType, 3, VillagerTalk, 1, VillagerTitle);
    VillagerRecord.NpcMode = ZkSampleQuests::HintingMode;
    WriteWholeFile(Events / "NPC_SingleDat.dat",
                   Counted(std::vector<R_NPCSingle>{VillagerRecord, Single(MonsterType, 0, 0, 3, 0)}, 2));
    WriteWholeFile(Events / "NPC_CrowdDat.dat", Counted(std::vector<R_NPCCrowd>{}, 2));
    R_NPCLayoutClient Villager{}, Monster{};
    Villager.Kind = Monster.Kind = LAYOUT_Single;
    Villager.RecordNo = 1;
    Monster.RecordNo = 2;
    // The villager carries the event road's event; the monster none.
    Villager.EventIndex = ZkSampleEvents::VillagerEventIndex;
    Villager.EventID = ZkSampleEvents::VillagerEventID;
    Monster.EventIndex = -1;
    WriteWholeFile(
        Events / "NPC_EventDat.dat",
        Counted(std::vector<R_NPCLayoutClient>{Villager, Monster, ZkSampleDevices::GateLayoutRecord()}, 2));
    WriteWholeFile(Events / "NPC_RoamDat.dat", Counted(std::vector<R_NPCRoam>{}, 2));
    WriteWholeFile(Events / "NPC_DeviceDatClient.dat",
                   Counted(std::vector<R_NPCDevice>{ZkSampleDevices::GateDeviceRecord()}, 2));
    FBinaryWriter Scenes;
    Scenes.U32(ZkSampleScenes::FieldScene);
    Scenes.U16(VillagerLayout);
    Scenes.U16(3);
    WriteWholeFile(Events / "ZEV_K9.dat", Scenes.Data());

    FTexts Texts;
    std::vector<R_TalkSentence> Sentences;
    for (int i = 0; i < 2; i++)
    {
        const auto Run = Texts.Add(VillagerLine(i));
        Sentences.push_back(R_TalkSentence{VillagerTalk, 2, Run.first, Run.second});
    }
    // The event road's talk (head 2) follows the villager's common talk.
    for (int i = 0; i < ZkSampleEvents::TalkLineCount; i++)
    {
        const ZkSampleEvents::FTalkLine& Line = ZkSampleEvents::TalkLines()[i];
        const auto Run = Texts.Add(Line.Text);
        Sentences.push_back(R_TalkSentence{ZkSampleEvents::TalkNo, Line.Speaker, Run.first, Run.second});
    }
    // The quest road's talk, which the server opens (head 3).
    const std::int32_t ServerTalkFirst = static_cast<std::int32_t>(Sentences.size()) + 1;
    for (const auto& [Speaker, Text] : ZkSampleQuests::ServerTalk())
    {
        const auto Run = Texts.Add(Text.c_str());
        Sentences.push_back(R_TalkSentence{ZkSampleQuests::ServerTalkNo, Speaker, Run.first, Run.second});
    }
    const auto Title = Texts.Add(VillagerTitleText());
    // The activity's announcement, which the server names by its number.
    const auto Announce = Texts.Add(ZkSampleActivity::AnnounceText());
    WriteWholeFile(Events / "Talk1.dat",
                   Raw(std::vector<R_TalkHead>{
                       {1, 2},
                       {3, static_cast<BYTE>(ZkSampleEvents::TalkLineCount)},
                       {ServerTalkFirst, static_cast<BYTE>(ZkSampleQuests::ServerTalk().size())}}));
    WriteWholeFile(Events / "Talk2.dat", Raw(Sentences));
    std::vector<R_StrEntry> Strings{{VillagerTitle, Title.first, Title.second},
                                    {ZkSampleActivity::AnnounceString, Announce.first, Announce.second}};
    // The quest road's texts, which the server names by their numbers.
    for (const auto& [ID, Text] : ZkSampleQuests::Strings())
    {
        const auto Run = Texts.Add(Text.c_str());
        Strings.push_back(R_StrEntry{ID, Run.first, Run.second});
    }
    // The instance the miscellaneous road's server offers by its number.
    const auto Instance = Texts.Add(ZkSampleMisc::InstanceName());
    Strings.push_back(R_StrEntry{ZkSampleMisc::InstanceString, Instance.first, Instance.second});
    // The cut scene's caption, which its talking camera names by its number.
    const auto Caption = Texts.Add(ZkSampleCutScene::Caption);
    Strings.push_back(R_StrEntry{ZkSampleCutScene::CaptionID, Caption.first, Caption.second});
    WriteWholeFile(Events / "Str1.dat", Raw(Strings));
    WriteWholeFile(Events / "StrAll.dat", Texts.Units);
}
} // namespace

void WriteNpcData(const fs::path& Data)
{
    WriteWholeFile(
        Data / "NPC_CLIENT.DAT",
        Counted(std::vector<_ZK_NpcClientDataType>{Type("none00", "NpcVil", 0), Type("vil001", "NpcVil", 1),
                                                   Type("mon001", "NpcMon", 2),
                                                   ZkSampleDevices::GateNpcType(),
                                                   Type("vil001", "NpcVil", ZkSamplePets::FollowNpcNameID)},
                0));
    WriteWholeFile(Data / "NPC_NAME_Clinet.DAT",
                   Counted(
                       std::vector<_ZK_NpcNameDataType>{
                           Name(1, VillagerName()), Name(2, MonsterName()),
                           Name(ZkSampleDevices::GateNameID, ZkSampleDevices::GateName()),
                           Name(ZkSamplePets::FollowNpcNameID, ZkSamplePets::FollowNpcName())},
                       0));
    WriteEventData(Data / "EventData");
}

std::string SampleNpcContent()
{
    // Character 6 of each skin name is the variant letter; the eye skins
    // open and close with characters 4 and 5 of the mesh's name ("01").
    // The monster's mesh is the training dummy's (SampleTrainingDummy.h).
    // Package names fit the type record's 8-byte field.
    return "\n; The sample NPCs: a villager and a monster.\n"
           "SkeletalMesh NpcVil.vil001 Figure=Person Materials=NpcVil.vil_bda,NpcVil.eye_00a___op "
           "Bones=wr01:0:0:0,wl01:0:0:0 Anims=idle01:30:30,ready01:30:30,rest01:60:30,rest02:60:30,"
           "walk01:30:30,run01:30:30\n"
           "Texture NpcVil.vil_bda\nTexture NpcVil.vil_bdb\n"
           "Texture NpcVil.eye_00a___op\nTexture NpcVil.eye_00b___op\n"
           "Texture NpcVil.eye_01a___op\nTexture NpcVil.eye_01a___cl\n"
           "Texture UI01_RQ.task_icon_001b\n";
}
