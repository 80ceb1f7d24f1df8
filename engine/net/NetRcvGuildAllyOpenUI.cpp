// The guild and alliance pages that an NPC's talk opens (the outside
// packages call these entry points with a kind): the coffer and the
// alliance warehouse behind the trade lock, the upgrade page, and the name
// prompts for founding a guild or an alliance with their callbacks.
#include "data/ZKNet.h"
#include "data/ZKNetRcv.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvGuildAllyParts.h"
#include "society/FXqSocietyMgr.h"
#include "society/GuildAllyCodes.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>
#include <string>

namespace
{
using namespace ZkGuildAlly;

const BYTE GoldKeyAskState = 1;
const BYTE PurposeGuildCoffer = 3;
const BYTE PurposeAllyWarehouse = 4;
const TCHAR* const UpgradePage = TEXT("ZKGUI.XQ_GuildAllyUpGrade");

// Asks for the state of the trade lock before the store of that purpose.
void AskGoldKey(BYTE Purpose)
{
    BYTE* Kept = ZkGame::GoldKeyPurpose();
    *Kept = Purpose;
    if (UZKNet* N = Net())
        N->Send_GoldKeyCommand(GoldKeyAskState, reinterpret_cast<const char*>(Kept));
}

void EndNpcTalk()
{
    if (UZKNet* N = Net())
        N->Send_EventClose();
}

// The typed name as Big5 in a text buffer of 1,024 bytes.
void CopyBig5(const FString& Text, char (&Buffer)[1024])
{
    const std::string Bytes = appStringToBig5(*Text);
    std::memset(Buffer, 0, sizeof(Buffer));
    std::memcpy(Buffer, Bytes.data(), Min<size_t>(Bytes.size(), sizeof(Buffer) - 1));
}

void GuildNameTyped(FString Name)
{
    FXqSocietyMgr* Society = ZkGame::Society();
    if (!Society || !Society->CanApplyBrandNewGuild(true) || !Society->IsGuildNameValid(*Name, true))
        return;
    char Buffer[1024];
    CopyBig5(Name, Buffer);
    if (UZKNet* N = Net())
        N->Send_CreateGuild(Buffer);
}

void AllyNameTyped(FString Name)
{
    FXqSocietyMgr* Society = ZkGame::Society();
    if (!Society || !Society->CanApplyBrandNewAlly(true) || !Society->IsAllyNameValid(*Name, true))
        return;
    char Buffer[1024];
    CopyBig5(Name, Buffer);
    if (UZKNet* N = Net())
        N->Send_CreateAlly(Buffer, GuildAllyCode::CreateAllyRequest);
}

void AskName(const char* Prompt, FZkGUIDataMgr::FEditProc Typed)
{
    if (ZkGame::Ui())
        ZkGame::Ui()->OpenMessageBox_Edit(Big5(Prompt), Typed, nullptr, 1);
}

// The pages the outside packages open by kind: the guild's from 24, the
// alliance's from 27 (30 to 33 only end the NPC talk).
enum class EGuildAllyPage : BYTE
{
    GuildCoffer = 24,
    GuildUpgrade = 25,
    FoundGuild = 26,
    FoundAlly = 27,
    AllyWarehouse = 28,
    AllyUpgrade = 29,
    AllyLeaderOnly = 34,
};

void GuildPage(FZkGameMgr&, FXqSocietyMgr& Society, BYTE Kind)
{
    switch (static_cast<EGuildAllyPage>(Kind))
    {
    case EGuildAllyPage::GuildCoffer:
        if (Society.IsValidUseGuildCoffer(true))
            AskGoldKey(PurposeGuildCoffer);
        break;
    case EGuildAllyPage::GuildUpgrade:
        if (Society.CanUpGradeGuild(true, false) && ZkUi::Present())
            ZkUi::OpenMenu(FString(UpgradePage), FString(GuildAllyCode::UpgradeGuild),
                           FString(GuildAllyCode::UpgradeForm));
        break;
    case EGuildAllyPage::FoundGuild:
        if (Society.CanApplyBrandNewGuild(true))
            AskName("請輸入幫會名稱", &GuildNameTyped);
        break;
    default:
        break;
    }
}

void AllyPage(FZkGameMgr&, FXqSocietyMgr& Society, BYTE Kind)
{
    switch (static_cast<EGuildAllyPage>(Kind))
    {
    case EGuildAllyPage::FoundAlly:
        if (Society.CanApplyBrandNewAlly(true))
            AskName("請輸入聯盟名稱", &AllyNameTyped);
        break;
    case EGuildAllyPage::AllyWarehouse:
        if (!Society.CheckIfCanOpenAllyWarehouse())
            Hud(EShow::Yellow, Big5("尚未具有聯盟成員身份，無法開啟"));
        else
            AskGoldKey(PurposeAllyWarehouse);
        break;
    case EGuildAllyPage::AllyUpgrade:
        if (Society.CanUpGradeAlly(true) && ZkUi::Present())
            ZkUi::OpenMenu(FString(UpgradePage), FString(GuildAllyCode::UpgradeAlly),
                           FString(GuildAllyCode::UpgradeForm));
        break;
    case EGuildAllyPage::AllyLeaderOnly:
        if (Society.GetMyAllyRank() != ALLY_RANK_Leader)
            Hud(EShow::Red, Big5("你無執行此功能的權限"));
        break;
    default:
        break;
    }
}

template <void (*Page)(FZkGameMgr&, FXqSocietyMgr&, BYTE)> void OpenUI(const TCHAR* Guard, BYTE Kind)
{
    try
    {
        EndNpcTalk();
        if (ZkGame::Society())
            Page(*ZkGame::Root(), *ZkGame::Society(), Kind);
    }
    catch (...)
    {
        appUnwindThrow(Guard);
        appRethrow();
    }
}
} // namespace

void FZKNetRcv::Rcv_Guild_OpenUI(BYTE Kind)
{
    OpenUI<&GuildPage>(TEXT("FZKNetRcv::Rcv_Guild_OpenUI"), Kind);
}

void FZKNetRcv::Rcv_Ally_OpenUI(BYTE Kind)
{
    OpenUI<&AllyPage>(TEXT("FZKNetRcv::Rcv_Ally_OpenUI"), Kind);
}
