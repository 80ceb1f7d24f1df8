// What the pet messages share: the pet page's view number read when the
// message arrived, their display forms (chat lines, HUD lines, page
// refreshes), the steps several of them repeat, and the handlers of the
// sub ids that live in NetRcvPetFields.cpp, NetRcvPetLooks.cpp and
// NetRcvPetResults.cpp.
#pragma once

#include "Core.h"

class FPacketReader;
class FZkGameMgr;
class FTzPetMgr;
struct VORN_Pet_Data;

namespace ZkPetRcv
{
const TCHAR* const PetPage = TEXT("ZKGUI.JQ_Pet");
const TCHAR* const MainMenu = TEXT("ZKGUI.ZK_MainMenu");

const FColor Orange(255, 240, 0, 255);

// The pet page's view number (UI setting 49) as it was when the message
// being handled arrived; the update code of the pet page in many cases.
BYTE View();
void SetView(BYTE InView);

// A chat line of kind 0.
void Chat(const FString& Text);
void Chat(const char* Big5);
// A HUD line for 5 seconds.
void Hud(const FColor& Color, const FString& Text);
void Hud(const FColor& Color, const char* Big5);
// The chat line, then the yellow HUD line, of the same text.
void ChatAndHud(const char* Big5);
void ChatAndHud(const FString& Text);
// Asks an open page to redraw the part that Part names.
void Refresh(const TCHAR* Page, INT Part);

// The record of slot 1 to 3, or null for another slot byte.
VORN_Pet_Data* SlotRecord(FTzPetMgr& Pets, BYTE Slot);
// The summoned pet's attributes are recomputed when Slot is the summoned
// slot (and not 0).
void SummonUpdate(BYTE Slot);
// The call-out cast bar is hidden when it is shown for a call-out.
void EndCallOutCastBar();
// The pets' highest grade, among pets not above the player's level, for
// the achievements.
void PetGradeAchievement();
} // namespace ZkPetRcv

// The pet family's sub ids kept in the other files; each returns false
// when its fields do not fit the message (then it changed nothing).
bool ZkRcvPetField(FZkGameMgr& Mgr, FPacketReader& In);        // sub 3
bool ZkRcvPetResult(FZkGameMgr& Mgr, FPacketReader& In);       // sub 6
bool ZkRcvPetLookAnswer(FZkGameMgr& Mgr, FPacketReader& In);   // sub 8
bool ZkRcvPetLookAdded(FZkGameMgr& Mgr, FPacketReader& In);    // sub 9
bool ZkRcvPetLookRemoved(FZkGameMgr& Mgr, FPacketReader& In);  // sub 12
bool ZkRcvPetCabinet(FZkGameMgr& Mgr, FPacketReader& In);      // sub 13
bool ZkRcvPetLookOwned(FZkGameMgr& Mgr, FPacketReader& In);    // sub 14
bool ZkRcvPetEquipment(FZkGameMgr& Mgr, FPacketReader& In);    // sub 15
bool ZkRcvPetArtFailed(FZkGameMgr& Mgr, FPacketReader& In);    // sub 18
bool ZkRcvPetItemFailed(FZkGameMgr& Mgr, FPacketReader& In);   // sub 19
bool ZkRcvPetRefineReward(FZkGameMgr& Mgr, FPacketReader& In); // sub 20
bool ZkRcvPetManualGained(FZkGameMgr& Mgr, FPacketReader& In); // sub 22
