// A GUI controller for tests: it keeps, in order, the pages, HUD lines and
// page updates the game asked for, and answers which pages are open. Make
// it with ConstructObject<URecordingGUI>().
#pragma once

#include "game/hooks/BaseGUIController.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class URecordingGUI : public UBaseGUIController
{
    DECLARE_CLASS(URecordingGUI, UBaseGUIController, ZkTest)
public:
    // "open <page> <param1> <param2>", "close <page>", "closeall",
    // "modal <page> <param>", "visible <0|1>", "visibleall <0|1>",
    // "update <page> <n>", "hud <text> <seconds>", "switch <page>",
    // "queue <text> <second text>" (texts as Big5). Colour codes are made
    // as "<R,G,B>".
    std::vector<std::string> Log;
    // The pages open now, in the order they were opened.
    std::vector<std::string> OpenPages;
    // Every page asked about is open (at place 0), for the fuzz target that
    // reaches what the handlers do with their pages open.
    bool bEveryPageOpen = false;
    // The first parameter of each "open" entry as it was given (colour
    // codes and all).
    std::vector<FString> OpenedFirst;

    void AddHUDMsg(FColor Color, FLOAT Seconds, FString Text) override;
    // The colour of each "hud" entry, in order.
    std::vector<FColor> HudColours;
    // The text of each "hud" entry as it was given (colour codes and all).
    std::vector<FString> HudTexts;
    // Logged as "latest <text> <seconds>".
    void AddHUDMsg_CheckLatestMsg(FColor Color, FLOAT Seconds, FString Text) override;
    void UpDateUI(FString Page, INT Value) override;
    // Logged as "cleanhud".
    void CleanHUDMsg() override { Log.push_back("cleanhud"); }
    // Chat lines, kept apart from Log: "<kind> <text>", and " by <speaker
    // ID>" for a spoken line (kind 5).
    std::vector<std::string> Chat;
    bool MsgRcv(const FChatWindowLine& Line) override;
    // Each chat line with the arguments the chat window reads (texts Big5).
    struct FChatCall
    {
        BYTE Kind;
        DWORD SpeakerID;
        std::string Speaker;
        std::string Text;
        BYTE ExtCount;
        BYTE LinkCount;
        std::string Links;
        std::string LinkKinds;
        INT bShowSpeaker;
        BYTE Colour;
    };
    std::vector<FChatCall> ChatCalls;
    // The chat lines as "<kind> <text>".
    std::vector<std::string> ChatLines() const
    {
        std::vector<std::string> Out;
        for (const FChatCall& Call : ChatCalls)
            Out.push_back(std::to_string(Call.Kind) + " " + Call.Text);
        return Out;
    }
    // The bag page's marks (bag code): "lock <slot> <kind>", "unlock
    // <slot>" and "unlockeid <kind>" go to Log; GetSellIndex answers 1 for
    // the slots in SellSlots, GetLockEID the kind in LockKinds,
    // GetbSetRedIndex bRedIndex.
    std::map<int, int> LockKinds;
    std::set<int> SellSlots;
    bool bRedIndex = false;
    // The world entry's fresh starts, in order: the events ClearLockItem,
    // ClearPersistentStack, ClearAllIndex and ClearTrack and the calls
    // LoadDelayTex, LoadRoleDate and ReflashMailList by name.
    std::vector<std::string> Resets;
    void LoadDelayTex() override { Resets.push_back("LoadDelayTex"); }
    bool LoadRoleDate() override
    {
        Resets.push_back("LoadRoleDate");
        return false;
    }
    void ReflashMailList() override { Resets.push_back("ReflashMailList"); }
    // The role's folder of saved files (the flag cache's), as the game asks
    // for it; empty by default.
    FString RoleSavePath;
    FString GetRoleSavePath() override { return RoleSavePath; }
    // The mails the game stored: which call stored each ("MailToFile" or
    // "MailToFileA") and its record, texts as Big5.
    struct FMail
    {
        std::string Call;
        DWORD RoleID;
        WORD Year;
        std::string Sender;
        std::string Title;
        std::string Body;
        BYTE BodyBytes;
    };
    std::vector<FMail> Mails;
    INT MailToFile(MailStructType* Mail) override;
    INT MailToFileA(MailStructType* Mail) override;
    // Everything kept and every page closed, as when it was made (for the
    // fuzz target that keeps one game from input to input).
    void Forget();
    // The log entries that start with Prefix.
    std::vector<std::string> Of(const std::string& Prefix) const;
    bool Saw(const std::string& Entry) const;
};

namespace ZkTest
{
// A text as Big5 bytes, the form of the tests' own narrow literals.
std::string Big5(const FString& Text);
} // namespace ZkTest
