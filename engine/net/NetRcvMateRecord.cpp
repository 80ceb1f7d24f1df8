// The own mate record as the server fills it: the whole record of the
// marriage family, and the mate's ID, flag and name and the intimacy level
// that the own attribute messages carry. Each reads the record, changes its
// fields and writes it back; the bytes it does not name keep their values.
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/manager/ZkGame.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvMateParts.h"

#include <cstring>
#include <string_view>

using namespace ZkMateRcv;

namespace
{
// The record's bytes on the wire between mate value 4 and the flag, not
// used.
const INT UnusedBytes = 22;

// The name (a length byte and its Big5 bytes), values 1, 2, 5, 6 and 7,
// then 3 and 4, the unused bytes and the flag.
bool MateData(FZkGameMgr&, FPacketReader& In)
{
    char Name[256];
    In.ClippedText(Name, sizeof(Name));
    const WORD Value1 = In.Word();
    const DWORD Value2 = In.Dword();
    const WORD Value5 = In.Word();
    const WORD Value6 = In.Word();
    const BYTE Value7 = In.Byte();
    BYTE Value3[sizeof(FI_MateData::MateValue3)];
    In.Bytes(Value3, sizeof(Value3), sizeof(Value3));
    BYTE Value4[sizeof(FI_MateData::MateValue4)];
    In.Bytes(Value4, sizeof(Value4), sizeof(Value4));
    In.Skip(UnusedBytes);
    const BYTE Flag = In.Byte();
    if (!In.Ok())
        return false;
    FI_MateData Mate;
    ZkGame::GetMateData(Mate);
    StoreName(Mate, Name, sizeof(Name));
    Mate.MateValue1 = Value1;
    Mate.MateValue2 = Value2;
    std::memcpy(Mate.MateValue3, Value3, sizeof(Value3));
    std::memcpy(Mate.MateValue4, Value4, sizeof(Value4));
    Mate.MateValue5 = Value5;
    Mate.MateValue6 = Value6;
    Mate.MateValue7 = Value7;
    Mate.MateFlag = Flag;
    ZkGame::SetMateData(Mate);
    return true;
}

// The mate's role ID, the flag and the name, which ends at its zero or at
// the data's end.
bool IDandName(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    const BYTE Flag = In.Byte();
    const std::string_view Name = In.Rest();
    if (!In.Ok())
        return false;
    FI_MateData Mate;
    ZkGame::GetMateData(Mate);
    Mate.MateRoleID = RoleID;
    Mate.MateFlag = Flag;
    StoreName(Mate, Name.data(), static_cast<INT>(Name.size()));
    ZkGame::SetMateData(Mate);
    return true;
}

bool IntimacyLevel(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Level = In.Byte();
    if (!In.Ok())
        return false;
    FI_MateData Mate;
    ZkGame::GetMateData(Mate);
    Mate.IntimacyLevel = Level;
    ZkGame::SetMateData(Mate);
    return true;
}

// The own attribute messages' mate data: their caller's guard frame and
// its log line serve them.
bool RunBare(const char* Data, INT Length, FZkRcvHandler Handler)
{
    FPacketReader In(Data, Length);
    return !ZkGame::Root() || Handler(*ZkGame::Root(), In);
}
} // namespace

void FZKNetRcv::RCV_MateData(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_MateData"), Payload, &MateData);
}

bool FZKNetRcv::RCV_MateIDandName(const char* Data, INT Length)
{
    return RunBare(Data, Length, &IDandName);
}

bool FZKNetRcv::RCV_MateInitmateLevel(const char* Data, INT Length)
{
    return RunBare(Data, Length, &IntimacyLevel);
}
