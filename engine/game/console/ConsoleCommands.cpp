// The game's words in the engine object's command chain: the left click of
// play, then the developer and test words after the engine's SOUND_REBOOT,
// and the emptying of the login before EXIT and QUIT. Each word counts as
// handled whatever happened inside.
#include "Engine.h"

#include "combat/CI_ZkEffectMgr.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "items/FZkItemMgr.h"
#include "roles/FZkChaseMgr.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
const FLOAT ScaleStep = 0.2f;
const WORD OwnFireworkItem = 54053;
const BYTE FireworkAtPlayer = 1;

// True while an item put on by "Weapon" is worn.
bool GWeaponPreview = false;

FZkPlayer* OwnPlayer()
{
    return GZkGameMgr && GZkGameMgr->GetMyPawn() ? GZkGameMgr->GetMyPlayer() : nullptr;
}

void Silhouette(const TCHAR* Line)
{
    if (appStrfind(Line, TEXT("True")))
        GZK_GlobalData.bSilhouette = 1;
    if (appStrfind(Line, TEXT("False")))
        GZK_GlobalData.bSilhouette = 0;
}

void OpenMenu(INT Menu)
{
    if (GZkGameMgr && GZkGameMgr->m_FZkGUIDataMgr)
        GZkGameMgr->m_FZkGUIDataMgr->OpenMenu(Menu);
}

void Bigger(const TCHAR*)
{
    if (FZkPlayer* Player = OwnPlayer())
        Player->SetDesiredScaleFactor(Player->GetScaleFactor() + ScaleStep);
}

void Smaller(const TCHAR*)
{
    FZkPlayer* Player = OwnPlayer();
    if (Player && Player->GetScaleFactor() > ScaleStep)
        Player->SetDesiredScaleFactor(Player->GetScaleFactor() - ScaleStep);
}

void Firework(const TCHAR*)
{
    FZkPlayer* Player = OwnPlayer();
    if (Player && GZkGameMgr->m_FZkChaseMgr)
        GZkGameMgr->m_FZkChaseMgr->AddFirework(FireworkAtPlayer, Player->RoleID, OwnFireworkItem);
}

void LightBloom(const TCHAR*)
{
    if (GZkGameMgr)
        GZkGameMgr->bLightBloomActive = !GZkGameMgr->bLightBloomActive;
}

// Puts an item on as the weapon, or takes the previewed one off again.
void Weapon(const TCHAR* Args)
{
    FZkPlayer* Player = OwnPlayer();
    if (!Player)
        return;
    if (GWeaponPreview)
    {
        GWeaponPreview = false;
        Player->TakeOffEquipment(APT_Weapon);
        return;
    }
    FString Token;
    if (!ParseToken(Args, Token, 0))
        return;
    const WORD ItemID = static_cast<WORD>(appAtoi(*Token));
    if (!GZkGameMgr->m_FZkItemMgr || !GZkGameMgr->m_FZkItemMgr->GetItemData(ItemID))
        return;
    Player->PutOnEquipment(ItemID, APT_Weapon, true);
    GWeaponPreview = true;
}

struct FGameWord
{
    const TCHAR* Word;
    void (*Run)(const TCHAR* Args);
};

// After SILHOUETTE, in the order they are tested.
const FGameWord GameWords[] = {
    {TEXT("UI"), [](const TCHAR*) { OpenMenu(FZkGUIDataMgr::MENU_Main); }},
    {TEXT("99"), [](const TCHAR*) { OpenMenu(FZkGUIDataMgr::MENU_DebugList); }},
    {TEXT("big"), &Bigger},
    {TEXT("sm"), &Smaller},
    {TEXT("fw"), &Firework},
    {TEXT("lb"), &LightBloom},
    {TEXT("Weapon"), &Weapon},
};
} // namespace

UBOOL UGameEngine::GameExecAfterSaveGame(const TCHAR* Cmd, FOutputDevice&)
{
    const TCHAR* Str = Cmd;
    if (!ParseCommand(&Str, TEXT("LeftClick")))
        return 0;
    OnLeftClick();
    return 1;
}

UBOOL UGameEngine::GameExecAfterSoundReboot(const TCHAR* Cmd, FOutputDevice&)
{
    guard(UGameEngine::GameExecAfterSoundReboot);
    // The silhouette switch and its argument are looked for anywhere in the
    // line, as the key bindings write them.
    if (appStrfind(Cmd, TEXT("SILHOUETTE")))
    {
        Silhouette(Cmd);
        return 1;
    }
    for (const FGameWord& Word : GameWords)
    {
        const TCHAR* Str = Cmd;
        if (ParseCommand(&Str, Word.Word))
        {
            Word.Run(Str);
            return 1;
        }
    }
    return 0;
    unguard;
}

void UGameEngine::GameBeforeExit()
{
    // The login must not outlive the session in memory.
    GZK_GlobalData.AccountID[0] = 0;
    GZK_GlobalData.Password[0] = 0;
}
