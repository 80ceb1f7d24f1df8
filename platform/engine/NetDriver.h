// Network drivers: the base and the stand-in of "IpDrv.TcpNetDriver"
// (registered inside the Engine module under its package's name). The game
// talks to its servers through its own network package, so the stand-in
// only exists and counts its initialisations.
#pragma once

#include "EngineTypes.h"

class ENGINE_API UNetDriver : public UObject
{
    DECLARE_CLASS(UNetDriver, UObject, Engine)
public:
    INT InitCount = 0;
    virtual UBOOL InitConnect(FString& /*Error*/) { return ++InitCount, 1; }
    virtual void TickDispatch(FLOAT /*DeltaTime*/) {}
};

class ENGINE_API UTcpNetDriver : public UNetDriver
{
    DECLARE_CLASS(UTcpNetDriver, UNetDriver, IpDrv)
};
