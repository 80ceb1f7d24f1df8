// The online players of login subs 9-11: records built on the heap and given
// to the role manager, which keeps the first record of a role; a refused
// record is freed here.
#include "data/OnlineRecord.h"
#include "data/PacketReader.h"
#include "game/manager/ZkGame.h"
#include "net/NetRcvLoginParts.h"
#include "roles/managers/FZkRoleMgr.h"

#include <cstring>
#include <memory>
#include <vector>

namespace
{
void Insert(std::unique_ptr<_ZK_RoleOnlineData> Record)
{
    if (ZkGame::Roles() && ZkGame::Roles()->InsertOnline(Record.get()))
        Record.release();
}
} // namespace

void ZkReadOnlineRecord(FPacketReader& In, _ZK_RoleOnlineData& Record, bool bNameLimit)
{
    std::memset(&Record, 0, sizeof(Record));
    Record.RoleID = In.Dword();
    if (bNameLimit)
    {
        const BYTE Len = In.Byte();
        if (Len < sizeof(Record.Name))
            In.Bytes(Record.Name, sizeof(Record.Name), Len);
        else
            In.Skip(Len);
    }
    else
        In.ClippedText(Record.Name, sizeof(Record.Name));
    In.ClippedText(Record.SubName, sizeof(Record.SubName));
    Record.GuildID = In.Word();
    Record.GuildRank = In.Byte();
    Record.AllyRank = In.Byte();
    Record.School = In.Byte();
    Record.OnlineValue = In.Dword();
    Record.OnlineFlag = In.Byte();
}

bool ZkRcvOnlinePlayer(FZkGameMgr&, FPacketReader& In)
{
    auto Record = std::make_unique<_ZK_RoleOnlineData>();
    ZkReadOnlineRecord(In, *Record, true);
    if (!In.Ok())
        return false;
    Insert(std::move(Record));
    return true;
}

bool ZkRcvPlayerLeft(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    if (!In.Ok())
        return false;
    if (ZkGame::Roles())
        ZkGame::Roles()->RemoveOnline(RoleID);
    return true;
}

bool ZkRcvOnlinePlayerList(FZkGameMgr&, FPacketReader& In)
{
    const WORD Count = In.Word();
    // Every record is read before any is given on, so a list that does not
    // fit its message changes nothing.
    std::vector<std::unique_ptr<_ZK_RoleOnlineData>> Records;
    for (INT i = 0; i < Count && In.Ok(); ++i)
    {
        Records.push_back(std::make_unique<_ZK_RoleOnlineData>());
        ZkReadOnlineRecord(In, *Records.back(), false);
    }
    if (!In.Ok())
        return false;
    for (auto& Record : Records)
        Insert(std::move(Record));
    return true;
}
