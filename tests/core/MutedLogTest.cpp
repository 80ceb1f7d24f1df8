// The muted categorised logging: which event lines reach a device.
#include "Core.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MutedLogTestLocal
{
// Keeps every line it is given, with its category.
class FRecordingDevice : public FOutputDevice
{
public:
    // Called only for lines that got past the device's filtering, so the number of stored lines
    // tells what was let through.
    void Serialize(const TCHAR* Text, EName Event) override { Lines.push_back({appToUtf8(Text), Event}); }
    struct FLine
    {
        std::string Text;
        EName Event;
    };
    std::vector<FLine> Lines;
};

// Runs a test with GSys set (or not) and puts it back afterwards.
class MutedLogTest : public ::testing::Test
{
protected:
    void TearDown() override { GSys = SavedSys; }
    // The tests need only a GSys that is null or not. The address is that of a plain int, so
    // nothing called while it is set may use it as a real system object.
    void SetSystemObject(bool bExists) { GSys = bExists ? static_cast<void*>(&SysStandIn) : nullptr; }

    FRecordingDevice Device;
    // Taken when the fixture is built, before a test body can change GSys; TearDown restores it
    // even after a failed ASSERT.
    void* SavedSys = GSys;
    int SysStandIn = 0;
};

struct FEventCase
{
    bool bSystemExists;
    EName Event;
    bool bWritten;
};

const FEventCase EventCases[] = {
    {false, NAME_Init, true},        {false, NAME_Log, true},    {false, NAME_Warning, false},
    {false, NAME_DevGarbage, false}, {true, NAME_Warning, true}, {true, NAME_Init, true},
    {true, NAME_DevNet, true},
};

TEST_F(MutedLogTest, EventLinesBeforeTheSystemObjectKeepOnlyLogAndInit)
{
    for (const FEventCase& C : EventCases)
    {
        SetSystemObject(C.bSystemExists);
        // The device is shared by all cases, so lines of the previous case would spoil the count.
        Device.Lines.clear();
        Device.Log(C.Event, TEXT("line"));
        // The same event goes through both overloads, raw text and FString, which is why a written
        // case expects 2 lines.
        Device.Log(C.Event, FString(TEXT("text")));
        SCOPED_TRACE(std::string(appToUtf8(*FName(C.Event))) +
                     (C.bSystemExists ? " with GSys" : " without GSys"));
        ASSERT_EQ(Device.Lines.size(), C.bWritten ? 2u : 0u);
        if (C.bWritten)
        {
            EXPECT_EQ(Device.Lines[0].Text, "line");
            EXPECT_EQ(Device.Lines[1].Text, "text");
            EXPECT_EQ(Device.Lines[1].Event, C.Event);
        }
    }
}

TEST_F(MutedLogTest, SuppressedCategoryIsDropped)
{
    SetSystemObject(true);
    // The flag belongs to the shared name entry, not to this temporary FName, so it affects the
    // Log call below and would mute the category for later tests if it were not cleared.
    FName(NAME_DevAudio).SetFlags(RF_Suppress);
    Device.Log(NAME_DevAudio, TEXT("dropped"));
    FName(NAME_DevAudio).ClearFlags(RF_Suppress);
    Device.Log(NAME_DevAudio, TEXT("kept"));
    ASSERT_EQ(Device.Lines.size(), 1u);
    EXPECT_EQ(Device.Lines[0].Text, "kept");
}

TEST_F(MutedLogTest, EmptyStringIsWrittenAsEmptyText)
{
    SetSystemObject(true);
    // An empty string still counts as a line: one entry with empty text, not none.
    Device.Log(NAME_Init, FString());
    ASSERT_EQ(Device.Lines.size(), 1u);
    EXPECT_EQ(Device.Lines[0].Text, "");
}

TEST_F(MutedLogTest, FormattedEventLinesAreNeverWritten)
{
    // Log and Init are the categories that plain Log lets through with or without GSys, so an
    // empty result here comes from the formatted overload and not from the category filter.
    for (bool bSystem : {false, true})
    {
        SetSystemObject(bSystem);
        Device.Logf(NAME_Log, TEXT("Collecting garbage %i"), 1);
        Device.Logf(NAME_Init, TEXT("Memory total: Phys=%iK"), 2);
    }
    EXPECT_TRUE(Device.Lines.empty());
}
} // namespace MutedLogTestLocal
