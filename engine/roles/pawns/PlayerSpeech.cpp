// A player's bubble: the text laid out in lines of glyphs, emoticons and
// item links (character 28 and five digits), then drawn into the image.
#include "roles/pawns/AZkBasePawn.h"

#include "Canvas.h"
#include "Client.h"
#include "GameEngine.h"
#include "RenderDevice.h"
#include "Font.h"
#include "Material.h"
#include "SceneNode.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "roles/pawns/SpeechBubble.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
const TCHAR CodeMark = 28;
const INT CodeDigits = 5;
const INT IconLineHeight = 32;
const INT IconLineStep = 37;
const INT MinBubbleWidth = 50;
const INT ItemLinkFrom = 1000;

// One element of the layout: a glyph (with its page) or a code.
struct FGlyphEntry
{
    INT StartU = 0, StartV = 0, Width = 0, Height = 0;
    UTexture* Page = nullptr;
    bool bCode = false;
};

// Asks only for five more characters, whatever they are. It stops at the terminator, so a code cut
// short is not read past the text's end; UpdateSpeech then lays its mark out as an ordinary glyph.
bool IsCodeAt(const TCHAR* P)
{
    if (*P != CodeMark)
        return false;
    for (INT i = 1; i <= CodeDigits; i++)
        if (!P[i])
            return false;
    return true;
}

// Stops at the first character that is no digit: "01234" gives 1234, "12x45" gives 12.
INT CodeNumber(const TCHAR* P)
{
    INT N = 0;
    for (INT i = 1; i <= CodeDigits && P[i] >= '0' && P[i] <= '9'; i++)
        N = N * 10 + (P[i] - '0');
    return N;
}

// The room a code takes in the line: its six characters as the canvas
// measures them, or 32 without a canvas.
FLOAT CodeWidth(const TCHAR* P, UFont* Font)
{
    UViewport* Viewport = GGameEngine && GGameEngine->Client && GGameEngine->Client->Viewports.Num()
                              ? GGameEngine->Client->Viewports(0)
                              : nullptr;
    UCanvas* Canvas = Viewport ? Viewport->Canvas : nullptr;
    if (!Canvas)
        return 32.f;
    // Seven places: the mark, the five digits and the zero that ends the string for the measuring.
    TCHAR Code[CodeDigits + 2] = {};
    for (INT i = 0; i <= CodeDigits; i++)
        Code[i] = P[i];
    FLOAT XL = 0.f, YL = 0.f;
    Canvas->ClippedStrLenEX(Font, 1.f, 1.f, XL, YL, Code);
    return FLOAT(INT(XL));
}

// A glyph found on a page gives its texel rectangle, whose size is also its drawn size. Otherwise
// Page stays null, and with a paged font the size stays 0, so the character takes no room in the
// line.
FGlyphEntry GlyphOf(FZkGUIDataMgr* GUI, UFont* Font, TCHAR C)
{
    FGlyphEntry Entry;
    INT Page = 0;
    const FFontCharacter* Glyph = GUI ? GUI->GetFontCharCharacter(Font, C, Page) : nullptr;
    if (Glyph)
    {
        return FGlyphEntry{Glyph->StartU, Glyph->StartV, Glyph->USize, Glyph->VSize,
                           Font->Pages(Page).Texture};
    }
    // Fonts drawn by the text renderer carry metrics, not pages.
    if (Font && !Font->Pages.Num())
        Font->GetCharSize(C, Entry.Width, Entry.Height);
    return Entry;
}
} // namespace

void AZkBasePawn::UpdateSpeech(FLevelSceneNode*, FRenderInterface* RI, UFont* Font)
{
    FRenderTarget* Target = ZkSpeech::Begin(this, RI);
    if (!Target)
        return;
    using namespace ZkSpeech;
    FZkGUIDataMgr* GUI = ZkGame::Ui();
    SpeechIcons.Empty();
    SpeechLines.Empty();
    // The height of a capital A serves as the height of a text line.
    const FGlyphEntry A = GlyphOf(GUI, Font, 'A');
    const INT H = A.Height;
    const INT W = IMAGE_SIZE - 2 * MARGIN;

    // Lines of elements, wrapped at W.
    TArray<FGlyphEntry> Glyphs;
    FLOAT LineWidth = 0.f;
    bool bLineIcon = false;
    for (const TCHAR* P = *SpeechText; *P; P++)
    {
        FLOAT Width;
        bool bIcon = false;
        if (IsCodeAt(P))
        {
            FGlyphEntry Code;
            Code.bCode = true;
            Glyphs.AddItem(Code);
            const INT N = CodeNumber(P);
            // Numbers above 1000 stay item IDs; the others drop by 300, so 300 becomes emoticon 0
            // and 539 emoticon 239. Below 300 the Id turns negative: the code still takes its
            // room, but DrawIcon shows nothing.
            FIMICONINFO Icon{N > ItemLinkFrom ? N : N - 300, CodeWidth(P, Font), 0.f, 0.f};
            bIcon = N <= ItemLinkFrom;
            SpeechIcons.AddItem(Icon);
            Width = Icon.Width;
            // Leaves P on the code's last character, so that the loop's own increment moves past
            // it.
            P += CodeDigits;
        }
        else
        {
            Glyphs.AddItem(GlyphOf(GUI, Font, *P));
            Width = FLOAT(Glyphs.Last().Width);
        }
        // The element is already in Glyphs, so on overflow the line ends just before it and it
        // opens the next one. With W at 236, 230 + 10 closes the line and the next starts at 10;
        // exactly 236 still fits.
        if (LineWidth + Width > FLOAT(W))
        {
            SpeechLines.AddItem(FLINE_INFO{Glyphs.Num() - 1, bLineIcon});
            LineWidth = Width;
            bLineIcon = bIcon;
        }
        else
        {
            LineWidth += Width;
            bLineIcon = bLineIcon || bIcon;
        }
    }
    // The loop closes a line only on overflow, so the last one is closed here; an empty text gives
    // one line without elements.
    SpeechLines.AddItem(FLINE_INFO{Glyphs.Num(), bLineIcon});

    const INT ContentWidth = SpeechLines.Num() > 1 ? W : INT(LineWidth);
    // This sum has to match the steps of Y in the drawing loop. With H 12, a text line followed by
    // an icon line gives 30 + 12 + (32 + 5) = 79.
    INT Height = 30;
    for (INT i = 0; i < SpeechLines.Num(); i++)
        Height += (SpeechLines(i).bHasIcon ? IconLineHeight : H) + (i ? LINE_GAP : 0);
    INT Width = ContentWidth + 2 * MARGIN;
    INT Centring = 0;
    if (Width < MinBubbleWidth)
    {
        // Content 10 wide would give a bubble of 30; it becomes 50, and (50 - 20 - 10) / 2 = 10
        // moves the text right to the middle.
        Centring = (MinBubbleWidth - 2 * MARGIN - ContentWidth) / 2;
        Width = MinBubbleWidth;
    }
    SpeechWidth = Width;
    SpeechHeight = Height;

    FCanvasUtil Util(Target, RI);
    const FColor Unshaded(255, 255, 255, 255);
    if (UMaterial* Backdrop = GUI ? GUI->GetSpeechBackdrop(OwnerRole ? OwnerRole->Look.Gender : 0) : nullptr)
        Util.DrawTile(0.f, 0.f, FLOAT(Width), FLOAT(Height), 0.f, 0.f, FLOAT(Backdrop->MaterialUSize()),
                      FLOAT(Backdrop->MaterialVSize()), 0.f, Backdrop, Unshaded);
    // Entry and Icon run on across the lines. The layout added each code to Glyphs and SpeechIcons
    // together, so the next code always belongs to the next icon.
    INT Y = MARGIN, Entry = 0, Icon = 0;
    for (const FLINE_INFO& Line : SpeechLines)
    {
        FLOAT X = FLOAT(MARGIN + Centring);
        const INT Down = Line.bHasIcon ? (IconLineHeight - H) / 2 : 0;
        for (; Entry < Line.EndGlyph && Entry < Glyphs.Num(); Entry++)
        {
            const FGlyphEntry& G = Glyphs(Entry);
            // A code only gets its position here, kept in SpeechIcons for ZkSpeech::Draw. An item
            // link is lowered with the text, while an emoticon starts at the line's top.
            if (G.bCode && Icon < SpeechIcons.Num())
            {
                FIMICONINFO& Placed = SpeechIcons(Icon++);
                Placed.X = X;
                Placed.Y = FLOAT(Y + (Placed.Id > ItemLinkFrom ? Down : 0));
                X += Placed.Width;
                continue;
            }
            Util.DrawTile(X, FLOAT(Y + Down), FLOAT(G.Width), FLOAT(G.Height), FLOAT(G.StartU),
                          FLOAT(G.StartV), FLOAT(G.Width), FLOAT(G.Height), 0.f, G.Page, Unshaded);
            X += FLOAT(G.Width);
        }
        Y += Line.bHasIcon ? IconLineStep : H + LINE_GAP;
    }
    // The batched tiles must go out while the bubble is still the render target, because End
    // restores the earlier one.
    Util.Flush();
    End(RI);
}
