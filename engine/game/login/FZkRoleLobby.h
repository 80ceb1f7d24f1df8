// The login lobby: the server list and its selection, the connection state
// of the login, the roles of the account standing in the lobby map, and the
// creation of a new role with its two preview models.
#pragma once

#include "Core.h"
#include "game/manager/RoleLobbyRecord.h"

class FZkPlayer;
struct _ZK_RoleBaseLook;

// One line of the server list.
struct _ZK_ServerItem
{
    enum
    {
        ADDR_LEN = 32,
    };
    WORD SrvNo{}; // world × 100 + line; a multiple of 100 is a special scene
    BYTE Mark{};
    FString WorldName; // may carry a tag after a "<"
    FString ServerName;
    char Address[ADDR_LEN]{}; // empty or starting with "0": closed
    WORD ISPGroup{};          // 1..100, 0 none
    char PingAddr[ADDR_LEN]{};

    bool IsOpen() const { return Address[0] && Address[0] != '0'; }
    // The line within the world (1 and up; 0 the signal server).
    WORD LineNo() const { return SrvNo % 100; }
};

class ENGINE_API FZkRoleLobby
{
public:
    enum
    {
        ADDR_LEN = 32,
        MAX_PING = 100,
        MAX_ISP_GROUP = 100,
        LOBBY_SLOTS = 3,   // role slots 1..3
        LOBBY_PLAYERS = 5, // the three slots and the two new-role models
        MODEL_FIRST = 3,   // LobbyPlayers index of the gender-0 model
        FACTIONS = 6,
        NAME_CHARS = 32,
        CLOTHES = 5, // avatar parts 4, 7, 3, 9, 10
        FORUM_LINKS = 10,
    };

    FZkRoleLobby();
    ~FZkRoleLobby();
    FZkRoleLobby(const FZkRoleLobby&) = delete;
    FZkRoleLobby& operator=(const FZkRoleLobby&) = delete;

    // Resets the per-login state.
    void Init();
    // The role lobby's frame (stage 4).
    void Tick(FLOAT DeltaSeconds);
    void PostLoadMap() {}
    // Drops the new-role models and sets the event start value of a new role.
    void PreTravelMap();

    // --- Server list (ServerList*.cpp) ---
    // (Re)reads "..\Data\Server.ini".
    void ReadServerIni();
    // The first open server of that number, or null.
    _ZK_ServerItem* GetServerItemBySrvNo(WORD SrvNo);
    // The server's name, the special-scene text, or null (a shared buffer).
    const TCHAR* GetServerName(WORD SrvNo);
    // Keeps one line read: the signal address or a server, and its ISP
    // group's name.
    void AddServerLine(_ZK_ServerItem* Item, const FString& ISPName);
    // One ping address for each run of lines of one world.
    void UpdatePingIPArray();
    // Opens the server-selection page, the provider page or the
    // version-refusal page; nothing without a GUI controller.
    void GoToServerSelectGUI();
    // Leaves whatever the client does for the server selection.
    void BacktoServerSelect();

    // The signal-server check of the server selection (stage 2).
    void CheckSignal(FLOAT DeltaSeconds);
    // The wait for the connection (stage 3).
    void WaitConnectCoount(FLOAT DeltaSeconds);
    // The automatic relogin.
    void CheckRelogin(FLOAT DeltaSeconds);

    // --- Role lobby (RoleLobby*.cpp) ---
    // Shows the roles of ReceivedRoles and opens the lobby pages.
    void LoadLoginLobby(bool bUnused);
    // Shows one role in slot 1..3 (null: an all-zero record).
    void LoadLobbyRole(INT Slot, _ZK_RoleLobbyData* Data);
    // Selects a shown role: music, camera, visibility.
    void SelectLobbyRole(INT Slot);
    // Removes the role of slot 1..3, or with 0 all of them.
    void RemoveLobbyRole(INT Slot);
    void ClearLobbyData();
    INT GetLobbyRoleNum() const;
    FZkPlayer* GetSelectRole() const;
    // The role list as the login message handler stored it (its records of
    // the last role list, read as lobby records), by slot - 1.
    _ZK_RoleLobbyData* ReceivedRoles();
    // The shown role of slot 0..2 (slot number - 1); the caller keeps to
    // the range.
    _ZK_RoleLobbyData* GetLobbyData(INT Slot) { return &SlotRoles[Slot]; }
    // The shown role of the selected slot (1..3); null while none is
    // selected, as the slot may come from the ini file.
    _ZK_RoleLobbyData* GetNowLobbyData()
    {
        return SelectedSlot >= 1 && SelectedSlot <= LOBBY_SLOTS ? &SlotRoles[SelectedSlot - 1] : nullptr;
    }
    void SetLoginLightBloom();
    // A player of that look at a stand place (by faction), or null after
    // the error box when its pawn did not spawn.
    FZkPlayer* SpawnLobbyPlayer(const _ZK_RoleBaseLook& Look, INT StandIndex);
    // A shown role of a record: its look, values, aura and worn items; null
    // when it did not spawn.
    FZkPlayer* BuildLobbyRole(const _ZK_RoleLobbyData& Role);
    // Puts a role's worn items on by the equipment positions, minding the
    // costume flags.
    static void PutOnLobbyEquipment(FZkPlayer& Player, const _ZK_RoleLobbyData& Role);
    // The lobby camera before the faction's stand place; Value tells the
    // GUI package whether a role stands there.
    void ResetLobbyCamera(INT Faction, BYTE Gender, FLOAT Value);
    // 75 degrees on a wide screen (width / height above 1.5), else 60.
    static FLOAT LobbyFieldOfView(INT Width, INT Height);

    // --- Role creation (RoleCreation*.cpp) ---
    void AsktoCreateNewRole();
    void LoadLobbyNewRole();
    void DestroyLobbyNewRole();
    void SelectNewRole(BYTE Gender);
    void SetRandomLook();
    // Takes the look of one preset 0..29 for NewRoleGender.
    void SetLookPreset(INT Preset);
    void SetLookString();
    void NewRoleUpDateWeapon();
    // Both models face the camera, turning on.
    void TurnModels();
    void NewRoleUpDateOnItem(INT Part);
    // The clothes item of a part (4, 7, 3, 9, 10) for a faction 1..5 and a
    // style 1..3; 0 for anything else.
    static WORD NewRoleClothesID(INT Part, INT Faction, INT Style);
    // The weapon of a weapon type 1..10, else 0.
    static DWORD NewRoleWeaponID(INT WeaponType);
    // The music of a faction 1..5 (bCreation picks the faction-0 song of the
    // creation page).
    static const TCHAR* FactionMusic(INT Faction, bool bCreation);

    // The server list.
    TArray<_ZK_ServerItem*> ServerList;
    TArray<FString> ISPGroupNames; // the name of group g at g-1
    INT PingIPNum{};
    char PingIPs[MAX_PING][ADDR_LEN]{};
    WORD PingPorts[MAX_PING]{};
    DWORD PingValues[MAX_PING]{};
    FLOAT PingTimes[MAX_PING]{};

    char ShiftIPAddr[ADDR_LEN]{}; // the reconnect address the server named
    char SignalServerAddr[ADDR_LEN]{};
    char CurServerAddr[ADDR_LEN]{};

    // The roles.
    _ZK_RoleLobbyData SlotRoles[LOBBY_SLOTS]{};
    FZkPlayer* LobbyPlayers[LOBBY_PLAYERS]{};
    // The creation choices: the look values (0-based) come from
    // SetRandomLook, the rest from the creation page.
    BYTE NewRoleGender{};
    BYTE NewRoleHair{};
    BYTE NewRoleFace{};
    BYTE NewRoleSkin{};
    BYTE NewRoleHairColour{};
    BYTE NewRoleTrait{};
    BYTE NewRoleUnderwear{};
    BYTE NewRoleFaction{};    // 1..5
    BYTE NewRoleWeaponType{}; // 1..10
    BYTE NewRoleStyles[CLOTHES]{};
    TCHAR NewRoleItemNames[CLOTHES][NAME_CHARS]{};
    TCHAR NewRoleLookNames[5][NAME_CHARS]{}; // face, trait, underwear, skin, hair
    INT SelectedSlot{};
    BYTE bCreateRoleOnLoad{};
    BYTE bLobbyChanged{};
    BYTE bChatResetPending{1};
    WORD ServerLine{255}; // the server number modulo 100 of the login
    BYTE ServerLineValue{};
    // The server flag of the login reply; 0 keeps the NPC map hints of kind
    // 55 off the world map's lists.
    BYTE HintServerFlag{};
    FVector StandPositions[FACTIONS];
    FRotator RoleRotation;
    // The lobby camera's values for the controller (its class carries no
    // fields for them).
    FLOAT CameraValue{};
    FLOAT CameraFOV{};

    // The forum links a message handler fills for the GUI package's page.
    struct FForumLink
    {
        BYTE Unused[2];
        BYTE Value;
        char Title[62];
        char Url[200];
    };
    WORD ForumLinkValue{};
    BYTE ForumLinkNum{};
    FForumLink ForumLinks[FORUM_LINKS]{};
    // Held for other parts; nothing here reads them.
    DWORD LoginValue{};
    BYTE LoginFlag{1};
    BYTE Reserved[3]{};
    BYTE Block1000[1000]{};
    BYTE Block20[20]{};

    // --- Login, connection and relogin (FZkRoleLobbyLogin*.cpp) ---
    enum
    {
        ROLE_SLOTS = 3,
        ROLE_RECORD_SIZE = 207,
        PASSWORD_LEN = 32,
    };
    // One echo connect for a ping; Address is an IPv4 address as one number.
    void ConnectEchoServer(INT Address);
    // Asks once per login whether a lost connection may log in again by
    // itself (1 meditation, 2 resource gathering).
    void AskReLogin(BYTE Kind);
    // The steps of the automatic relogin, by mode: the connection was lost,
    // the role list arrived, the own player was re-created, resume what was
    // kept, count down again, the automatic play lost its connection.
    enum : INT
    {
        RELOGIN_Lost = 1,
        RELOGIN_RoleList = 2,
        RELOGIN_Recreated = 3,
        RELOGIN_Resume = 4,
        RELOGIN_Wait = 5,
        RELOGIN_AutoPlayLost = 6,
    };
    bool SetReLogin(INT Mode);
    // ReLoginKind: what the relogin resumes.
    enum : INT
    {
        RESUME_Nothing = 0,
        RESUME_Meditation = 1,
        RESUME_Gathering = 2,
        RESUME_AutoPlay = 3,
    };

    FLOAT SignalTime = 0.f;      // count-down to the next signal connect
    FLOAT ConnectWaitTime = 0.f; // count-down of the connect wait
    BYTE bReLoginAsked = 0;
    INT ReLoginKind = RESUME_Nothing;
    INT ReLoginCountdown = 0;
    BYTE bRoleListArrived = 0;
    BYTE CommLockState = 0; // 1 locked; 255 while a reconnect attempt waits
    INT SwitchServerIndex = 0;
    char PendingPassword[PASSWORD_LEN]{};
    BYTE bInSpecialScene = 0;
    BYTE bNoReLogin = 0; // set by the arena and server-kind messages
    // The lost connection's question while another question holds the
    // yes/no box, and its box kind; empty when none waits.
    FString LostLinkQuestion;
    INT LostLinkQuestionKind = 0;
    // Filled by the server: the address to reconnect to for reason 45, and
    // values the GUI package reads.
    char AltServerAddr[ADDR_LEN]{};
    DWORD ServerTextValue = 0; // sent with the text of Block20
    DWORD ServerValue45 = 0;
    BYTE bRoleRestored = 0;
    BYTE bWaitLoginMatinee = 0;
    // The role records as the last role list sent them, and as last
    // selected, by slot 1-3 (index slot - 1).
    BYTE ListRoles[ROLE_SLOTS][ROLE_RECORD_SIZE]{};
    BYTE SelectedRoles[ROLE_SLOTS][ROLE_RECORD_SIZE]{};
    // --- end of login, connection and relogin ---
};
