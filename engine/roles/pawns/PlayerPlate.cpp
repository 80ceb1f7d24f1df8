// The player's plate, drawn from the head point up: HP bar, the nick and
// name line with party icons, the organisation line, the title picture, the
// alliance flag, the king alliance's crown; the own jail countdown and the
// speech bubble also when the rest is skipped.
#include "game/manager/GameSetting.h"
#include "game/manager/ZkUi.h"
#include "roles/pawns/AZkBasePawn.h"

#include "Font.h"
#include "Material.h"
#include "combat/FZkFightMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/GameMgrRecords.h"
#include "game/manager/ZkGame.h"
#include "roles/pawns/PlateCanvas.h"
#include "roles/pawns/PlayerNameColour.h"
#include "roles/pawns/SpeechBubble.h"
#include "roles/player/FZkPlayer.h"
#include "society/activity/FTzActivity.h"
#include "society/FXqSocietyMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "society/KingAllyCodes.h"

#include <cmath>
#include <cstring>

namespace PlayerPlateLocal
{
// Draws a player's plate as a stack that grows upwards. ShowInformation sets up an FPlate at the
// label point, and its methods lower the shared Y by their own height before they draw, so the
// order of the calls is the order on screen. A line that is skipped mostly leaves Y alone and the
// next one closes the gap. The final Y is handed on in AllyFlagScreenY. PostRender prepares the
// speech bubble's image, which ShowInformation draws last.
const FLOAT PlateDistance = 1000.f;
const INT BarWidth = 70;
const INT LineHeight = 18;
const INT OrganWidth = 250;
const INT TitleHeight = 40;
const INT FlagSize = 32;
const FColor White = PlateColor(0xFFFFFFFF);
const FColor NickYellow = PlateColor(0xFFFFFF00);
const FColor OrganGreen = PlateColor(0xFF00FF00);
const FColor JailYellow = PlateColor(0xFFFFFF00);
const TCHAR Masked[] = TEXT("????");

// The home servers of cross-server activities: a server number's entry
// gives its two-character name (0: none).
const BYTE ServerMap[30] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10, 11, 12, 13, 14,
                            15, 16, 17, 18, 19, 20, 21, 22, 23, 0, 0,  0,  0,  0,  0};
const char* const ServerNames[23] = {"青龍", "白虎", "朱雀", "玄武", "麒麟", "鳳凰", "金鷹", "銀狐",
                                     "赤兔", "烏騅", "天山", "崑崙", "峨嵋", "武當", "少林", "華山",
                                     "泰山", "衡山", "嵩山", "恆山", "黃山", "廬山", "蜀山"};

bool IsGuildWarScene(WORD Scene)
{
    // Scenes 7064 to 7074 are not guild war scenes.
    return (Scene >= 7004 && Scene <= 7063) || (Scene >= 7075 && Scene <= 7104);
}

bool IsAllyWarScene(WORD Scene)
{
    return Scene >= 6038 && Scene <= 6041;
}

// What one plate draws with: the canvas, its depth, the head point's X and
// the running Y (whole pixels, moving up).
struct FPlate
{
    UCanvas& Canvas;
    const _GameSetting& Set; // the player's own settings
    FZkGUIDataMgr& GUI;
    AZkBasePawn& Pawn;
    FZkPlayer& Player;
    FLOAT Z;
    INT ScreenX;
    // Each line subtracts its height first and then draws at the new Y, which makes Y the top edge
    // of the stack so far.
    INT Y;

    void Tile(UMaterial* Material, INT X, INT TileY, INT W, INT H)
    {
        // The size on screen is also the size taken from the texture, so pictures are drawn
        // unscaled and a narrower W cuts them off on the right.
        Canvas.DrawTile(Material, FLOAT(X), FLOAT(TileY), FLOAT(W), FLOAT(H), 0.f, 0.f, FLOAT(W), FLOAT(H), Z,
                        ColorPlane(White), FPlane());
    }
    void Text(BYTE Justification, INT X, INT TextY, INT W, INT H, const FString& Shown)
    {
        // The text goes in as an argument of "%s", so a percent sign in a player's or guild's name
        // is not read as a format.
        Canvas.DrawTextJustifiedCheckZ(Justification, FLOAT(X), FLOAT(TextY), FLOAT(X + W), FLOAT(TextY + H),
                                       Z, TEXT("%s"), *Shown);
    }

    void HPBar();
    void NameLine(INT NameWidth, INT NickWidth, bool bShowName, bool bShowNick);
    void PartyIcons(INT X, INT Total);
    void OrganLine();
    void OrganisationText(WORD ID, INT Score, const TCHAR* Name, bool bRanked, const TCHAR* RankName,
                          bool bWar);
    void Title(bool bCrown);
    void AllyFlag();
    void Crown();
    void JailCountdown();
};

// Teammates take their HP from the team record, other living players from their own fields. The
// own player gets no bar, and neither does a dead player outside the team; Y then stays where it
// is.
void FPlate::HPBar()
{
    INT Max = 0, Cur = 0;
    FZkFightMgr* Fight = ZkGame::Fight();
    const INT Team = Fight ? Fight->SearchTeammateIndex(Player.RoleID) : -1;
    const bool bMe = &Player == ZkGame::MyPlayer();
    if (Team >= 0 && !bMe)
    {
        Max = static_cast<INT>(Fight->TeamMembers[Team].MaxHP);
        Cur = static_cast<INT>(Fight->TeamMembers[Team].CurHP);
    }
    else if (!bMe && Player.MaxHP != 0 && !Player.bDead)
    {
        Max = Player.MaxHP;
        Cur = Player.CurHP;
    }
    else
        return;
    Y -= 20;
    Canvas.DrawColor = White;
    const INT X = ScreenX - BarWidth / 2;
    Canvas.DrawTileStretchedCheckZ(GUI.GetHPBarBack(), FLOAT(X), FLOAT(Y + 7), FLOAT(BarWidth), 6.f, Z);
    INT Fill;
    // Only a team record can bring a maximum of 0 here, as the other branch requires MaxHP to be
    // set. The test keeps the division below from failing.
    if (Max == 0)
        Fill = Cur >= 1 ? 1 : 0;
    else if (Cur > Max)
        Fill = BarWidth;
    else
    {
        // The product is 64-bit because 40,000,000 HP times 70 no longer fits an INT. 1 of 1000 HP
        // divides to 0 and is raised to one pixel, so a living player's bar doesn't look empty.
        Fill = INT(static_cast<long long>(Cur) * BarWidth / Max);
        if (Fill < 1 && Cur >= 1)
            Fill = 1;
    }
    Tile(GUI.GetHPBarFill(), X, Y + 7, Fill, 6);
}

void FPlate::PartyIcons(INT X, INT Total)
{
    const INT P = Player.School;
    if (P == 0)
        return;
    const bool bLarge = Player.PartyIconStyle != 0;
    const INT W = bLarge ? 52 : 30, H = bLarge ? 20 : 16;
    // Icons lie in pairs, left then right. School 1 uses 0 and 1 in the small style and 10 and 11
    // in the large one; school 3 uses 4 and 5, or 14 and 15.
    const INT Left = bLarge ? 2 * P + 8 : 2 * P - 2;
    Canvas.DrawColor = White;
    Tile(GUI.GetPartyIcon(Left), bLarge ? X - 52 : X - 26, Y, W, H);
    Tile(GUI.GetPartyIcon(Left + 1), bLarge ? X + Total : X + Total + 2, Y, W, H);
}

void FPlate::NameLine(INT NameWidth, INT NickWidth, bool bShowName, bool bShowNick)
{
    // MeasureWidths sets the width of a switched-off part to 0. If nothing is left to show, the
    // line takes no height.
    if (!((bShowNick && NickWidth) || (bShowName && NameWidth)))
        return;
    Y -= LineHeight;
    // A masked player shows just the mask text: nick, name colour and party icons are all skipped,
    // so that none of them gives the player away.
    if (Pawn.bMaskName)
    {
        const INT X = ScreenX - NameWidth / 2;
        Canvas.DrawTileStretchedCheckZ(GUI.GetNameBackdrop(), FLOAT(X), FLOAT(Y), FLOAT(NameWidth),
                                       FLOAT(LineHeight), Z);
        Text(0, X, Y, NameWidth, LineHeight, Masked);
        return;
    }
    // The gap exists only between two shown parts. A nick of 40 and a name of 60 give a total of
    // 105, so the line starts 52 pixels left of the head point and the name 45 pixels further on.
    const INT Spacing = NameWidth && NickWidth ? 5 : 0;
    const INT Total = Spacing + NickWidth + NameWidth;
    const INT X = ScreenX - Total / 2;
    const bool bParty = Player.School >= 1 && Player.School <= 3;
    // For schools 1 to 3 the backdrop reaches 10 pixels further on both sides, towards the party
    // icons.
    Canvas.DrawTileStretchedCheckZ(GUI.GetNameBackdrop(), FLOAT(bParty ? X - 10 : X), FLOAT(Y),
                                   FLOAT(bParty ? Total + 20 : Total), FLOAT(LineHeight), Z);
    if (bShowNick && NickWidth)
    {
        Canvas.DrawColor = NickYellow;
        Text(0, X, Y, NickWidth, LineHeight, appBig5ToString(Player.SubName));
    }
    const FColor PK = FZkGUIDataMgr::GetPKColor(Player.PKColorIndex);
    Canvas.DrawColor = PK;
    // A nick shown alone ends here, so the party icons appear only together with the name.
    if (!bShowName || !NameWidth)
        return;
    // The PK colour goes in as the fallback and comes back unchanged where no rule of the place
    // applies.
    Canvas.DrawColor = ZkPlayerNameColour(Player, PK);
    Text(0, X + Spacing + NickWidth, Y, NameWidth, LineHeight, Pawn.ShowName);
    PartyIcons(X, Total);
}

void FPlate::OrganisationText(WORD ID, INT Score, const TCHAR* Name, bool bRanked, const TCHAR* RankName,
                              bool bWar)
{
    // No organisation means no line, and Y is left alone.
    if (!ID)
        return;
    Y -= LineHeight;
    Canvas.DrawColor = OrganGreen;
    FString Shown;
    // In a war scene the score is put in front and a rank takes precedence over the player's
    // title: score 120, name A and rank B give "★120 A<B>". Elsewhere the score and title are left
    // out and the rank stands in round brackets, as in "A(B)".
    if (bWar && bRanked)
        Shown = FString::Printf(TEXT("%s%d %s<%s>"), TEXT("★"), Score, Name, RankName);
    else if (bWar && Player.Title[0])
        Shown = FString::Printf(TEXT("%s%d %s<%s>"), TEXT("★"), Score, Name, Player.Title);
    else if (bWar)
        Shown = FString::Printf(TEXT("%s%d %s"), TEXT("★"), Score, Name);
    else if (bRanked)
        Shown = FString::Printf(TEXT("%s(%s)"), Name, RankName);
    else
        Shown = Name;
    Text(1, ScreenX - OrganWidth / 2, Y, OrganWidth, LineHeight, Shown);
}

void FPlate::OrganLine()
{
    FTzActivity* Activity = ZkGame::Activity();
    // This branch replaces the guild and alliance lines altogether. It comes before the test of
    // ShowOrganInfo and the mask, so the server's name shows regardless of both.
    if (Activity && Activity->GetServerShowFlag())
    {
        // Here the guild number is the home server's.
        if (!Player.GuildID)
            return;
        Y -= LineHeight;
        // The bound check must come before the table is read. A server without a name has already
        // taken its line, which stays blank.
        if (Player.GuildID >= ARRAY_COUNT(ServerMap) || !ServerMap[Player.GuildID])
            return;
        Canvas.DrawColor = OrganGreen;
        // Table entries count from 1 and the names from 0, hence the minus 1; the test for 0 above
        // keeps the index from going negative.
        const FString Server = appBig5ToString(ServerNames[ServerMap[Player.GuildID] - 1]);
        Text(1, ScreenX - OrganWidth / 2, Y, OrganWidth, LineHeight,
             FString::Printf(TEXT("%s%s"), *Server, TEXT("伺服器")));
        return;
    }
    if (!Set.ShowOrganInfo || Pawn.bMaskName)
        return;
    FXqSocietyMgr* Society = ZkGame::Society();
    const WORD Scene = ZkGame::SceneNo();
    // This condition and the next exclude each other, so at most one organisation is shown. With
    // OrganInfoType set the alliance is preferred and the guild stands in for players without one;
    // otherwise only the guild is considered.
    if (Player.GuildID && (!Set.OrganInfoType || !Player.AllyID))
        OrganisationText(Player.GuildID, Society ? Society->GetGuildScore(Player.GuildID) : 0,
                         Player.GuildName, Player.GuildRank != 0, Player.GuildRankName,
                         IsGuildWarScene(Scene));
    if (Set.OrganInfoType && Player.AllyID)
        OrganisationText(Player.AllyID, Society ? Society->GetAllyScore(Player.AllyID) : 0, Player.AllyName,
                         Player.AllyRank != 0, Player.AllyRankName, IsAllyWarScene(Scene));
}

void FPlate::Title(bool bCrown)
{
    // The crown takes the title picture's place, so both never appear on one plate.
    if (!Set.ShowPlayerTitle || Pawn.bMaskName || !Player.TitleID || bCrown)
        return;
    const VORN_Title* Record = ZkGame::Title(Player.TitleID);
    if (!Record)
        return;
    // IconOffset serves as the picture's width here, and half of it centres the picture on the
    // head point.
    const INT W = Record->IconOffset;
    Y -= TitleHeight;
    // The height is taken as soon as the title has a record, so the lines above don't jump when
    // the material is set later.
    if (Player.TitleMaterial)
        Tile(Player.TitleMaterial, ScreenX - W / 2, Y, W, TitleHeight);
}

void FPlate::AllyFlag()
{
    // The flag belongs to the alliance line: it needs the same settings, and it is dropped where
    // the guild is shown instead.
    if (!Set.ShowOrganInfo || Pawn.bMaskName || !Player.AllyID || !Set.OrganInfoType)
        return;
    // Space for the flag is reserved even if no texture is found for the alliance.
    Y -= FlagSize;
    FXqSocietyMgr* Society = ZkGame::Society();
    if (UMaterial* Flag = Society ? Society->GetAllyFlagTex(Player.AllyID) : nullptr)
        Tile(Flag, ScreenX - FlagSize / 2, Y, FlagSize, FlagSize);
}

void FPlate::Crown()
{
    UMaterial* Icon = GUI.GetCrownIcon();
    // Without an icon both sizes are 0 and Y doesn't move.
    const INT W = Icon ? Icon->MaterialUSize() : 0, H = Icon ? Icon->MaterialVSize() : 0;
    Y -= H;
    Tile(Icon, ScreenX - W / 2, Y, W, H);
}

void FPlate::JailCountdown()
{
    // Only the own pawn shows the countdown, and only while time is left.
    if (&Pawn != ZkGame::MyPawn() || ZkGame::RestImprisonedTime() <= 0.f)
        return;
    Canvas.DrawColor = JailYellow;
    // The factor is 1/60, seconds to minutes, and the result is rounded up: 61 seconds read as 2
    // minutes, and the last seconds still as 1.
    const INT Minutes = INT(std::ceil(ZkGame::RestImprisonedTime() * 0.016666668f));
    const FString Shown = FString::Printf(TEXT("離釋放時間還剩 %d 分鐘"), Minutes);
    INT XL = 0, YL = 0;
    Canvas.ClippedStrLen(Canvas.Font, 1.f, 1.f, XL, YL, *Shown);
    const bool bFlag = Pawn.AllyFlagActor && Pawn.AllyFlagActor->Texture;
    // The text is placed above the stack without changing Y, so it doesn't affect AllyFlagScreenY.
    // A flag actor with a texture pushes it up by another 40 pixels.
    Text(0, ScreenX - XL / 2, Y - (bFlag ? 60 : 20), XL, 20, Shown);
}

// The cached widths, measured again when 0; 0 while not shown.
void MeasureWidths(AZkBasePawn& Pawn, FZkPlayer& Player, const _GameSetting& Set, FZkGUIDataMgr& GUI,
                   UFont* Font)
{
    // Switching a part off clears its width, so it is measured afresh when switched on again.
    // While it is shown, nothing compares the cached width with the text: whoever changes
    // ShowName, bMaskName or the nick has to set the width to 0.
    if (!Set.ShowPlayerName)
        Pawn.NameWidth = 0;
    else if (Pawn.NameWidth == 0)
        Pawn.NameWidth = GUI.GetTextWidth(Font, Pawn.bMaskName ? Masked : *Pawn.ShowName);
    if (!Set.ShowPlayerNick || !Player.SubName[0])
        Pawn.NickWidth = 0;
    else if (Pawn.NickWidth == 0)
        Pawn.NickWidth = GUI.GetTextWidth(Font, *appBig5ToString(Player.SubName));
}
} // namespace PlayerPlateLocal

void AZkBasePawn::ShowInformation(UCanvas* Canvas)
{
    // These checks cover the pointers dereferenced below, among them the role and the GUI that
    // FPlate keeps as references.
    if (!Canvas || !ZkGame::Root() || !ZkGame::Ui() || !ZkGame::Events() || !OwnerRole || !ZkGame::InWorld())
        return;
    // Restores the canvas on return, so it has to be created before the plate font is set.
    FPlateCanvasState Saved(*Canvas);
    if (ZkUi::PlateFont())
        Canvas->Font = ZkUi::PlateFont();
    FZkPlayer& Player = *OwnerRole;
    const _GameSetting& Set = *ZkGame::Settings();
    PlayerPlateLocal::FPlate Plate{*Canvas,
                                   Set,
                                   *ZkGame::Ui(),
                                   *this,
                                   Player,
                                   LabelScreenPos.Z,
                                   INT(LabelScreenPos.X),
                                   INT(LabelScreenPos.Y)};
    // Hovering over or left-clicking a pawn shows its plate at any distance.
    const bool bBody = ViewDistance < PlayerPlateLocal::PlateDistance || ZkGame::Hovered(this) ||
                       ZkGame::LClickActor() == this;
    if (bBody)
    {
        Plate.HPBar();
        // Measuring needs the font chosen above and has to happen before NameLine, which lays out
        // its line from the two widths.
        PlayerPlateLocal::MeasureWidths(*this, Player, Set, Plate.GUI, Canvas->Font);
        const FZkPlayer* Me = ZkGame::MyPlayer();
        if (Me && ZkGame::Society())
        {
            // The crown marks players with the contest's status during the MarkOnly stage, and is
            // shown only to a viewer who belongs to an alliance.
            const bool bCrown = Me->AllyID != 0 &&
                                ZkGame::Society()->CheckInKingAllyActivity(KingAllyCode::MarkOnly) &&
                                Player.IsInStatusKind(KingAllyCode::StatusKind);
            Plate.NameLine(NameWidth, NickWidth, Set.ShowPlayerName != 0, Set.ShowPlayerNick != 0);
            Plate.OrganLine();
            Plate.Title(bCrown);
            Plate.AllyFlag();
            if (bCrown)
                Plate.Crown();
        }
    }
    Plate.JailCountdown();
    // Y is now the top of everything stacked, or the label point itself if the body was skipped.
    AllyFlagScreenY = FLOAT(Plate.Y);
    // The bubble has its own distance test, so a far pawn that shows its plate because it is
    // hovered still shows no speech.
    if (ViewDistance <= PlayerPlateLocal::PlateDistance && SpeechText.Len() && Player.InSpeechShowTime() &&
        SpeechImage)
        ZkSpeech::Draw(Canvas, this, &SpeechIcons);
}

void AZkBasePawn::PostRender(FLevelSceneNode* SceneNode, FRenderInterface* RI)
{
    APawn::PostRender(SceneNode, RI);
    // The same distance and time tests guard the drawing in ShowInformation, so the image isn't
    // updated while it can't be seen.
    if (ViewDistance <= PlayerPlateLocal::PlateDistance && SpeechText.Len() && OwnerRole &&
        OwnerRole->InSpeechShowTime())
        UpdateSpeech(SceneNode, RI, ZkUi::PlateFont());
}
