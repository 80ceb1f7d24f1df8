/*
 * Builds preview actors for a lobby role, a target and a pet's look, draws them in their windows
 * and logs what they held and what was drawn. A Show method spawns an actor, has a GUI native fill
 * it, and hands it to Begin, which starts one of three FShownPreview records. Draw then renders
 * the records whose actor is still alive; target and pet copies are taken down after one drawing,
 * while the lobby role stays. LobbyRoleSeen and Waiting tell a caller when it can go on. The pet
 * attribute and creation pages draw nothing here: they ask natives and log the answers.
 */
#include "PreviewPages.h"

#include "PanelTextures.h"
#include "PlayLog.h"
#include "ZK_GUIController.h"

#include "Canvas.h"
#include "Engine.h"
#include "FigureShapes.h"
#include "Mesh.h"
#include "RenderDevice.h"
#include "game/hooks/PreviewPageRecords.h"
#include "game/manager/GameGlobals.h"

namespace
{
// A lobby role turns this much a frame (a sixteenth of a turn).
constexpr INT TurnStep = 4096;
// How long the autopilot waits for a frame to draw a preview.
constexpr DOUBLE DrawWait = 2.0;

// Returns nothing, so a method can log and leave in one statement with "return Line(...)".
void Line(const TCHAR* Page, const FString& Text)
{
    FPlayLog::Get().Line(FString(Page) + TEXT(": ") + Text);
}

// The level of the first viewport's player. It is null while any link on the way is missing
// (engine, client, viewport or player), and no preview can be spawned then.
ULevel* Level()
{
    UViewport* V = GGameEngine && GGameEngine->Client && GGameEngine->Client->Viewports.Num() > 0
                       ? GGameEngine->Client->Viewports(0)
                       : nullptr;
    return V && V->Actor ? V->Actor->XLevel : nullptr;
}

// The page's own actor, out of the world's picture.
AActor* SpawnPreviewActor()
{
    ULevel* L = Level();
    AActor* Actor = L ? L->SpawnActor(AActor::StaticClass()) : nullptr;
    if (Actor)
        Actor->bHidden = 1;
    return Actor;
}

void Release(AActor* Actor)
{
    // Destroys the actor through the level it belongs to, which need not be the one Level() gives
    // now.
    if (Actor && Actor->XLevel)
        Actor->XLevel->DestroyActor(Actor);
}

// What a preview actor holds: its mesh, its skins, its filled avatar
// parts and the actors attached to it.
FString Holds(const AActor& Actor)
{
    // Only slots that have a mesh are counted, so five slots with two meshes read as "2 avatar
    // parts". The glow is told only for an unlit actor.
    INT Parts = 0;
    for (const FAvatarMeshSlot& Slot : Actor.AvatarMeshes)
        Parts += Slot.Mesh ? 1 : 0;
    return FString(TEXT("mesh ")) + (Actor.Mesh ? FString(Actor.Mesh->GetName()) : FString(TEXT("none"))) +
           FString::Printf(TEXT(", %d skins, %d avatar parts, %d attached"), Actor.Skins.Num(), Parts,
                           Actor.Attached.Num()) +
           (Actor.bUnlit ? FString::Printf(TEXT(", unlit with glow %d"), Actor.AmbientGlow) : FString());
}

// The order matters: the native strips the actor first, the line then tells what is left on it,
// and only after that is the actor destroyed. The actor is used without a test, so it must be a
// live one; TakeDown checks this with Alive.
void Strip(UZK_GUIController& GUI, AActor* Actor, INT Kind, const TCHAR* Page)
{
    FGUINativeDestroyPreview Destroy;
    Destroy.Actor = Actor;
    Destroy.Kind = Kind;
    GUI.CallNative(TEXT("DestroyPreview"), Destroy);
    INT Parts = 0;
    for (const FAvatarMeshSlot& Slot : Actor->AvatarMeshes)
        Parts += Slot.Mesh ? 1 : 0;
    Line(Page, FString(TEXT("stripped: mesh ")) +
                   (Actor->Mesh ? FString(Actor->Mesh->GetName()) : FString(TEXT("none"))) +
                   FString::Printf(TEXT(", %d skins, %d avatar parts, %d attached"), Actor->Skins.Num(),
                                   Parts, Actor->Attached.Num()));
    Release(Actor);
}
} // namespace

namespace
{
// The windows the previews are drawn in, by the screen's size: the lobby's
// role right of the middle, the target window under the own role's panel
// on the left, the pet page on the right under the minimap.
FPixelRect WindowOf(INT Kind, FLOAT ScreenX, FLOAT ScreenY)
{
    // Position and size are cut to whole pixels separately, and right and bottom lie just outside
    // the window. On a 1024 x 768 screen the lobby's window is 614, 115 to 921, 652.
    auto Box = [](FLOAT L, FLOAT T, FLOAT W, FLOAT H) {
        return FPixelRect{INT(L), INT(T), INT(L) + INT(W), INT(T) + INT(H)};
    };
    switch (Kind)
    {
    case FShownPreview::KIND_LobbyRole:
        return Box(ScreenX * 0.6f, ScreenY * 0.15f, ScreenX * 0.3f, ScreenY * 0.7f);
    case FShownPreview::KIND_TargetCopy:
        return Box(8.f, 132.f, 150.f, 200.f);
    default:
        // Measured from the right edge, so the window keeps its size and its 8 pixel margin on any
        // screen width: at 1024 it spans 836 to 1016. Any kind without a case of its own lands
        // here.
        return Box(ScreenX - 8.f - 180.f, 224.f, 180.f, 180.f);
    }
}

// Chooses by the same kinds as WindowOf, with the same fallback to the pet page; a kind added to
// one must be added to the other or the log names the wrong window.
const TCHAR* WindowName(INT Kind)
{
    return Kind == FShownPreview::KIND_LobbyRole    ? TEXT("the lobby")
           : Kind == FShownPreview::KIND_TargetCopy ? TEXT("the target window")
                                                    : TEXT("the pet page");
}

// Called once the native has filled the actor, since FigureOf judges the actor by what it is then.
// The state of an earlier preview is reset so that a record can be used again; FirstYaw needs no
// reset because the first drawing sets it. ShownAt starts the clock that LobbyRoleSeen and Waiting
// compare with DrawWait.
void Begin(FShownPreview& Shown, AActor* Actor, INT Kind, const TCHAR* Page)
{
    Shown.Actor = Actor;
    Shown.Level = Actor ? Actor->XLevel : nullptr;
    Shown.Kind = Kind;
    Shown.Page = Page;
    // An animal is seen from half way round to its side, its head and
    // body both in view; a person from the front.
    Shown.View.AroundYaw = FigureOf(Actor) == FIGURE_Animal ? 8192 : 0;
    Shown.View.Reaim();
    Shown.ShownAt = appSeconds();
    Shown.FramesDrawn = 0;
    Shown.FirstPicture.clear();
    Shown.bTurnTold = false;
}

// The actor still stands in the level it was built in (a map change takes
// the level's actors with it).
bool Alive(const FShownPreview& Shown)
{
    // The levels are compared as pointers before the actor is touched, so after a map change the
    // test ends without reading an actor that went with its level.
    if (!Shown.Actor || Level() != Shown.Level || !Shown.Level || Shown.Actor->bDeleteMe)
        return false;
    // The search goes by address, so an actor taken out of the level's list counts as gone even
    // while the level stays.
    for (INT i = 0; i < Shown.Level->Actors.Num(); i++)
        if (Shown.Level->Actors(i) == Shown.Actor)
            return true;
    return false;
}

// Copies the colours row by row from the top, leaving out the right and bottom edges. Changed
// depends on this order being the same for both pictures.
std::vector<FColor> PixelsIn(const FCanvasPixels& Pixels, const FPixelRect& R)
{
    std::vector<FColor> Out;
    for (INT Y = R.Top; Y < R.Bottom; Y++)
        for (INT X = R.Left; X < R.Right; X++)
            Out.push_back(Pixels.Get(X, Y));
    return Out;
}

// Counts the positions whose colours differ, up to the end of the shorter list. The two pictures
// must come from windows of the same size, or one index would stand for different pixels.
INT Changed(const std::vector<FColor>& A, const std::vector<FColor>& B)
{
    INT N = 0;
    for (size_t i = 0; i < A.size() && i < B.size(); i++)
        N += A[i] != B[i];
    return N;
}
} // namespace

void FPreviewPages::ShowLobbyRole(UZK_GUIController& GUI, INT Slot)
{
    // LobbyShown has room for one actor, and Begin overwrites it; without this step the former
    // role would stay in the level with nothing pointing to it.
    if (LobbyShown.Actor)
        TakeDownLobbyRole(GUI);
    AActor* Actor = SpawnPreviewActor();
    if (!Actor)
        return Line(TEXT("lobby preview"), TEXT("no lobby scene to build the role in"));
    FGUINativeLobbyPreview Preview;
    Preview.Slot = Slot;
    Preview.Actor = Actor;
    GUI.CallNative(TEXT("CreateLobbyPreview"), Preview);
    // The record has not been started yet, so the actor is released directly and not stripped
    // through TakeDown.
    if (!Preview.ReturnValue)
    {
        Line(TEXT("lobby preview"), FString::Printf(TEXT("no role in slot %d"), Slot));
        return Release(Actor);
    }
    Begin(LobbyShown, Actor, FShownPreview::KIND_LobbyRole, TEXT("lobby preview"));
    bLobbyTurnTold = 0;
    Line(TEXT("lobby preview"),
         FString::Printf(TEXT("role %d "), Slot) + Preview.Name + TEXT(": ") + Holds(*Actor) +
             FString::Printf(TEXT("; aura %d, %d"), Preview.AuraClass, Preview.AuraLevel));
}

void FPreviewPages::TurnLobbyRole()
{
    if (!LobbyShown.Actor)
        return;
    // The mask keeps the yaw within one turn: 61440 + 4096 = 65536 becomes 0, so sixteen calls
    // bring the role round to where it began.
    LobbyShown.Actor->Rotation.Yaw = (LobbyShown.Actor->Rotation.Yaw + TurnStep) & 0xFFFF;
    if (bLobbyTurnTold)
        return;
    // Marks that the turning itself was logged, once for each role shown. The record's own
    // bTurnTold is separate and tells that a turned picture was drawn.
    bLobbyTurnTold = 1;
    Line(TEXT("lobby preview"), TEXT("the role turns"));
}

void FPreviewPages::TakeDownLobbyRole(UZK_GUIController& GUI)
{
    TakeDown(GUI, LobbyShown);
}

void FPreviewPages::TakeDown(UZK_GUIController& GUI, FShownPreview& Shown)
{
    // Only a live actor is stripped and destroyed; one that went with its level is just forgotten.
    // The pointers are cleared in both cases, so a call on an empty record does no harm and
    // callers need no test first.
    if (Shown.Actor && Alive(Shown))
        Strip(GUI, Shown.Actor, Shown.Kind, Shown.Page);
    Shown.Actor = nullptr;
    Shown.Level = nullptr;
}

void FPreviewPages::ShowTarget(UZK_GUIController& GUI, APawn* Target)
{
    // The window shows one copy at a time.
    TakeDown(GUI, TargetShown);
    AActor* Actor = SpawnPreviewActor();
    if (!Actor)
        return;
    FGUINativeTargetPreview Preview;
    Preview.Target = Target;
    Preview.Actor = Actor;
    GUI.CallNative(TEXT("CreateTargetPreview"), Preview);
    if (!Preview.ReturnValue)
    {
        Line(TEXT("target preview"), TEXT("no role to copy"));
        return Release(Actor);
    }
    Line(TEXT("target preview"), Preview.Kind + TEXT(" ") + Preview.Name + TEXT(": ") + Holds(*Actor));
    Begin(TargetShown, Actor, FShownPreview::KIND_TargetCopy, TEXT("target preview"));
}

void FPreviewPages::ShowPetItem(UZK_GUIController& GUI, INT Slot)
{
    TakeDown(GUI, PetShown);
    AActor* Actor = SpawnPreviewActor();
    if (!Actor)
        return;
    FGUINativePetPreview Preview;
    Preview.Slot = Slot;
    Preview.Actor = Actor;
    GUI.CallNative(TEXT("CreatePetPreview"), Preview);
    if (!Preview.ReturnValue)
    {
        // LookItem is read although the native found no look, so the line still names the item it
        // reported.
        Line(TEXT("pet preview"),
             FString::Printf(TEXT("slot %d: no look to show (item %d)"), Slot, Preview.LookItem));
        return Release(Actor);
    }
    Line(TEXT("pet preview"), FString::Printf(TEXT("slot %d, look item %d: "), Slot, Preview.LookItem) +
                                  Holds(*Actor) + FString::Printf(TEXT(", %.0f high"), Preview.Height));
    Begin(PetShown, Actor, FShownPreview::KIND_PetLook, TEXT("pet preview"));
}

void FPreviewPages::Draw(UZK_GUIController& GUI, UCanvas* Canvas)
{
    // The list holds pointers to the members, so clearing an actor here or in DrawOne changes the
    // record itself.
    for (FShownPreview* Shown : {&LobbyShown, &TargetShown, &PetShown})
    {
        if (!Shown->Actor)
            continue;
        if (!Alive(*Shown))
        {
            // Gone with its level: nothing is left to strip.
            Shown->Actor = nullptr, Shown->Level = nullptr;
            continue;
        }
        // Without a canvas the drawing is skipped, but records whose actor is gone have still been
        // cleared above.
        if (Canvas)
            DrawOne(GUI, *Canvas, *Shown);
    }
}

void FPreviewPages::DrawOne(UZK_GUIController& GUI, UCanvas& Canvas, FShownPreview& Shown)
{
    const FPixelRect Window = WindowOf(Shown.Kind, Canvas.ClipX, Canvas.ClipY);
    // The window's frame; the view inside its border.
    constexpr INT Border = 4;
    Canvas.DrawColor = FColor(255, 255, 255, 255);
    Canvas.DrawTileStretchedULVL(ZkPanelTextures::Frame(), FLOAT(Window.Left), FLOAT(Window.Top),
                                 FLOAT(Window.Right - Window.Left), FLOAT(Window.Bottom - Window.Top),
                                 ZkPanelTextures::FrameCorner, ZkPanelTextures::FrameCorner);
    // Set again at each drawing, because the window follows the canvas size. The border takes 4
    // pixels from each side: the pet page's 180 x 180 window leaves a view of 172 x 172.
    Shown.View.Rect =
        FPixelRect{Window.Left + Border, Window.Top + Border, Window.Right - Border, Window.Bottom - Border};
    // Must come before the pixels are read below, as the first picture, the lit count and the
    // changed count are all taken from the canvas with the figure on it.
    const INT Covered = Shown.View.Draw(Canvas, Shown.Actor);
    const FPixelRect& R = Shown.View.Rect;
    const INT Yaw = Shown.Actor->Rotation.Yaw & 0xFFFF;
    // The first drawing is the reference for the lobby role's turn: its yaw and pixels are kept,
    // and a later frame is compared with them.
    if (Shown.FramesDrawn++ == 0)
    {
        Shown.FirstYaw = Yaw;
        Shown.FirstPicture = PixelsIn(Canvas.Pixels, R);
        Line(Shown.Page,
             FString::Printf(TEXT("drawn in %s at (%d, %d), %d x %d: %d pixels show the figure, "
                                  "%d of them lit, facing %d"),
                             WindowName(Shown.Kind), R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top,
                             Covered,
                             Canvas.Pixels.CountLit(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top), Yaw));
    }
    else if (Shown.Kind == FShownPreview::KIND_LobbyRole && !Shown.bTurnTold && Yaw != Shown.FirstYaw)
    {
        // Reached at the first drawing whose yaw differs from the reference. A role first drawn at
        // 0 and turned once is logged as "drawn turned to 4096", and the flag also lets
        // LobbyRoleSeen answer true.
        Shown.bTurnTold = true;
        Line(Shown.Page,
             FString::Printf(TEXT("drawn turned to %d: %d pixels show the figure, %d of the "
                                  "window's pixels changed"),
                             Yaw, Covered, Changed(Shown.FirstPicture, PixelsIn(Canvas.Pixels, R))));
        // The lobby with its turning role, pictured once beside the run's
        // picture.
        const FString RunPicture = Canvas.PicturePath;
        Canvas.PicturePath = TEXT("lobby.png");
        Canvas.WritePicture();
        // The run's own path is put back at once, so the canvas leaves here with the path it came
        // with.
        Canvas.PicturePath = RunPicture;
        Line(TEXT("picture"), TEXT("lobby.png"));
    }
    // A copy stands in its window for the frame it is looked at.
    if (Shown.Kind != FShownPreview::KIND_LobbyRole)
        TakeDown(GUI, Shown);
}

bool FPreviewPages::LobbyRoleSeen() const
{
    // True also when no role is shown or the wait has run out, so a caller that waits for the
    // turned picture cannot be held for ever.
    return !LobbyShown.Actor || LobbyShown.bTurnTold || appSeconds() - LobbyShown.ShownAt > DrawWait;
}

bool FPreviewPages::Waiting() const
{
    // A drawn copy has already been taken down by DrawOne, so a record with an actor and no frames
    // is one still to be drawn. After DrawWait seconds it no longer counts, though its actor stays
    // until it is drawn or taken down.
    for (const FShownPreview* Shown : {&TargetShown, &PetShown})
        if (Shown->Actor && Shown->FramesDrawn == 0 && appSeconds() - Shown->ShownAt <= DrawWait)
            return true;
    return false;
}

void FPreviewPages::CloseWindows(UZK_GUIController& GUI)
{
    // The lobby role is left standing; it has its own TakeDownLobbyRole.
    TakeDown(GUI, TargetShown);
    TakeDown(GUI, PetShown);
}

void FPreviewPages::ShowPetAttributes(UZK_GUIController& GUI, INT Slot, INT MergeSlot)
{
    FGUINativePetAttrPage Page;
    Page.Slot = Slot;
    Page.MergeSlot = MergeSlot;
    GUI.CallNative(TEXT("GetPetAttrPage"), Page);
    if (!Page.ReturnValue)
        return Line(TEXT("pet attributes"), FString::Printf(TEXT("slot %d is empty"), Slot));
    // The order must match that of Primaries and Bases, which are read with the same index.
    static const TCHAR* const Names[5] = {TEXT("strength"), TEXT("physique"), TEXT("agility"), TEXT("spirit"),
                                          TEXT("fortune")};
    FString Text = FString::Printf(TEXT("slot %d "), Slot) + Page.Name +
                   FString::Printf(TEXT(", level %d:"), Page.Level);
    // The fifth attribute ends with a semicolon to set off the damage and defence values that
    // follow.
    for (INT i = 0; i < 5; i++)
        Text += FString::Printf(TEXT(" %s %d (base %d)%s"), Names[i], Page.Primaries[i], Page.Bases[i],
                                i < 4 ? TEXT(",") : TEXT(";"));
    Text += FString::Printf(TEXT(" melee %d, internal %d, defence %d"), Page.MeleeDamage, Page.InternalDamage,
                            Page.Defense);
    Line(TEXT("pet attributes"), Text);
    Line(TEXT("pet attributes"), FString::Printf(TEXT("as a replacement: strength %d, physique %d"),
                                                 Page.ReplaceStrength, Page.ReplacePhysique));
    // A LookSlot of 0 is read as no slot.
    Line(TEXT("pet attributes"), Page.LookSlot
                                     ? FString::Printf(TEXT("its look is worn in slot %d"), Page.LookSlot)
                                     : FString(TEXT("its look is worn in no slot")));
    Line(TEXT("pet attributes"),
         FString::Printf(TEXT("merging with slot %d: "), MergeSlot) +
             (Page.bMergeIncompatible ? TEXT("not offered (an art clashes or the slot is empty)")
                                      : TEXT("the arts agree")));
    FString Marks;
    // The first mark is written without a comma, so marks 3 and 8 read "3, 8"; an empty list
    // becomes "none" below.
    for (INT i = 0; i < Page.EventMarks.Num(); i++)
        Marks += FString::Printf(i ? TEXT(", %d") : TEXT("%d"), Page.EventMarks(i));
    Line(TEXT("pet attributes"),
         FString(TEXT("event marks set: ")) + (Marks.IsEmpty() ? FString(TEXT("none")) : Marks));
}

namespace
{
// The creation page's choices: a woman of faction 2 with weapon type 3 and
// every clothes style tried once (style 2 of part 4, the upper garment, is
// the sample installation's garment).
constexpr INT NewRoleGender = 1, NewRoleFaction = 2, NewRoleWeaponType = 3;
constexpr INT NewRoleStyles[5] = {2, 1, 3, 3, 1};
// Paired by index with NewRoleStyles: part 4 gets style 2, part 7 style 1, part 3 style 3.
// Reordering one array without the other would give parts the wrong styles.
constexpr INT NewRoleParts[5] = {4, 7, 3, 9, 10};

// Each operation gets a fresh record with all the choices filled in, so nothing from an earlier
// answer slips into the next. Part is passed on only for NEWROLE_Item; the other operations leave
// it 0. The answer is in the returned record.
FGUINativeNewRolePage NewRoleOp(UZK_GUIController& GUI, INT Op, INT Part = 0)
{
    FGUINativeNewRolePage Page;
    Page.Op = Op;
    Page.Gender = NewRoleGender;
    Page.Faction = NewRoleFaction;
    Page.WeaponType = NewRoleWeaponType;
    for (INT i = 0; i < 5; i++)
        Page.Styles[i] = NewRoleStyles[i];
    Page.Part = Part;
    GUI.CallNative(TEXT("NewRolePage"), Page);
    return Page;
}

FString Named(const FString& Name)
{
    return Name.IsEmpty() ? FString(TEXT("(no name)")) : Name;
}
} // namespace

// Runs the page's operations in a fixed order, from open to close, and logs the answers. When
// opening fails, nothing further is called, not even the close.
void FPreviewPages::ShowNewRolePage(UZK_GUIController& GUI)
{
    const TCHAR* Page = TEXT("creation page");
    FGUINativeNewRolePage Shown = NewRoleOp(GUI, FGUINativeNewRolePage::NEWROLE_Open);
    if (!Shown.ReturnValue)
        return Line(Page, TEXT("no models to show"));
    Shown = NewRoleOp(GUI, FGUINativeNewRolePage::NEWROLE_Select);
    Line(Page, FString::Printf(TEXT("faction %d, shows the model of gender %d"), NewRoleFaction,
                               Shown.ShownGender));
    // The answer is not kept; the names of the chosen look are fetched by the NEWROLE_LookString
    // call that follows.
    NewRoleOp(GUI, FGUINativeNewRolePage::NEWROLE_RandomLook);
    Shown = NewRoleOp(GUI, FGUINativeNewRolePage::NEWROLE_LookString);
    Line(Page, FString(TEXT("look: face ")) + Named(Shown.LookNames[0]) + TEXT(", trait ") +
                   Named(Shown.LookNames[1]) + TEXT(", underwear ") + Named(Shown.LookNames[2]) +
                   TEXT(", skin ") + Named(Shown.LookNames[3]) + TEXT(", hair ") + Named(Shown.LookNames[4]));
    Shown = NewRoleOp(GUI, FGUINativeNewRolePage::NEWROLE_Weapon);
    Line(Page, FString::Printf(TEXT("weapon type %d: item %d put on, %d avatar parts"), NewRoleWeaponType,
                               Shown.Weapon, Shown.AvatarParts));
    // The native is given the part's number, but its name is read by the loop's index: part 9 is
    // at index 3, so its name is ItemNames[3].
    for (INT i = 0; i < 5; i++)
    {
        Shown = NewRoleOp(GUI, FGUINativeNewRolePage::NEWROLE_Item, NewRoleParts[i]);
        Line(Page, FString::Printf(TEXT("part %d style %d: "), NewRoleParts[i], NewRoleStyles[i]) +
                       Named(Shown.ItemNames[i]) +
                       FString::Printf(TEXT(", %d avatar parts"), Shown.AvatarParts));
    }
    // A negative ShownGender after closing is taken to mean that no model is left.
    Shown = NewRoleOp(GUI, FGUINativeNewRolePage::NEWROLE_Close);
    Line(Page,
         Shown.ShownGender < 0 ? TEXT("closed: the models are gone") : TEXT("closed: a model still stands"));
}
