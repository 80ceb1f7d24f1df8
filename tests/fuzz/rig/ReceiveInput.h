// The receive target's input: a mode byte, then the bytes that arrive from
// the server, a stream of messages as they travel (net/MessageFraming.h:
// main id, sub id, a 16-bit payload length, the payload). The mode byte
// says where the game stands and how the bytes arrive:
//   bit 0   the role lobby (else the world);
//   bit 1   every page the handlers ask about is open;
//   bits 2-7 the bytes arrive in pieces of that many (0: all at once), so
//           that messages are cut across reads as on a slow link.
// Bytes after the last whole message are a message still to come.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct FServerRole;

namespace ZkFuzz
{
enum : std::uint8_t
{
    RECEIVE_Lobby = 1,
    RECEIVE_EveryPageOpen = 2,
    RECEIVE_PieceShift = 2,
};

// One message (main id, sub id, then its payload) as it travels.
std::string ReceiveFrame(const std::string& Message);
// An input of that mode carrying the messages in order.
std::string ReceiveInput(std::uint8_t Mode, const std::vector<std::string>& Messages);

// Two players entering together (2001 dressed and armed, 2002 riding) and
// two NPCs (3001 standing, 3002 walking), each with one status.
std::string ReceivePlayersEnter();
std::string ReceiveNpcsEnter();

// The roles of the lobby's role list.
std::vector<FServerRole> ReceiveLobbyRoles();

// The messages (main id, sub id, payload) that build the game's state
// before an input's own: in the world, the own bag's items, two players and
// two NPCs in sight; in the lobby, the login's answers and the role list.
const std::vector<std::string>& ReceiveStateMessages(bool bLobby);
} // namespace ZkFuzz
