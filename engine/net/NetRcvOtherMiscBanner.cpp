// The miscellaneous family's announcements and links: the guild-war banner
// (its repeating texts, the one-time text and the stop of a slot), the
// forum links of the login lobby and the social-link bytes.
#include "data/PacketReader.h"
#include "game/login/FZkRoleLobby.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvOtherMiscParts.h"
#include "net/NetRcvShow.h"
#include "ui/AccountServiceCodes.h"
#include "ui/Marquee.h"
#include "ui/PageParts.h"

#include <cstring>
#include <iterator>

namespace ZkOtherMiscRcv
{
namespace
{
// The banner's colours, numbered 1 to 16.
const FColor BannerColours[16] = {
    FColor(0, 161, 42, 255),    FColor(222, 39, 255, 255),  FColor(255, 45, 45, 255),
    FColor(200, 179, 82, 255),  FColor(66, 242, 190, 255),  FColor(255, 239, 178, 255),
    FColor(185, 185, 185, 255), FColor(255, 255, 255, 255), FColor(255, 142, 142, 255),
    FColor(103, 150, 255, 255), FColor(255, 159, 88, 255),  FColor(187, 142, 255, 255),
    FColor(255, 240, 0, 255),   FColor(78, 247, 27, 255),   FColor(255, 168, 252, 255),
    FColor(0, 228, 255, 255),
};
bool IsColour(BYTE Colour)
{
    return Colour >= 1 && Colour <= std::size(BannerColours);
}
bool IsSlot(BYTE Slot)
{
    return Slot >= 1 && Slot <= 6;
}
// The one-time text takes the payload after its colour, below 201 bytes.
const INT BannerPayloadMin = 2;
const INT BannerPayloadEnd = 202;
// Forum link texts are kept when shorter than their fields.
const INT LinkTitleEnd = 62;
const INT LinkUrlEnd = 200;
const FColor LinksClosedColour(255, 240, 0, 255);

struct FGuildWarRecord
{
    BYTE Slot;
    WORD Minutes;
    BYTE Colour;
    WORD TextIndex;
};

// A text of a one-byte length kept in Dest when shorter than End (and than
// Dest), else only passed over.
void LinkText(FPacketReader& In, char* Dest, INT DestSize, INT End)
{
    const BYTE Length = In.Byte();
    if (Length < End && Length < DestSize)
        In.Bytes(Dest, DestSize, Length);
    else
        In.Skip(Length);
}
} // namespace

// Every record is read before any starts, so that a short message starts
// none.
bool GuildWarBanner(FZkGameMgr& Mgr, FPacketReader& In)
{
    if (Mgr.GuildWarTexts.Num() == 0)
        return true;
    const BYTE Count = In.Byte();
    FGuildWarRecord Records[255];
    for (INT i = 0; i < Count; i++)
        Records[i] = {In.Byte(), In.Word(), In.Byte(), In.Word()};
    if (!In.Ok())
        return false;
    for (INT i = 0; i < Count && ZkGame::Banner(); i++)
    {
        const FGuildWarRecord& R = Records[i];
        if (IsSlot(R.Slot) && R.Minutes != 0 && IsColour(R.Colour) && R.TextIndex < Mgr.GuildWarTexts.Num())
            ZkGame::Banner()->StartGWMarquee(R.Slot - 1, R.Minutes, BannerColours[R.Colour - 1],
                                             Mgr.GuildWarTexts(R.TextIndex), 1.f);
    }
    return true;
}

bool BannerOnce(FZkGameMgr&, FPacketReader& In)
{
    const INT Length = In.Remaining();
    const BYTE Colour = In.Byte();
    char Text[BannerPayloadEnd]{};
    if (Length >= BannerPayloadMin && Length < BannerPayloadEnd)
        In.Bytes(Text, sizeof(Text) - 1, Length - 1);
    if (!In.Ok())
        return false;
    if (!ZkGame::Banner() || !IsColour(Colour) || Length < BannerPayloadMin || Length >= BannerPayloadEnd)
        return true;
    ZkGame::Banner()->StartGWMarqueeOnce(appBig5ToString(Text, INT(strnlen(Text, sizeof(Text)))),
                                         BannerColours[Colour - 1], 0.5f);
    return true;
}

bool BannerStop(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Slot = In.Byte();
    if (!In.Ok())
        return false;
    if (ZkGame::Banner() && IsSlot(Slot))
        ZkGame::Banner()->StopGWMarquee(Slot);
    return true;
}

// The links are read into a copy that replaces the lobby's only when the
// whole message fits.
bool ForumLinks(FZkGameMgr&, FPacketReader& In)
{
    const WORD Value = In.Word();
    const BYTE Count = In.Byte();
    const INT Kept = Count < INT(FZkRoleLobby::FORUM_LINKS) ? INT(Count) : INT(FZkRoleLobby::FORUM_LINKS);
    FZkRoleLobby::FForumLink Links[FZkRoleLobby::FORUM_LINKS]{};
    for (INT i = 0; i < Kept; i++)
    {
        Links[i].Value = In.Byte();
        LinkText(In, Links[i].Title, sizeof(Links[i].Title), LinkTitleEnd);
        LinkText(In, Links[i].Url, sizeof(Links[i].Url), LinkUrlEnd);
    }
    if (!In.Ok())
        return false;
    FZkRoleLobby* Lobby = ZkGame::Lobby();
    if (!Lobby)
        return true;
    Lobby->ForumLinkValue = Value;
    std::memcpy(Lobby->ForumLinks, Links, sizeof(Links));
    Lobby->ForumLinkNum = static_cast<BYTE>(Kept);
    if (Count == 0)
        ZkUi::HudMsg(LinksClosedColour, 3.f, appBig5ToString("此功能暫時不開放"));
    else
        ZkRcvShow::OpenPage(TEXT("ZKGUI.XQ_ForumLink"));
    return true;
}

bool SocialLinks(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE On = In.Byte();
    BYTE Bytes[4]{};
    if (On == ZkAccountCode::SocialLinksPresent)
        In.Bytes(Bytes, sizeof(Bytes), sizeof(Bytes));
    if (!In.Ok())
        return false;
    if (On == ZkAccountCode::SocialLinksPresent)
    {
        Mgr.SocialLinks[0] = static_cast<BYTE>(Bytes[0] + 1);
        for (INT i = 1; i < 4; i++)
            Mgr.SocialLinks[i] = Bytes[i];
    }
    ZkRcvShow::UpdatePage(TEXT("ZKGUI.VORN_SocialLink"), 0);
    ZkRcvShow::UpdatePage(TEXT("ZKGUI.ZK_NewSmallMap"), ZkSmallMapPage::Flags);
    return true;
}
} // namespace ZkOtherMiscRcv
