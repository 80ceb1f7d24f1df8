// The receive handlers of the families not built yet. Each top-level handler
// logs the first message of each pair of ids it is given; the handlers below
// them, reached only through those, do nothing.
#include "data/ZKNetRcv.h"
#include "net/NetRcvFamily.h"

void FZKNetRcv::RCV_LifeSkill(FSMessagePacket& Packet)
{
    ZkRcvUnhandled(Packet);
}

void FZKNetRcv::RCV_CoMount(FSMessagePacket& Packet)
{
    ZkRcvUnhandled(Packet);
}

// The handlers that a top-level handler passes its packet on to.
void FZKNetRcv::RCV_Emotion(FSMessagePacket&) {}
void FZKNetRcv::RCV_DisplayEquip(FSMessagePacket&) {}
void FZKNetRcv::RCV_CalTired(FSMessagePacket&) {}
void FZKNetRcv::RCV_UpgradeWugon(FSMessagePacket&) {}
void FZKNetRcv::RCV_MinerStone(FSMessagePacket&) {}
void FZKNetRcv::RCV_Synthesis(FSMessagePacket&) {}
void FZKNetRcv::RCV_Inlay(FSMessagePacket&) {}
void FZKNetRcv::RCV_WogonState(FSMessagePacket&) {}
