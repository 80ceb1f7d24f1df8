// The network object: the client's whole send interface. The network module
// is loaded at run time as "ZKNethandle.ZKNetwork", a class derived from this
// one that implements the slots; the client only calls them, and
// GetConnectState is the one answer it reads. Replies come back as messages
// to FZKNetRcv. The slots are declared in the module's slot order, the
// requests from their list, data/ZKNetSlots.inc; here they do nothing, so
// that the class can be made and stood in for.
#pragma once

#include "Core.h"

#include "data/MessagePacket.h"
#include "data/ZKNetSlots.h"

// A slot that the client never calls. The module's own name for it is not
// the client's concern, so it is named by its slot number.
#define ZK_NET_UNCALLED(N)                                                                                   \
    virtual void Slot##N() {}

class ENGINE_API UZKNet : public UObject
{
    DECLARE_CLASS(UZKNet, UObject, Engine)

public:
    // The state GetConnectState reports while the game server is connected.
    enum
    {
        CONNECT_Connected = 2
    };

    // Send_Move's kinds: a path of up to six points (with a change of
    // surface on the way), the pawn's position, a stop where it stands, a
    // path the client could not find, the two skill buttons, the next turn
    // reached, a start turn the map refused.
    enum EMoveKind : BYTE
    {
        MOVE_Path = 1,
        MOVE_PathNewSurface = 2,
        MOVE_Position = 3,
        MOVE_Stop = 4,
        MOVE_NoPath = 5,
        MOVE_SkillButton1 = 8,
        MOVE_SkillButton2 = 9,
        MOVE_NextTurn = 10,
        MOVE_BadStart = 16,
    };

    UZKNet();
    ~UZKNet() override;

    // The slots, the uncalled ones in runs.
    // clang-format off
    // 28: every frame, before the game manager's tick
    virtual void Tick(FLOAT /*DeltaTime*/) {}
    // 29: after creation; again right after Disconnect on the connect time-out and when the lobby returns to
    // the server list
    virtual void Init() {}
    // 30: before in-game requests and on exit
    virtual BYTE GetConnectState() { return 0; }
    ZK_NET_UNCALLED(031) ZK_NET_UNCALLED(032)
    // 33: login to a game server (port 6877), echo server (6789), lobby signal server (7716)
    virtual void Connect(const char* /*Address*/, INT /*Port*/) {}
    // 34: the server named another server after a disconnect; Port 6877
    virtual void ConnectShiftIP(const char* /*Address*/, INT /*Port*/) {}
    // 35: connect time-out, back to the server list, offline entry
    virtual void Disconnect() {}
    // 36 to 422: the requests.
#define ZK_NET_SEND(Number, Name, MainID, SubID, ...)                                                        \
    virtual void Send_##Name(ZK_NET_EACH(ZK_NET_TYPE, __VA_ARGS__)) {}
#include "data/ZKNetSlots.inc"
    // clang-format on

    // Not read by the client.
    INT Reserved;
    // Filled by the module (zero-terminated); the login's web check sends it
    // as its "mac" value.
    char MacText[18];
};
