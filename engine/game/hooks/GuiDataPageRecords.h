// Parameter records of the natives of the pages that read the game's small
// tables and states (GuiDataPageNatives.cpp): the loading screen's tip, the
// guide's title and content, the bonus list, the windows' default places,
// the battle flags, the UI-in-use marks, the art check, the cast bar, a
// device, the status clear, the combat tables' columns, the guide's tables,
// the paragon page, the sect page and the activity's explanation texts.
#pragma once

#include "Core.h"

// GetLoadingTip: the tip with that ID as the loading screen shows it.
struct FGUINativeLoadingTip
{
    INT TipID = 0;
    UBOOL bFound = 0;
    FString Text;
};

// GetGuideTexts: the guide page's title and the first line of its content.
struct FGUINativeGuideTexts
{
    INT ID = 0;
    UBOOL bTitle = 0;
    FString Title;
    UBOOL bContent = 0;
    FString Content;
};

// GetBonusNeed: the amount needed of the bonus list's entry Index.
struct FGUINativeBonusNeed
{
    INT Index = 0;
    INT Need = 0;
};

// GetDefaultUIPos: a window's default place for the current screen class.
struct FGUINativeUIPos
{
    INT WindowID = 0;
    FLOAT X = 0.f;
    FLOAT Y = 0.f;
    INT ScreenClass = 0;
    INT ReturnValue = 0;
};

// GetServerBattleFlag: the battle flag of an event NPC record (255: none).
struct FGUINativeBattleFlag
{
    INT Index = 0;
    INT Flag = 0;
    INT ReturnValue = 255;
};

// CloseUIUsingState (Bits) then CheckUIUsingState: a page closed, and the
// marks of the pages still in use checked.
struct FGUINativeUIUsing
{
    INT Bits = 0;
};

// CheckNeedWugon: whether the art's needs are met for the skill window.
struct FGUINativeNeedWugon
{
    INT SkillID = 0;
    INT ReturnValue = 0;
};

// GetCastBar: the cast bar shown, and whether its time ran out.
struct FGUINativeCastBar
{
    INT bVisible = 0;
    UBOOL bTimeOut = 0;
};

// SearchDevice: a scene device by ID, with its HP.
struct FGUINativeDevice
{
    INT DeviceID = 0;
    UBOOL bFound = 0;
    INT CurHP = 0;
    INT MaxHP = 0;
};

// ClearRoleStatus: every status of a player (Kind 1) or an NPC (Kind 2)
// cleared, as the status page does.
struct FGUINativeClearStatus
{
    INT Kind = 0;
    INT ID = 0;
};

// CheckTableColumn: whether a column of the totem (1), ultra attack (2) or
// status value (3) table holds a value.
struct FGUINativeTableColumn
{
    INT Table = 0;
    INT Column = 0;
    UBOOL ReturnValue = 0;
};

// GetGuideTables: the guide's table sizes, a lesson, a main-menu hint and a
// picture group by ID and by index, and the page a GUI ID names.
struct FGUINativeGuideTables
{
    INT ID = 0;
    INT Index = 0;
    INT GUIID = 0;
    INT Lessons = 0;
    INT Hints = 0;
    INT Pictures = 0;
    UBOOL bLesson = 0;
    FString MailSender;
    UBOOL bHintByID = 0;
    UBOOL bHintByIndex = 0;
    UBOOL bPictureByID = 0;
    UBOOL bPictureByIndex = 0;
    FString GUIName;
};

// GetParagonPage: the paragon level, its points and experience, the
// experience the next level needs, and the points put into the first
// attribute.
struct FGUINativeParagonPage
{
    INT Level = 0;
    INT Points = 0;
    FString Exp;
    FString NeedExp;
    UBOOL bFirstAttr = 0;
    INT FirstAttrPoints = 0;
};

// GetSectPage: the respect the pupil shows, and whether the sect's dubbing
// sound loads.
struct FGUINativeSectPage
{
    INT Sect = 0;
    INT bFemale = 0;
    INT Respect = 0;
    UBOOL bDub = 0;
};

// ExplainText: an activity's explanation text with its colour markers
// replaced; bEvaluate: CheckACEvaluateSec, the alliance challenge's score
// evaluation asked again (true once its count-down ran out).
struct FGUINativeExplainText
{
    FString Text;
    UBOOL bEvaluate = 0;
};

// IsMissionGuildOrAlly: whether the guild or alliance condition of the
// mission prize at Position is not met.
struct FGUINativeMissionGuild
{
    INT Position = 0;
    UBOOL ReturnValue = 0;
};
