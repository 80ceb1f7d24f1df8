// The quest talk page "ZKGUI.XQ_QuestTalk" in the play log: it opens with the
// talk's first line and its sentence count, then reads the talk on one line
// at a time, as the player's clicks on "next" do, takes a last choice
// sentence as its options, and closes, telling the game the talk is over.
// Each line goes to the play log with its colour codes written out
// ("{255,128,1}"). The page reads the talk through the controller's natives,
// as the script page does.
#pragma once

#include "Core.h"

class UZK_GUIController;

class FQuestTalkPage
{
public:
    static const TCHAR* const PageName;

    // The page was opened (again) with the line and the count.
    void Opened(const FString& Line, const FString& Count);
    // The page was closed, by itself or by the game.
    void Closed();
    // Once a frame: the next line when its time has come.
    void Tick(UZK_GUIController& GUI);

    // The count above this marks a talk whose page shows it less 1000.
    static INT SentenceCount(const FString& Count);
    // The line as the log writes it: each colour code as "{R,G,B}".
    static FString Readable(const FString& Line);

    // Seconds a line is read before the next.
    FLOAT ReadSeconds = 1.f;
    bool IsOpen() const { return bOpen; }
    // Lines read since it opened (the first included).
    INT LinesRead = 0;

private:
    void ReadOn(UZK_GUIController& GUI);
    void Close(UZK_GUIController& GUI);

    bool bOpen = false;
    INT Count = 0;
    DOUBLE NextAt = 0.0;
};
