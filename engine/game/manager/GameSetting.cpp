// The two settings records of the engine object's start-up: the user record
// read from the ini "UserSetting" (defaults by the machine's performance,
// written back when missing) with the engine sections that mirror it, and
// the small default record; and the game manager's display switches derived
// from the user record.
#include "GameEngine.h"

#include "PhysicalMemory.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"

#include <cstddef>
#include <iterator>

namespace
{
// The ini file behind each read and write of the user record. The engine's own sections are
// written without a file name and so go to the main ini instead.
const TCHAR* const UserIni = TEXT("UserSetting");
const TCHAR* const GameSection = TEXT("ZKGameSetting");

// Picks the config accessor and the storage type together. Int and Bool both sit in the record as
// INT, Float as FLOAT, so a row's kind must match its field: 0.5f read through the integer path
// would come out as 1056964608.
enum class ESettingKind
{
    Int,
    Bool,
    Float,
};

// One stored field of the user record: where it sits, how it is read and
// written, and the range it is moved into after reading.
struct FSettingKey
{
    const TCHAR* Section;
    const TCHAR* Key;
    ESettingKind Kind;
    // Byte offset inside _GameSetting, which lets one loop serve fields of different types. The
    // macros take it with offsetof, so reordering the struct needs no change here.
    size_t Offset;
    // When false, Min and Max are ignored and the stored value is taken as it stands; code that
    // uses such a field has to cope with odd values itself, as TextureDetailText does.
    bool bClamp;
    FLOAT Min;
    FLOAT Max;
};

#define SETTING(Section, Key, Kind, Field)                                                                   \
    {                                                                                                        \
        Section, Key, ESettingKind::Kind, offsetof(_GameSetting, Field), false, 0, 0                         \
    }
// Both bounds are inclusive and kept as FLOAT even for integer fields; ReadKey casts them back to
// INT, which is exact for the small whole numbers used in the table.
#define RANGED(Section, Key, Kind, Field, Min, Max)                                                          \
    {                                                                                                        \
        Section, Key, ESettingKind::Kind, offsetof(_GameSetting, Field), true, Min, Max                      \
    }

// Section names within the user ini. They are not the engine's sections of similar name, such as
// "WinDrv.WindowsClient", which MirrorIntoEngine fills afterwards.
const TCHAR* const Viewport = TEXT("ViewportManager");
const TCHAR* const WinDrv = TEXT("WinDrv");
const TCHAR* const ALAudio = TEXT("ALAudio");

// The keys in the record's order. TABOrder, UpgradeCueState, the two fields
// that are never stored and [AutoMin] have rules of their own (ReadSpecial).
const FSettingKey SettingKeys[] = {
    RANGED(GameSection, TEXT("Performance"), Int, Performance, 0, 3),
    SETTING(GameSection, TEXT("LightBloom"), Bool, LightBloom),
    RANGED(GameSection, TEXT("SceneDetail"), Int, SceneDetail, 0, 4),
    RANGED(GameSection, TEXT("DetailRange"), Int, DetailRange, 0, 4),
    SETTING(Viewport, TEXT("TextureDetail"), Int, TextureDetail),
    RANGED(GameSection, TEXT("LightEffect"), Int, LightEffect, 0, 1),
    RANGED(GameSection, TEXT("PlayerShadows"), Int, PlayerShadows, 0, 2),
    RANGED(GameSection, TEXT("ViewRange"), Int, ViewRange, 0, 4),
    RANGED(GameSection, TEXT("RippleEffect"), Int, RippleEffect, 0, 4),
    SETTING(GameSection, TEXT("BumpMapping"), Bool, BumpMapping),
    RANGED(WinDrv, TEXT("Brightness"), Float, Brightness, 0, 1),
    RANGED(WinDrv, TEXT("Contrast"), Float, Contrast, 0, 1),
    RANGED(GameSection, TEXT("ShowPlayer"), Int, ShowPlayer, 0, 2),
    SETTING(GameSection, TEXT("ShowPlayerName"), Bool, ShowPlayerName),
    SETTING(GameSection, TEXT("ShowPlayerTitle"), Bool, ShowPlayerTitle),
    SETTING(GameSection, TEXT("ShowPlayerNick"), Bool, ShowPlayerNick),
    SETTING(GameSection, TEXT("ShowOrganInfo"), Bool, ShowOrganInfo),
    SETTING(GameSection, TEXT("ShowNPCName"), Bool, ShowNPCName),
    SETTING(GameSection, TEXT("ShowPetName"), Bool, ShowPetName),
    SETTING(GameSection, TEXT("ShowBloodNum"), Bool, ShowBloodNum),
    SETTING(GameSection, TEXT("MinerStone"), Bool, MinerStone),
    SETTING(GameSection, TEXT("Ribbon"), Bool, Ribbon),
    SETTING(GameSection, TEXT("Vibrate"), Bool, Vibrate),
    SETTING(GameSection, TEXT("OrganInfoType"), Bool, OrganInfoType),
    RANGED(GameSection, TEXT("CameraDist"), Float, CameraDist, 0, 1),
    SETTING(GameSection, TEXT("ShowGetValue"), Bool, ShowGetValue),
    SETTING(GameSection, TEXT("DealConfirm"), Bool, DealConfirm),
    SETTING(GameSection, TEXT("OrganApplicationMsg"), Bool, OrganApplicationMsg),
    SETTING(GameSection, TEXT("ShowTeamGetValue"), Bool, ShowTeamGetValue),
    SETTING(GameSection, TEXT("FriendConfirm"), Bool, FriendConfirm),
    SETTING(GameSection, TEXT("GuildConfirm"), Bool, GuildConfirm),
    SETTING(GameSection, TEXT("TeamConfirm"), Bool, TeamConfirm),
    SETTING(GameSection, TEXT("TeamLevelLowerBound"), Int, TeamLevelLowerBound),
    SETTING(GameSection, TEXT("TeamLevelUpperBound"), Int, TeamLevelUpperBound),
    SETTING(GameSection, TEXT("FightSound"), Bool, FightSound),
    RANGED(ALAudio, TEXT("MusicVolume"), Float, MusicVolume, 0, 1),
    RANGED(ALAudio, TEXT("SoundVolume"), Float, SoundVolume, 0, 1),
    SETTING(GameSection, TEXT("RightClickSelect"), Bool, RightClickSelect),
    SETTING(GameSection, TEXT("ClickFriendlyPlayer"), Bool, ClickFriendlyPlayer),
    SETTING(GameSection, TEXT("LeftHandMouse"), Bool, LeftHandMouse),
    SETTING(GameSection, TEXT("ChaseCam"), Bool, ChaseCam),
    SETTING(GameSection, TEXT("StopRestoreFromMinimized"), Bool, StopRestoreFromMinimized),
    RANGED(GameSection, TEXT("CameraSpeed"), Float, CameraSpeed, 0, 1),
    SETTING(GameSection, TEXT("LockHotKey"), Bool, LockHotKey),
    SETTING(GameSection, TEXT("CallPet"), Int, CallPet),
    SETTING(GameSection, TEXT("PetFX"), Int, PetFX),
    SETTING(GameSection, TEXT("SynthFilter"), Bool, SynthFilter),
    SETTING(GameSection, TEXT("StoreChatMsg"), Bool, StoreChatMsg),
};

#undef SETTING
#undef RANGED

// Every field is 32 bits: integers and 0/1 booleans as INT, floats as FLOAT.
INT& IntAt(_GameSetting& Setting, size_t Offset)
{
    // Returns a reference into the record, so GConfig can read straight into the field. The const
    // overloads below return copies and serve the defaults record.
    return *reinterpret_cast<INT*>(reinterpret_cast<BYTE*>(&Setting) + Offset);
}

FLOAT& FloatAt(_GameSetting& Setting, size_t Offset)
{
    return *reinterpret_cast<FLOAT*>(reinterpret_cast<BYTE*>(&Setting) + Offset);
}

INT IntAt(const _GameSetting& Setting, size_t Offset)
{
    return *reinterpret_cast<const INT*>(reinterpret_cast<const BYTE*>(&Setting) + Offset);
}

FLOAT FloatAt(const _GameSetting& Setting, size_t Offset)
{
    return *reinterpret_cast<const FLOAT*>(reinterpret_cast<const BYTE*>(&Setting) + Offset);
}

// Reads one key into Setting; a missing key takes its value from Defaults
// and is written back and flushed at once. Then the range is applied.
void ReadKey(const FSettingKey& Row, _GameSetting& Setting, const _GameSetting& Defaults)
{
    // Stays false only when the key was missing; it then decides whether the ini has to be
    // flushed.
    bool bFound = false;
    switch (Row.Kind)
    {
    case ESettingKind::Int:
        bFound = GConfig->GetInt(Row.Section, Row.Key, IntAt(Setting, Row.Offset), UserIni);
        if (!bFound)
        {
            IntAt(Setting, Row.Offset) = IntAt(Defaults, Row.Offset);
            GConfig->SetInt(Row.Section, Row.Key, IntAt(Setting, Row.Offset), UserIni);
        }
        break;
    case ESettingKind::Bool:
    {
        // Goes through a local so that the record ends up holding exactly 0 or 1.
        // f_InitGameSetting relies on this, as it compares the switches with 1.
        UBOOL Value = 0;
        bFound = GConfig->GetBool(Row.Section, Row.Key, Value, UserIni);
        if (!bFound)
        {
            Value = IntAt(Defaults, Row.Offset) ? 1 : 0;
            GConfig->SetBool(Row.Section, Row.Key, Value, UserIni);
        }
        IntAt(Setting, Row.Offset) = Value ? 1 : 0;
        break;
    }
    case ESettingKind::Float:
        bFound = GConfig->GetFloat(Row.Section, Row.Key, FloatAt(Setting, Row.Offset), UserIni);
        if (!bFound)
        {
            FloatAt(Setting, Row.Offset) = FloatAt(Defaults, Row.Offset);
            GConfig->SetFloat(Row.Section, Row.Key, FloatAt(Setting, Row.Offset), UserIni);
        }
        break;
    }
    // Flushing happens per missing key, so a start with an empty ini flushes many times, while a
    // start with a complete one does not flush here at all.
    if (!bFound)
        GConfig->Flush(0, UserIni);
    if (!Row.bClamp)
        return;
    // The range is applied to the record only. A stored Performance of 7 becomes 3 in memory while
    // the ini keeps 7, and it is moved into range again at the next start.
    if (Row.Kind == ESettingKind::Float)
        FloatAt(Setting, Row.Offset) = Clamp(FloatAt(Setting, Row.Offset), Row.Min, Row.Max);
    else
        IntAt(Setting, Row.Offset) =
            Clamp(IntAt(Setting, Row.Offset), static_cast<INT>(Row.Min), static_cast<INT>(Row.Max));
}

INT DetectedVideoMemory()
{
    // Starts at 0, so that without a detected value the machine counts as having no video memory
    // and lands in the weakest level.
    INT Megabytes = 0;
    GConfig->GetInt(TEXT("Engine.Engine"), TEXT("DetectedVideoMemory"), Megabytes);
    return Megabytes;
}

// 3 for the weakest machines, 2 for the middle, 1 for the strong ones.
INT PerformanceLevel(INT VideoMemory)
{
    // Either shortage alone is enough: video memory 256 with physical memory 128 still gives 3.
    // With more than 128 of physical memory, video memory 64 gives 2 and 65 gives 1.
    if (VideoMemory <= 32 || GTotalPhyMemory <= 128)
        return 3;
    return VideoMemory <= 64 ? 2 : 1;
}

// The user record's defaults on this machine.
_GameSetting UserDefaults(INT P, bool bSiS, bool bLowChip)
{
    // The arguments run from the weakest machine to the strongest: ByLevel(0, 2, 4) gives 0 for
    // level 3, 2 for level 2 and 4 for level 1.
    auto ByLevel = [P](INT P3, INT P2, INT P1) { return P == 3 ? P3 : P == 2 ? P2 : P1; };
    // Zeroes every field first, so those not named below, such as LeftHandMouse, ChaseCam,
    // LockHotKey and CallPet, default to 0.
    _GameSetting D{};
    D.Performance = P;
    D.LightBloom = (P != 3 && !bSiS) ? 1 : 0;
    D.SceneDetail = ByLevel(0, 2, 4);
    D.DetailRange = ByLevel(4, 2, 4);
    D.TextureDetail = ByLevel(0, 1, 2);
    // The chip flag caps the level's choice and does not replace it: level 1 drops from 2 to 1,
    // while level 3 keeps its 0.
    if (bSiS && D.TextureDetail > 1)
        D.TextureDetail = 1;
    D.LightEffect = bSiS ? 0 : 1;
    D.PlayerShadows = bSiS ? 0 : ByLevel(0, 1, 2);
    D.ViewRange = 2;
    D.RippleEffect = 1;
    D.BumpMapping = 0;
    D.Brightness = 0.5f;
    D.Contrast = 0.57f;
    D.ShowPlayer = P == 3 ? 1 : 2;
    D.ShowPlayerName = D.ShowPlayerTitle = D.ShowPlayerNick = D.ShowOrganInfo = 1;
    D.ShowNPCName = D.ShowPetName = D.ShowBloodNum = D.MinerStone = 1;
    D.Ribbon = (bSiS || bLowChip) ? 0 : 1;
    D.Vibrate = 1;
    D.OrganInfoType = 0;
    D.CameraDist = 0.f;
    D.ShowGetValue = D.DealConfirm = D.OrganApplicationMsg = D.ShowTeamGetValue = 1;
    D.FriendConfirm = D.GuildConfirm = D.TeamConfirm = 1;
    D.TeamLevelLowerBound = 0;
    D.TeamLevelUpperBound = 999;
    D.FightSound = 1;
    D.MusicVolume = 0.3f;
    D.SoundVolume = 0.6f;
    D.RightClickSelect = D.ClickFriendlyPlayer = 1;
    D.CameraSpeed = 0.3f;
    D.PetFX = 73;
    D.SynthFilter = 1;
    D.StoreChatMsg = 1;
    D.UpgradeCueState = 1;
    return D;
}

// The fields whose rules the key table cannot say.
void ReadSpecial(_GameSetting& Setting, bool bSiS, bool bLowChip)
{
    if (!GConfig->GetInt(GameSection, TEXT("TABOrder"), Setting.TABOrder, UserIni))
    {
        Setting.TABOrder = 0;
        GConfig->SetBool(GameSection, TEXT("TABOrder"), 0, UserIni);
        GConfig->Flush(0, UserIni);
    }
    // Has to come after the key table, which has just read Ribbon. The override stays in memory,
    // so a stored 1 remains in the ini but has no effect on such a chip.
    if (bSiS || bLowChip)
        Setting.Ribbon = 0;
    // The two bounds are only checked against each other: 50 and 20 are both dropped for 0 and
    // 999, while equal bounds are kept. The ini is not corrected.
    if (Setting.TeamLevelUpperBound < Setting.TeamLevelLowerBound)
    {
        Setting.TeamLevelLowerBound = 0;
        Setting.TeamLevelUpperBound = 999;
    }
    // Run-time state that starts cleared and is not read from the ini; ShowSysState watches it
    // each frame to show or clear its text.
    Setting.bAutoReconnecting = 0;
    Setting.Reserved50 = 0;
}

void ReadUpgradeCueState(_GameSetting& Setting)
{
    const bool bFound =
        GConfig->GetInt(GameSection, TEXT("UpgradeCueState"), Setting.UpgradeCueState, UserIni);
    // Only 1 and 2 are accepted. Unlike the ranged keys, a bad value such as 0 or 3 is also
    // replaced in the ini, so the repair lasts.
    if (bFound && (Setting.UpgradeCueState == 1 || Setting.UpgradeCueState == 2))
        return;
    Setting.UpgradeCueState = 1;
    GConfig->SetInt(GameSection, TEXT("UpgradeCueState"), 1, UserIni);
    GConfig->Flush(0, UserIni);
}

// The engine's texture detail level of the user's choice; empty for a value
// the game does not know.
const TCHAR* TextureDetailText(INT TextureDetail)
{
    // By the level 0, 1, 2.
    static const TCHAR* const Texts[] = {TEXT("Low"), TEXT("Lower"), TEXT("UltraHigh")};
    // TextureDetail has no range in the key table, so this test keeps a hand-edited value from
    // indexing past the array.
    if (TextureDetail < 0 || TextureDetail >= INT(std::size(Texts)))
        return TEXT("");
    return Texts[TextureDetail];
}

// Mirrors the sound, picture and texture choices into the engine's sections
// of the main ini.
void MirrorIntoEngine(_GameSetting& Setting)
{
    const TCHAR* const Client = TEXT("WinDrv.WindowsClient");
    GConfig->SetFloat(TEXT("ALAudio.ALAudioSubsystem"), TEXT("MusicVolume"), Setting.MusicVolume);
    GConfig->SetFloat(TEXT("ALAudio.ALAudioSubsystem"), TEXT("SoundVolume"), Setting.SoundVolume);
    GConfig->SetFloat(Client, TEXT("Brightness"), Setting.Brightness);
    GConfig->SetFloat(Client, TEXT("Contrast"), Setting.Contrast);

    const TCHAR* Detail = TextureDetailText(Setting.TextureDetail);
    // The reason why Setting is not const here: this call fills the last field still to be read
    // from the user ini.
    ReadUpgradeCueState(Setting);
    // The two switches form steps: detail 0 turns both off, 1 turns on only HighDetailActors, and
    // 2 turns on both.
    GConfig->SetBool(TEXT("D3DDrv.D3DRenderDevice"), TEXT("HighDetailActors"), Setting.TextureDetail != 0);
    GConfig->SetBool(TEXT("D3DDrv.D3DRenderDevice"), TEXT("SuperHighDetailActors"),
                     Setting.TextureDetail != 0 && Setting.TextureDetail != 1);

    const TCHAR* const DetailKeys[] = {TEXT("TextureDetailTerrain"),    TEXT("TextureDetailWorld"),
                                       TEXT("TextureDetailRenderMap"),  TEXT("TextureDetailLightmap"),
                                       TEXT("TextureDetailWeaponSkin"), TEXT("TextureDetailPlayerSkin")};
    // One choice drives all six texture groups, so separate levels set by hand in the main ini are
    // overwritten whenever the user record is read.
    for (const TCHAR* Key : DetailKeys)
        GConfig->SetString(Client, Key, Detail);
    GConfig->SetBool(Client, TEXT("DecoLayers"), 1);
    GConfig->Flush(0);
    // Forced off on both render devices whatever the user record says.
    GConfig->SetBool(TEXT("D3D9Drv.D3D9RenderDevice"), TEXT("Use16bitTextures"), 0);
    GConfig->SetBool(TEXT("D3DDrv.D3DRenderDevice"), TEXT("Use16bitTextures"), 0);
    GConfig->Flush(0);
}
} // namespace

void UGameEngine::f_InitUserSetting(_GameSetting& Setting)
{
    guard(UGameEngine::f_InitUserSetting);
    // The helpers use GConfig without a test, so this check covers them all. Without a config the
    // record is left exactly as the caller passed it.
    if (!GConfig)
        return;
    const bool bSiS = GZK_GlobalData.bSiSChip != 0;
    const bool bLowChip = GZK_GlobalData.bWeakChip != 0;
    // Built once, before any key is read, so the defaults depend on the machine alone and not on
    // stored choices: a stored Performance of 3 does not change the default of a missing
    // SceneDetail.
    const _GameSetting Defaults = UserDefaults(PerformanceLevel(DetectedVideoMemory()), bSiS, bLowChip);
    // The order matters: the table fills the record, ReadSpecial then corrects fields the table
    // has read, and MirrorIntoEngine copies the corrected result to the engine.
    for (const FSettingKey& Row : SettingKeys)
        ReadKey(Row, Setting, Defaults);
    ReadSpecial(Setting, bSiS, bLowChip);
    MirrorIntoEngine(Setting);
    // The flag tells that the key exists, not that the time is above zero: a stored 0 still sets
    // it, and TickAutoMinimize deals with such a time. A missing key is not written back, so the
    // feature stays off until something stores a time.
    Setting.bAutoMinTime =
        GConfig->GetInt(TEXT("AutoMin"), TEXT("Time"), Setting.AutoMinTime, UserIni) ? 1 : 0;
    unguard;
}

void UGameEngine::f_InitDefaultSetting(_GameSetting& Setting)
{
    guard(UGameEngine::f_InitDefaultSetting);
    // Clears whatever the record held; fields not set below stay 0. Nothing in this function
    // writes to an ini.
    Setting = _GameSetting{};
    // Without a config the memory counts as 0, which leads to the lowest picture settings below.
    const INT VideoMemory = GConfig ? DetectedVideoMemory() : 0;
    Setting.LightEffect = 1;
    Setting.PlayerShadows = 1;
    if (VideoMemory < 32)
    {
        Setting.TextureDetail = 0;
        Setting.ViewRange = 0;
        return;
    }
    Setting.ViewRange = 2;
    Setting.TextureDetail = (GTotalPhyMemory >= 128 && VideoMemory < 64) ? 1 : 2;
    unguard;
}

// Reads UserSetting, so that record must be filled first. It copies values and keeps no link to
// them, so a later change of the record shows only after another call.
void FZkGameMgr::f_InitGameSetting()
{
    guard(FZkGameMgr::f_InitGameSetting);
    GZK_GlobalData.bSilhouette = 0;
    bShowNPCName = UserSetting.ShowNPCName == 1;
    bShowPlayerName = UserSetting.ShowPlayerName == 1;
    bShowPetName = UserSetting.ShowPetName == 1;
    // The cast to BYTE loses nothing for a record read by f_InitUserSetting, where LightEffect is
    // held to 0 to 1 and ShowPlayer to 0 to 2.
    LightEffectMode = static_cast<BYTE>(UserSetting.LightEffect);
    ShowPlayerMode = static_cast<BYTE>(UserSetting.ShowPlayer);
    bShowBloodNum = UserSetting.ShowBloodNum == 1;
    // The stored choice counts from 0 and the sight range from 1: 0 gives 1, the default 2 gives
    // 3, and 4 gives 5. Outside these limits the former SightRange stays.
    if (UserSetting.ViewRange >= 0 && UserSetting.ViewRange <= 4)
        SightRange = UserSetting.ViewRange + 1;
    // SightRange itself is set even without a scene manager; only the call that applies it is
    // skipped.
    if (m_CI_ZkSceneMgr)
        SetSightRange(SightRange);
    unguard;
}
