// A game rig for the receive messages that open and refresh pages: network,
// game manager and a recording GUI of class TGUI whose log starts empty, the
// handlers' log lines captured while a test runs, and a receiver to send
// the messages through.
#pragma once

#include "../GameRig.h"
#include "RcvLogLines.h"

#include "RecordingGUI.h"
#include "data/ZKNetRcv.h"

template <class TGUI = URecordingGUI> class RcvPageRig : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        GUI = AddGUI<TGUI>();
        AddNet();
        AddMgr();
        GUI->Log.clear();
        Log.Capture();
    }
    void TearDown() override
    {
        Log.Release();
        GameRig::TearDown();
    }

    FZKNetRcv Rcv;
    TGUI* GUI = nullptr;
    FRcvLogLines Log;
};
