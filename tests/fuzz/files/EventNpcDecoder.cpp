// The event data's NPC files: one of the six is the input, the others are
// empty tables of the right version, so that the loading reaches the input
// whatever its place; then every layout (and indices around them) is asked
// everything its getters answer, for every member.
#include "DecoderFamily.h"
#include "FuzzInstall.h"

#include "events/FZkEventMgr.h"

#include <memory>
#include <string>

namespace EventNpcDecoderLocal
{
// A file's position here is the Which number that the Decode functions below pass, and Decode
// treats position 5 differently, so a change of order must be carried through to both.
const char* const Files[] = {"NPC_SingleDat.dat", "NPC_CrowdDat.dat",        "NPC_EventDat.dat",
                             "NPC_RoamDat.dat",   "NPC_DeviceDatClient.dat", "ZEV_K9.dat"};

void AskEveryLayout(FZkEventMgr& Events)
{
    FZkEventNPC& N = *Events.EventNPC;
    // With no layouts loaded this still asks about -1, 0 and 1; with three it runs from -1 to 4.
    for (INT Layout = -1; Layout <= N.GetLayoutCount() + 1; Layout++)
    {
        // The members are a fixed sample up to the largest BYTE, whatever number a layout really
        // holds.
        for (BYTE Member : {BYTE(0), BYTE(1), BYTE(3), BYTE(5), BYTE(6), BYTE(255)})
        {
            N.GetNpcName(Layout, Member);
            N.GetNpcTitleName(Layout, Member);
            N.GetOriginNPC(Layout, Member);
            N.GetNPCMode(Layout, Member);
            N.CanBeAttack(Layout, Member);
            N.GetNpcCollisionRadius(Layout, Member);
            N.GetNpcCollisionHeight(Layout, Member);
            N.GetNpcModelScale(Layout, Member);
        }
        BYTE Order, CommonCount, FightCount;
        DWORD Common, Fight;
        Events.GetAutoTalk(Layout, Order, Common, CommonCount, Fight, FightCount);
        N.GetDynBlockIDByLayoutIndex(Layout);
    }
    WORD First = 0, Count = 0;
    for (WORD Scene : {WORD(0), WORD(1), WORD(1001), WORD(0xFFFF)})
        N.GetNPCIndexRangeBySceneID(Scene, First, Count);
    N.GetLayoutIndexByEventID(0);
}

void Decode(INT Which, const uint8_t* Data, size_t Size)
{
    // All six files are written on every run, so no bytes from an earlier input stay behind in
    // another file.
    for (INT i = 0; i < 6; i++)
    {
        // The length 4 below is needed because a string built from the literal alone would end at
        // its first zero byte and hold one byte. Position 5 gets a file of no bytes instead.
        const std::string Path = std::string("Data/EventData/") + Files[i];
        if (i == Which)
            ZkFuzz::WriteInstallFile(Path, Data, Size);
        else
            ZkFuzz::WriteInstallFile(Path, i == 5 ? std::string() : std::string("\x02\x00\x00\x00", 4));
    }
    // The files must be in place before this, as no separate load call follows and AskEveryLayout
    // uses EventNPC at once.
    auto Events = std::make_unique<FZkEventMgr>();
    AskEveryLayout(*Events);
}

void DecodeSingles(const uint8_t* Data, size_t Size)
{
    Decode(0, Data, Size);
}
void DecodeCrowds(const uint8_t* Data, size_t Size)
{
    Decode(1, Data, Size);
}
void DecodeLayouts(const uint8_t* Data, size_t Size)
{
    Decode(2, Data, Size);
}
void DecodeRoams(const uint8_t* Data, size_t Size)
{
    Decode(3, Data, Size);
}
// Which is 4 here, so the input lands in "NPC_DeviceDatClient.dat".
void DecodeDevices(const uint8_t* Data, size_t Size)
{
    Decode(4, Data, Size);
}
void DecodeScenes(const uint8_t* Data, size_t Size)
{
    Decode(5, Data, Size);
}

ZK_FUZZ_DECODER(files, "NPC_SingleDat.dat", DecodeSingles)
ZK_FUZZ_DECODER(files, "NPC_CrowdDat.dat", DecodeCrowds)
ZK_FUZZ_DECODER(files, "NPC_EventDat.dat", DecodeLayouts)
ZK_FUZZ_DECODER(files, "NPC_RoamDat.dat", DecodeRoams)
ZK_FUZZ_DECODER(files, "NPC_DeviceDatClient.dat", DecodeDevices)
ZK_FUZZ_DECODER(files, "ZEV_K9.dat", DecodeScenes)
} // namespace EventNpcDecoderLocal
