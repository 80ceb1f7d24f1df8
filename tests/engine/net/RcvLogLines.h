// The log lines the receive handlers write while a test runs. Capture routes
// the log here and forgets which messages were already logged once, so
// every test sees its own first lines; Release puts the log back.
#pragma once

#include "Core.h"

#include "net/NetRcvFamily.h"

#include <string>
#include <vector>

class FRcvLogLines : public FOutputDevice
{
public:
    // The file layer's lines (a file it could not read) are not the
    // handlers'.
    void Serialize(const TCHAR* Text, EName) override
    {
        std::string Line = appToUtf8(Text);
        if (Line.rfind("File: ", 0) != 0)
            Lines.push_back(std::move(Line));
    }
    void Capture()
    {
        ZkRcvForgetLoggedMessages();
        Saved = GLog;
        GLog = this;
    }
    void Release()
    {
        GLog = Saved;
        ZkRcvForgetLoggedMessages();
    }

    std::vector<std::string> Lines;

private:
    FOutputDevice* Saved = nullptr;
};
