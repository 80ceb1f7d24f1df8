// What the network object talks to besides the server: the receive object
// that takes the messages and the listener of the connection results. By
// default both are the engine object's; the event "SetNetPartners" with an
// FZKNetPartners replaces them (null members: the engine object's again).
// An event, because nothing links against a run-time package.
#pragma once

class FZKNetRcv;

class FZKNetListener
{
public:
    virtual ~FZKNetListener() = default;
    virtual void OnConnectZkServer() = 0;
    virtual void OnDisConnectZkServer() = 0;
};

struct FZKNetPartners
{
    FZKNetRcv* Receiver = nullptr;
    FZKNetListener* Listener = nullptr;
};
