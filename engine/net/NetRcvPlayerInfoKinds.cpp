// The own attribute messages whose values need a check or tell the player
// something: the name, the learned martial arts, fame, karma, the kill value,
// the UI model's table values, a status time, an item notice, the titles, a
// player's flag, the attribute page's pairs and the paragon levels; the mate
// data go on to the mate handlers.
#include "Engine.h"
#include "combat/FZkFightMgr.h"
#include "data/ZKNetRcv.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/RoleLobbyRecord.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FJqRoleAttrMgr.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "net/NetRcvPlayerInfoParts.h"
#include "net/NetRcvShow.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace ZkPlayerInfo
{
namespace
{
const INT TableRecords = 4;
const INT PagePairs = _ZK_RoleAttribData::PAGE_PAIRS;

// A 16-bit or 32-bit value of the record at Byte that shows its rise: the
// new value is stored, and Shown runs with the gain when it grew.
// Unused bytes that follow the value are read too.
template <class T>
bool RcvRising(FPacketReader& In, T _ZK_RoleAttribData::*Field, void (*Shown)(T Gain), INT Unused = 0)
{
    const T Value = static_cast<T>(sizeof(T) == 2 ? In.Word() : In.Dword());
    In.Skip(Unused);
    if (!In.Ok())
        return false;
    _ZK_RoleAttribData& Attrib = ZkGame::MyRoleData()->Attrib;
    const T Old = Attrib.*Field;
    Attrib.*Field = Value;
    if (Value > Old)
        Shown(static_cast<T>(Value - Old));
    return true;
}

// One of the attribute page's pairs: i (1-5) names the pair; other indexes
// store nothing but still refresh the page.
bool RcvPagePair(FPacketReader& In, INT Half)
{
    const BYTE Index = In.Byte();
    const WORD Value = In.Word();
    if (!In.Ok())
        return false;
    if (Index >= 1 && Index <= PagePairs)
        ZkGame::MyRoleData()->Attrib.PagePairs[Index - 1][Half] = Value;
    RefreshRoleAttr(ZkRoleAttrPage::PageTable);
    return true;
}

// The mate handlers read the payload from its offset 1 on, no further than
// the message's length.
bool PassAfterKind(FPacketReader& In, bool (FZKNetRcv::*Handler)(const char*, INT))
{
    const std::string_view Rest = In.Rest();
    return (FZKNetRcv().*Handler)(Rest.data(), static_cast<INT>(Rest.size()));
}
} // namespace

// A name longer than 14 bytes is cut; the name is always terminated.
bool RcvName(FZkGameMgr&, FPacketReader& In)
{
    char Name[_ZK_RoleLobbyData::NAME_LEN];
    In.ClippedText(Name, sizeof(Name));
    if (!In.Ok())
        return false;
    std::memcpy(ZkGame::MyRoleData()->Lobby.Name, Name, sizeof(Name));
    return true;
}

// Records {16-bit entry index, 5-byte entry} to the end of the payload. An
// entry index outside 1-255 names no entry and is passed over.
bool RcvLearnedArts(FZkGameMgr&, FPacketReader& In)
{
    FZkFightMgr* Fight = ZkGame::Fight();
    _ZK_RoleDataType& Role = *ZkGame::MyRoleData();
    while (In.Remaining() > 0)
    {
        const WORD Index = In.Word();
        _ZK_LearnedWogon Entry{};
        In.Bytes(&Entry, sizeof(Entry), sizeof(Entry));
        if (!In.Ok())
            return false;
        if (Index < 1 || Index >= _ZK_RoleDataType::LEARNED_ENTRIES)
            continue;
        const WORD OldID = Role.Learned[Index].WogonID;
        Role.Learned[Index] = Entry;
        if (!Fight)
            continue;
        if (OldID && OldID != Entry.WogonID)
            Fight->SetLearnedWogonNdx(OldID, 0);
        if (Entry.WogonID)
            Fight->SetLearnedWogonNdx(Entry.WogonID, static_cast<BYTE>(Index));
    }
    Refresh(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::LearnedArts);
    if (Fight)
        Fight->UpdateLearnedWogonAmount();
    Refresh(TEXT("ZKGUI.VORN_MartialUI"), 0);
    Refresh(TEXT("ZKGUI.VORN_MartialUI_UnFinishedWugon"), 0);
    if (ZkGame::Ui())
        ZkGame::Ui()->CheckHaveWogon();
    UpdateAttr(AU_MartialArts);
    return true;
}

bool RcvFame(FZkGameMgr&, FPacketReader& In)
{
    return RcvRising<DWORD>(In, &_ZK_RoleAttribData::Fame,
                            [](DWORD Gain)
                            { Chat(Format("任務獲得名聲%u。", static_cast<unsigned>(Gain))); });
}

// Karma: a byte after the value is read and not used.
bool RcvKarma(FZkGameMgr&, FPacketReader& In)
{
    return RcvRising<WORD>(
        In, &_ZK_RoleAttribData::Karma, [](WORD Gain) { Chat(Format("獲得善緣 %d", Gain)); }, 1);
}

bool RcvKillValue(FZkGameMgr&, FPacketReader& In)
{
    return RcvRising<WORD>(In, &_ZK_RoleAttribData::KillValue,
                           [](WORD Gain) { ZkUi::HudMsg(ZkRcvShow::Red, 5.f, Format("殺戮值+%d", Gain)); });
}

// At most four records of {1-based index, value}, whatever the count says;
// an index outside 1-4 names no value and is passed over.
bool RcvTableValues(FZkGameMgr&, FPacketReader& In)
{
    const INT Count = std::min<INT>(In.Byte(), TableRecords);
    BYTE Indexes[TableRecords];
    DWORD Values[TableRecords];
    for (INT i = 0; i < Count; i++)
    {
        Indexes[i] = In.Byte();
        Values[i] = In.Dword();
    }
    if (!In.Ok())
        return false;
    FZkGUIDataMgr* Gui = ZkGame::Ui();
    for (INT i = 0; Gui && i < Count; i++)
        if (Indexes[i] >= 1 && Indexes[i] <= TableRecords)
            Gui->AttrTableValues[Indexes[i] - 1] = Values[i];
    return true;
}

bool RcvStatusTime(FZkGameMgr&, FPacketReader& In)
{
    const WORD StatusID = In.Word();
    const WORD Minutes = In.Word();
    if (!In.Ok())
        return false;
    if (ZkGame::Fight())
        ZkGame::Fight()->OwnStatus.SetStatusTime(StatusID, Minutes * 60.f);
    return true;
}

bool RcvMateNames(FZkGameMgr&, FPacketReader& In)
{
    return PassAfterKind(In, &FZKNetRcv::RCV_MateIDandName);
}

bool RcvMateLevel(FZkGameMgr&, FPacketReader& In)
{
    return PassAfterKind(In, &FZKNetRcv::RCV_MateInitmateLevel);
}

// An item the player got; an item the item data do not know shows nothing.
bool RcvItemNotice(FZkGameMgr&, FPacketReader& In)
{
    const WORD ItemID = In.Word();
    const BYTE Count = In.Byte();
    if (!In.Ok())
        return false;
    const _ZK_ItemDataType* Item = ZkGame::Items() ? ZkGame::Items()->GetItemData(ItemID) : nullptr;
    if (Item)
        ZkUi::MessageBox(Format("獲得 + %d %.*s", Count, static_cast<int>(sizeof(Item->Name)), Item->Name));
    return true;
}

// The title value and the 132-byte set of owned titles.
bool RcvTitles(FZkGameMgr&, FPacketReader& In)
{
    const WORD Value = In.Word();
    BYTE Titles[132];
    In.Bytes(Titles, sizeof(Titles), sizeof(Titles));
    if (!In.Ok())
        return false;
    if (FZkGUIDataMgr* Gui = ZkGame::Ui())
    {
        Gui->AttrTitleValue = Value;
        Gui->SetHavingTitle(Titles);
    }
    UpdateAttr(AU_Title);
    return true;
}

// A flag of a known player: 0 or 1 as sent, any other value 0.
bool RcvPlayerFlag(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Flag = In.Byte();
    const DWORD RoleID = In.Dword();
    if (!In.Ok())
        return false;
    if (FZkPlayer* Player = ZkGame::PlayerByID(RoleID))
        Player->InfoFlag = Flag <= 1 ? Flag : 0;
    return true;
}

bool RcvPagePairFirst(FZkGameMgr&, FPacketReader& In)
{
    return RcvPagePair(In, 0);
}

bool RcvPagePairSecond(FZkGameMgr&, FPacketReader& In)
{
    return RcvPagePair(In, 1);
}

bool RcvParagonLevel(FZkGameMgr&, FPacketReader& In)
{
    const WORD Level = In.Word();
    const QWORD Exp = In.Qword();
    if (!In.Ok())
        return false;
    if (ZkGame::RoleAttr())
        ZkGame::RoleAttr()->SetParagonLevelAndExp(Level, Exp);
    return true;
}

bool RcvParagonPoints(FZkGameMgr&, FPacketReader& In)
{
    const WORD Points = In.Word();
    if (!In.Ok())
        return false;
    if (ZkGame::RoleAttr())
        ZkGame::RoleAttr()->SetParagonLevelAttrPt(Points);
    Refresh(TEXT("ZKGUI.UI_ParagonLevels"), ZkParagonPage::Points);
    return true;
}

bool RcvParagonAttr(FZkGameMgr&, FPacketReader& In)
{
    BYTE Points[25];
    In.Bytes(Points, sizeof(Points), sizeof(Points));
    if (!In.Ok())
        return false;
    if (ZkGame::RoleAttr())
        ZkGame::RoleAttr()->SetParagonLevelAttr(Points);
    Refresh(TEXT("ZKGUI.UI_ParagonLevels"), ZkParagonPage::Attributes);
    return true;
}
} // namespace ZkPlayerInfo
