// The trace teleport's steps, shared by its files: the modes a request
// takes, the mode and target a request's kind gives, the payment with its
// question, and the answers of the questions with the sends they make.
#pragma once

#include "Core.h"
#include "society/TraceKinds.h"

class FXqSocietyMgr;
struct sCostGleafData;

namespace SocietyTrace
{
enum EMode : BYTE
{
    MODE_None = 0,
    MODE_Offline = 1,
    MODE_OtherLine = 2,
    MODE_FriendAlone = 3,
    MODE_EnemyAlone = 4,
    MODE_FriendParty = 5,
    MODE_EnemyParty = 6,
    MODE_Destination = 7, // destination block of kind 1
    MODE_NameAlone = 8,
    MODE_NameParty = 9,
    MODE_NumberAlone = 10, // numbered target 1 to 5
    MODE_NumberParty = 11,
    MODE_Destination3 = 12, // destination block of kind 3
    MODE_Destination4 = 13, // destination block of kind 4
    MODE_TeamMember = 14,   // from the party panel
    MODE_CallToSide = 15,
};

enum EPayKind : BYTE
{
    PAY_Items = 0,
    PAY_GoldLeaf = 1,
};

// The kinds whose target the caller stores before asking: a pending
// request's clearing keeps it.
bool KeepsStoredTarget(BYTE Kind);
// Sets the mode and target of the request from the kind, the party flag
// and the name.
void ChooseMode(FXqSocietyMgr& Society, BYTE PartyFlag, BYTE Kind, const FString& Name);
// The price table's function number of a mode, 0 for a mode without one.
WORD PriceFunction(BYTE Mode);
// Counts the teleport cards (or pagers) and asks the player how to pay, or
// tells why the request cannot go; Price may be null for a team member.
void Pay(FXqSocietyMgr& Society, BYTE PartyFlag, const sCostGleafData* Price, const FString& Name);

// The yes answers of the questions: a request for the player alone and one
// with the party; the no answer of every question drops the request.
void AloneAction();
void PartyAction();
void NoAction();
} // namespace SocietyTrace
