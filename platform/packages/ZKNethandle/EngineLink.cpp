#include "EngineLink.h"

#include "GameEngine.h"
#include "game/manager/GameGlobals.h"

namespace
{
// The engine object's OnConnectZkServer and OnDisConnectZkServer are the
// game's: until an engine object has them the result is only logged.
template <class TEngine> void CallOnConnect(TEngine* Engine)
{
    if constexpr (requires { Engine->OnConnectZkServer(); })
        Engine->OnConnectZkServer();
    else
        GLog->Log(TEXT("ZKNetwork: connected to the game server"));
}

template <class TEngine> void CallOnDisconnect(TEngine* Engine)
{
    if constexpr (requires { Engine->OnDisConnectZkServer(); })
        Engine->OnDisConnectZkServer();
    else
        GLog->Log(TEXT("ZKNetwork: the game server connection ended"));
}
} // namespace

FZKNetRcv* ZkEngineReceiver()
{
    return GGameEngine ? GGameEngine->NetRcv : nullptr;
}

void ZkEngineOnConnect()
{
    if (GGameEngine)
        CallOnConnect(GGameEngine);
}

void ZkEngineOnDisconnect()
{
    if (GGameEngine)
        CallOnDisconnect(GGameEngine);
}
