// The role lobby: the account's roles standing in the lobby map, one of them
// selected with its faction's camera and music.
#include "game/login/FZkRoleLobby.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/RoleLobbyRecord.h"
#include "game/manager/ZkUi.h"
#include "roles/player/FZkPlayer.h"

#include "Engine.h"
#include "Client.h"
#include "GameEngine.h"
#include "RenderDevice.h"

#include <cstring>

namespace
{
// Set when the lobby is built: the next selection plays its music even when
// the faction did not change.
bool GLobbyMusicRestart = false;

// Indexed by faction. FactionMusic checks the index against FACTIONS and not against this list, so
// the list needs an entry for every faction. The first entry also serves a faction out of range.
const TCHAR* const FactionSongs[] = {
    TEXT("prepare_for_creating_role"),
    TEXT("halvane_association"),
    TEXT("black_dragon_organization"),
    TEXT("hell_religion"),
    TEXT("Selvar_music"),
    TEXT("Ostrel_religion"),
};

// The account-activation notice of a locked account.
const char* const CommLockNotice =
    "您的帳號已啟用通訊鎖，請撥打開通電話：|台灣 (02)2799-1688|香港 (852)2799-1688|"
    "（可由伺服選單返回登入畫面）";

// Slots count from 1 while the arrays count from 0, so this test must come before any [Slot - 1].
bool IsSlot(INT Slot)
{
    return Slot >= 1 && Slot <= FZkRoleLobby::LOBBY_SLOTS;
}

// Takes the rotation by value, so RoleRotation itself stays unturned.
FRotator Turned(FRotator R, INT Yaw)
{
    R.Yaw += Yaw;
    return R;
}

namespace RoleLobbyLocal
{
void OpenPage(const TCHAR* Page)
{
    ZkUi::OpenMenu(Page, FString(), FString());
}
} // namespace RoleLobbyLocal
} // namespace

const TCHAR* FZkRoleLobby::FactionMusic(INT Faction, bool bCreation)
{
    // Faction 0 has two tunes: this one on the creation page, the first of FactionSongs in the
    // lobby.
    if (Faction == 0 && bCreation)
        return TEXT("create_role_music");
    return Faction >= 0 && Faction < FACTIONS ? FactionSongs[Faction] : FactionSongs[0];
}

// A view of ListRoles, not a copy: clearing a record through it clears the received data. The
// assertion keeps both element sizes equal, so an index means the same record in either form.
_ZK_RoleLobbyData* FZkRoleLobby::ReceivedRoles()
{
    static_assert(sizeof(ListRoles[0]) == sizeof(_ZK_RoleLobbyData));
    return reinterpret_cast<_ZK_RoleLobbyData*>(ListRoles);
}

// Builds the received roles, settles on a slot that has a player, selects it and then opens the
// lobby pages. RemoveLobbyRole also calls this when the last role is gone, so it must work with no
// roles at all.
void FZkRoleLobby::LoadLoginLobby(bool)
{
    guard(FZkRoleLobby::LoadLoginLobby);
    // Slot 0 means none is chosen yet. Only then is the remembered slot read, with 1 as the
    // fallback.
    if (SelectedSlot == 0 &&
        !GConfig->GetInt(TEXT("ZKGameSetting"), TEXT("SelectRole"), SelectedSlot, TEXT("Main")))
        SelectedSlot = 1;
    _ZK_RoleLobbyData* Received = ReceivedRoles();
    // A zero Slot marks an empty record. The place in the lobby follows the record's own slot
    // number.
    for (INT i = 0; i < LOBBY_SLOTS; i++)
        if (Received[i].Slot != 0)
            LoadLobbyRole(Received[i].Slot, &Received[i]);
    // The remembered slot may be out of range or empty by now; the first slot with a player takes
    // over.
    if (!IsSlot(SelectedSlot) || !LobbyPlayers[SelectedSlot - 1])
        for (INT Slot = 1; Slot <= LOBBY_SLOTS; Slot++)
            if (LobbyPlayers[Slot - 1])
            {
                SelectedSlot = Slot;
                break;
            }
    // Must be set before the selection: SelectedSlot is already the slot passed in, so old and new
    // faction would match and no music would start.
    GLobbyMusicRestart = true;
    SelectLobbyRole(SelectedSlot);
    RoleLobbyLocal::OpenPage(TEXT("ZKGUI.VORN_LobbyCameraButton"));
    RoleLobbyLocal::OpenPage(TEXT("ZKGUI.VORN_Lobby"));
    // With no roles, or a slot that SelectLobbyRole refused, slot 1 still gives the lobby a camera
    // place and music.
    if (GetLobbyRoleNum() == 0 || !IsSlot(SelectedSlot))
        SelectLobbyRole(1);
    if (CommLockState == 1 && ZkUi::Present())
    {
        ZkUi::CloseMenu(TEXT("ZKGUI.ZK_MessageBox_Line"));
        ZkUi::OpenMenu(TEXT("ZKGUI.ZK_MessageBox_Line"), appBig5ToString("通訊鎖"),
                       appBig5ToString(CommLockNotice));
    }
    unguard;
}

// A slot that already has a player keeps it, with its look and equipment; only the record, name,
// rotation and date are renewed. Null data stands for a zeroed record.
void FZkRoleLobby::LoadLobbyRole(INT Slot, _ZK_RoleLobbyData* Data)
{
    guard(FZkRoleLobby::LoadLobbyRole);
    if (!IsSlot(Slot))
        return;
    _ZK_RoleLobbyData Record{};
    if (Data)
        Record = *Data;
    FZkPlayer*& Player = LobbyPlayers[Slot - 1];
    if (!Player)
        Player = BuildLobbyRole(Record);
    // A failed build leaves SlotRoles as it was.
    if (!Player)
        return;
    SlotRoles[Slot - 1] = Record;
    if (APawn* Pawn = Player->Pawn)
    {
        Pawn->Rotation = Pawn->DesiredRotation = Turned(RoleRotation, 30000);
        Pawn->RotationRate = FRotator(30000, 30000, 30000);
        // The length is bounded by the field, as a name may fill it with no terminator.
        Pawn->ShowName = appBig5ToString(Record.Name, INT(strnlen(Record.Name, sizeof(Record.Name))));
    }
    // The role's own name too, as the GUI asks the player for it.
    static_assert(sizeof(Player->Name) == sizeof(Record.Name));
    std::memcpy(Player->Name, Record.Name, sizeof(Player->Name) - 1);
    FZkPlayer::SetPawnOwner(Player);
    // Packs the date into decimal digits: year 2009, month 3, day 14 give 20090314.
    Player->CreateDate = DWORD(Record.Year) * 10000 + Record.Month * 100 + Record.Day;
    unguard;
}

void FZkRoleLobby::SelectLobbyRole(INT Slot)
{
    guard(FZkRoleLobby::SelectLobbyRole);
    if (!IsSlot(Slot))
        return;
    // Read before SelectedSlot changes. With no earlier slot the -1 matches no faction, so the
    // music starts.
    const INT OldFaction = IsSlot(SelectedSlot) ? SlotRoles[SelectedSlot - 1].Faction : -1;
    SelectedSlot = Slot;
    const _ZK_RoleLobbyData& Role = SlotRoles[Slot - 1];
    // An empty slot has a zeroed record and so counts as faction 0.
    const INT Faction = Role.Faction < FACTIONS ? Role.Faction : 0;
    // Moving between two roles of one faction lets the tune play on.
    if (GGameEngine && GGameEngine->Audio && (Faction != OldFaction || GLobbyMusicRestart))
    {
        GGameEngine->Audio->StopAllMusic();
        GGameEngine->Audio->PlayMusic(FactionMusic(Faction, false), 1.f, 1);
        GLobbyMusicRestart = false;
    }
    ResetLobbyCamera(Faction, Role.Gender(), LobbyPlayers[Slot - 1] ? 1.f : 0.f);
    // Runs over LOBBY_PLAYERS and not LOBBY_SLOTS, so players kept past the role slots are hidden
    // too.
    for (INT i = 0; i < LOBBY_PLAYERS; i++)
        if (LobbyPlayers[i])
            LobbyPlayers[i]->ZkSetHidden(i != Slot - 1);
    if (FZkPlayer* Shown = LobbyPlayers[Slot - 1]; Shown && Shown->Pawn)
    {
        Shown->Pawn->Rotation = RoleRotation;
        Shown->Pawn->DesiredRotation = Turned(RoleRotation, 36000);
    }
    unguard;
}

// A valid slot removes one role, 0 removes all of them, and other values do nothing. The received
// record is cleared with the player, or the next LoadLoginLobby would build the role again.
void FZkRoleLobby::RemoveLobbyRole(INT Slot)
{
    guard(FZkRoleLobby::RemoveLobbyRole);
    if (IsSlot(Slot))
    {
        delete LobbyPlayers[Slot - 1];
        LobbyPlayers[Slot - 1] = nullptr;
        std::memset(&SlotRoles[Slot - 1], 0, sizeof(_ZK_RoleLobbyData));
        std::memset(&ReceivedRoles()[Slot - 1], 0, sizeof(_ZK_RoleLobbyData));
        bLobbyChanged = 1;
        // The last role is gone, so the lobby is set up again as an empty one. Removing all with
        // slot 0 does not do this.
        if (GetLobbyRoleNum() == 0)
            LoadLoginLobby(false);
        return;
    }
    if (Slot == 0)
    {
        for (INT i = 0; i < LOBBY_SLOTS; i++)
            if (LobbyPlayers[i])
            {
                delete LobbyPlayers[i];
                LobbyPlayers[i] = nullptr;
                std::memset(&SlotRoles[i], 0, sizeof(_ZK_RoleLobbyData));
                std::memset(&ReceivedRoles()[i], 0, sizeof(_ZK_RoleLobbyData));
            }
        bLobbyChanged = 1;
    }
    unguard;
}

// Clears the records only; the players stay in LobbyPlayers until RemoveLobbyRole deletes them.
void FZkRoleLobby::ClearLobbyData()
{
    std::memset(SlotRoles, 0, sizeof(SlotRoles));
    std::memset(ReceivedRoles(), 0, sizeof(_ZK_RoleLobbyData) * LOBBY_SLOTS);
}

// Counts standing players, not records: a role whose pawn failed to spawn is left out, and so is
// anything past the role slots.
INT FZkRoleLobby::GetLobbyRoleNum() const
{
    INT Num = 0;
    for (INT i = 0; i < LOBBY_SLOTS; i++)
        Num += LobbyPlayers[i] != nullptr;
    return Num;
}

FZkPlayer* FZkRoleLobby::GetSelectRole() const
{
    return IsSlot(SelectedSlot) ? LobbyPlayers[SelectedSlot - 1] : nullptr;
}

void FZkRoleLobby::SetLoginLightBloom()
{
    UClient* Client = GGameEngine ? GGameEngine->Client : nullptr;
    // Without a viewport the setting is not kept for later, so the call has an effect only once
    // one exists.
    if (!Client || !Client->Viewports.Num())
        return;
    if (URenderDevice* Device = Client->Viewports(0)->GetRenDev())
        Device->SetBloomParameter(0.9f, 0.1f);
}
