// The teleport-call messages, which arrive inside the item family (payload
// byte 0 is its kind): payload byte 1 is the family, byte 2 the step. Only
// the positioner's family is read so far; the calls, the teleport requests
// and the return-to-town scroll (families 1, 2 and 4) come with their own
// handlers and do nothing until then.
#include "data/ZKNetRcv.h"
#include "net/NetRcvFamily.h"
#include "net/PacketReader.h"

#include <cstddef>
#include <string_view>

namespace
{
enum class ETranCallFamily : BYTE
{
    Positioner = 3,
};
enum : INT
{
    FAMILY_OFFSET = 1,
    // Where a family's data start: its step byte.
    DATA_OFFSET = 2,
};

// The positioner is handed the rest of the payload from the step byte.
bool Positioner(FZkGameMgr&, FPacketReader& In)
{
    const INT Length = In.Remaining();
    const std::string_view Data = In.Rest();
    FZKNetRcv().Rcv_Positioner(Data.data(), Length);
    return true;
}

const FZkRcvCase TranCallCases[] = {
    {ETranCallFamily::Positioner, &Positioner},
};
const FZkRcvFamily TranCallFamily{TEXT("FZKNetRcv::RCV_TranCall"), TranCallCases, nullptr, FAMILY_OFFSET};
} // namespace

void FZKNetRcv::RCV_TranCall(FSMessagePacket& Packet)
{
    ZkRcvDispatch(TranCallFamily, Packet);
}

// Data lies at DATA_OFFSET of a received message's payload, so the message
// and the length it declares are found from it.
void FZKNetRcv::Rcv_Positioner(const char* Data)
{
    if (!Data)
        return;
    const FSMessagePacket& Packet =
        *reinterpret_cast<const FSMessagePacket*>(Data - DATA_OFFSET - offsetof(FSMessagePacket, Payload));
    Rcv_Positioner(Data, INT(Packet.Length) - DATA_OFFSET);
}
