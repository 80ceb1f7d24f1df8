// A GUI controller for the UI data model's tests: it keeps the pages open
// (by name, with the texts they were opened with) and answers FindZKUI from
// them, as the script GUI package does; UpDateUI(page, 1) closes a page.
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
        std::string Text; // the second text, UTF-8
    };
    std::vector<FPage> Pages;
    INT Opened = 0;

    void UpDateUI(FString Page, INT Action) override;
    bool IsOpen(const std::string& PageName) const;
    const FPage* Find(const std::string& PageName) const;

    // Makes a recorder and publishes it as GGUIController; Stop takes it down.
    static UGuiRecorder* Start();
    static void Stop(UGuiRecorder* Recorder);
};
