// The NPC's plate: HP bar (a framed one for bosses), the name in the colour
// that tells what the NPC is, the title line, and the speech bubble.
#include "roles/pawns/AZkNpcPawn.h"

#include "Client.h"
#include "Font.h"
#include "Material.h"
#include "RenderDevice.h"
#include "game/hooks/ImageHelpers.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/managers/NpcRecords.h"
#include "roles/npc/FZkNpc.h"
#include "roles/pawns/PlateCanvas.h"
#include "roles/pawns/SpeechBubble.h"
#include "roles/player/FZkPlayer.h"
#include "society/activity/FTzActivity.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/CI_ZkSceneMgr.h"

#include <cstring>

namespace
{
// Draws an NPC's plate in two steps. PostRender has UpdateSpeech render the speech bubble into an
// image, and ShowInformation draws the plate on the canvas, stacking its lines upwards from
// LabelScreenPos by lowering Y 20 pixels a line. NameColour picks the name's colour from the
// record's class and hands class 0 on to ModeColour, which hands mode 5 on to RelationColour.
// FPlateCanvasState restores the canvas when ShowInformation returns.
const BYTE BossMode = 18;
const BYTE RelationMode = 5;
const FLOAT PlateDistance = 1000.f;
const FLOAT NpcSpeechDistance = 500.f;
const INT BarWidth = 70;
const DWORD Yellow = 0xFFFFFF00;

WORD OwnLevel()
{
    return ZkGame::MyRoleData() ? ZkGame::MyRoleData()->Lobby.Level : 0;
}

// Mode 5: the side or school in battles and school scenes, else the level
// difference, else how the NPC fights.
DWORD RelationColour(const FZkNpc& Npc)
{
    // With no own player the side tests below fail, so the name takes the red of the other side.
    const FZkPlayer* Own = ZkGame::MyPlayer();
    if (ZkGame::Activity() && ZkGame::Activity()->GetActSceneKind() == 141)
        return Own && Own->Camp == Npc.Party ? Yellow : 0xFFFF0000;
    const SceneAttrRecord* Scene = CI_ZkSceneMgr::GetNowSceneAttr();
    if (Scene && Scene->SceneKind >= 1 && Scene->SceneKind <= 3)
        return Own && Npc.Party == Own->School ? Yellow : 0xFFFF2D2D;
    // Missing client data counts as level 0. An own level of 60 against an NPC of 50 gives 10 and
    // grey, against 70 gives -10 and purple; from -9 to 9 the attack mode decides.
    const INT Difference = INT(OwnLevel()) - INT(Npc.ClientData ? Npc.ClientData->Level() : 0);
    if (Difference >= 10)
        return 0xFFB9B9B9;
    if (Difference <= -10)
        return 0xFFDE27FF;
    return Npc.AttackMode == ZkNpcAttackMode::Hostile    ? 0xFFFFFFFF
           : Npc.AttackMode == ZkNpcAttackMode::HostileB ? 0xFFFF2D2D
                                                         : Yellow;
}

DWORD ModeColour(const FZkNpc& Npc)
{
    const BYTE Mode = Npc.GetNPCMode();
    if (Mode == 4)
        return 0xFFFF9F58;
    if (Mode == RelationMode)
        return RelationColour(Npc);
    if ((Mode >= 30 && Mode <= 34) || Mode == 36)
        return 0xFF8A30D8;
    if (Mode == 47)
        return 0xFFFFF000;
    if (Mode == 48)
        return 0xFF00E4FF;
    if (Mode == 49)
        return 0xFF4EF71A;
    return Yellow;
}

// The name's colour by the record's colour class; false for classes 5 and
// up, which keep the canvas's colour.
bool NameColour(const FZkNpc& Npc, FColor& Out)
{
    static const DWORD ByClass[] = {0, 0xFFFFFFFF, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    // An NPC without client data has class 0 and so takes its mode's colour. The bound check also
    // keeps higher classes from reading past the table.
    const BYTE Class = Npc.GetDontShowNpcLv();
    if (Class >= ARRAY_COUNT(ByClass))
        return false;
    Out = PlateColor(Class == 0 ? ModeColour(Npc) : ByClass[Class]);
    return true;
}

// The fill of a bar W wide: at least a pixel while any HP is left, at most
// the whole bar (the product is 64-bit).
FLOAT FillWidth(INT Current, INT Maximum, INT W)
{
    // Maximum must not be 0; ShowInformation tests MaxHP before it calls DrawBar. For a bar 70
    // wide, 500 of 1000 HP gives 35, and 1 of 1000 divides to 0 and is raised to 1.
    FLOAT Fill = FLOAT(static_cast<long long>(Current) * W / Maximum);
    if (Fill < 1.f && Current > 0)
        Fill = 1.f;
    return Fill > FLOAT(W) ? FLOAT(W) : Fill;
}

void DrawBar(UCanvas* Canvas, FZkGUIDataMgr* GUI, const FZkNpc& Npc, FLOAT ScreenX, FLOAT Y, FLOAT Z)
{
    Canvas->DrawColor = FColor(255, 255, 255, 255);
    if (Npc.GetNPCMode() == BossMode)
    {
        UMaterial* Frame = GUI ? GUI->GetBossBarFrame() : nullptr;
        UMaterial* Fill = GUI ? GUI->GetBossBarFill() : nullptr;
        // The frame is 10 pixels wider than the fill: a 200-pixel frame leaves W at 190, and the
        // fill starts 5 pixels in, which leaves 5 on the right at full HP.
        const INT W = (Frame ? Frame->MaterialUSize() : 0) - 10;
        const FLOAT X = ScreenX - FLOAT(W) / 2.f;
        Canvas->SetPos(X, Y);
        Canvas->DrawTileStretched(Frame, FLOAT(W + 10), FLOAT(Frame ? Frame->MaterialVSize() : 0));
        Canvas->SetPos(X + 5.f, Y + 4.f);
        Canvas->DrawTileStretched(Fill, FillWidth(Npc.CurHP, Npc.MaxHP, W),
                                  FLOAT(Fill ? Fill->MaterialVSize() : 0));
        return;
    }
    const FLOAT X = ScreenX - 35.f;
    Canvas->DrawTileStretchedCheckZ(GUI ? GUI->GetHPBarBack() : nullptr, X, Y + 7.f, FLOAT(BarWidth), 6.f, Z);
    const FLOAT Fill = FillWidth(Npc.CurHP, Npc.MaxHP, BarWidth);
    // Fill is passed both as the width on screen and as the width taken from the texture, so a
    // falling HP value cuts the bar off instead of squeezing its picture.
    Canvas->DrawTile(GUI ? GUI->GetHPBarFill() : nullptr, X, Y + 7.f, Fill, 6.f, 0.f, 0.f, Fill, 6.f, Z,
                     ColorPlane(FColor(255, 255, 255, 255)), FPlane());
}

// Bar, name and title show for near NPCs if names are switched on. Hovering, a left click or the
// boss mode overrides both the setting and the distance.
bool ShowsBody(AZkNpcPawn* Pawn, const FZkNpc& Npc)
{
    return (ZkGame::ShowNpcNames() && Pawn->ViewDistance < PlateDistance) || ZkGame::Hovered(Pawn) ||
           ZkGame::LClickActor() == Pawn || Npc.GetNPCMode() == BossMode;
}
} // namespace

BYTE FZkNpc::GetDontShowNpcLv() const
{
    return ClientData ? ClientData->NameColourClass : 0;
}

void AZkNpcPawn::ShowInformation(UCanvas* Canvas)
{
    if (!Canvas || !ZkGame::Root() || !OwnerRole || OwnerRole->IsDead())
        return;
    FZkNpc& Npc = *OwnerRole;
    FZkGUIDataMgr* GUI = ZkGame::Ui();
    // Must stand before the first change of font or colour, since it restores what it finds here.
    FPlateCanvasState Saved(*Canvas);
    const FLOAT X0 = LabelScreenPos.X, Z = LabelScreenPos.Z;
    FLOAT Y = LabelScreenPos.Y;
    if (ShowsBody(this, Npc))
    {
        if (ZkUi::PlateFont())
            Canvas->Font = ZkUi::PlateFont();
        // An NPC with a MaxHP of 0 gets no bar and no gap for it: its name starts 20 pixels above
        // the label point instead of 40.
        if (Npc.MaxHP != 0)
        {
            Y -= 20.f;
            DrawBar(Canvas, GUI, Npc, X0, Y, Z);
        }
        // The width is kept between frames and measured again only at 0, so a change of ShowName
        // has to reset NameWidth.
        if (NameWidth == 0 && GUI)
            NameWidth = GUI->GetTextWidth(Canvas->Font, *ShowName);
        const FLOAT X = X0 - FLOAT(NameWidth / 2);
        Y -= 20.f;
        FColor Colour;
        // For classes 5 and up the colour stays as it is, which is DrawBar's white if a bar was
        // drawn.
        if (NameColour(Npc, Colour))
            Canvas->DrawColor = Colour;
        Canvas->DrawTextJustifiedCheckZ(0, X, Y, X + FLOAT(NameWidth), Y + 20.f, Z, TEXT("%s"), *ShowName);
        Y -= 20.f;
        Canvas->DrawColor = PlateColor(0xFF6AFFFF);
        Canvas->DrawTextJustifiedCheckZ(1, X0 - 70.f, Y, X0 + 70.f, Y + 20.f, Z, TEXT("%s"), *TitleText);
    }
    // The bubble doesn't depend on ShowsBody. It needs an image already made by UpdateSpeech, and
    // a positive SpeechForce lifts the distance limit.
    if ((SpeechForce > 0 || ViewDistance <= PlateDistance) && SpeechText.Len() && Npc.InSpeechShowTime() &&
        SpeechImage)
        ZkSpeech::Draw(Canvas, this, nullptr);
}

void AZkNpcPawn::PostRender(FLevelSceneNode* SceneNode, FRenderInterface* RI)
{
    APawn::PostRender(SceneNode, RI);
    // The image is refreshed up to 500 units away, while ShowInformation shows an existing one up
    // to 1000.
    if ((SpeechForce > 0 || ViewDistance <= NpcSpeechDistance) && SpeechText.Len() && OwnerRole &&
        OwnerRole->InSpeechShowTime())
        UpdateSpeech(SceneNode, RI, ZkUi::PlateFont());
}

void AZkNpcPawn::UpdateSpeech(FLevelSceneNode*, FRenderInterface* RI, UFont* Font)
{
    FRenderTarget* Target = ZkSpeech::Begin(this, RI);
    if (!Target)
        return;
    using namespace ZkSpeech;
    // The text is measured before the backdrop is drawn, because the backdrop is stretched to
    // SpeechWidth by SpeechHeight.
    SizePlainText(this, Font);
    if (UMaterial* Backdrop = ZkGame::Scene()->GetSpeechBackdrop())
    {
        FCanvasUtil Util(Target, RI);
        Util.DrawTile(0.f, 0.f, FLOAT(SpeechWidth), FLOAT(SpeechHeight), 0.f, 0.f,
                      FLOAT(Backdrop->MaterialUSize()), FLOAT(Backdrop->MaterialVSize()), 0.f, Backdrop,
                      FColor(255, 255, 255, 255));
        // The tile is batched until the flush; the text has to come after it to lie on top of the
        // backdrop.
        Util.Flush();
    }
    DrawPlainText(this, RI, Font);
    End(RI);
}
