// The guild action family's city points, goals and players: the point list,
// a point passing to another owner (told when it changes camp), a goal of
// the football match and the list of players.
#include "data/PacketReader.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvActivityParts.h"
#include "net/NetRcvGuildActionSubs.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "society/activity/ActivityCodes.h"
#include "society/activity/FTzActivity.h"

#include <cstring>
#include <iterator>

using namespace ZkActivity;

namespace
{
constexpr INT ListSize = FGuildActionState::ListSize;
// A name keeps at most 14 bytes.
constexpr INT NameBytes = 14;

const ANSICHAR* const PointNames[FGuildActionState::PointCount] = {
    "百貨大樓", "黑琵旅館", "休憩廣場", "商辦大樓", "住宅西區", "住宅東區",
};

// The camp an owner value falls in, with the colour that introduces its
// name: 1 to 50, 51 to 200, 201 and above.
struct FCamp
{
    const ANSICHAR* Name;
    BYTE Red, Green, Blue;
};
constexpr FCamp Camps[] = {
    {"青雲堂", 255, 1, 1},
    {"中立方", 255, 255, 255},
    {"飛虎幫", 64, 128, 255},
};
const FCamp& CampOf(BYTE Owner)
{
    return Owner <= ActivityCode::FirstCampLastOwner ? Camps[0]
           : Owner <= ActivityCode::NeutralLastOwner ? Camps[1]
                                                     : Camps[2];
}

const ANSICHAR* const TeamNames[] = {"", "Vorn隊", "無敵隊"};

FGuildActionState& State()
{
    return Activity().GuildAction;
}

void TellNewCamp(BYTE Point, BYTE Owner)
{
    const FCamp& Camp = CampOf(Owner);
    const FString Text = FString::Printf(*Big5("%s%c%c%c%c的所屬陣營變為%c%c%c%c%s%c%c%c%c的了！"),
                                         *Big5(PointNames[Point - 1]), 27, 255, 255, 1, 27, Camp.Red,
                                         Camp.Green, Camp.Blue, *Big5(Camp.Name), 27, 255, 255, 1);
    ZkUi::HudMsg(FColor(255, 255, 255, 255), 3.f, Text);
}
} // namespace

// Every entry starts empty; a name keeps its first 14 bytes and the rest is
// read past.
bool ZkRcvGuildActionPointList(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Count = In.Byte();
    FGuildActionPoint Points[ListSize];
    for (INT I = 0; I < Count && I < ListSize && In.Ok(); I++)
    {
        const BYTE Length = In.Byte();
        if (Length != 0)
        {
            ANSICHAR Name[NameBytes + 1]{};
            const INT Kept = Length < NameBytes ? Length : NameBytes;
            In.Bytes(Name, sizeof(Name), Kept);
            In.Skip(Length - Kept);
            Points[I].Name = Big5(Name, Kept);
        }
        Points[I].Value = In.Word();
        Points[I].Flag = In.Byte();
    }
    if (!In.Ok())
        return false;
    for (INT I = 0; I < ListSize; I++)
        State().PointList[I] = Points[I];
    Refresh(TEXT("ZKGUI.JQ_DragonGate"), 0);
    Refresh(TEXT("ZKGUI.JQ_Activity_TwinDragons"), 0);
    return true;
}

bool ZkRcvGuildActionPointOwner(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Point = In.Byte();
    const BYTE Owner = In.Byte();
    if (!In.Ok())
        return false;
    if (Point >= 1 && Point <= FGuildActionState::PointCount)
    {
        BYTE& Held = State().PointOwners[Point - 1];
        if (Held != 0 && Held != Owner && &CampOf(Held) != &CampOf(Owner))
            TellNewCamp(Point, Owner);
        Held = Owner;
    }
    Refresh(TEXT("ZKGUI.JQ_DragonGate_Info"), 0);
    Refresh(TEXT("ZKGUI.JQ_DragonGate_Massacre"), 0);
    return true;
}

// Told when the scorer is in view; the score is kept either way.
bool ZkRcvGuildActionGoal(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Team = In.Byte();
    const WORD Score = In.Word();
    const DWORD RoleID = In.Dword();
    In.Skip(1);
    if (!In.Ok())
        return false;
    FZkPlayer* Scorer = ZkGame::Roles() ? ZkGame::Roles()->GetPlayerbyID(RoleID) : nullptr;
    if (Scorer && Team < std::size(TeamNames))
    {
        const FString Name =
            Big5(Scorer->Name, static_cast<INT>(strnlen(Scorer->Name, sizeof(Scorer->Name))));
        ZkUi::HudMsg(FColor(255, 0, 0, 255), 3.f,
                     FString::Printf(*Big5("%s踢進了關鍵的一球，為%s帶來了一分。足球重置於場中央。"), *Name,
                                     *Big5(TeamNames[Team])));
    }
    if (Team >= 1 && Team <= std::size(Activity().TeamScores))
        Activity().TeamScores[Team - 1] = Score;
    Refresh(TEXT("ZKGUI.JQ_Soccer"), 0);
    return true;
}

// A name longer than 14 bytes is cut, and only the cut bytes are read: the
// value is read where the cut name ends, as the server's list is read.
bool ZkRcvGuildActionPlayerList(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Count = In.Byte();
    FGuildActionPlayer Players[ListSize];
    std::memcpy(Players, State().PlayerList, sizeof(Players));
    for (INT I = 0; I < Count && I < ListSize && In.Ok(); I++)
    {
        const BYTE Length = In.Byte();
        const INT Kept = Length < NameBytes ? Length : NameBytes;
        std::memset(Players[I].Name, 0, sizeof(Players[I].Name));
        In.Bytes(Players[I].Name, sizeof(Players[I].Name), Kept);
        Players[I].Value = In.Word();
    }
    if (!In.Ok())
        return false;
    std::memcpy(State().PlayerList, Players, sizeof(Players));
    return true;
}
