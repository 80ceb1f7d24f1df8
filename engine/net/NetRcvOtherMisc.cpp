// The miscellaneous family: the prison time left, the role rename's result,
// the banner's one-time announcement and the stop of a repeating one, and
// the slot machines (NetRcvSlotMachine.cpp); the family's other messages
// come with their pages and are logged as not handled.
#include "data/ZKNetRcv.h"
#include "game/manager/FZkGameMgr.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvGuildAllyParts.h"
#include "net/NetRcvSlotMachine.h"
#include "net/PacketReader.h"
#include "ui/Marquee.h"

#include <cstring>

namespace
{
enum class EOtherMiscSub : BYTE
{
    PrisonTime = 14,
    ChangeMyNameResult = 26,
    BannerOnce = 33,
    BannerStop = 34,
    // The slot machines.
    SlotMachine = 70,
    SimpleSlotMachine = 87,
};

// The banner's colours, numbered 1 to 16.
const FColor BannerColours[16] = {
    FColor(0, 161, 42, 255),    FColor(222, 39, 255, 255),  FColor(255, 45, 45, 255),
    FColor(200, 179, 82, 255),  FColor(66, 242, 190, 255),  FColor(255, 239, 178, 255),
    FColor(185, 185, 185, 255), FColor(255, 255, 255, 255), FColor(255, 142, 142, 255),
    FColor(103, 150, 255, 255), FColor(255, 159, 88, 255),  FColor(187, 142, 255, 255),
    FColor(255, 240, 0, 255),   FColor(78, 247, 27, 255),   FColor(255, 168, 252, 255),
    FColor(0, 228, 255, 255),
};
// The one-time text takes the payload after its colour, below 201 bytes.
const INT BannerPayloadMin = 2;
const INT BannerPayloadEnd = 202;

bool BannerOnce(FZkGameMgr& Mgr, FPacketReader& In)
{
    const INT Length = In.Remaining();
    const BYTE Colour = In.Byte();
    char Text[BannerPayloadEnd]{};
    if (Length >= BannerPayloadMin && Length < BannerPayloadEnd)
        In.Bytes(Text, sizeof(Text) - 1, Length - 1);
    if (!In.Ok())
        return false;
    if (!Mgr.m_Marquee || Colour < 1 || Colour > 16 || Length < BannerPayloadMin ||
        Length >= BannerPayloadEnd)
        return true;
    Mgr.m_Marquee->StartGWMarqueeOnce(appBig5ToString(Text, INT(strnlen(Text, sizeof(Text)))),
                                      BannerColours[Colour - 1], 0.5f);
    return true;
}

bool BannerStop(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE Slot = In.Byte();
    if (!In.Ok())
        return false;
    if (Mgr.m_Marquee)
        Mgr.m_Marquee->StopGWMarquee(Slot);
    return true;
}

// The minutes of prison left, kept in seconds.
bool PrisonTime(FZkGameMgr& Mgr, FPacketReader& In)
{
    const WORD Minutes = In.Word();
    if (!In.Ok())
        return false;
    Mgr.SetRestImprisonedTime(static_cast<FLOAT>(Minutes) * 60.f);
    return true;
}

const FZkRcvCase OtherMiscCases[] = {
    {EOtherMiscSub::PrisonTime, &PrisonTime},
    {EOtherMiscSub::ChangeMyNameResult, &ZkRcvChangeMyNameResult},
    {EOtherMiscSub::BannerOnce, &BannerOnce},
    {EOtherMiscSub::BannerStop, &BannerStop},
    // The slot machines.
    {EOtherMiscSub::SlotMachine, &ZkRcvSlotMachine},
    {EOtherMiscSub::SimpleSlotMachine, &ZkRcvSimpleSlotMachine},
};
const FZkRcvFamily OtherMiscFamily{TEXT("FZKNetRcv::RCV_OtherMisc"), OtherMiscCases};
} // namespace

void FZKNetRcv::RCV_OtherMisc(FSMessagePacket& Packet)
{
    for (const FZkRcvCase& Case : OtherMiscCases)
        if (Case.Sub == Packet.SubID)
        {
            ZkRcvDispatch(OtherMiscFamily, Packet);
            return;
        }
    ZkRcvUnhandled(Packet);
}

void FZKNetRcv::Rcv_RestImprisonedTime(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_RestImprisonedTime"), Payload, &PrisonTime);
}
