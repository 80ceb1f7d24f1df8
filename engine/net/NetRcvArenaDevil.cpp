// The devil arena: its sign-up result and entry notice, its page's value
// and countdown, the end of its entry time and the notice that a devil
// arena opens for sign-up.
#include "data/PacketReader.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvActivityParts.h"
#include "net/NetRcvArenaSubs.h"
#include "society/activity/FTzActivity.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

namespace
{
using namespace ZkActivity;
using namespace ZkArena;

const TCHAR* const DevilNoticePage = TEXT("ZKGUI.JQ_DevilArenaMsg");

// Indexed by the result: 1 and 4 show an empty line, later results nothing.
constexpr char DevilSignUpTexts[][20] = {"報名成功，等候配對", "", "參加的場次已經開戰",
                                         "參加的場次已結束",   "", "場次已滿"};
constexpr BYTE DevilSignedUp = 1;
} // namespace

bool ZkRcvDevilArenaSignUp(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    const BYTE Number = In.Byte();
    const WORD Seconds = In.Word();
    if (!In.Ok())
        return false;
    ShowSignUpText(DevilSignUpTexts, Result);
    if (Result != DevilSignedUp)
        return true;
    FTzActivity& Act = Activity();
    Act.DevilArenaNumber = Number;
    Act.DevilArenaEntryCountDown = Seconds;
    Open(DevilNoticePage, *Decimal(Number));
    Refresh(SmallMapPage, SmallMapDevilArena);
    return true;
}

bool ZkRcvDevilArenaPage(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Value = In.Byte();
    const WORD Seconds = In.Word();
    if (!In.Ok())
        return false;
    FTzActivity& Act = Activity();
    Act.DevilArenaPageFlag = Value;
    Act.DevilArenaPageCountDown = Seconds;
    ZkAllyChallenge::OpenIfClosed(TEXT("ZKGUI.JQ_DevilArena"));
    return true;
}

bool ZkRcvDevilArenaEnd(FZkGameMgr&, FPacketReader&)
{
    FTzActivity& Act = Activity();
    Act.DevilArenaNumber = 0;
    Act.DevilArenaEntryCountDown = 0.f;
    Refresh(SmallMapPage, SmallMapDevilArena);
    ZkUi::CloseMenu(DevilNoticePage);
    return true;
}

// An unknown devil arena shows nothing.
bool ZkRcvDevilArenaOpening(FZkGameMgr&, FPacketReader& In)
{
    const BYTE ID = In.Byte();
    if (!In.Ok())
        return false;
    const DevilArenaRecordTable* Table = Activity().m_DevilArenaRecordTable;
    const DevilArenaRecord* Record = Table ? Table->GetRecordByID(ID) : nullptr;
    if (!Record || !ZkGame::Ui())
        return true;
    const FString Name = Big5(Record->Name, static_cast<INT>(strnlen(Record->Name, sizeof(Record->Name))));
    ZkGame::Ui()->OpenMessage(FString::Printf(*Big5("無界群魔 - %s 可開始報名"), *Name));
    return true;
}
