// A GUI controller for the UI data model's tests: it keeps the pages open
// (by name, with the texts they were opened with) and answers FindZKUI from
// them, as the script GUI package does, and keeps the refreshes and HUD
// lines it was given.
#pragma once

#include "game/hooks/BaseGUIController.h"

#include <string>
#include <vector>

class UGuiRecorder : public UBaseGUIController
{
    DECLARE_CLASS(UGuiRecorder, UBaseGUIController, TestGUI)
public:
    struct FPage
    {
        std::string Name;
        std::string Text;  // the second text, UTF-8
        std::string Extra; // the third text
    };
    struct FUpdate
    {
        std::string Page;
        INT Action;
    };
    std::vector<FPage> Pages;
    INT Opened = 0;
    std::vector<FUpdate> Updates;
    // The HUD lines (UTF-8) with their colours.
    std::vector<std::string> HUDLines;
    std::vector<FColor> HUDColours;

    void UpDateUI(FString Page, INT Action) override;
    void AddHUDMsg(FColor Colour, FLOAT Seconds, FString Text) override;
    // The lines the chat window was given (UTF-8).
    std::vector<std::string> ChatLines;
    bool MsgRcv(const FChatWindowLine& Line) override;
    bool IsOpen(const std::string& PageName) const;
    const FPage* Find(const std::string& PageName) const;

    // Makes a recorder and publishes it as GGUIController; Stop takes it down.
    static UGuiRecorder* Start();
    static void Stop(UGuiRecorder* Recorder);
};
