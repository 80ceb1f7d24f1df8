// The login family's replies as the client reads them: the sub ids it
// handles and the payloads the server builds for them.
#pragma once

#include "ServerConfig.h"

#include "data/MessagePacket.h"

#include "RoleRecordBuilder.h"
#include "SampleRole.h"

class FPayload;
namespace ZkSampleBag
{
struct FBagSlot;
}

// Sub ids of the login family and of the system family that the server sends.
enum ELoginReply : BYTE
{
    LOGIN_Result = 1,        // payload: result byte (1 wrong ID or password)
    LOGIN_Accepted = 3,      // no payload
    LOGIN_EnterWorld = 4,    // the own role's record
    LOGIN_CreateResult = 6,  // payload: result byte
    LOGIN_RoleList = 7,      // payload: count, then 207-byte role records
    LOGIN_AllyExpBonus = 21, // payload: on byte, then the claims' interval in seconds
    LOGIN_CommLock = 32,     // payload: communication-lock state
};
enum
{
    SYSTEM_DisconnectReason = 1 // payload: reason byte
};

// Results of a role creation (the client's texts by number).
enum ECreateResult : BYTE
{
    CREATE_NameTaken = 1,
    CREATE_NameInvalid = 2,
    CREATE_SlotTaken = 4,
};

enum
{
    ZK_ROLE_RECORD = 207 // one role of the account as it travels
};

// Fills Packet's payload with the role list of an account.
void BuildRoleList(const FServerAccount& Account, FSMessagePacket& Packet);
// What every role enters the world with: enough to use the sample arts.
constexpr DWORD RoleHP = ZkSampleRole::HP;
constexpr WORD RoleMP = ZkSampleRole::MP;
constexpr BYTE RoleRage = ZkSampleRole::Rage;

// The own record of a role of the scenario: its lobby part (slot, ID, name,
// level, gender, faction), the sample role's attributes (HP, MP, rage, the
// allocated values and points, money, weights), the coat it wears and the
// sample bag.
FRoleRecordBuilder SampleRoleRecord(const FServerRole& Role);

// Fills Packet's payload with the world-entry message of a role's record;
// it sends no event flags or marks.
void BuildEnterWorld(const FServerRole& Role, FSMessagePacket& Packet);

// One bag record as it travels: the 1-based slot byte, then the 20-byte item
// slot holding Count of the item.
void PutItemSlot(const ZkSampleBag::FBagSlot& Slot, FPayload& Out);
