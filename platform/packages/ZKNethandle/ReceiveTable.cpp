/*
 * Looks for a handler before dispatching, so false means that the receiver was not called.
 */
#include "ReceiveTable.h"

#include "net/NetDispatch.h"

bool ZkDeliverMessage(FZKNetRcv& Receiver, FSMessagePacket& Packet)
{
    if (!ZkNetHandles(Packet.MainID))
        return false;
    ZkNetDispatch(Receiver, Packet);
    return true;
}
