// The alliance flag messages: the picture of an alliance's flag that the
// society manager asked for, and the result of the leader's upload of a
// new one.
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "net/NetRcvGuildAllyParts.h"
#include "society/FXqSocietyMgr.h"
#include "society/SocietyPageCodes.h"

#include <string_view>

namespace
{
using namespace ZkGuildAlly;

constexpr FResultText UploadTexts[] = {
    {"修改聯盟徽章成功！", EShow::White},
    {"你無此權限", EShow::Red},
};

// The picture goes with what the message holds of its data, so that the
// stream is never read past the message.
bool GetFlag(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    if (!In.Ok())
        return false;
    if (Result != 0)
        return true;
    const WORD AllyID = In.Word();
    const DWORD Version = In.Dword();
    if (!In.Ok())
        return false;
    const std::string_view Data = In.Rest();
    ZkGame::Society()->SetAllyFlagTex(AllyID, Version, Data.data(), static_cast<INT>(Data.size()));
    return true;
}

bool UpLoadFlag(FZkGameMgr&, FPacketReader& In)
{
    BYTE Code = 0;
    if (!ShowResult(In, UploadTexts, Code))
        return false;
    if (Code == 0)
        Refresh(TEXT("ZKGUI.JQ_Society"), SocietyPageCode::AllyRecord);
    return true;
}
} // namespace

void FZKNetRcv::Rcv_Ally_GetFlag(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Ally_GetFlag"), Payload, &GetFlag, &HasSociety);
}

void FZKNetRcv::Rcv_Ally_UpLoadFlag(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Ally_UpLoadFlag"), Payload, &UpLoadFlag);
}
