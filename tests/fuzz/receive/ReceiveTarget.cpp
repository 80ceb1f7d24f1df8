// The receive side: an input is what arrives from the server, a mode byte
// and a stream of framed messages (ReceiveInput.h). The stream goes through
// the network package's frame assembler, piece by piece as the mode says,
// and each whole message through the dispatcher (net/NetDispatch.h) into
// one game: in the world of the tests' rig (the own player standing in a
// scene) or in the role lobby, whose state the rig's state messages build
// first (the own bag, others in sight; the role list), so that a message
// finds what its branches look up, and what one message leaves the next
// one meets. The game is made once and reset between inputs (FFuzzWorld's
// Reset), which makes the target many times faster; every FreshEvery
// inputs, and for every input when ZK_FUZZ_FRESH is set (to see whether a
// finding stands alone), it is made anew.
//
// Under AddressSanitizer the packet's bytes after its payload are poisoned:
// a handler that reads past the message's length is reported, although the
// bytes are inside the packet's buffer.
#include "FuzzInstall.h"
#include "FuzzWorld.h"
#include "ReceiveInput.h"

#include "net/NetDispatch.h"
#include "MessageFraming.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sanitizer/asan_interface.h>

namespace
{
// The messages the assembler has whole, each dispatched with the bytes
// past its payload poisoned.
void DispatchWhole(FFrameAssembler& Assembler, FZKNetRcv& Receiver)
{
    static FSMessagePacket* const Packet = new FSMessagePacket();
    for (;;)
    {
        ASAN_UNPOISON_MEMORY_REGION(Packet, sizeof(FSMessagePacket));
        if (!Assembler.Next(*Packet))
            break;
        ASAN_POISON_MEMORY_REGION(Packet->Payload + Packet->Length, sizeof(Packet->Payload) - Packet->Length);
        ZkNetDispatch(Receiver, *Packet);
    }
    ASAN_UNPOISON_MEMORY_REGION(Packet, sizeof(FSMessagePacket));
}
} // namespace

namespace
{
// Inputs between two games made anew: what the reset leaves behind (the
// level's effects, the collected names) cannot pile up.
const int FreshEvery = 2000;
// Inputs between two collections of the objects no longer referenced (the
// removed players' pawns and parts), which would slow every look-up by name.
const int CollectEvery = 32;

ZkFuzz::FFuzzWorld& WorldFor(ZkFuzz::FFuzzWorld::EStage Stage)
{
    static ZkFuzz::FFuzzWorld* World = nullptr;
    static int Inputs = 0;
    static const bool bFreshEach = std::getenv("ZK_FUZZ_FRESH") != nullptr;
    if (World && !bFreshEach && ++Inputs < FreshEvery)
    {
        if (Inputs % CollectEvery == 0)
            UObject::CollectGarbage(RF_Native);
        World->Reset(Stage);
        return *World;
    }
    delete World;
    UObject::CollectGarbage(RF_Native);
    Inputs = 0;
    World = new ZkFuzz::FFuzzWorld(Stage);
    return *World;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size < 1)
        return 0;
    ZkFuzz::StartInstallation();
    const uint8_t Mode = Data[0];
    const bool bLobby = Mode & ZkFuzz::RECEIVE_Lobby;
    const size_t Piece = Mode >> ZkFuzz::RECEIVE_PieceShift;
    ZkFuzz::FFuzzWorld& World = WorldFor(bLobby ? ZkFuzz::FFuzzWorld::InLobby : ZkFuzz::FFuzzWorld::InWorld);
    World.GetGUI()->bEveryPageOpen = (Mode & ZkFuzz::RECEIVE_EveryPageOpen) != 0;
    FZKNetRcv Receiver;
    FFrameAssembler Assembler;
    for (const std::string& Message : ZkFuzz::ReceiveStateMessages(bLobby))
    {
        const std::string Frame = ZkFuzz::ReceiveFrame(Message);
        Assembler.Feed(Frame.data(), Frame.size());
    }
    DispatchWhole(Assembler, Receiver);
    const char* Stream = reinterpret_cast<const char*>(Data + 1);
    for (size_t At = 0, Left = Size - 1; Left > 0;)
    {
        const size_t Count = Piece ? std::min(Piece, Left) : Left;
        Assembler.Feed(Stream + At, Count);
        DispatchWhole(Assembler, Receiver);
        At += Count, Left -= Count;
    }
    return 0;
}
