// The player's plate on a recording canvas: the own player and another, the
// other's head point at (400, 300), a metric font of 10 x 16 glyphs (so a
// name's width is ten pixels a character) and the plate's materials in the
// catalogue.
#include "../../GameRig.h"

#include "Canvas.h"
#include "Content.h"
#include "Font.h"
#include "Material.h"
#include "SceneNode.h"
#include "combat/FZkFightMgr.h"
#include "game/manager/FZkGameMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace
{
// Puts two players with real pawns in the world at the same head point, so that the own plate and
// another's can be compared directly. A test changes the role, the pawn or the manager, calls
// Show() and reads what the canvas recorded, by text, by number of tiles or by the area they
// cover. Positions can be given as exact numbers because the glyphs and the textures have fixed
// sizes.
class PlayerPlate : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        GContent.Empty();
        for (const TCHAR* Line : {TEXT("Texture UI02.Bloo_fb_001b USize=70 VSize=6"),
                                  TEXT("Texture UI01.Bloo_007b USize=70 VSize=6"),
                                  TEXT("Texture UI01_RQ.backup_001b USize=32 VSize=18"),
                                  TEXT("Texture UI02_RQ.sys_talk_002b USize=64 VSize=64")})
            GContent.AddLine(Line);
        AddMgr();
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
        Mgr->UserSetting.ShowPlayerName = 1;
        Font = ConstructObject<UFont>();
        // Narrow and wide glyphs get the same width, so a text's width is its length times ten,
        // whatever its characters.
        Font->CharWidth = Font->WideWidth = 10;
        Canvas = ConstructObject<UCanvas>();
        Canvas->Font = Font;
        Canvas->ClipX = 800.f, Canvas->ClipY = 600.f;
        Me = NewPlayer(1, TEXT("Myself"));
        Mgr->SetMyPlayer(Me);
        Mgr->SetMyPawn(Me->Pawn);
        Other = NewPlayer(2, TEXT("Other"));
        Other->MaxHP = Other->CurHP = 100;
    }
    void TearDown() override
    {
        GameRig::TearDown();
        // The catalogue is global and would otherwise carry these textures into the next test.
        GContent.Empty();
    }
    // The role and its pawn point at each other because the plate needs both: it is drawn by the
    // pawn, but values such as the PK colour and the guild are set on the role.
    FZkPlayer* NewPlayer(DWORD ID, const TCHAR* Name)
    {
        FZkPlayer* Player = new FZkPlayer();
        Player->RoleID = ID;
        AZkBasePawn* Pawn = Spawn<AZkBasePawn>(FVector(0, 0, 100));
        Player->Pawn = Pawn;
        Pawn->OwnerRole = Player;
        Pawn->ShowName = Name;
        Pawn->LabelScreenPos = FVector(400.f, 300.f, 0.5f);
        // Near enough for the whole plate; at 1000 only the bubble is left.
        Pawn->ViewDistance = 500.f;
        Mgr->m_FZkRoleMgr->AddPlayer(Player);
        return Player;
    }
    AZkBasePawn* PawnOf(FZkPlayer* Player) { return static_cast<AZkBasePawn*>(Player->Pawn); }
    // Empties the canvas first, so that counts and positions belong to this one draw.
    void Show(FZkPlayer* Player)
    {
        Canvas->Drawn.Empty();
        PawnOf(Player)->ShowInformation(Canvas);
    }
    const FCanvasItem* Text(const TCHAR* Shown) const
    {
        for (const FCanvasItem& Item : Canvas->Drawn)
            if (Item.Kind == FCanvasItem::Text && Item.String == Shown)
                return &Item;
        return nullptr;
    }
    // Each matching tile adds one. A null material counts as none, so a texture that was not found
    // gives 0.
    INT Tiles(UMaterial* Material) const
    {
        INT N = 0;
        for (const FCanvasItem& Item : Canvas->Drawn)
            N += Item.Kind == FCanvasItem::Tile && Item.Material == Material && Material;
        return N;
    }
    // The width and height a material's tiles cover together (the pieces of
    // a nine-slice).
    std::pair<FLOAT, FLOAT> Covered(UMaterial* Material) const
    {
        // The limits start inside out, so the first matching tile sets all four. With no tile at
        // all the size comes out negative and cannot equal an expected one.
        FLOAT X0 = 1e9f, Y0 = 1e9f, X1 = -1e9f, Y1 = -1e9f;
        for (const FCanvasItem& Item : Canvas->Drawn)
            if (Item.Kind == FCanvasItem::Tile && Item.Material == Material && Material)
            {
                X0 = std::min(X0, Item.X), Y0 = std::min(Y0, Item.Y);
                X1 = std::max(X1, Item.X + Item.XL), Y1 = std::max(Y1, Item.Y + Item.YL);
            }
        return {X1 - X0, Y1 - Y0};
    }
    // Looks for the name as the pawn holds it. A masked player shows question marks instead, so
    // for one the result would be the all-zero colour.
    FColor NameColour(FZkPlayer* Player)
    {
        Show(Player);
        const FCanvasItem* Name = Text(*PawnOf(Player)->ShowName);
        return Name ? Name->Color : FColor(0, 0, 0, 0);
    }

    UFont* Font = nullptr;
    UCanvas* Canvas = nullptr;
    FZkPlayer* Me = nullptr;
    FZkPlayer* Other = nullptr;
};

TEST_F(PlayerPlate, OthersHaveAnHPBarTheOwnPlateHasNone)
{
    UMaterial* Back = Mgr->m_FZkGUIDataMgr->GetHPBarBack();
    Show(Other);
    // The bar is as wide and high as its 70 x 6 texture: the nine-slice's
    // four corners.
    EXPECT_EQ(Tiles(Back), 4);
    // The corners are 35 x 3 each and fill the bar completely, so no spans are drawn between them.
    EXPECT_EQ(Covered(Back), std::make_pair(70.f, 6.f));
    const FCanvasItem* Name = Text(TEXT("Other"));
    ASSERT_NE(Name, nullptr);
    EXPECT_EQ(Name->X, 375.f); // fifty pixels wide, centred on the head
    EXPECT_LT(Name->Y, 280.f);
    // 262 plus the 18 pixels of a name backdrop is 280, the line above which the name has to
    // start.
    EXPECT_EQ(PawnOf(Other)->AllyFlagScreenY, 262.f) << "the plate's top above bar and name";
    Show(Me);
    EXPECT_EQ(Tiles(Back), 0);
    ASSERT_NE(Text(TEXT("Myself")), nullptr);
    // Without a bar the name comes down to at most 18 pixels above the head.
    EXPECT_GE(Text(TEXT("Myself"))->Y, 282.f);
}

TEST_F(PlayerPlate, AtAThousandUnitsOnlyTheBubbleShows)
{
    AZkBasePawn* Pawn = PawnOf(Other);
    Pawn->ViewDistance = 1000.f;
    Pawn->SpeechText = TEXT("Hi");
    // The bubble borrows the name backdrop's material. The count of one below therefore also shows
    // that no backdrop was drawn, as its pieces would be counted too.
    Pawn->SpeechImage = Mgr->m_FZkGUIDataMgr->GetNameBackdrop();
    Other->SpeechDuration = 5.f;
    Show(Other);
    EXPECT_EQ(Text(TEXT("Other")), nullptr);
    EXPECT_EQ(Tiles(Pawn->SpeechImage), 1);
}

TEST_F(PlayerPlate, AMaskedPlayerShowsOnlyQuestionMarks)
{
    PawnOf(Other)->bMaskName = 1;
    PawnOf(Other)->NameWidth = 0;
    Show(Other);
    const FCanvasItem* Masked = Text(TEXT("????"));
    ASSERT_NE(Masked, nullptr);
    EXPECT_EQ(Text(TEXT("Other")), nullptr);
    // The 32 x 18 backdrop over 40 x 18: four corners of 16 x 9 and the
    // top and bottom spans of the 8 pixels between.
    UMaterial* Backdrop = Mgr->m_FZkGUIDataMgr->GetNameBackdrop();
    EXPECT_EQ(Tiles(Backdrop), 6);
    // Across, 16 + 8 + 16 = 40, the width of four marks of ten pixels. Down, 9 + 9 = 18 leaves no
    // height for the side and middle pieces, hence six tiles and not nine.
    EXPECT_EQ(Covered(Backdrop), std::make_pair(40.f, 18.f)) << "the backdrop is as wide as the text";
}

// The steps build on each other: team, PK index and scene keep their values until a later line
// changes them, so moving a check changes what it tests.
TEST_F(PlayerPlate, NameColoursFollowTeamAndPlace)
{
    Other->PKColorIndex = 2;
    EXPECT_EQ(NameColour(Other), FColor(255, 39, 40)) << "the PK colour by default";
    FZkFightMgr* Fight = Mgr->m_FZkFightMgr;
    Fight->TeamMembers[0].RoleID = 2;
    Fight->PartyMemberCount = 1;
    EXPECT_EQ(NameColour(Other), FColor(0, 255, 255)) << "a team mate is cyan";
    // The player is still in the team here, so index 9 goes before the team's cyan.
    Other->PKColorIndex = 9;
    EXPECT_EQ(NameColour(Other), FColor(222, 39, 255)) << "PK index 9 keeps the place's colour";
    // The team slot still holds role 2, but a count of 0 ends the membership.
    Fight->PartyMemberCount = 0;
    Mgr->m_SceneNo = 1020;
    // Index 2 has the colour (255, 39, 40) of its own, so the plain (255, 0, 0) below must come
    // from the scene.
    Other->PKColorIndex = 2;
    EXPECT_EQ(NameColour(Other), FColor(255, 0, 0)) << "in scene 1020 everyone else is red";
    Me->PKColorIndex = 2;
    EXPECT_EQ(NameColour(Me), FColor(255, 39, 40)) << "and the own name keeps its colour";
    Mgr->m_SceneNo = 5005;
    EXPECT_EQ(NameColour(Other), FColor(255, 0, 0));
    // In this scene the guild decides: the same guild 7 gives blue, and guild 8 against 7 gives
    // red.
    Mgr->m_SceneNo = 1022;
    Me->GuildID = 7;
    Other->GuildID = 7;
    EXPECT_EQ(NameColour(Other), FColor(0, 128, 255));
    Other->GuildID = 8;
    EXPECT_EQ(NameColour(Other), FColor(255, 0, 0));
}

TEST_F(PlayerPlate, TheJailCountdownShowsEvenWithoutThePlate)
{
    PawnOf(Me)->ViewDistance = 5000.f;
    // Minutes are rounded up: 61 seconds are shown as 2 minutes.
    Mgr->SetRestImprisonedTime(61.f);
    Show(Me);
    EXPECT_NE(Text(TEXT("離釋放時間還剩 2 分鐘")), nullptr);
    EXPECT_EQ(Text(TEXT("Myself")), nullptr);
    Show(Other);
    EXPECT_EQ(Text(TEXT("離釋放時間還剩 2 分鐘")), nullptr) << "only over the own pawn";
}

// Lays out bubbles for the other player and checks the stored lines, icons and size. The expected
// numbers come from the ten pixel glyphs, 16 high, and from the bubble's borders.
class PlayerBubble : public PlayerPlate
{
protected:
    void Say(const FString& Text)
    {
        AZkBasePawn* Pawn = PawnOf(Other);
        Pawn->SpeechText = Text;
        // UpdateSpeech lays the text out only while this mark is set, so a new text without it
        // would keep the old bubble.
        Pawn->bSpeechDirty = 1;
        Pawn->UpdateSpeech(nullptr, &RI, Font);
    }
    // A code is the mark character followed by five digits.
    static FString Code(const TCHAR* Digits) { return FString(TEXT("\x1c")) + Digits; }
    FRenderInterface RI;
};

TEST_F(PlayerBubble, AShortTextGetsTheSmallestBubbleCentred)
{
    Say(TEXT("ab"));
    AZkBasePawn* Pawn = PawnOf(Other);
    // The text is only 20 wide, but the inside is at least 30; with 10 on each side that makes 50.
    EXPECT_EQ(Pawn->SpeechWidth, 50);
    EXPECT_EQ(Pawn->SpeechHeight, 16 + 30);
    ASSERT_EQ(Pawn->SpeechLines.Num(), 1);
    UFinalBlend* Image = Cast<UFinalBlend>(Pawn->SpeechImage);
    ASSERT_NE(Image, nullptr);
    FRenderTarget* Target = Cast<UScriptedTexture>(Image->Material)->GetRenderTarget();
    const FRenderTile* First = nullptr;
    // Only a glyph is expected to be exactly 10 wide, so the first such tile is the letter a.
    for (const FRenderTile& Tile : Target->Tiles)
        if (Tile.XL == 10.f && !First)
            First = &Tile;
    ASSERT_NE(First, nullptr);
    EXPECT_EQ(First->X, 15.f) << "centred: 10 plus (30 - 20) / 2";
}

TEST_F(PlayerBubble, LinesWrapPastTheirWidth)
{
    // With glyphs of 4 pixels the limit can be met exactly: 59 * 4 = 236, which is 256 less 10 on
    // each side. The sixtieth makes 240 and wraps.
    Font->CharWidth = 4;
    FString Text;
    for (INT i = 0; i < 59; i++)
        Text += TEXT("a");
    Say(Text);
    EXPECT_EQ(PawnOf(Other)->SpeechLines.Num(), 1) << "236 pixels stay on one line";
    EXPECT_EQ(PawnOf(Other)->SpeechWidth, 256);
    Say(PawnOf(Other)->SpeechText + TEXT("b"));
    ASSERT_EQ(PawnOf(Other)->SpeechLines.Num(), 2);
    // The end is exclusive: the first line holds glyphs 0 to 58 and the next starts at 59.
    EXPECT_EQ(PawnOf(Other)->SpeechLines(0).EndGlyph, 59);
    // Two lines of 16 with a gap of 5, and 30 for the borders: 67.
    EXPECT_EQ(PawnOf(Other)->SpeechHeight, 16 + 5 + 16 + 30);
}

TEST_F(PlayerBubble, CodesAreEmoticonsOrItemLinks)
{
    Say(TEXT("hi") + Code(TEXT("00300")) + TEXT("x") + Code(TEXT("01301")));
    AZkBasePawn* Pawn = PawnOf(Other);
    ASSERT_EQ(Pawn->SpeechIcons.Num(), 2);
    // The two codes are numbered differently: 00300 becomes emoticon 0, while 01301 keeps its
    // number as an item.
    EXPECT_EQ(Pawn->SpeechIcons(0).Id, 0);
    EXPECT_EQ(Pawn->SpeechIcons(1).Id, 1301);
    ASSERT_EQ(Pawn->SpeechLines.Num(), 1);
    EXPECT_TRUE(Pawn->SpeechLines(0).bHasIcon);
    EXPECT_EQ(Pawn->SpeechHeight, 32 + 30) << "a line with an emoticon is 32 high";
    EXPECT_EQ(Pawn->SpeechIcons(0).Y, 10.f) << "an emoticon sits at the line's top";
    // The line is 32 high and its text 16, so the text moves down by half the difference: 10 + 8 =
    // 18.
    EXPECT_EQ(Pawn->SpeechIcons(1).Y, 18.f) << "an item link moves down with the line's text";
    // After the left border of 10 come the two letters of "hi", 20 pixels wide.
    EXPECT_EQ(Pawn->SpeechIcons(0).X, 30.f);

    // The literal is split because a hex escape takes in every hex digit that follows; in one
    // piece the 12 would become part of the mark.
    Say(TEXT("a\x1c") TEXT("12"));
    EXPECT_EQ(Pawn->SpeechIcons.Num(), 0) << "a mark without five characters after it is a character";
}
} // namespace
