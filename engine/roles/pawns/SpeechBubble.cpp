// The bubble image of a pawn's speech and its drawing on the screen.
#include "roles/pawns/SpeechBubble.h"

#include "Canvas.h"
#include "Material.h"
#include "SceneNode.h"
#include "game/hooks/ImageHelpers.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "ui/FZkGUIDataMgr.h"

#include <cmath>
#include <cstring>

namespace
{
// The bubble's image: a scripted texture (the render target it is drawn
// on) under an alpha blend that tests and writes depth.
UFinalBlend* MakeImage()
{
    // Both objects are made in the transient package, so they are not saved with a level. The
    // blend refers to the texture through Material, which is how Begin finds the target again.
    UScriptedTexture* Target =
        ConstructObject<UScriptedTexture>(UScriptedTexture::StaticClass(), GetTransientPackage());
    Target->USize = Target->VSize = ZkSpeech::IMAGE_SIZE;
    Target->Format = TEXF_RGBA8;
    UFinalBlend* Blend = ConstructObject<UFinalBlend>(UFinalBlend::StaticClass(), GetTransientPackage());
    Blend->Material = Target;
    Blend->FrameBufferBlending = 2;
    Blend->ZWrite = 1;
    Blend->ZTest = 1;
    Blend->AlphaTest = 0;
    Blend->TwoSided = 0;
    Blend->AlphaRef = 0;
    return Blend;
}

// An unknown item, or no item manager, gives an empty text instead of empty brackets.
FString ItemLinkText(WORD ItemID)
{
    FZkItemMgr* Items = ZkGame::Items();
    const _ZK_ItemDataType* Item = Items ? Items->GetItemData(ItemID) : nullptr;
    if (!Item)
        return FString();
    // One byte more than the field and zeroed, so a name that fills the whole field still ends in
    // a zero.
    char Name[sizeof(Item->Name) + 1] = {};
    std::memcpy(Name, Item->Name, sizeof(Item->Name));
    return FString(TEXT("[")) + appBig5ToString(Name) + TEXT("]");
}

// Icon positions are relative to the bubble, and X and Y are its corner on the screen. An Id that
// is neither an emoticon nor above 1000, such as a negative one, draws nothing.
void DrawIcon(UCanvas* Canvas, const FIMICONINFO& Icon, FLOAT X, FLOAT Y)
{
    if (Icon.Id >= 0 && Icon.Id < ZkUi::EmoticonCount)
    {
        UMaterial* Emoticon = ZkUi::Emoticon(Icon.Id);
        if (!Emoticon)
            return;
        Canvas->SetPos(X + Icon.X, Y + Icon.Y);
        Canvas->DrawTileJustified(Emoticon, 0, FLOAT(Emoticon->MaterialUSize()),
                                  FLOAT(Emoticon->MaterialVSize()));
        return;
    }
    if (Icon.Id <= 1000 || !ZkGame::Items())
        return;
    const FString Text = ItemLinkText(WORD(Icon.Id));
    INT XL = 0, YL = 0;
    // The text is measured first so that the box given to DrawTextJustified is exactly its size
    // and starts at the icon's place.
    Canvas->ClippedStrLen(Canvas->Font, 1.f, 1.f, XL, YL, *Text);
    const FLOAT Left = X + Icon.X, Top = Y + Icon.Y;
    Canvas->DrawTextJustified(*Text, 0, Left, Top, Left + FLOAT(XL), Top + FLOAT(YL));
}
} // namespace

namespace ZkSpeech
{
FRenderTarget* Begin(APawn* Pawn, FRenderInterface* RI)
{
    // During precaching the flag is left set, so the text is still drawn at a later call.
    if (!Pawn->bSpeechDirty || Pawn->bSpeechPrecaching)
        return nullptr;
    // Cleared before drawing, so that one change of text leads to one refresh and not to one at
    // each call.
    Pawn->bSpeechDirty = 0;
    if (!ZkGame::Scene() || !RI)
        return nullptr;
    if (!Pawn->SpeechImage)
        Pawn->SpeechImage = MakeImage();
    UFinalBlend* Blend = Cast<UFinalBlend>(Pawn->SpeechImage);
    UScriptedTexture* Image = Blend ? Cast<UScriptedTexture>(Blend->Material) : nullptr;
    // Every null return comes before PushState, so a caller that gets null must not call End.
    if (!Image)
        return nullptr;
    FRenderTarget* Target = Image->GetRenderTarget();
    // The state is saved before the target changes; End's PopState relies on this to bring the
    // previous target back.
    RI->PushState();
    RI->SetRenderTarget(Target);
    RI->Clear(FColor(0, 0, 0, 0));
    // Clearing the target forgets what was drawn on it.
    Target->Tiles.Empty();
    return Target;
}

void End(FRenderInterface* RI)
{
    RI->PopState();
}

void Draw(UCanvas* Canvas, APawn* Pawn, const TArray<FIMICONINFO>* Icons)
{
    Canvas->Style = STY_Normal;
    Canvas->DrawColor = FColor(255, 255, 255, 255);
    // Rounds to the nearest whole pixel and centres the bubble on the label: 300.4 with a width of
    // 101 gives 300 - 50 = 250. Its lower edge lies 20 pixels above the label.
    const FLOAT X = FLOAT(INT(std::floor(Pawn->LabelScreenPos.X + 0.5f)) - Pawn->SpeechWidth / 2);
    const FLOAT Y = FLOAT(INT(std::floor(Pawn->LabelScreenPos.Y + 0.5f)) - Pawn->SpeechHeight - 20);
    // The tile and the icons are placed at screen positions; the plate
    // puts the canvas back afterwards.
    Canvas->DrawTile(Pawn->SpeechImage, X, Y, FLOAT(Pawn->SpeechWidth), FLOAT(Pawn->SpeechHeight), 0.f, 0.f,
                     FLOAT(Pawn->SpeechWidth), FLOAT(Pawn->SpeechHeight), Pawn->LabelScreenPos.Z,
                     ColorPlane(Canvas->DrawColor), FPlane());
    // Drawn after the tile so that they lie on top of the bubble.
    if (Icons)
        for (const FIMICONINFO& Icon : *Icons)
            DrawIcon(Canvas, Icon, X, Y);
}
} // namespace ZkSpeech

// Without the GUI manager both sizes become 0.
void ZkSpeech::SizePlainText(APawn* Pawn, UFont* Font)
{
    INT W = 0, H = 0;
    if (ZkGame::Ui())
        ZkGame::Ui()->GetTextHeightWidth(W, H, Font, *Pawn->SpeechText, IMAGE_SIZE, MARGIN, LINE_GAP);
    Pawn->SpeechWidth = W;
    // The image has no rows beyond 256, so a text 300 high is shown as 256.
    Pawn->SpeechHeight = H > IMAGE_SIZE ? IMAGE_SIZE : H;
}

// Uses the same margin and line gap as SizePlainText; if they differed, the text would no longer
// fit the measured bubble.
void ZkSpeech::DrawPlainText(APawn* Pawn, FRenderInterface* RI, UFont* Font)
{
    UFinalBlend* Image = Cast<UFinalBlend>(Pawn->SpeechImage);
    DrawTextOnMaterial(RI, MARGIN, MARGIN, Image, Font, *Pawn->SpeechText, FColor(255, 255, 255, 255), MARGIN,
                       LINE_GAP);
}
