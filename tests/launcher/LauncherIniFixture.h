// Fresh main and user ini files for each launcher test, and reading back
// what the launcher wrote.
#pragma once

#include "Core.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

// An expected ini key: [Section] Key=Value in the main ini, or the user ini.
struct FIniExpect
{
    const char* Section;
    const char* Key;
    const char* Value; // null: the key must be missing
    bool bUserIni = false;
};

class LauncherIniTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetIniFiles(); }

    static void ResetIniFiles()
    {
        for (const TCHAR* Ini : {static_cast<const TCHAR*>(GIni), static_cast<const TCHAR*>(GUserIni)})
        {
            GConfig->UnloadFile(Ini);
            std::remove(appToAnsi(Ini).c_str());
        }
    }

    static std::string IniValue(const char* Section, const char* Key, bool bUserIni = false)
    {
        FString Value;
        if (!GConfig->GetString(appFromAnsi(Section).c_str(), appFromAnsi(Key).c_str(), Value,
                                bUserIni ? GUserIni : GIni))
            return "(missing)";
        return Value.ToUtf8();
    }

    static void ExpectIni(const std::vector<FIniExpect>& Expects, const std::string& Context)
    {
        for (const FIniExpect& E : Expects)
            EXPECT_EQ(IniValue(E.Section, E.Key, E.bUserIni), E.Value ? E.Value : "(missing)")
                << Context << ": [" << E.Section << "] " << E.Key;
    }
};
