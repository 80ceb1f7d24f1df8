// The communication family: mail, friends, enemies, emotions, the blacklist
// notices and the fated ones go on to their handlers; the title messages
// are handled here.
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FJqRoleAttrMgr.h"
#include "net/NetRcvComuParts.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvShow.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"
#include "ui/TitleCodes.h"

namespace
{
enum class EComuSub : BYTE
{
    Mail = 2,
    Friends = 3,
    Enemies = 4,
    Emotion = 5,
    BlackList = 6,
    Posture = 7,
    PlayerEffect = 8,
    TitleChanged = 9,
    TitleGained = 10,
    Fates = 21,
};

bool TitleChanged(FZkGameMgr&, FPacketReader& In)
{
    const WORD Value = In.Word();
    const BYTE Flag = In.Byte();
    if (!In.Ok())
        return false;
    // Either sign is enough for success: a value of 0 with ChangeDone still succeeds, and only a 0
    // with another flag reports failure.
    ZkUi::HudMsg(ZkRcvShow::Yellow, 3.f,
                 Value != 0 || Flag == ZkTitleCode::ChangeDone ? "稱號資訊變更成功" : "稱號資訊變更失敗");
    return true;
}

void ShowTitleGained(const TCHAR* Name)
{
    if (!ZkUi::Present())
        return;
    const FString Text = FString::Printf(*appBig5ToString("恭禧你獲得－「%s」稱號"), Name);
    ZkUi::HudAndChat(ZkRcvShow::Yellow, 3.f, Text);
}

// Handles the loss of a title as well as the gain, by bGained. The count is replaced with the
// server's total instead of being counted up or down here.
bool TitleGained(FZkGameMgr&, FPacketReader& In)
{
    const WORD Total = In.Word();
    const WORD TitleID = In.Word();
    const BYTE bGained = In.Byte();
    if (!In.Ok())
        return false;
    FZkGUIDataMgr& GUI = *ZkGame::Ui();
    GUI.TitleCount = Total;
    if (bGained)
    {
        // A title already owned is not told again.
        if (!GUI.OwnedTitles.Find(TitleID))
        {
            // Recorded before the name is looked up, so a title without a name is still owned and
            // only its notice is left out.
            GUI.OwnedTitles.Set(TitleID, 1);
            if (const TCHAR* Name = ZkGame::TitleName(TitleID))
                ShowTitleGained(Name);
        }
    }
    else
        GUI.OwnedTitles.Remove(TitleID);
    // Only the pages depend on the UI being present; the owned titles and the count have been
    // updated by now either way.
    if (ZkUi::Present())
    {
        ZkUi::UpdatePage(FString(TEXT("ZKGUI.JQ_RoleAttr")), ZkRoleAttrPage::Titles);
        ZkUi::UpdatePage(FString(TEXT("ZKGUI.VORN_TitleEffect")), 0);
    }
    // Runs after OwnedTitles has changed, for a gain and a loss alike, so the attribute update
    // comes with the new set in place.
    if (ZkGame::RoleAttr())
        ZkGame::RoleAttr()->f_UpdateAttr(AU_Title, false);
    return true;
}

// TitleGained dereferences the GUI data without a test and relies on this condition of its family.
bool HasGUIData(const FZkGameMgr&)
{
    return ZkGame::Ui() != nullptr;
}

const FZkRcvCase TitleCases[] = {
    {EComuSub::TitleChanged, &TitleChanged},
    {EComuSub::TitleGained, &TitleGained},
};
const FZkRcvFamily TitleFamily{TEXT("FZKNetRcv::RCV_ComuMisc"), TitleCases, &HasGUIData};
} // namespace

void FZKNetRcv::RCV_ComuMisc(FSMessagePacket& Packet)
{
    // Mail and the three emotion subs go to member handlers, and the next four to families
    // declared in NetRcvComuParts.h.
    switch (static_cast<EComuSub>(Packet.SubID))
    {
    case EComuSub::Mail:
        RCV_ComuMisc_Mail(Packet);
        break;
    case EComuSub::Emotion:
    case EComuSub::Posture:
    case EComuSub::PlayerEffect:
        RCV_Emotion(Packet);
        break;
    case EComuSub::Friends:
        ZkRcvDispatch(ZkComuRcv::FriendFamily, Packet);
        break;
    case EComuSub::Enemies:
        ZkRcvDispatch(ZkComuRcv::EnemyFamily, Packet);
        break;
    case EComuSub::BlackList:
        ZkRcvDispatch(ZkComuRcv::BlackListFamily, Packet);
        break;
    case EComuSub::Fates:
        ZkRcvDispatch(ZkComuRcv::FateFamily, Packet);
        break;
    // Subs 9 and 10 arrive here along with every unknown sub, and TitleCases lists only those two.
    // A new sub needs a case above or an entry in that table.
    default:
        ZkRcvDispatch(TitleFamily, Packet);
        break;
    }
}
