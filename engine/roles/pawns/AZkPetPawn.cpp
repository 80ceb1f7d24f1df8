// The pet pawn's plate, speech bubble and trace rule.
#include "roles/pawns/AZkPetPawn.h"

#include "Canvas.h"
#include "Material.h"
#include "RenderDevice.h"
#include "game/hooks/ImageHelpers.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "pets/FTzPet.h"
#include "pets/FTzPetMgr.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/pawns/PlateCanvas.h"
#include "roles/pawns/SpeechBubble.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/CI_ZkSceneMgr.h"

namespace
{
const FLOAT PlateDistance = 1000.f;
// Shorter than the drawing distance: between 500 and 1000 units an existing bubble is still shown
// but no longer redrawn.
const FLOAT SpeechRedrawDistance = 500.f;

UFont* NameFont()
{
    return ZkUi::PlateFont();
}

// Measures a text the first time and keeps the width in the caller's variable. 0 stands for not
// measured, so whoever changes the text must set the width back to 0. Without the GUI data it
// stays 0 and is tried again at the next call.
INT MeasureOnce(INT& Width, UFont* Font, const FString& Text)
{
    FZkGUIDataMgr* GUI = ZkGame::Ui();
    if (Width == 0 && GUI && Text.Len())
        Width = GUI->GetTextWidth(Font, *Text);
    return Width;
}

void DrawLine(UCanvas& Canvas, BYTE Justify, FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2, FLOAT Z, FColor Colour,
              const FString& Text)
{
    Canvas.DrawColor = Colour;
    // The text goes in as an argument of "%s", so a percent sign in a name isn't read as a format.
    Canvas.DrawTextJustifiedCheckZ(Justify, X1, Y1, X2, Y2, Z, TEXT("%s"), *Text);
}
} // namespace

// The follow NPC's time left: minutes from one minute on, else seconds;
// nothing once it ran out.
bool ZkFollowCountdownText(FLOAT Seconds, FString& Text, FColor& Colour)
{
    if (Seconds <= 0.f)
        return false;
    const INT Whole = INT(Seconds);
    // Amber from 300 seconds up, red below. At 150 seconds the line is red and reads 2 minutes,
    // since 150 / 60 is cut to a whole number; at 59.9 it reads 59 seconds.
    Colour = Seconds / 60.f >= 5.f ? FColor(255, 200, 39, 255) : FColor(255, 45, 45, 255);
    if (Seconds >= 60.f)
        Text = FString::Printf(*appBig5ToString("跟隨倒數：%d分鐘"), Whole / 60);
    else
        Text = FString::Printf(*appBig5ToString("跟隨倒數：%d秒"), Whole);
    return true;
}

void AZkPetPawn::Destroy()
{
    ZkReleaseSpeechMaterial(this);
    Super::Destroy();
}

INT AZkPetPawn::ShouldTrace(AActor* SourceActor, DWORD TraceFlags)
{
    // Root is tested before the own pet is asked for; without it, just a missing pet or a follow
    // NPC keeps the pawn out of traces.
    if (!Pet || Pet->bFollowNpc || (ZkGame::Root() && ZkGame::MyPet() == Pet))
        return 0;
    return APawn::ShouldTrace(SourceActor, TraceFlags);
}

void AZkPetPawn::ShowInformation(UCanvas* Canvas)
{
    if (!Canvas || !Pet || !ZkGame::Root())
        return;
    FPlateCanvasState Saved(*Canvas);
    if (UFont* Font = NameFont())
        Canvas->Font = Font;
    UFont* Font = Canvas->Font;
    const FLOAT X = LabelScreenPos.X, Y = LabelScreenPos.Y, Z = LabelScreenPos.Z;
    const bool bNear = ViewDistance < PlateDistance;
    // Being under the mouse or clicked shows the plate even when pet names are off or the pawn is
    // far away.
    const bool bPicked = ZkGame::Hovered(this) || ZkGame::LClickActor() == this;
    const bool bOwnFollower = Pet->bFollowNpc && Pet->Master && Pet->Master == ZkGame::MyPlayer();
    const FColor NameColour = Pet->bFollowNpc ? FColor(0, 255, 0, 255) : FColor(255, 128, 0, 255);
    bool bCountdown = false;
    // With names on, the own pet's plate shows at any distance and the others' within
    // PlateDistance.
    if ((ZkGame::ShowPetNames() && (ZkGame::MyPetPawn() == this || bNear)) || bPicked)
    {
        // Half the width goes to each side of X to centre the line. The halving is done in whole
        // numbers, so a width of 81 gives 40.
        const FLOAT W = FLOAT(MeasureOnce(NameWidth, Font, ShowName) / 2);
        DrawLine(*Canvas, 0, X - W, Y - 60.f, X + W, Y - 40.f, Z, NameColour, ShowName);
        const FLOAT TW = FLOAT(MeasureOnce(TypeNameWidth, Font, TypeName) / 2);
        DrawLine(*Canvas, 0, X - TW, Y - 40.f, X + TW, Y - 20.f, Z, FColor(255, 255, 0, 255), TypeName);
        bCountdown = bOwnFollower;
    }
    else if (bOwnFollower && (bNear || bPicked))
    {
        const FLOAT W = FLOAT(MeasureOnce(NameWidth, Font, ShowName) / 2);
        DrawLine(*Canvas, 0, X - W, Y - 40.f, X + W, Y - 20.f, Z, NameColour, ShowName);
        bCountdown = true;
    }
    FString Text;
    FColor Colour;
    // The countdown has a fixed box of 150 units around X, as its text changes all the time and
    // isn't measured.
    if (bCountdown && ZkGame::Pets() &&
        ZkFollowCountdownText(ZkGame::Pets()->FollowNpcTimeLeft, Text, Colour))
        DrawLine(*Canvas, 1, X - 75.f, Y - 65.f, X + 75.f, Y - 45.f, Z, Colour, Text);
    // The bubble doesn't depend on the name option, but it needs an image already made by an
    // earlier redraw.
    if (ViewDistance <= PlateDistance && SpeechText.Len() && Pet->InSpeechShowTime() && SpeechImage)
        ZkSpeech::Draw(Canvas, this, nullptr);
}

void AZkPetPawn::PostRender(FLevelSceneNode* SceneNode, FRenderInterface* RI)
{
    APawn::PostRender(SceneNode, RI);
    if (ViewDistance <= SpeechRedrawDistance && SpeechText.Len() && Pet && Pet->InSpeechShowTime())
        UpdateSpeech(SceneNode, RI, NameFont());
}

void AZkPetPawn::UpdateSpeech(FLevelSceneNode*, FRenderInterface* RI, UFont* Font)
{
    // No target means there is nothing to draw into, and End is not called for it.
    FRenderTarget* Target = ZkSpeech::Begin(this, RI);
    if (!Target)
        return;
    using namespace ZkSpeech;
    // Sizing comes before the backdrop, which is stretched to SpeechWidth by SpeechHeight.
    SizePlainText(this, Font);
    if (UMaterial* Backdrop = ZkGame::Scene()->GetSpeechBackdrop())
    {
        FCanvasUtil Util(Target, RI);
        Util.DrawTileStretched(Backdrop, 0.f, 0.f, FLOAT(SpeechWidth), FLOAT(SpeechHeight),
                               FColor(255, 255, 255, 255));
        // The backdrop has to be sent out before the text is drawn, or it could end up over the
        // letters.
        Util.Flush();
    }
    DrawPlainText(this, RI, Font);
    End(RI);
}
