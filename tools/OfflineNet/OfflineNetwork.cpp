// An offline stand-in of the network package "ZKNethandle", built only while
// that package has no stand-in of its own under platform/packages/: its
// network object "ZKNethandle.ZKNetwork" sends nothing and stays
// disconnected, so that the sample installation starts and shows the server
// selection.
#include "data/ZKNet.h"

class UZKNetwork : public UZKNet
{
    DECLARE_CLASS(UZKNetwork, UZKNet, ZKNethandle)
};
IMPLEMENT_CLASS(UZKNetwork)
