// The one shape of the receive handlers: each family of messages is a table
// of its sub ids with the function that reads and applies each, and one
// dispatcher runs a message through its family's table: it makes the bounded
// reader, calls the function inside the family's guard frame and logs a
// message whose fields do not fit (once per main and sub id).
#pragma once

#include "Core.h"

#include "data/DropLog.h"
#include "data/MessagePacket.h"
#include "data/PacketReader.h"

#include <span>

class FZkGameMgr;

// Reads one message and applies it to the game; false when its fields do
// not fit it (then it changed nothing).
using FZkRcvHandler = bool (*)(FZkGameMgr& Mgr, FPacketReader& In);

// One row of a family's table: a sub id (of the family's enum class) and its
// handler.
struct FZkRcvCase
{
    template <class ESub>
    constexpr FZkRcvCase(ESub InSub, FZkRcvHandler InHandler)
        : Sub(static_cast<BYTE>(InSub)), Handler(InHandler)
    {
    }
    BYTE Sub;
    FZkRcvHandler Handler;
};

struct FZkRcvFamily
{
    // The top-level handler's name ("FZKNetRcv::RCV_Login"): its guard frame
    // and its log lines.
    const TCHAR* Name;
    std::span<const FZkRcvCase> Cases;
    // What the family needs of the game beyond the game manager (the lobby,
    // the role manager); null for nothing more. A message that arrives
    // without it is ignored.
    bool (*Ready)(const FZkGameMgr& Mgr) = nullptr;
    // Where the case's id is: -1 for the sub id, else a payload offset whose
    // byte selects the case (the reader then starts after it).
    INT KeyOffset = -1;
};

// Runs a message through its family: ids without a case are ignored.
ENGINE_API void ZkRcvDispatch(const FZkRcvFamily& Family, const FSMessagePacket& Packet);

// Runs Handler as a one-case family named Guard on the message whose payload
// a slot of the receive object was given: the payload is the packet's
// payload field, so the packet and its declared length are found from it and
// the handler reads only inside that length. Nothing for a null payload.
ENGINE_API void ZkRcvRunSlot(const TCHAR* Guard, const char* Payload, FZkRcvHandler Handler,
                             bool (*Ready)(const FZkGameMgr&) = nullptr);

// The families whose sub ids each have a slot of the receive object (a
// member given the bare payload): a sub id and its slot; RouteSlot hands the
// payload to the slot of the packet's sub id and ignores ids without one.
class FZKNetRcv;
struct FZkRcvSlotRoute
{
    BYTE Sub;
    void (FZKNetRcv::*Slot)(const char* Payload);
};
ENGINE_API void ZkRcvRouteSlot(FZKNetRcv& Rcv, std::span<const FZkRcvSlotRoute> Routes,
                               const FSMessagePacket& Packet);

// The receive handlers whose families are not built yet: logs "unhandled
// message main %d sub %d" the first time each pair of ids arrives.
ENGINE_API void ZkRcvUnhandled(const FSMessagePacket& Packet);

// Forgets which pairs of ids were logged already, so that the next of each
// is logged again (for tests).
ENGINE_API void ZkRcvForgetLoggedMessages();
