// The receive side: an input is a message as the network package hands it
// over (its main id, its sub id, then its payload; a payload beyond the
// packet's 65,535 bytes is cut) and goes through the dispatcher
// (net/NetDispatch.h) to the handler bound to its main id, in the game world
// of the tests' rig: the own player standing in a scene. A new family of
// messages joins by its binding in the dispatcher. Every input gets a fresh
// world, so that a reproducer fails alone as it failed in the run.
//
// Under AddressSanitizer the packet's bytes after its payload are poisoned:
// a handler that reads past the message's length is reported, although the
// bytes are inside the packet's buffer.
#include "FuzzInstall.h"
#include "FuzzWorld.h"

#include "net/NetDispatch.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <sanitizer/asan_interface.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size < 2)
        return 0;
    ZkFuzz::StartInstallation();
    static FSMessagePacket* Packet = new FSMessagePacket();
    ASAN_UNPOISON_MEMORY_REGION(Packet, sizeof(FSMessagePacket));
    std::memset(Packet->Payload, 0, sizeof(Packet->Payload));
    Packet->MainID = Data[0];
    Packet->SubID = Data[1];
    const size_t Length = std::min<size_t>(Size - 2, 65535);
    Packet->Length = static_cast<WORD>(Length);
    std::memcpy(Packet->Payload, Data + 2, Length);
    ASAN_POISON_MEMORY_REGION(Packet->Payload + Length, sizeof(Packet->Payload) - Length);
    {
        ZkFuzz::FFuzzWorld World;
        FZKNetRcv Receiver;
        ZkNetDispatch(Receiver, *Packet);
    }
    ASAN_UNPOISON_MEMORY_REGION(Packet, sizeof(FSMessagePacket));
    UObject::CollectGarbage(RF_Native);
    return 0;
}
