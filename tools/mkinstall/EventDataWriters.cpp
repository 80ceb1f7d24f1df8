// The event data's block, text and NPC files, little-endian and packed as
// the client reads them.
#include "EventDataWriters.h"

#include "BinaryWriter.h"
#include "EventFileWriters.h"

namespace ZkEventFiles
{
namespace
{
// Writes one block in 29 bytes. The fields have to go out in exactly this order, since nothing in
// the record names or delimits them. The padding after Floor puts EffectScale at offset 12 and X1
// at 16.
void Block(FBinaryWriter& Out, const FBlock& B)
{
    Out.U32(B.ID);
    Out.I32(B.EventIndex);
    Out.U8(B.Floor);
    Out.Zeros(3);
    Out.U8(B.EffectScale);
    Out.U8(B.Kind);
    Out.U16(B.TextID);
    Out.U16(B.X1);
    Out.U16(B.Y1);
    Out.U16(B.X2);
    Out.U16(B.Y2);
    Out.U16(B.Region);
    Out.U8(B.ConditionCode);
    // The cast keeps the bit pattern, so a negative value goes out as two's complement: -1 becomes
    // 0xFFFF.
    Out.U16(static_cast<std::uint16_t>(B.ConditionValue));
}

// A versioned NPC file: the version word, the count word, the records.
template <class R, class F>
std::string Versioned(const std::vector<R>& Records, std::uint16_t Version, F WriteRecord)
{
    FBinaryWriter Out;
    Out.U16(Version);
    Out.U16(static_cast<std::uint16_t>(Records.size()));
    for (const R& Record : Records)
        WriteRecord(Out, Record);
    return Out.Data();
}
} // namespace

std::string BlocksFile(const std::vector<FBlockMap>& Maps, std::uint16_t Version, int Count)
{
    FBinaryWriter Out;
    Out.U16(Version);
    // A Count of 0 or more replaces only the number in the header: with two maps and Count 5 the
    // word says 5, yet two entries follow.
    Out.U16(static_cast<std::uint16_t>(Count < 0 ? Maps.size() : Count));
    for (const FBlockMap& Map : Maps)
    {
        Out.U16(Map.MapNo);
        // One byte holds the block count, hence the limit of 255: 256 blocks would be stored as 0
        // with all their records still following.
        Out.U8(static_cast<std::uint8_t>(Map.Blocks.size()));
        for (const FBlock& B : Map.Blocks)
            Block(Out, B);
    }
    return Out.Data();
}

// --- texts and talks ---

std::pair<std::int32_t, std::uint8_t> FTextFiles::AddRun(const std::string& Big5)
{
    std::string Padded = Big5;
    if (Padded.size() % 2)
        Padded += '\0';
    // Units is a byte string, so halving its size gives the units already stored, and the added 1
    // makes positions count from 1. With Units empty, "abc" is padded to four bytes and returns
    // {1, 2}; the next run starts at 3. The start must be taken before the append.
    const std::int32_t Start = static_cast<std::int32_t>(Units.size() / 2) + 1;
    Units += Padded;
    // The length has one byte, so a run can be at most 255 units, that is 510 bytes.
    return {Start, static_cast<std::uint8_t>(Padded.size() / 2)};
}

void FTextFiles::AddEntry(std::int32_t ID, std::int32_t Start, std::uint8_t Count)
{
    FBinaryWriter Out;
    Out.I32(ID);
    Out.I32(Start);
    Out.U8(Count);
    Entries += Out.Data();
}

void FTextFiles::AddString(std::int32_t ID, const std::string& Big5)
{
    const auto Run = AddRun(Big5);
    AddEntry(ID, Run.first, Run.second);
}

void FTextFiles::AddHead(std::int32_t First, std::uint8_t Count)
{
    FBinaryWriter Out;
    Out.I32(First);
    Out.U8(Count);
    Heads += Out.Data();
}

void FTextFiles::AddTalk(std::uint32_t TalkNo, const std::vector<std::pair<std::uint8_t, std::string>>& Lines)
{
    // The head goes first because SentenceCount still holds the sentences of the earlier talks:
    // after a first talk of two lines the next head starts at 3. A talk without lines gets a head
    // with count 0 and adds no sentence.
    AddHead(SentenceCount + 1, static_cast<std::uint8_t>(Lines.size()));
    for (const auto& [Speaker, Text] : Lines)
    {
        // An empty text bypasses AddRun, which would return a start above 0 with length 0; start 0
        // marks the sentence as having no text.
        const auto Run = Text.empty() ? std::pair<std::int32_t, std::uint8_t>{0, 0} : AddRun(Text);
        FBinaryWriter Out;
        Out.U32(TalkNo);
        Out.U8(Speaker);
        Out.I32(Run.first);
        Out.U8(Run.second);
        Sentences += Out.Data();
        SentenceCount++;
    }
}

void FTextFiles::Write(const std::string& Folder) const
{
    WriteEventFile(Folder, "Talk1.dat", Heads);
    WriteEventFile(Folder, "Talk2.dat", Sentences);
    WriteEventFile(Folder, "Str1.dat", Entries);
    WriteEventFile(Folder, "StrAll.dat", Units);
}

// --- NPC layouts ---

std::string LayoutsFile(const std::vector<FLayout>& Records, std::uint16_t Version)
{
    return Versioned(Records, Version,
                     [](FBinaryWriter& Out, const FLayout& L)
                     {
                         Out.I32(L.EventIndex);
                         Out.U32(L.EventID);
                         Out.U8(L.Kind);
                         Out.I32(L.RecordNo);
                         Out.Zeros(14);
                     });
}

std::string SinglesFile(const std::vector<FSingle>& Records, std::uint16_t Version)
{
    return Versioned(Records, Version,
                     [](FBinaryWriter& Out, const FSingle& S)
                     {
                         // With these gaps TalkMode falls at offset 7 and NpcNo at 19; changing a
                         // width shifts everything behind it.
                         Out.Zeros(7);
                         Out.U8(S.TalkMode);
                         Out.U32(S.CmnTalkNo);
                         Out.U32(S.CmbtTalkNo);
                         Out.Zeros(3);
                         Out.U16(S.NpcNo);
                         Out.U16(S.NameID);
                         Out.U8(S.AttackKind);
                         Out.U8(S.NpcMode);
                         Out.U16(S.CollisionRadius);
                         Out.U8(S.CollisionHeight);
                         Out.U16(S.ModelScale);
                         Out.U16(S.TitleID);
                     });
}

std::string CrowdsFile(const std::vector<FCrowd>& Records, std::uint16_t Version)
{
    return Versioned(Records, Version,
                     [](FBinaryWriter& Out, const FCrowd& C)
                     {
                         Out.U16(C.Head);
                         // All five slots are written, unused ones with their zero defaults, which
                         // keeps each crowd at 47 bytes.
                         for (const FCrowdMember& M : C.Members)
                         {
                             Out.U16(M.NpcNo);
                             Out.I32(M.SingleNo);
                             Out.U8(0);
                             Out.U8(M.AttackKind);
                             Out.U8(M.NpcMode);
                         }
                     });
}

std::string RoamsFile(const std::vector<FRoam>& Records, std::uint16_t Version)
{
    return Versioned(Records, Version,
                     [](FBinaryWriter& Out, const FRoam& R)
                     {
                         Out.U16(0);
                         Out.U16(R.NpcNo);
                         Out.U16(R.NameID);
                         Out.U8(R.AttackKind);
                         // Bytes 7 to 23 stay zero, so NpcMode lands at offset 24 and the
                         // collision and scale fields at the same offsets as in a single NPC's
                         // record.
                         Out.Zeros(17);
                         Out.U8(R.NpcMode);
                         Out.U16(R.CollisionRadius);
                         Out.U8(R.CollisionHeight);
                         Out.U16(R.ModelScale);
                     });
}

std::string DevicesFile(const std::vector<FDevice>& Records, std::uint16_t Version)
{
    return Versioned(Records, Version,
                     [](FBinaryWriter& Out, const FDevice& D)
                     {
                         Out.U16(D.NpcNo);
                         Out.U8(D.DynBlockID);
                         Out.U16(D.NameID);
                         std::string Placement = D.Placement;
                         // Resizing works both ways: a shorter placement gains zero bytes, a
                         // longer one loses what exceeds 38, so CollisionRadius stays at offset
                         // 43.
                         Placement.resize(38, '\0');
                         for (char C : Placement)
                             Out.U8(static_cast<std::uint8_t>(C));
                         Out.U16(D.CollisionRadius);
                         Out.U8(D.CollisionHeight);
                         Out.U8(D.NpcMode);
                     });
}

// Unlike the other NPC files this one has no version or count word; the number of ranges is the
// file's size divided by 8.
std::string SceneRangesFile(const std::vector<FSceneRange>& Records)
{
    FBinaryWriter Out;
    for (const FSceneRange& S : Records)
    {
        Out.U32(S.SceneNo);
        Out.U16(S.First);
        Out.U16(S.Count);
    }
    return Out.Data();
}

// The builders that take a version use their default, 2. Nothing here checks the numbers linking
// the vectors, so reordering Layouts also calls for new values in Scenes.
void FNpcFiles::Write(const std::string& Folder) const
{
    WriteEventFile(Folder, "NPC_SingleDat.dat", SinglesFile(Singles));
    WriteEventFile(Folder, "NPC_CrowdDat.dat", CrowdsFile(Crowds));
    WriteEventFile(Folder, "NPC_EventDat.dat", LayoutsFile(Layouts));
    WriteEventFile(Folder, "NPC_RoamDat.dat", RoamsFile(Roams));
    WriteEventFile(Folder, "NPC_DeviceDatClient.dat", DevicesFile(Devices));
    WriteEventFile(Folder, "ZEV_K9.dat", SceneRangesFile(Scenes));
}
} // namespace ZkEventFiles
