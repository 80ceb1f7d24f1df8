// The item family's dispatcher: sub ids handed on to the handlers of their
// topics with the same message; those not built yet are logged once.
#include "data/ZKNetRcv.h"
#include "net/NetRcvFamily.h"

namespace
{
struct FItemMiscCase
{
    BYTE Sub;
    void (FZKNetRcv::*Handler)(FSMessagePacket&);
};

const FItemMiscCase ItemMiscCases[] = {
    {2, &FZKNetRcv::RCV_ItemMisc_Ground},
};
} // namespace

void FZKNetRcv::RCV_ItemMisc(FSMessagePacket& Packet)
{
    for (const FItemMiscCase& Case : ItemMiscCases)
        if (Case.Sub == Packet.SubID)
        {
            (this->*Case.Handler)(Packet);
            return;
        }
    ZkRcvUnhandled(Packet);
}
