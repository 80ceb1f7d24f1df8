// The activity manager's files: the weekly schedule (of the client's own
// record type), the activity scenes, the activity skills and the arena
// tables, whose records are built at the offsets their readers take their
// fields from.
#include "BinaryWriter.h"
#include "InstallWriters.h"
#include "SampleActivity.h"

#include "society/activity/ActData.h"
#include "society/activity/ActSkillRecord.h"
#include "society/activity/ActivityRecords.h"
#include "society/activity/ArenaRankRecord.h"
#include "society/activity/ArenaRecord.h"
#include "society/activity/ArenaRuleRecord.h"
#include "society/activity/DevilArenaRecord.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace ActivityFilesLocal
{
using namespace ZkSampleActivity;

// A packed record as bytes, its fields put at their offsets.
class FRecordBytes
{
public:
    explicit FRecordBytes(size_t Size) : Bytes(Size, '\0') {}
    FRecordBytes& U8(size_t At, std::uint8_t V) { return Put(At, &V, 1); }
    FRecordBytes& U16(size_t At, std::uint16_t V)
    {
        const std::uint8_t LE[2] = {static_cast<std::uint8_t>(V), static_cast<std::uint8_t>(V >> 8)};
        return Put(At, LE, 2);
    }
    // A text of at most Width - 1 bytes, the rest of its field zero.
    FRecordBytes& Text(size_t At, size_t Width, const char* S)
    {
        return Put(At, S, std::min(std::strlen(S), Width - 1));
    }
    const std::string& Get() const { return Bytes; }

private:
    FRecordBytes& Put(size_t At, const void* Data, size_t Count)
    {
        std::memcpy(Bytes.data() + At, Data, Count);
        return *this;
    }
    std::string Bytes;
};

// A file of the 16-bit head the readers skip, the 16-bit count and the
// records.
std::string Counted(const std::vector<FRecordBytes>& Records)
{
    FBinaryWriter Out;
    Out.U16(0);
    Out.U16(static_cast<std::uint16_t>(Records.size()));
    std::string Bytes = Out.Data();
    for (const FRecordBytes& R : Records)
        Bytes += R.Get();
    return Bytes;
}

// A counted file of one record per row of a sample table.
template <class Row, size_t N, class MakeRecord>
std::string CountedRows(const Row (&Rows)[N], MakeRecord Make)
{
    std::vector<FRecordBytes> Records;
    for (const Row& R : Rows)
        Records.push_back(Make(R));
    return Counted(Records);
}

const char RuleText[] = "活動時間內擊中場上的標靶即可得分，標靶上的數字越大分數越高；"
                        "活動結束時依分數排名，前三名可得到額外獎勵。";

template <size_t N> void SetText(ANSICHAR (&Field)[N], const char* Text)
{
    std::memcpy(Field, Text, std::min(N - 1, std::strlen(Text)));
}

// "XQ_Actions1.DAT": activity 9 on every weekday (1 Monday to 7 Sunday), in
// weekday order, without an entry NPC (entry scene 0, no entry window).
std::string Schedule()
{
    std::vector<_Action_Read> Records(7);
    for (size_t i = 0; i < Records.size(); i++)
    {
        _Action_Read& R = Records[i];
        R.Unused0[0] = static_cast<BYTE>(i + 1);
        R.ActivityID = static_cast<BYTE>(ActivityID);
        R.Weekday = static_cast<BYTE>(i + 1);
        SetText(R.Name, Name());
        R.StartTime = StartTime;
        R.MinLevel = MinLevel;
        SetText(R.Rule, RuleText);
    }
    return CountedFile(Records);
}

// "ActData.dat": the activity scenes and what they allow. None is a scene
// of the sample world, whose fields stay plain.
enum : size_t
{
    ACTDATA_Scene = 1,
    ACTDATA_PK = 25,
    ACTDATA_ScoreBoard = 26,
    ACTDATA_PvP = 27,
    ACTDATA_ShortCut = 29,
    ACTDATA_BattleSuit = 30,
};

struct FActScene
{
    std::uint8_t ID;
    std::uint16_t Scene;
    std::uint8_t PK, ScoreBoard, PvP, ShortCut, BattleSuit;
};
constexpr FActScene ActScenes[] = {
    {1, 1019, 0, 1, 0, 1, 0}, // the bomber run: a score board and its short-cut bar
    {2, 1020, 0, 1, 0, 1, 1}, // the getaway, in the battle suit
    {3, 6038, 1, 0, 1, 0, 1}, // a battlefield where everyone is an enemy
};

std::string ActScenesFile()
{
    return CountedRows(ActScenes,
                       [](const FActScene& S)
                       {
                           return FRecordBytes(sizeof(ActData))
                               .U8(0, S.ID)
                               .U16(ACTDATA_Scene, S.Scene)
                               .U8(ACTDATA_PK, S.PK)
                               .U8(ACTDATA_ScoreBoard, S.ScoreBoard)
                               .U8(ACTDATA_PvP, S.PvP)
                               .U8(ACTDATA_ShortCut, S.ShortCut)
                               .U8(ACTDATA_BattleSuit, S.BattleSuit);
                       });
}

// "ActSkill.dat": the activity skills, by skill ID ascending (the table is
// sized by its last record). Marks A take a skill into a slot of their bar;
// a mark B only marks its mark as kind 2.
enum : size_t
{
    ACTSKILL_MarkA = 4,
    ACTSKILL_Slot = 6,
    ACTSKILL_MarkB = 8,
};

struct FActSkill
{
    std::uint16_t SkillID;
    std::uint16_t MarkA;
    std::uint16_t Slot;
    std::uint16_t MarkB;
};
constexpr FActSkill ActSkills[] = {
    {5001, 401, 0, 0},   // the bomb throw, first on the bar of mark 401
    {5002, 401, 1, 0},   // the dodge, second on it
    {5003, 0, 0, 801},   // the bomb holder's mark
    {5004, 402, 0, 802}, // the getaway's dash, on the bar of mark 402, marking 802
};

std::string ActSkillsFile()
{
    return CountedRows(ActSkills,
                       [](const FActSkill& S)
                       {
                           return FRecordBytes(sizeof(ActSkillRecord))
                               .U16(0, S.SkillID)
                               .U16(ACTSKILL_MarkA, S.MarkA)
                               .U16(ACTSKILL_Slot, S.Slot)
                               .U16(ACTSKILL_MarkB, S.MarkB);
                       });
}

// The arenas: the battlefield arena (1) and the devil arena (2).
enum : size_t
{
    ARENA_ArenaID = 1,
    ARENARULE_Name = 2,
    ARENARULE_NameBytes = 22,
    ARENARULE_TabID = 24,
};

std::string ArenasFile()
{
    return Counted({FRecordBytes(sizeof(ArenaRecord)).U8(0, 1).U8(ARENA_ArenaID, 1),
                    FRecordBytes(sizeof(ArenaRecord)).U8(0, 2).U8(ARENA_ArenaID, 2)});
}

struct FArenaRule
{
    std::uint8_t Key, ArenaID, TabID;
    const char* Name;
};
constexpr FArenaRule ArenaRules[] = {
    {1, 1, 1, "無界戰場"},
    {2, 1, 2, "積分規則"},
    {3, 2, 1, "魔界擂台"},
};

std::string ArenaRulesFile()
{
    return CountedRows(ArenaRules,
                       [](const FArenaRule& R)
                       {
                           return FRecordBytes(sizeof(ArenaRuleRecord))
                               .U8(0, R.Key)
                               .U8(ARENA_ArenaID, R.ArenaID)
                               .Text(ARENARULE_Name, ARENARULE_NameBytes, R.Name)
                               .U8(ARENARULE_TabID, R.TabID);
                       });
}

// The rank and devil-arena tables are read by the arena pages by key only.
template <class Record> std::string KeysFile(std::uint8_t Count)
{
    std::vector<FRecordBytes> Records;
    for (std::uint8_t Key = 1; Key <= Count; Key++)
        Records.push_back(FRecordBytes(sizeof(Record)).U8(0, Key));
    return Counted(Records);
}
} // namespace ActivityFilesLocal

void ZkSampleActivity::WriteActivityFiles(const fs::path& Data)
{
    WriteWholeFile(Data / "XQ_Actions1.DAT", ActivityFilesLocal::Schedule());
    WriteWholeFile(Data / "ActData.dat", ActivityFilesLocal::ActScenesFile());
    WriteWholeFile(Data / "ActSkill.dat", ActivityFilesLocal::ActSkillsFile());
    WriteWholeFile(Data / "Arena.dat", ActivityFilesLocal::ArenasFile());
    WriteWholeFile(Data / "ArenaRule.dat", ActivityFilesLocal::ArenaRulesFile());
    WriteWholeFile(Data / "ArenaRank.dat", ActivityFilesLocal::KeysFile<ArenaRankRecord>(3));
    WriteWholeFile(Data / "DevilArena.dat", ActivityFilesLocal::KeysFile<DevilArenaRecord>(3));
}

std::string ZkSampleActivity::CatalogueText()
{
    // The activity page's background, the life icon (with the effect
    // manager's content) and the count-down's start picture.
    return "\n; The activity pages' pictures.\n"
           "Texture UI02_RQ.act_bk_001g USize=256 VSize=256\n"
           "Texture UI04_RQ.active_start_002b USize=128 VSize=128\n";
}
