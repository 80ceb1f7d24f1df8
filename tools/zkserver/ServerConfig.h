// The local server's scenario: the accounts it accepts, with their roles,
// and the login's password key. Read from a small ini-style text (UTF-8):
//
//   [Server]
//   PasswordKey=0x5AA5        ; the client's two-byte key, low byte first
//   CommLock=0                ; sends this communication-lock state after
//                             ; each role list of a login (none when absent)
//   [Account]                 ; one section per account
//   ID=tester
//   Password=secret1
//   Role=1,俠客,1,0,10        ; slot, name, faction, gender, level
#pragma once

#include <string>
#include <vector>

struct FServerRole
{
    int Slot = 0;     // 1..3
    std::string Name; // Big5
    int Faction = 0;  // 0..5
    int Gender = 0;   // 0, 1
    int Level = 1;
    unsigned RoleID = 0; // given by the server
};

struct FServerAccount
{
    std::string ID;       // lower case
    std::string Password; // as typed; never written anywhere
    std::vector<FServerRole> Roles;
};

struct FServerConfig
{
    // The default equals the client's default password key.
    unsigned char PasswordKey[2] = {0x5A, 0xA5};
    std::vector<FServerAccount> Accounts;
    // The communication-lock state sent after the role list, or -1 for none.
    int CommLock = -1;
};

// Parses the text; false with Error naming the line when a line is not
// understood.
bool ParseServerConfig(const std::string& Text, FServerConfig& Out, std::string& Error);
