/*
 * Carries a received packet to the handler its family table names. ZkRcvDispatch wraps Run in a
 * guard frame; Run checks readiness, finds the row and lets the handler read the payload.
 * ZkRcvRunSlot joins the same path with a one-row table built on the spot. Dropped and unhandled
 * messages share one set of logged id pairs, which lasts until ZkRcvForgetLoggedMessages empties
 * it.
 */
#include "net/NetRcvFamily.h"

#include "data/ZKNetRcv.h"
#include "game/manager/ZkGame.h"

#include <bitset>
#include <cstddef>

namespace
{
// The pairs of main and sub ids logged already, dropped or unhandled (a
// pair is one or the other, never both).
std::bitset<256 * 256> GLogged;

bool FirstLogOf(const FSMessagePacket& Packet)
{
    // Main 2 with sub 5 gives bit 517, so pairs of byte-sized ids never share a bit.
    const size_t Pair = Packet.MainID * 256u + Packet.SubID;
    if (GLogged.test(Pair))
        return false;
    GLogged.set(Pair);
    return true;
}

const FZkRcvCase* FindCase(const FZkRcvFamily& Family, BYTE Key)
{
    for (const FZkRcvCase& Case : Family.Cases)
        if (Case.Sub == Key)
            return &Case;
    return nullptr;
}

void Run(const FZkRcvFamily& Family, const FSMessagePacket& Packet)
{
    FZkGameMgr* Mgr = ZkGame::Root();
    if (!Mgr || (Family.Ready && !Family.Ready(*Mgr)))
        return;
    FPacketReader In(Packet, Family.KeyOffset < 0 ? 0 : Family.KeyOffset);
    // Reading the key moves the reader on, so a handler starts at the first byte after it.
    const BYTE Key = Family.KeyOffset < 0 ? Packet.SubID : In.Byte();
    // A payload too short for its key counts as having no case and is ignored without a log line.
    const FZkRcvCase* Case = In.Ok() ? FindCase(Family, Key) : nullptr;
    if (!Case || Case->Handler(*Mgr, In))
        return;
    ZkRcvDropped(Family.Name, Packet);
}
} // namespace

void ZkRcvDropped(const TCHAR* Name, const FSMessagePacket& Packet)
{
    if (FirstLogOf(Packet))
        GLog->Logf(TEXT("%s: message %d/%d of %d bytes dropped"), Name, Packet.MainID, Packet.SubID,
                   Packet.Length);
}

void ZkRcvDispatch(const FZkRcvFamily& Family, const FSMessagePacket& Packet)
{
    // The family's guard frame, named at run time.
    try
    {
        Run(Family, Packet);
    }
    catch (...)
    {
        appUnwindThrow(Family.Name);
        appRethrow();
    }
}

void ZkRcvRunSlot(const TCHAR* Guard, const char* Payload, FZkRcvHandler Handler,
                  bool (*Ready)(const FZkGameMgr&))
{
    if (!Payload)
        return;
    // Valid only when Payload points at the Payload field inside a whole packet, since the header
    // is found by stepping back.
    const FSMessagePacket& Packet =
        *reinterpret_cast<const FSMessagePacket*>(Payload - offsetof(FSMessagePacket, Payload));
    const FZkRcvCase Case(Packet.SubID, Handler);
    const FZkRcvFamily Family{Guard, std::span<const FZkRcvCase>(&Case, 1), Ready};
    ZkRcvDispatch(Family, Packet);
}

void ZkRcvRouteSlot(FZKNetRcv& Rcv, std::span<const FZkRcvSlotRoute> Routes, const FSMessagePacket& Packet)
{
    for (const FZkRcvSlotRoute& Route : Routes)
        if (Route.Sub == Packet.SubID)
            return (Rcv.*Route.Slot)(Packet.Payload);
}

void ZkRcvUnhandled(const FSMessagePacket& Packet)
{
    if (FirstLogOf(Packet))
        GLog->Logf(TEXT("unhandled message main %d sub %d"), Packet.MainID, Packet.SubID);
}

void ZkRcvForgetLoggedMessages()
{
    GLogged.reset();
}
