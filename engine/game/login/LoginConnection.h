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
