// The quality of the picture: whether it is already at its lowest, the
// one-step lowering that the performance check offers, the decoration of the
// level's terrains and the shadow advice.
#include "game/manager/FZkGameMgr.h"

#include "Client.h"
#include "Controller.h"
#include "GameEngine.h"
#include "InfoActors.h"
#include "Level.h"
#include "Pawn.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkUi.h"

namespace
{
// Passed as the file name to the GConfig calls for the user's settings, so they land in this ini.
// SavePawnShadows passes no file name and so writes to the main ini.
const TCHAR* const UserIni = TEXT("UserSetting");
const TCHAR* const GameSection = TEXT("ZKGameSetting");

// The console commands that bring every texture and actor detail to low.
const TCHAR* const LowDetailCommands[] = {
    TEXT("set ini:Engine.Engine.ViewportManager TextureDetailTerrain Low"),
    TEXT("set ini:Engine.Engine.ViewportManager TextureDetailWorld Low"),
    TEXT("set ini:Engine.Engine.ViewportManager TextureDetailRenderMap Low"),
    TEXT("set ini:Engine.Engine.ViewportManager TextureDetailLightmap Low"),
    TEXT("set ini:Engine.Engine.ViewportManager TextureDetailWeaponSkin Low"),
    TEXT("set ini:Engine.Engine.ViewportManager TextureDetailPlayerSkin Low"),
    TEXT("set ini:Engine.Engine.RenderDevice HighDetailActors False"),
    TEXT("set ini:Engine.Engine.RenderDevice SuperHighDetailActors False"),
    TEXT("set ini:Engine.Engine.ViewportManager DecoLayers False"),
};

// Null while the engine, its client or a first viewport is missing, so callers test the result
// before they use it.
UViewport* FirstViewport()
{
    if (!GGameEngine || !GGameEngine->Client || !GGameEngine->Client->Viewports.Num())
        return nullptr;
    return GGameEngine->Client->Viewports(0);
}

ULevel* CurrentLevel()
{
    return GGameEngine ? GGameEngine->GLevel : nullptr;
}

// Changes the value in the config cache. AdjustToLowSystemQuality flushes the cache once at its
// end rather than after each value.
void WriteInt(const TCHAR* Section, const TCHAR* Key, INT Value)
{
    if (GConfig)
        GConfig->SetInt(Section, Key, Value, UserIni);
}

// The pawn's shadow switches go to its class's section of the main ini.
void SavePawnShadows(const APawn& Pawn)
{
    if (!GConfig)
        return;
    const UClass* Class = Pawn.GetClass();
    // A class without a config section of its own gets the usual Package.Class name. The text is
    // kept in a local because both SetBool calls below use its pointer.
    const FString Section = Class->ConfigSection.Len()
                                ? Class->ConfigSection
                                : FString(Class->GetPackageName()) + TEXT(".") + Class->GetName();
    GConfig->SetBool(*Section, TEXT("bActorShadows"), Pawn.bActorShadows);
    GConfig->SetBool(*Section, TEXT("bPlayerShadows"), Pawn.bPlayerShadows);
}
} // namespace

// A view range of 0, 1 or 2 counts as lowest, the same limit to which AdjustToLowSystemQuality
// lowers it. Bloom is judged by the active flag, not by the saved setting. On a SiS chip the
// lowering skips textures and shadows, so this can still be false afterwards.
bool FZkGameMgr::CheckIsLowestSystemQuality()
{
    return UserSetting.TextureDetail == 0 && UserSetting.PlayerShadows == 0 && !bLightBloomActive &&
           UserSetting.SceneDetail == 0 && UserSetting.ViewRange <= 2;
}

// Each step changes the running state and the saved value together, so that the picture now and
// the next start agree. Steps whose object is missing (viewport, controller, pawn, scene manager)
// are skipped, while the settings are still stored.
void FZkGameMgr::AdjustToLowSystemQuality()
{
    guard(FZkGameMgr::AdjustToLowSystemQuality);
    // A SiS chip keeps its texture detail and shadows: they were chosen for it.
    if (!GZK_GlobalData.bSiSChip)
    {
        UserSetting.TextureDetail = 0;
        WriteInt(TEXT("ViewportManager"), TEXT("TextureDetail"), 0);
        UViewport* Viewport = FirstViewport();
        APlayerController* Controller = Viewport ? Viewport->Actor : nullptr;
        // The controller's Player need not be a viewport. The cast gives null then, and the
        // console commands and the detail change are left out.
        UViewport* Player = Controller ? Cast<UViewport>(Controller->Player) : nullptr;
        if (Player)
        {
            for (const TCHAR* Command : LowDetailCommands)
                Player->ConsoleCommand(Command);
            if (ULevel* Level = CurrentLevel())
                Level->DetailChange(0);
        }
        UserSetting.PlayerShadows = 0;
        WriteInt(GameSection, TEXT("PlayerShadows"), 0);
        if (Controller && MyPawn)
        {
            // The flags are cleared and saved before the event is sent, so its handler already
            // finds the shadows off.
            MyPawn->bActorShadows = 0;
            MyPawn->bPlayerShadows = 0;
            SavePawnShadows(*MyPawn);
            Controller->ProcessEvent(FName(TEXT("RePawnShadow")), nullptr);
        }
        // Drops the cached render resources. It must follow the detail commands, so that what is
        // loaded again comes in at the low detail.
        if (Player)
            Player->ConsoleCommand(TEXT("FLUSH"));
    }
    // The active flag and the stored setting are separate values. Both must go to 0, since
    // CheckIsLowestSystemQuality reads the flag alone.
    bLightBloomActive = 0;
    UserSetting.LightBloom = 0;
    if (GConfig)
        GConfig->SetBool(GameSection, TEXT("LightBloom"), 0, UserIni);
    UserSetting.SceneDetail = 0;
    WriteInt(GameSection, TEXT("SceneDetail"), 0);
    // Density 0 removes the terrain decoration, -1 leaves the layer distances alone, and false
    // lets the terrains rebuild at once.
    UpdateDecoSetting(false, 0, -1);
    // Lowers but never raises: a user at 0 or 1 keeps that range. SightRange 3 belongs to view
    // range 2 and is stored even when no scene manager is there to apply it.
    if (UserSetting.ViewRange > 2)
    {
        UserSetting.ViewRange = 2;
        WriteInt(GameSection, TEXT("ViewRange"), 2);
        SightRange = 3;
        if (m_CI_ZkSceneMgr)
            SetSightRange(SightRange);
    }
    UserSetting.Performance = 0;
    WriteInt(GameSection, TEXT("Performance"), 0);
    if (GConfig)
        GConfig->Flush(0);
    unguard;
}

// Applies the decoration values to each terrain of the current level. A Density or Distance of -1
// means leave as it is, and bNoRecompute stores the values without rebuilding the terrain.
void FZkGameMgr::UpdateDecoSetting(bool bNoRecompute, INT Density, INT Distance)
{
    guard(FZkGameMgr::UpdateDecoSetting);
    ULevel* Level = CurrentLevel();
    if (!Level)
        return;
    for (INT i = 0; i < Level->Actors.Num(); i++)
    {
        ATerrainInfo* Terrain = Cast<ATerrainInfo>(Level->Actors(i));
        if (!Terrain)
            continue;
        bool bRecompute = false;
        if (Density != -1)
        {
            // Quarter steps: 2 gives 0.5 and 4 gives 1.0. Such values are exact in a float, so the
            // comparison below reliably finds an unchanged density and spares the rebuild.
            const FLOAT Value = Density * 0.25f;
            if (Value != Terrain->DecoLayerDensityMultiplier)
            {
                Terrain->DecoLayerDensityMultiplier = Value;
                bRecompute = !bNoRecompute;
            }
            // The client's decoration switch follows (Value != 0); the
            // client stand-in has none.
        }
        if (Distance != -1)
        {
            // Distance 0 gives 3000 units and 2 gives 5000. Unlike the density, the old value is
            // not compared, so a given distance leads to a rebuild even when it is the same.
            for (INT Layer = 0; Layer < Terrain->DecoLayers.Num(); Layer++)
                Terrain->DecoLayers(Layer).Distance = (Distance + 3) * 1000.f;
            bRecompute = bRecompute || !bNoRecompute;
        }
        if (bRecompute)
        {
            // The mark must be set before the call, so that the terrain's check already finds it.
            Terrain->bDecoRebuild = 1;
            Terrain->CheckComputeDataOnLoad();
        }
    }
    unguard;
}

// Despite the name no shadow is switched here; the player is just shown a message that advises
// changing the real-time shadow setting.
void FZkGameMgr::TurnOffShadow(BYTE Kind)
{
    guard(FZkGameMgr::TurnOffShadow);
    const bool bFirst = MyPawn && MyPawn->bActorShadows;
    const bool bSecond = MyPawn && MyPawn->bPlayerShadows;
    // Kind 1 advises when actor shadows are on without player shadows, Kind 2 when either is on.
    // With both on, Kind 1 stays silent and Kind 2 speaks. Without a pawn both flags are false and
    // nothing is shown.
    const bool bAdvise = (Kind == 1 && bFirst && !bSecond) || (Kind == 2 && (bFirst || bSecond));
    if (bAdvise && ZkUi::Present())
        ZkUi::HudMsg(FColor(255, 255, 255, 255), 3.0f,
                     appBig5ToString("繪圖效能不足.建議調整即時影子系統設定!"));
    unguard;
}
