// A log device that keeps its lines (UTF-8), for the tests that read what
// the game logged.
#pragma once

#include "Core.h"

#include <string>
#include <vector>

namespace ZkTest
{
class FLogLines : public FOutputDevice
{
public:
    void Serialize(const TCHAR* Text, EName) override { Lines.push_back(appToUtf8(Text)); }
    bool Has(const std::string& Part) const
    {
        for (const std::string& Line : Lines)
            if (Line.find(Part) != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::string> Lines;
};

// The lines of one log device (GLog, GNull, ...) for as long as it lives.
class FLogCapture : public FLogLines
{
public:
    explicit FLogCapture(FOutputDevice*& InSlot) : Slot(InSlot), Saved(InSlot) { Slot = this; }
    ~FLogCapture() override { Slot = Saved; }
    FLogCapture(const FLogCapture&) = delete;
    FLogCapture& operator=(const FLogCapture&) = delete;

private:
    FOutputDevice*& Slot;
    FOutputDevice* Saved;
};
} // namespace ZkTest
