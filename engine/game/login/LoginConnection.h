// What the login and the reconnects share: the ports of the game, echo and
// signal servers, the login-scene maps, the settings that stand for the
// original's built-in values, and the message-box answers of the disconnect.
#pragma once

#include "Core.h"

enum
{
    ZK_GAME_SERVER_PORT = 6877,
    ZK_ECHO_SERVER_PORT = 6789,
    ZK_SIGNAL_SERVER_PORT = 7716,
};

// The disconnect reasons (the game manager's DisconnectReason, from the
// system message) that the lost connection tells apart.
namespace ZkDisconnect
{
constexpr BYTE ServerText = 2; // the server's text, then back to the login page
constexpr BYTE AccountLockedA = 5;
// Taken from its use: the session ends for good (no other server, no
// automatic reconnect), the server's text shown before quitting.
constexpr BYTE Final = 22;
// Taken from their use: the automatic play may log in again after them.
constexpr BYTE ReloginA = 25;
constexpr BYTE InvalidAccount = 28; // "不合法帳號!"
constexpr BYTE AccountLockedB = 30;
constexpr BYTE ReloginB = 34;
constexpr BYTE BackToServers = 42;       // straight back to the server selection
constexpr BYTE AskBackToServers = 46;    // the server's text as a yes/no question
constexpr BYTE VerificationFailed = 53;  // the login data's check failed
constexpr BYTE CommunicationLock = 58;   // "通訊鎖": the bound phone number logs in elsewhere
constexpr BYTE AddressOutsideRange = 59; // the IP is outside the account's range
} // namespace ZkDisconnect

// The two-byte key the password is scrambled with ([ZKGameSetting]
// "PasswordKey" of the main ini): it must equal the game server's.
ENGINE_API WORD ZkPasswordKey();
// The account ID that enters the main menu without a server ([ZKGameSetting]
// "OfflineEntryID"; six characters).
ENGINE_API FString ZkOfflineEntryID();
// The host of the operator's web check page ([ZKGameSetting] "WebCheckHost").
ENGINE_API FString ZkWebCheckHost();

// Scrambles a zero-terminated text in place with the password key.
ENGINE_API void ZkScramblePassword(char* Text, WORD Key);

// The map of the login scene for an opening type 0-3.
ENGINE_API const TCHAR* ZkLoginSceneMap(INT OpeningType);
// Travels to the login scene; whether the client is in it.
ENGINE_API void ZkTravelToLoginScene();
ENGINE_API bool ZkInLoginScene();

// Asks again the lost connection's question that found the yes/no box
// taken (the server selection's tick calls it); nothing when none waits.
ENGINE_API void ZkAskLostConnectionAgain();

// Answers of the disconnect boxes.
ENGINE_API void BacktoServerSelectYes();
ENGINE_API void ExitGameNo();

// Taken from its use: beside Final, the disconnect reason after which the
// login matinee's end keeps the player on the login scene.
namespace ZkDisconnect
{
constexpr BYTE KeepLoginScene = 50;
} // namespace ZkDisconnect

// The result codes and states of the login and role-lobby messages: what
// the server answers to a login, a password change, a role's creation or
// deletion, and the communication lock's state.
namespace ZkLobbyResult
{
// The login result shown for a code outside the known ones: "目前無法登入!".
constexpr BYTE LoginRefused = 2;

// The password change: the password changed (the pending one is kept).
constexpr BYTE PasswordChanged = 1;

// The role's creation: the server's player limit reached (the lobby is
// loaded again).
constexpr BYTE CreateServerFull = 3;

// The role's deletion: done; the refusals, from a wrong password to no such
// role.
constexpr BYTE DeleteDone = 1;
constexpr BYTE DeleteWrongPassword = 2;
constexpr BYTE DeleteNoRole = 4;

// The communication lock's states: the lock is on (the phone numbers are
// shown), the lock released.
constexpr BYTE CommLockOn = 1;
constexpr BYTE CommLockReleased = 2;
} // namespace ZkLobbyResult
