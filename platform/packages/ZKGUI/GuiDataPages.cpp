/*
 * Reads the game's small tables by sending records through the controller's CallNative and turns
 * the fields that come back into play log lines. The page functions share one pattern: fill in the
 * inputs a page needs, call the native by its name, then format the outputs. What CallNative
 * itself returns is not looked at, so whether something was found is read from a flag or value
 * inside the record. The functions share no state beyond the sample ids, and the order of calls in
 * ReadGuiDataPages is the order of the lines in the log.
 */
#include "GuiDataPages.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/GuiDataPageRecords.h"
#include "game/hooks/SkillWindowPageRecords.h"

namespace GuiDataPagesLocal
{
// The sample ids the pages ask for: a tip, a guide page and its lesson, a
// window, an art, the scene's gate, the villager, the walker, a sect.
constexpr INT TipID = 3;
constexpr INT GuideID = 1;
constexpr INT WindowID = 5;
constexpr INT ArtID = 9;
constexpr INT OtherSkillButton = 2; // the meditation button, with two textures
constexpr INT GateID = 4001;
constexpr INT VillagerID = 3001;
constexpr INT WalkerID = 2001;
constexpr INT Sect = 1;
const TCHAR* const Explanation = TEXT("擊中~a標靶~i即可得分");

void Line(const FString& Text)
{
    FPlayLog::Get().Line(Text);
}

const TCHAR* YesNo(UBOOL b)
{
    return b ? TEXT("yes") : TEXT("no");
}

void LoadingTip(UZK_GUIController& GUI)
{
    FGUINativeLoadingTip Tip;
    Tip.TipID = TipID;
    GUI.CallNative(TEXT("GetLoadingTip"), Tip);
    // The text is read just when bFound is set. A missing tip gives a bare none that does not pass
    // through Quoted.
    Line(FString::Printf(TEXT("loading tip %d: "), TipID) +
         (Tip.bFound ? FPlayLog::Quoted(FPlayLog::ColourCodes(Tip.Text, true)) : FString(TEXT("none"))));
}

void GuidePage(UZK_GUIController& GUI)
{
    FGUINativeGuideTexts Texts;
    Texts.ID = GuideID;
    GUI.CallNative(TEXT("GetGuideTexts"), Texts);
    // Title and content have flags of their own, so a guide page that lacks one of them still
    // shows the other.
    Line(FString::Printf(TEXT("guide page %d: "), GuideID) +
         (Texts.bTitle ? FPlayLog::Quoted(Texts.Title) : FString(TEXT("no title"))) + TEXT(", ") +
         (Texts.bContent ? FPlayLog::Quoted(Texts.Content) : FString(TEXT("no content"))));
}

void BonusAndWindow(UZK_GUIController& GUI)
{
    FGUINativeBonusNeed Bonus;
    GUI.CallNative(TEXT("GetBonusNeed"), Bonus);
    FGUINativeUIPos Pos;
    Pos.WindowID = WindowID;
    GUI.CallNative(TEXT("GetDefaultUIPos"), Pos);
    // X, Y and ScreenClass are used just when ReturnValue is non-zero. The place is printed
    // without decimals: 120.0 and 80.0 give "120,80".
    Line(FString::Printf(TEXT("bonus list: the first needs %d; window %d "), Bonus.Need, WindowID) +
         (Pos.ReturnValue
              ? FString::Printf(TEXT("opens at %.0f,%.0f (screen class %d)"), Pos.X, Pos.Y, Pos.ScreenClass)
              : FString(TEXT("has no default place"))));
    FGUINativeMissionGuild Mission;
    GUI.CallNative(TEXT("IsMissionGuildOrAlly"), Mission);
    // A non-zero return stands for a condition that stops the prize, the reverse of what the
    // native's name suggests.
    Line(FString::Printf(TEXT("mission prize 0: its guild or alliance condition %s"),
                         Mission.ReturnValue ? TEXT("is not met") : TEXT("does not stop it")));
}

void BattleFlags(UZK_GUIController& GUI)
{
    FGUINativeBattleFlag Flag;
    GUI.CallNative(TEXT("GetServerBattleFlag"), Flag);
    // 255 is the answer for no flag. Any other return is the side, with the flag's number in Flag:
    // a return of 2 with Flag 7 prints "flag 7 of side 2".
    Line(Flag.ReturnValue == 255
             ? FString(TEXT("battle flag board: event NPC 0 holds no battle flag"))
             : FString::Printf(TEXT("battle flag board: event NPC 0 holds flag %d of side %d"), Flag.Flag,
                               Flag.ReturnValue));
}

void SkillWindow(UZK_GUIController& GUI)
{
    FGUINativeUIUsing Using;
    Using.Bits = 1;
    // Nothing is read back from Using; the call is made for its effect on the game.
    GUI.CallNative(TEXT("CloseUIUsingState"), Using);
    FGUINativeNeedWugon Need;
    Need.SkillID = ArtID;
    GUI.CallNative(TEXT("CheckNeedWugon"), Need);
    FGUINativeCastBar Bar;
    GUI.CallNative(TEXT("GetCastBar"), Bar);
    // The art's level is the return value of CheckNeedWugon, so the record serves as a level query
    // here.
    Line(FString::Printf(TEXT("skill window: art %d at level %d; cast bar %s, time %s"), ArtID,
                         Need.ReturnValue, Bar.bVisible ? TEXT("shown") : TEXT("hidden"),
                         Bar.bTimeOut ? TEXT("out") : TEXT("left")));
    FGUINativeArtTable Arts;
    Arts.ArtID = ArtID;
    GUI.CallNative(TEXT("GetArtTable"), Arts);
    FGUINativeOtherSkillButton Button;
    Button.Number = OtherSkillButton;
    GUI.CallNative(TEXT("GetOtherSkillButton"), Button);
    // The icons stand in quotes within the format, so a button without a second texture shows as
    // an empty pair instead of vanishing from the line.
    Line(FString::Printf(TEXT("skill window: %d arts in the table; art %d's factor %d, damage level %s; "
                              "other skill %d: value %d, icons \"%s\" \"%s\""),
                         Arts.Arts, ArtID, Arts.Factor, YesNo(Arts.bDamageLevel), Button.Number, Button.Value,
                         *Button.Icon, *Button.Icon2));
}

void DeviceAndStatus(UZK_GUIController& GUI)
{
    FGUINativeDevice Device;
    Device.DeviceID = GateID;
    GUI.CallNative(TEXT("SearchDevice"), Device);
    Line(Device.bFound ? FString::Printf(TEXT("device %d: HP %d of %d"), GateID, Device.CurHP, Device.MaxHP)
                       : FString::Printf(TEXT("device %d: not in the scene"), GateID));
    // One record serves both clears. Kind and ID have to change together, since Kind says whose id
    // it is: 2 goes with the NPC, 1 with the player.
    FGUINativeClearStatus Clear;
    Clear.Kind = 2;
    Clear.ID = VillagerID;
    GUI.CallNative(TEXT("ClearRoleStatus"), Clear);
    Clear.Kind = 1;
    Clear.ID = WalkerID;
    GUI.CallNative(TEXT("ClearRoleStatus"), Clear);
    // The line names the ids that were asked for; no outcome is read from Clear.
    Line(FString::Printf(TEXT("status page: clears the statuses of NPC %d and player %d"), VillagerID,
                         WalkerID));
}

void TableColumns(UZK_GUIController& GUI)
{
    FString Text = TEXT("combat tables: column 2 / 3 valid:");
    const TCHAR* const Names[] = {TEXT("totem"), TEXT("ultra attack"), TEXT("status value")};
    // The native counts tables from 1 while Names counts from 0, hence Table - 1 below. Another
    // table needs both a higher bound and a name.
    for (INT Table = 1; Table <= 3; Table++)
    {
        FGUINativeTableColumn Column;
        Column.Table = Table;
        Column.Column = 2;
        GUI.CallNative(TEXT("CheckTableColumn"), Column);
        // Kept before the second call, which reuses the record and overwrites ReturnValue.
        const UBOOL bSecond = Column.ReturnValue;
        Column.Column = 3;
        GUI.CallNative(TEXT("CheckTableColumn"), Column);
        // Adds one piece per table, with a comma from the second on: " totem yes / no, ultra
        // attack yes / yes".
        Text += FString(Table > 1 ? TEXT(",") : TEXT("")) + TEXT(" ") + Names[Table - 1] + TEXT(" ") +
                YesNo(bSecond) + TEXT(" / ") + YesNo(Column.ReturnValue);
    }
    Line(Text);
}

void GuideTables(UZK_GUIController& GUI)
{
    // One record asks two separate questions: ID picks the lesson (1 + 1 = 2) and GUIID the page
    // whose name ends the line.
    FGUINativeGuideTables Tables;
    Tables.ID = GuideID + 1; // the mail lesson
    Tables.GUIID = GuideID;
    GUI.CallNative(TEXT("GetGuideTables"), Tables);
    // A lesson that exists but has no mail sender prints "from -", which keeps it apart from a
    // missing lesson.
    Line(FString::Printf(TEXT("guide tables: %d lessons, %d menu hints, %d picture groups; lesson %d "),
                         Tables.Lessons, Tables.Hints, Tables.Pictures, Tables.ID) +
         (Tables.bLesson
              ? FString(TEXT("from ")) + (Tables.MailSender.Len() ? Tables.MailSender : FString(TEXT("-")))
              : FString(TEXT("missing"))) +
         FString::Printf(TEXT("; hint by id %s, by index %s; pictures by id %s, by index %s; GUI %d: "),
                         YesNo(Tables.bHintByID), YesNo(Tables.bHintByIndex), YesNo(Tables.bPictureByID),
                         YesNo(Tables.bPictureByIndex), Tables.GUIID) +
         Tables.GUIName);
}

void ParagonAndSect(UZK_GUIController& GUI)
{
    FGUINativeParagonPage Paragon;
    GUI.CallNative(TEXT("GetParagonPage"), Paragon);
    // Exp and NeedExp are joined as text, the other figures through %d. The "(none)" tells a
    // missing first attribute from one that has 0 points.
    Line(FString::Printf(TEXT("paragon page: level %d, %d points, experience "), Paragon.Level,
                         Paragon.Points) +
         Paragon.Exp + TEXT(" of ") + Paragon.NeedExp +
         FString::Printf(TEXT(", first attribute %d%s"), Paragon.FirstAttrPoints,
                         Paragon.bFirstAttr ? TEXT("") : TEXT(" (none)")));
    FGUINativeSectPage SectPage;
    SectPage.Sect = Sect;
    GUI.CallNative(TEXT("GetSectPage"), SectPage);
    Line(FString::Printf(TEXT("sect page: the pupil's respect %d; sect %d's dubbing %s"), SectPage.Respect,
                         Sect, SectPage.bDub ? TEXT("plays") : TEXT("is missing")));
}

void ActivityExplanation(UZK_GUIController& GUI)
{
    FGUINativeExplainText Explain;
    // Text is both input and output: it goes in holding Explanation, and the log shows what the
    // field holds after the call.
    Explain.Text = Explanation;
    GUI.CallNative(TEXT("ExplainText"), Explain);
    Line(FString(TEXT("activity explanation: ")) +
         FPlayLog::Quoted(FPlayLog::ColourCodes(Explain.Text, true)) + TEXT("; alliance challenge scores ") +
         (Explain.bEvaluate ? TEXT("evaluated") : TEXT("not due")));
}
} // namespace GuiDataPagesLocal

// Keeps no record of having run. A second call writes the lines again and also repeats the calls
// that act on the game, CloseUIUsingState and the two ClearRoleStatus.
void ReadGuiDataPages(UZK_GUIController& GUI)
{
    GuiDataPagesLocal::LoadingTip(GUI);
    GuiDataPagesLocal::GuidePage(GUI);
    GuiDataPagesLocal::BonusAndWindow(GUI);
    GuiDataPagesLocal::BattleFlags(GUI);
    GuiDataPagesLocal::SkillWindow(GUI);
    GuiDataPagesLocal::DeviceAndStatus(GUI);
    GuiDataPagesLocal::TableColumns(GUI);
    GuiDataPagesLocal::GuideTables(GUI);
    GuiDataPagesLocal::ParagonAndSect(GUI);
    GuiDataPagesLocal::ActivityExplanation(GUI);
}
