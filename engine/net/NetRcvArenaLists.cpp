// The battlefield's lists: the roster of both halves with its ranking and
// the player's own place, the top list, and the strongholds' lists and
// states.
#include "data/PacketReader.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"
#include "net/NetRcvActivityParts.h"
#include "net/NetRcvArenaSubs.h"
#include "roles/player/FZkPlayer.h"
#include "society/activity/ActivityCodes.h"
#include "society/activity/FTzActivity.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace
{
using namespace ZkActivity;

// The longest name kept. The 15-byte buffers leave one byte more, so a name of the full 14 bytes
// still ends in a zero.
constexpr INT NameBytes = 14;
// The roster is one array with the first half at index 0 and the second at HalfSize. SortHalf
// relies on this split.
constexpr INT HalfSize = FTzActivity::RosterSize / 2;

// A name of the wire: a length byte cut to 14, then that many Big5 bytes,
// kept zero-terminated.
void ReadName(FPacketReader& In, char (&Name)[15])
{
    // A length byte of 20 becomes 14, and 14 bytes are then asked of the reader. The buffer is
    // zeroed before the read, so a shorter name leaves no old bytes behind it.
    const INT Length = std::min<INT>(In.Byte(), NameBytes);
    std::memset(Name, 0, sizeof(Name));
    In.Bytes(Name, NameBytes, Length);
}

bool IsOwnName(const char (&Name)[15])
{
    // Without the test of the first character, an empty name in the roster would match an own name
    // that is still empty.
    const _ZK_RoleLobbyData* Own = ZkGame::MyRoleLobbyData();
    return Own && Own->Name[0] && std::strncmp(Name, Own->Name, sizeof(Name)) == 0;
}

// Largest key first: each position of the half against every other.
void SortHalf(FArenaRosterEntry* Half)
{
    // Both loops run over the whole half. After pass i, positions 0 to i are in falling order and
    // position i holds the smallest key of all. Keys 3, 9, 5 stay as they are in pass 0, become 9,
    // 3, 5 in pass 1 and 9, 5, 3 in pass 2. Equal keys are not swapped with each other.
    for (INT i = 0; i < HalfSize; ++i)
        for (INT j = 0; j < HalfSize; ++j)
            if (Half[i].RankKey > Half[j].RankKey)
                std::swap(Half[i], Half[j]);
}
} // namespace

// Everything is read into a local roster first, so a message that is too short leaves the
// activity's lists as they were.
bool ZkRcvArenaRoster(FZkGameMgr&, FPacketReader& In)
{
    const BYTE A = In.Byte();
    const BYTE Group = In.Byte();
    const INT Count = std::min<INT>(In.Byte(), FTzActivity::RosterSize);
    FArenaRosterEntry Roster[FTzActivity::RosterSize]{};
    // The player's place counts from 1, and 0 means that no entry bears the own name. If several
    // match, the last one counts.
    INT Own = 0;
    for (INT i = 0; i < Count; ++i)
    {
        FArenaRosterEntry& E = Roster[i];
        ReadName(In, E.Name);
        E.Value20 = In.Word();
        E.Value16 = In.Dword();
        E.Value22 = In.Word();
        E.Value24 = In.Word();
        E.RankKey = In.Word();
        E.Value28 = In.Byte();
        if (IsOwnName(E.Name))
            Own = i + 1;
    }
    if (!In.Ok())
        return false;
    FTzActivity& Act = Activity();
    Act.BattlefieldGroup = Group;
    // The whole array is copied, so entries past the count become zero. Ranking starts as the same
    // copy and is then sorted, while Roster keeps the order of the message, which is the order Own
    // refers to.
    std::memcpy(Act.Roster, Roster, sizeof(Roster));
    std::memcpy(Act.Ranking, Roster, sizeof(Roster));
    SortHalf(Act.Ranking);
    SortHalf(Act.Ranking + HalfSize);
    const FZkPlayer* Player = ZkGame::MyPlayer();
    if (!Player)
        return true;
    // Group 0 never counts as the player's own. The page gets three numbers in one string: A = 2,
    // the same group and the fifth place give "2,1,5".
    const INT Same = Group != 0 && Group == Player->BattlefieldGroup;
    Open(TEXT("ZKGUI.JQ_Battlefield"), *Big5("無界戰場"), *FString::Printf(TEXT("%d,%d,%d"), A, Same, Own));
    return true;
}

// Entries past the count keep what they held; bytes 17 to 20 always do.
bool ZkRcvArenaTopList(FZkGameMgr&, FPacketReader& In)
{
    In.Skip(1);
    const INT Count = std::min<INT>(In.Byte(), FTzActivity::TopListSize);
    FArenaTopEntry Read[FTzActivity::TopListSize]{};
    for (INT i = 0; i < Count; ++i)
    {
        ReadName(In, Read[i].Name);
        Read[i].Value15 = In.Word();
        Read[i].Value21 = In.Byte();
    }
    if (!In.Ok())
        return false;
    FTzActivity& Act = Activity();
    for (INT i = 0; i < Count; ++i)
    {
        // The fields are copied one by one because copying the whole entry would put the zeros of
        // the local one over bytes 17 to 20.
        std::memcpy(Act.TopList[i].Name, Read[i].Name, sizeof(Read[i].Name));
        Act.TopList[i].Value15 = Read[i].Value15;
        Act.TopList[i].Value21 = Read[i].Value21;
    }
    return true;
}

// The lists grow with every message; nothing clears them here.
bool ZkRcvArenaStrongholdLists(FZkGameMgr&, FPacketReader& In)
{
    const INT Count = In.Byte();
    // The count is one byte, so 255 pairs are the most a message can ask for and the array holds
    // them all.
    BYTE Pairs[255][2];
    In.Bytes(Pairs, sizeof(Pairs), Count * 2);
    if (!In.Ok())
        return false;
    FTzActivity& Act = Activity();
    for (INT i = 0; i < Count; ++i)
    {
        Act.StrongholdList1.AddItem(Pairs[i][0]);
        Act.StrongholdList2.AddItem(Pairs[i][1]);
    }
    return true;
}

bool ZkRcvArenaStrongholdStates(FZkGameMgr&, FPacketReader& In)
{
    // This message has no count: it carries a pair for each stronghold, in index order. The array
    // is not initialised and is used only after the read has succeeded.
    BYTE Pairs[FTzActivity::Strongholds][2];
    In.Bytes(Pairs, sizeof(Pairs), sizeof(Pairs));
    if (!In.Ok())
        return false;
    FTzActivity& Act = Activity();
    for (INT i = 0; i < FTzActivity::Strongholds; ++i)
    {
        Act.StrongholdStates1[i] = Pairs[i][0];
        Act.StrongholdStates2[i] = Pairs[i][1];
    }
    Refresh(TEXT("ZKGUI.JQ_Battlefield_Stronghold"), ActivityCode::StrongholdStates);
    return true;
}
