/*
 * Puts the martial arts window, the skill shop and the skill bar into the play log by asking the
 * game through CallNative records, and fills the tooltip panel and draws the bar along the way.
 * PageOpened chooses by page name between ShowWindow and ShowSkillShop; ShowAutoCast and
 * DrawSkillBar are entered on their own. BarArts feeds both the tooltips and the drawing, so the
 * two speak of the same arts in the same order. CoolingArts remembers between draws which
 * cool-downs have been told.
 */
#include "MartialPages.h"

#include "Canvas.h"
#include "Material.h"
#include "PanelTextures.h"
#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/MartialPageRecords.h"

#include <algorithm>

namespace
{
void Line(const TCHAR* Page, const FString& Text)
{
    FPlayLog::Get().Line(FString(Page) + TEXT(": ") + Text);
}

const TCHAR* const Window = TEXT("martial arts");
const TCHAR* const Bar = TEXT("skill bar");
constexpr INT MaxTabs = 6;
constexpr INT MaxPetTabs = 4;
// Bounds the walk over a tab's nodes in ShowTree, which otherwise ends at a missing node or at one
// of layer 1 or less.
constexpr INT MaxNodes = 1000;
// The martial-art books the book page lists (their numbers in the book
// table run from 1).
constexpr INT MaxBooks = 16;
constexpr INT MaxRibbons = 255;
// The page's template of the time an art still cools down: the value is
// in milliseconds, shown as a duration.
const TCHAR* const CoolingTemplate = TEXT("冷卻中，剩餘^a4");
// The bar: icons of 32 pixels with 4 between them, above the bottom edge.
constexpr FLOAT IconSize = 32.f;
constexpr FLOAT IconGap = 4.f;
// Measured from the canvas's bottom to the icons' lower edge: with a ClipY of 768 the icons start
// at 768 - 56 - 32 = 680.
constexpr FLOAT BarBottom = 56.f;
// The frame's margin round the icons, and the row of key numbers under them.
constexpr FLOAT SlotMargin = 5.f;
constexpr FLOAT KeyRow = 14.f;
// The sweeps darken what has not cooled yet.
const FPlane OwnSweep(0.f, 0.f, 0.f, 0.7f);
const FPlane CommonSweep(0.2f, 0.2f, 0.6f, 0.5f);

// Asks the game anew on every call and caches nothing, so the cooling times are those of the
// moment. Name and DrawSkillBar check ReturnValue before they use the art's name or icon.
FGUINativeSkillBarArt BarArt(UZK_GUIController& GUI, INT WogonID)
{
    FGUINativeSkillBarArt Art;
    Art.WogonID = WogonID;
    GUI.CallNative(TEXT("GetSkillBarArt"), Art);
    return Art;
}

FString Name(UZK_GUIController& GUI, INT WogonID)
{
    const FGUINativeSkillBarArt Art = BarArt(GUI, WogonID);
    return Art.ReturnValue ? Art.Name : FString::Printf(TEXT("art %d"), WogonID);
}
} // namespace

const TCHAR* const FMartialPages::WindowPage = TEXT("ZKGUI.VORN_MartialUI");
const TCHAR* const FMartialPages::SkillShopPage = TEXT("ZKGUI.XQ_SkillShop");

void FMartialPages::PageOpened(UZK_GUIController& GUI, const FString& Page, const FString& Param1)
{
    // For the shop, Param1 carries the teacher's number as text.
    if (Page == WindowPage)
        ShowWindow(GUI);
    else if (Page == SkillShopPage)
        ShowSkillShop(GUI, appAtoi(*Param1));
}

void FMartialPages::ShowWindow(UZK_GUIController& GUI)
{
    ShowTree(GUI);
    ShowPetTree(GUI);
    ShowTooltips(GUI);
    ShowBooks(GUI);
}

void FMartialPages::ShowTree(UZK_GUIController& GUI)
{
    for (INT Tab = 0; Tab < MaxTabs; Tab++)
    {
        FGUINativeMartialTreeTab Start;
        Start.Tab = Tab;
        GUI.CallNative(TEXT("GetMartialTreeTab"), Start);
        // A StartID of 0 is a tab without nodes. The later tabs are still tried, so a gap does not
        // end the list.
        if (!Start.StartID)
            continue;
        // Comes before the node loop, so the LearnMark values below are read after the update.
        GUI.CallNative(TEXT("UpdateCanLearnedWogon"), Start);
        // The tab's nodes run to the next tab's record; the line names the
        // tab the game places its first node in.
        FString Text;
        FGUINativeMartialTreeNode Node;
        INT GameTab = -1;
        for (Node.ID = Start.StartID; Node.ID < Start.StartID + MaxNodes; Node.ID++)
        {
            GUI.CallNative(TEXT("GetMartialTreeNode"), Node);
            // The first node has to be of layer 2 or more as well; otherwise the tab's text stays
            // empty and GameTab stays -1.
            if (!Node.ReturnValue || Node.Layer <= 1)
                break;
            if (Node.ID == Start.StartID)
                GameTab = Node.Tab;
            // Layers 2 and 3 are headings with the number of arts to learn, deeper ones are the
            // arts themselves, where LearnMark is a yes or no: "group 101: 2 to learn; A
            // learnable; B not yet".
            if (Node.Layer == 2 || Node.Layer == 3)
                Text += FString::Printf(TEXT("%s%s %d: %d to learn"), Text.IsEmpty() ? TEXT("") : TEXT("; "),
                                        Node.Layer == 2 ? TEXT("group") : TEXT("sub-group"), Node.ID,
                                        Node.LearnMark);
            else if (Node.Layer >= 4)
                Text += FString(TEXT("; ")) + Node.ArtName +
                        (Node.LearnMark ? TEXT(" learnable") : TEXT(" not yet"));
        }
        Line(Window, FString::Printf(TEXT("tab %d (tab order %d): "), Tab + 1, GameTab) + Text);
    }
}

void FMartialPages::ShowPetTree(UZK_GUIController& GUI)
{
    INT Tabs = 0;
    for (INT Tab = 0; Tab < MaxPetTabs; Tab++)
    {
        FGUINativeMartialTreeTab Start;
        // Has to be set before the first call, and goes along to UpdateCanLearnedWogon in the same
        // record.
        Start.bPet = 1;
        Start.Tab = Tab;
        GUI.CallNative(TEXT("GetMartialTreeTab"), Start);
        if (!Start.StartID)
            continue;
        GUI.CallNative(TEXT("UpdateCanLearnedWogon"), Start);
        Tabs++;
    }
    Line(Window, FString::Printf(TEXT("the pet's tree has %d tabs"), Tabs));
}

void FMartialPages::ShowTooltips(UZK_GUIController& GUI)
{
    // Once a cooling art has filled the panel, a ready one no longer replaces it, though a later
    // cooling one does. For ready, cooling, ready the panel ends on the second art.
    bool bCoolingShown = false;
    for (const INT WogonID : BarArts)
    {
        FGUINativeWogonTooltip Tip;
        Tip.WogonID = WogonID;
        GUI.CallNative(TEXT("GetWogonTooltip"), Tip);
        if (!Tip.ReturnValue)
            continue;
        // "0" is an art without a tooltip of its own.
        if (Tip.Text.Len() && Tip.Text != TEXT("0"))
        {
            FString Parms;
            for (INT i = 0; i < Tip.Parms.Num(); i++)
                Parms += FString::Printf(TEXT("%s%g"), i ? TEXT(", ") : TEXT(""), Tip.Parms(i));
            Line(Bar, FString(TEXT("tooltip of ")) + Tip.Name + TEXT(": ") +
                          FPlayLog::Quoted(FPlayLog::ColourCodes(Tip.Text, true)) + TEXT(" (values ") +
                          Parms + TEXT(")"));
        }
        const FGUINativeSkillBarArt Art = BarArt(GUI, WogonID);
        const FString Body = Tip.Text != TEXT("0") ? Tip.Text : FString();
        const FString Level = FString::Printf(TEXT("Lv %d"), Art.Level);
        const FLOAT Left = CoolingSeconds(GUI, WogonID);
        // The panel shows the art the pointer rests on last, the one that
        // cools down before the others.
        if (Left <= 0.f)
        {
            if (!bCoolingShown)
                GUI.Tooltip.Show(Tip.Name, Level, Body, FString(), Art.Icon);
            continue;
        }
        // The status decoder is borrowed to fill in the cooling template, so no StatusID is set.
        FGUINativeStatusTooltip Cooling;
        Cooling.Template = CoolingTemplate;
        // 2.5 seconds go in as 2500. The check above leaves just positive times, which the
        // unsigned type can hold.
        Cooling.Values.AddItem(static_cast<DWORD>(Left * 1000.f));
        GUI.CallNative(TEXT("DecodeStatusTooltip"), Cooling);
        Line(Bar, FString(TEXT("tooltip of ")) + Tip.Name + TEXT(" while it cools down: ") +
                      FPlayLog::Quoted(Cooling.Text));
        GUI.Tooltip.Show(Tip.Name, Level, Body, Cooling.Text, Art.Icon);
        bCoolingShown = true;
    }
}

void FMartialPages::ShowBooks(UZK_GUIController& GUI)
{
    // Book numbers are taken to run without gaps: the first one missing ends the list.
    for (INT BookID = 1; BookID <= MaxBooks; BookID++)
    {
        FGUINativeWogonBook Book;
        Book.BookID = BookID;
        GUI.CallNative(TEXT("GetWogonBook"), Book);
        if (!Book.ReturnValue)
            break;
        // Learning from the book asks the game's rule first; a refusal
        // shows its reason on the HUD.
        FGUINativeWugonRule Rule;
        Rule.SkillID = Book.WogonID;
        Rule.bByItem = 1;
        GUI.CallNative(TEXT("CheckWugonRule"), Rule);
        Line(TEXT("martial book"),
             FString::Printf(TEXT("book %d teaches "), BookID) + Name(GUI, Book.WogonID) +
                 (Rule.ReturnValue ? FString::Printf(TEXT(": can be learned into place %d"), Rule.Place)
                                   : FString(TEXT(": cannot be learned now"))));
    }
    // Declared outside the loop because Count, which the calls fill in, is printed after it. With
    // ribbons 1 to 3 present and 4 missing, Found is 3.
    FGUINativeStrengthenRibbon Ribbon;
    INT Found = 0;
    for (Ribbon.RibbonID = 1; Ribbon.RibbonID <= MaxRibbons; Ribbon.RibbonID++)
    {
        GUI.CallNative(TEXT("GetStrengthenRibbon"), Ribbon);
        if (!Ribbon.ReturnValue)
            break;
        Found++;
    }
    Line(TEXT("martial book"),
         FString::Printf(TEXT("%d of %d strengthening ribbons to choose"), Found, Ribbon.Count));
    // The status tooltips mark the statuses whose count-down may pause.
    for (const INT Status : {217, 243, 244})
    {
        // A fresh record for each status keeps Values at one entry; a shared one would gather the
        // earlier numbers too.
        FGUINativeStatusTooltip Tip;
        Tip.StatusID = Status;
        Tip.Template = TEXT("^a0");
        Tip.Values.AddItem(static_cast<DWORD>(Status));
        GUI.CallNative(TEXT("DecodeStatusTooltip"), Tip);
        Line(TEXT("status"), FString(TEXT("status ")) + Tip.Text +
                                 (Tip.bCanPause ? TEXT(": its count-down may pause") : TEXT(": runs on")));
    }
}

void FMartialPages::ShowAutoCast(UZK_GUIController& GUI, INT WogonID)
{
    FGUINativeAutoWogon Drop;
    Drop.WogonID = WogonID;
    GUI.CallNative(TEXT("CheckCanSetWogon"), Drop);
    // The outcome is read from bSet after the call, not from a return value.
    Line(TEXT("automatic cast"),
         Name(GUI, WogonID) + (Drop.bSet ? TEXT(" put on the list") : TEXT(" not on the list")));
}

void FMartialPages::ShowSkillShop(UZK_GUIController& GUI, INT TeacherID)
{
    // The same id is asked for in both roles, so a visit writes two lines, such as what teacher 7
    // teaches and "no pet trainer 7".
    for (const UBOOL bPet : {0, 1})
    {
        FGUINativeSkillTeacher Teacher;
        Teacher.bPet = bPet;
        Teacher.TeacherID = TeacherID;
        GUI.CallNative(TEXT("GetSkillTeacher"), Teacher);
        const TCHAR* Who = bPet ? TEXT("pet trainer") : TEXT("teacher");
        if (!Teacher.ReturnValue)
        {
            Line(TEXT("skill shop"), FString::Printf(TEXT("no %s %d"), Who, TeacherID));
            continue;
        }
        FString Arts;
        for (INT i = 0; i < Teacher.Arts.Num(); i++)
            Arts += (i ? FString(TEXT(", ")) : FString()) + Name(GUI, Teacher.Arts(i));
        Line(TEXT("skill shop"), FString::Printf(TEXT("%s %d teaches "), Who, TeacherID) + Arts);
    }
}

FLOAT FMartialPages::CoolingSeconds(UZK_GUIController& GUI, INT WogonID)
{
    const FGUINativeSkillBarArt Art = BarArt(GUI, WogonID);
    // An art without a cool-down of its own gives 0, which ShowTooltips takes as ready; the common
    // cool-down is left out.
    return Art.OwnTotal > 0.f ? Art.OwnRemaining : 0.f;
}

// Works without a canvas too: the cool-down lines are still written and nothing is drawn.
void FMartialPages::DrawSkillBar(UZK_GUIController& GUI, UCanvas* Canvas)
{
    // One gap fewer than icons: ten arts take 10 * 36 - 4 = 356 pixels. An empty bar gives -4, but
    // then neither the frame nor a slot is drawn.
    const FLOAT Width = FLOAT(BarArts.size()) * (IconSize + IconGap) - IconGap;
    FLOAT X = Canvas ? (Canvas->ClipX - Width) * 0.5f : 0.f;
    const FLOAT Y = Canvas ? Canvas->ClipY - BarBottom - IconSize : 0.f;
    // The bar's frame round its slots, each slot's key number under it.
    if (Canvas && !BarArts.empty())
    {
        Canvas->DrawColor = FColor(255, 255, 255, 255);
        // Drawn before the icons, so that they lie on top of it; the height also takes in the row
        // of key numbers.
        Canvas->DrawTileStretchedULVL(ZkPanelTextures::Frame(), X - SlotMargin, Y - SlotMargin,
                                      Width + 2.f * SlotMargin, IconSize + 2.f * SlotMargin + KeyRow,
                                      ZkPanelTextures::FrameCorner, ZkPanelTextures::FrameCorner);
        Canvas->DrawColor = FColor(230, 220, 180, 255);
        for (size_t i = 0; i < BarArts.size(); i++)
        {
            const FLOAT SlotX = X + FLOAT(i) * (IconSize + IconGap);
            // The remainder makes the tenth slot read 0, like the key row of a keyboard.
            Canvas->ZK_DrawText(1, SlotX, Y + IconSize, SlotX + IconSize, Y + IconSize + KeyRow + 2.f,
                                *FString::Printf(TEXT("%d"), INT(i + 1) % 10));
        }
        // Back to white, so the key numbers' colour does not carry over into later drawing on this
        // canvas.
        Canvas->DrawColor = FColor(255, 255, 255, 255);
    }
    for (const INT WogonID : BarArts)
    {
        const FGUINativeSkillBarArt Art = BarArt(GUI, WogonID);
        const bool bCooling = Art.ReturnValue && Art.OwnTotal > 0.f;
        // Being in CoolingArts means the line was written. The art is taken out when it is ready
        // again, so the next cool-down gets a new line while the frames in between stay silent.
        const auto Told = std::find(CoolingArts.begin(), CoolingArts.end(), WogonID);
        if (bCooling && Told == CoolingArts.end())
        {
            CoolingArts.push_back(WogonID);
            Line(Bar, Art.Name + FString::Printf(TEXT(" cools down for %.0f s: the sweep runs over its icon"),
                                                 Art.OwnTotal));
        }
        else if (!bCooling && Told != CoolingArts.end())
            CoolingArts.erase(Told);
        // An art that is unknown or has a negative level leaves its slot empty.
        if (Canvas && Art.ReturnValue && Art.Level >= 0)
        {
            Canvas->DrawTile(Art.Icon, X, Y, IconSize, IconSize, 0.f, 0.f, IconSize, IconSize, 0.f,
                             FPlane(1.f, 1.f, 1.f, 1.f), FPlane(0.f, 0.f, 0.f, 0.f));
            // What is left of the cool-down stays dark, sweeping away from
            // twelve o'clock as it runs.
            if (bCooling)
                Canvas->DrawTileClocked(Art.OwnRemaining / Art.OwnTotal, X, Y, IconSize, IconSize, Art.Icon,
                                        OwnSweep, false, false);
            // The common cool-down comes as time elapsed, so it is turned into the share left:
            // 0.25 of 1 second gives 0.75.
            if (Art.CommonTotal > 0.f)
                Canvas->DrawSquareClocked(1.f - Art.CommonElapsed / Art.CommonTotal, X, Y, IconSize, IconSize,
                                          Art.Icon, CommonSweep, false, false);
        }
        // Moves on for skipped arts as well, which keeps the icons above their key numbers.
        X += IconSize + IconGap;
    }
}
