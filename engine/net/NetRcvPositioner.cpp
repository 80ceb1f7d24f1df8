// The positioner's results: the item keeps up to ten saved positions and
// teleports the player back to one; the server sends the saved positions,
// the result of saving one and the result of a teleport. The game manager
// keeps the positions for the positioner page.
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/PlayerRecordTypes.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvShow.h"

#include <span>
#include <vector>

namespace
{
const TCHAR* const PositionerPage = TEXT("ZKGUI.XQ_Positioner");
const INT PagePlaces = 1;
const FLOAT NoticeSeconds = 3.f;
// A saved position on the wire: three 16-bit values.
const INT PlaceBytes = 6;

FI_Positioner ReadPlace(FPacketReader& In)
{
    FI_Positioner Place{};
    for (WORD& Value : Place.Values)
        Value = In.Word();
    return Place;
}

void Refresh()
{
    ZkRcvShow::UpdatePage(PositionerPage, PagePlaces);
}

// All saved positions. The count is kept as sent; the game manager keeps
// only the first ten records.
bool AllPlaces(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Count = In.Byte();
    if (In.Remaining() < Count * PlaceBytes)
        In.Fail();
    std::vector<FI_Positioner> Places;
    for (INT i = 0; In.Ok() && i < Count; i++)
        Places.push_back(ReadPlace(In));
    if (!In.Ok())
        return false;
    ZkGame::SetPositionerNum(Count);
    for (INT i = 0; i < INT(Places.size()); i++)
        ZkGame::SetPositionerData(i, Places[i]);
    // The page is opened afresh so that it lays out the new count.
    ZkClosePageIfOpen(PositionerPage);
    ZkRcvShow::OpenPage(PositionerPage, FString(), FString());
    Refresh();
    return true;
}

// A position was saved in a slot counted from 1 (slot 0 names none).
bool Saved(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    BYTE Slot = 0;
    FI_Positioner Place{};
    if (Result == 0)
    {
        Slot = In.Byte();
        Place = ReadPlace(In);
    }
    if (!In.Ok())
        return false;
    if (Result != 0)
    {
        ZkUi::HudMsg(ZkRcvShow::Red, NoticeSeconds, "定位失敗");
        return true;
    }
    ZkUi::HudMsg(ZkRcvShow::Yellow, NoticeSeconds, "定位成功");
    ZkGame::SetPositionerData(INT(Slot) - 1, Place);
    if (ZkPageOpen(PositionerPage))
        Refresh();
    return true;
}

bool Teleported(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    if (!In.Ok())
        return false;
    if (Result != 0)
        ZkUi::HudMsg(ZkRcvShow::Red, NoticeSeconds, "傳送失敗");
    return true;
}

struct FPositionerAction
{
    BYTE Action;
    bool (*Run)(FZkGameMgr& Mgr, FPacketReader& In);
};
const FPositionerAction Actions[] = {{1, &AllPlaces}, {2, &Saved}, {3, &Teleported}};

// False when the action's fields do not fit (then nothing was applied).
bool RunAction(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE Action = In.Byte();
    if (!In.Ok())
        return false;
    for (const FPositionerAction& A : Actions)
        if (A.Action == Action)
            return A.Run(Mgr, In);
    return true;
}
} // namespace

void FZKNetRcv::Rcv_Positioner(const char* Data, INT Length)
{
    const TCHAR* const Guard = TEXT("FZKNetRcv::Rcv_Positioner");
    try
    {
        FZkGameMgr* Mgr = ZkGame::Root();
        if (!Mgr)
            return;
        FPacketReader In(Data, Length);
        if (!RunAction(*Mgr, In))
            GLog->Logf(TEXT("%s: %d bytes dropped"), Guard, Length < 0 ? 0 : Length);
    }
    catch (...)
    {
        appUnwindThrow(Guard);
        appRethrow();
    }
}
