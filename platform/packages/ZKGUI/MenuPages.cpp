/*
 * Puts sample requests to the GUI controller and writes a play log line about each. A record is
 * built on the stack, its inputs are set where it needs some, CallNative takes it together with a
 * name, and the answers are read from the same record. The sample inputs are the constants below
 * or small numbers set on the spot. Nothing is kept between runs, so calling ReadMenuPages again
 * asks and logs everything again.
 */
#include "MenuPages.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"
#include "game/hooks/ItemPageRecords.h"
#include "game/hooks/MenuPageRecords.h"

namespace MenuPagesLocal
{
// The sample ids the pages ask for: a block no scene has, the city wall's
// music, the first arena's first tab and the first achievement title group.
constexpr INT UnknownBlock = 9999;
constexpr INT CityWallMusic = 1;
constexpr INT Arena = 1;
constexpr INT ArenaTab = 1;
constexpr INT TitleGroup = 1;
constexpr INT Effect = 1;
constexpr INT AuctionKind = 1;

void Line(const FString& Text)
{
    FPlayLog::Get().Line(Text);
}

// Gives back a string literal, so the pointer can go straight into a %s of Printf and nobody has
// to free it.
const TCHAR* YesNo(UBOOL b)
{
    return b ? TEXT("yes") : TEXT("no");
}

void MenuCalls(UZK_GUIController& GUI)
{
    FGUINativeSelectTarget Target;
    GUI.CallNative(TEXT("SelectTarget"), Target);
    FGUINativeTriggerBlock Block;
    Block.BlockID = UnknownBlock;
    GUI.CallNative(TEXT("TriggerBlock"), Block);
    // Only Target is read back here. Nothing is read from Block, so the text tells that the
    // trigger was asked for, not what came of it.
    Line(FString::Printf(TEXT("main menu: the target key %s; block %d triggered"),
                         Target.bTarget ? TEXT("chooses a target") : TEXT("finds no target"), UnknownBlock));
    FGUINativeShadowAdvice Shadow;
    Shadow.Kind = 2;
    GUI.CallNative(TEXT("ShadowAdvice"), Shadow);
    Line(TEXT("settings page: asks for the shadow advice"));
    FGUINativeSpecialMusic Music;
    Music.bOn = 1;
    Music.Kind = CityWallMusic;
    GUI.CallNative(TEXT("SpecialMusic"), Music);
    // The record is used a second time with Kind still set, so the call that switches off names
    // the same music as the one that switched on.
    Music.bOn = 0;
    GUI.CallNative(TEXT("SpecialMusic"), Music);
    Line(TEXT("main menu: the city wall's music on and off"));
    FGUINativePositioner Place;
    GUI.CallNative(TEXT("GetPositioner"), Place);
    // Values is read only when bFound is set, because the conditional evaluates just the branch it
    // takes.
    Line(Place.bFound ? FString::Printf(TEXT("positioner: place 1 at %d,%d,%d"), Place.Values[0],
                                        Place.Values[1], Place.Values[2])
                      : FString(TEXT("positioner: no place 1")));
    FGUINativeSentence Sentence;
    GUI.CallNative(TEXT("GetPrevSentence"), Sentence);
    // An empty sentence is logged as "is none" instead of going through Quoted. Both branches have
    // to be an FString for the conditional to have one type.
    Line(FString(TEXT("quest talk: the previous sentence ")) +
         (Sentence.ReturnValue.Len() ? FPlayLog::Quoted(Sentence.ReturnValue) : FString(TEXT("is none"))));
}

void ActivityAndRules(UZK_GUIController& GUI)
{
    FGUINativeActivityBoard Board;
    Board.Button = 1;
    GUI.CallNative(TEXT("GetActivityBoard"), Board);
    // Only Button is set above. The "0,0" is fixed text, so it has to be changed by hand if the
    // record is ever given a position.
    Line(FString::Printf(TEXT("activity page: button 1 %s; the same-block group at 0,0 holds %d"),
                         Board.bButton ? TEXT("may be pressed") : TEXT("is not there"), Board.SameBlocks));
    FGUINativeRuleTables Rules;
    // One record serves two lookups: the arena and its tab lead to bArenaRule, the parent group to
    // TitleIndex.
    Rules.ArenaID = Arena;
    Rules.TabID = ArenaTab;
    Rules.ParentID = TitleGroup;
    GUI.CallNative(TEXT("GetRuleTables"), Rules);
    Line(FString::Printf(TEXT("rule pages: arena %d tab %d has a rule: %s; title group %d is title %d"),
                         Arena, ArenaTab, YesNo(Rules.bArenaRule), TitleGroup, Rules.TitleIndex));
}

void ItemPages(UZK_GUIController& GUI)
{
    FGUINativeBagItemChecks Checks;
    GUI.CallNative(TEXT("GetBagItemChecks"), Checks);
    Line(FString::Printf(
        TEXT("bag page: place 1 holds item %d; repair %s, alliance donation %s, auction sale %s"),
        Checks.ItemID, YesNo(Checks.bFix), YesNo(Checks.bDonate), YesNo(Checks.bSell)));
    FGUINativeEffectText Text;
    Text.EffectID = Effect;
    GUI.CallNative(TEXT("GetEffectText"), Text);
    // bFound decides only about the effect's text. The look's first item is logged in either case.
    Line(FString::Printf(TEXT("equipment effect %d: "), Effect) +
         (Text.bFound ? FPlayLog::Quoted(Text.Text) : FString(TEXT("none"))) +
         FString::Printf(TEXT("; the look's first item %d"), Text.FirstLookItem));
    FGUINativeAuctionClass Class;
    Class.Kind = AuctionKind;
    GUI.CallNative(TEXT("GetAuctionClass"), Class);
    // The class comes back twice, directly and by way of the list, and with both pairs in one line
    // a difference between them shows in the log.
    Line(FString::Printf(TEXT("auction page: kind %d in list %d, class %d.%d (by list %d.%d), %s"),
                         AuctionKind, Class.ArrayID, Class.Class, Class.Sub, Class.ArrayClass, Class.ArraySub,
                         Class.bUpdated ? TEXT("changed") : TEXT("unchanged")));
    FGUINativeCeletial Form;
    Form.Dir = 1;
    GUI.CallNative(TEXT("SwitchCeletial"), Form);
    FGUINativeTransformMatch Match;
    Match.SkillItemID = 1;
    Match.BookID = 1;
    GUI.CallNative(TEXT("GetTransformMatch"), Match);
    // The eight %d are filled by position, first the three skill values and then the five book
    // values, so a new value needs its place in both the text and the arguments. Form is not read
    // back.
    Line(
        FString::Printf(TEXT("celestial forms: the next one chosen; transforms: skill item 1 to %d (back %d, "
                             "by place %d), book 1 of type %d, kinds %d, %d results, to %d (by place %d)"),
                        Match.SkillResult, Match.SkillSource, Match.SkillByIndex, Match.BookType,
                        Match.BookKind, Match.BookKindResults, Match.BookResult, Match.BookByIndex));
}
} // namespace MenuPagesLocal

// No record passes from one group to the next. Their order sets the sequence of the lines in the
// log.
void ReadMenuPages(UZK_GUIController& GUI)
{
    MenuPagesLocal::MenuCalls(GUI);
    MenuPagesLocal::ActivityAndRules(GUI);
    MenuPagesLocal::ItemPages(GUI);
}
