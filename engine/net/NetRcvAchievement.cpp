// The achievement family: sub id 0 carries the server's counter block, its
// answers to the client's reports and announcements of other players'
// achievements (by the kind in payload byte 0); every other sub id is one
// counter value of the achievement manager's block.
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvFamily.h"
#include "society/achievements/FVORN_AchievementMgr.h"

#include <cstring>

namespace
{
enum class EAchieveValueKind : BYTE
{
    Counters = 1,
    Answer = 2,
    Announcement = 3,
};

enum EAnswer : BYTE
{
    ANSWER_Completed = 1,
    ANSWER_ConditionUnmet = 2,
    ANSWER_Nothing = 3,
};

// Seconds of the completion effect.
constexpr FLOAT CompletionSeconds = 3.f;

bool HasAchievements(const FZkGameMgr&)
{
    return ZkGame::Achievements() != nullptr;
}

bool RcvCounters(FZkGameMgr&, FPacketReader& In)
{
    BYTE Block[FVORN_AchievementMgr::EXTRA_BYTES];
    In.Bytes(Block, sizeof(Block), sizeof(Block));
    if (!In.Ok())
        return false;
    FVORN_AchievementMgr& A = *ZkGame::Achievements();
    std::memcpy(A.ExtraCondVal, Block, sizeof(Block));
    for (BYTE Type = 1; Type <= FVORN_AchievementMgr::EXTRA_FIELDS; Type++)
    {
        const FVORN_AchievementMgr::FExtraField& F = *FVORN_AchievementMgr::ExtraField(Type);
        DWORD Value = 0;
        std::memcpy(&Value, Block + F.Offset, F.Bytes);
        A.CheckValueChanged(F.Kind, Value);
    }
    A.ReCaculateAllAchieve();
    return true;
}

// The server's answer to one reported achievement; any answer lets the next
// report go.
bool RcvAnswer(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    const bool bNamed = Result == ANSWER_Completed || Result == ANSWER_ConditionUnmet;
    const WORD ID = bNamed ? In.Word() : 0;
    const BYTE Slot = Result == ANSWER_ConditionUnmet ? In.Byte() : 0;
    if (!In.Ok())
        return false;
    FVORN_AchievementMgr& A = *ZkGame::Achievements();
    A.bCanReport = 1;
    if (A.WaitReplyNum > 0)
        A.WaitReplyNum--;
    if (Result == ANSWER_Completed)
    {
        A.UpdateAchieveCompleteData(ID, 0);
        A.AddAccomplishEffect(ID, CompletionSeconds);
    }
    else if (Result == ANSWER_ConditionUnmet)
        A.UpdateAchieveCompleteData(ID, Slot);
    return true;
}

// The chat line kind of each announcement channel 1 to 6.
const BYTE ChannelLineKinds[] = {2, 2, 7, 6, 5, 12};

bool RcvAnnouncement(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Channel = In.Byte();
    const WORD AchieveID = In.Word();
    const WORD GuildID = In.Word();
    const std::string_view Rest = In.Rest();
    if (!In.Ok())
        return false;
    // The name's length travels as one byte's worth of the payload.
    const INT Bytes = static_cast<INT>(Rest.size() % 256);
    const FString Name = appBig5ToString(Rest.data(), static_cast<INT>(strnlen(Rest.data(), Bytes)));
    const FString Text = ZkGame::Achievements()->TransAchieveChannelStr(AchieveID, GuildID, *Name);
    if (ZkUi::Present() && Channel >= 1 && Channel <= std::size(ChannelLineKinds))
    {
        FChatWindowLine Line;
        Line.Text = *Text;
        Line.Kind = ChannelLineKinds[Channel - 1];
        Line.Extra = 1;
        ZkUi::ChatLine(Line);
    }
    return true;
}

const FZkRcvCase AchieveValueCases[] = {
    {EAchieveValueKind::Counters, &RcvCounters},
    {EAchieveValueKind::Answer, &RcvAnswer},
    {EAchieveValueKind::Announcement, &RcvAnnouncement},
};
const FZkRcvFamily AchieveValueFamily{TEXT("FZKNetRcv::RCV_AhieveValue"), AchieveValueCases, &HasAchievements,
                                      0};

// One counter value; the manager knows its width and place.
bool RcvExtraValue(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Type = In.SubID();
    char Field[4]{};
    const FVORN_AchievementMgr::FExtraField* F = FVORN_AchievementMgr::ExtraField(Type);
    In.Bytes(Field, sizeof(Field), F ? F->Bytes : 0);
    if (!In.Ok())
        return false;
    ZkGame::Achievements()->UpdateExtraCondVal(Field, Type);
    return true;
}
} // namespace

void FZKNetRcv::RCV_VORN_AchieveMisc(FSMessagePacket& Packet)
{
    if (Packet.SubID == 0)
    {
        RCV_AhieveValue(Packet);
        return;
    }
    const FZkRcvCase Case(Packet.SubID, &RcvExtraValue);
    ZkRcvDispatch(
        {TEXT("FZKNetRcv::RCV_VORN_AchieveMisc"), std::span<const FZkRcvCase>(&Case, 1), &HasAchievements},
        Packet);
}

void FZKNetRcv::RCV_AhieveValue(FSMessagePacket& Packet)
{
    ZkRcvDispatch(AchieveValueFamily, Packet);
}
