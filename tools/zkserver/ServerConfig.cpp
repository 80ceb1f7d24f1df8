/*
 * Reads the scenario text line by line into accounts and server settings. The current section
 * decides which keys are allowed, and account keys go to the account opened last. The first line
 * that fails stops the parse, with Out keeping what was read until then.
 */
#include "ServerConfig.h"

#include "CodePage.h"
#include "CoreString.h"

#include <cctype>
#include <sstream>

namespace
{
std::string Trim(const std::string& S)
{
    // The carriage return counts as blank because getline leaves it on lines that end in CR LF.
    const size_t First = S.find_first_not_of(" \t\r");
    if (First == std::string::npos)
        return std::string();
    return S.substr(First, S.find_last_not_of(" \t\r") - First + 1);
}

std::string Lower(std::string S)
{
    // The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values,
    // which it does not allow.
    for (char& C : S)
        C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
    return S;
}

bool ParseRole(const std::string& Value, FServerRole& Role)
{
    std::vector<std::string> Parts;
    std::stringstream In(Value);
    for (std::string Part; std::getline(In, Part, ',');)
        Parts.push_back(Trim(Part));
    if (Parts.size() != 5 || Parts[1].empty())
        return false;
    // stoi throws on text without a number and on overflow; both end as a refused line.
    try
    {
        Role.Slot = std::stoi(Parts[0]);
        Role.Faction = std::stoi(Parts[2]);
        Role.Gender = std::stoi(Parts[3]);
        Role.Level = std::stoi(Parts[4]);
    }
    catch (const std::exception&)
    {
        return false;
    }
    Role.Name = appStringToBig5(appFromUtf8(Parts[1].c_str()).c_str());
    // The length is checked after the conversion, so it counts Big5 bytes: seven two-byte
    // characters fill the 14.
    return Role.Slot >= 1 && Role.Slot <= 3 && Role.Name.size() <= 14;
}

bool ParseKey(const std::string& Value, unsigned char Key[2])
{
    try
    {
        // Base 0 takes the notation from the prefix, so 0x1234 and 4660 mean the same; either
        // stores 0x34 in Key[0] and 0x12 in Key[1].
        const unsigned long V = std::stoul(Value, nullptr, 0);
        if (V > 0xFFFF)
            return false;
        Key[0] = static_cast<unsigned char>(V & 0xFF);
        Key[1] = static_cast<unsigned char>(V >> 8);
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}
} // namespace

bool ParseServerConfig(const std::string& Text, FServerConfig& Out, std::string& Error)
{
    std::stringstream In(Text);
    std::string Section;
    int LineNo = 0;
    for (std::string Raw; std::getline(In, Raw);)
    {
        LineNo++;
        // Cuts the comment before anything else is looked at, so no value, a password included,
        // can contain a semicolon.
        const std::string Line = Trim(Raw.substr(0, Raw.find(';')));
        if (Line.empty())
            continue;
        if (Line.front() == '[' && Line.back() == ']')
        {
            Section = Line.substr(1, Line.size() - 2);
            // Each header adds a new account, which is why back() is valid for the account keys
            // below. Other section names pass here, but a key under an unknown one is refused.
            if (Section == "Account")
                Out.Accounts.emplace_back();
            continue;
        }
        // Splits at the first equals sign, so a value may contain more of them. A line without one
        // fails and is named whole in the error.
        const size_t Eq = Line.find('=');
        const std::string Key = Eq == std::string::npos ? Line : Trim(Line.substr(0, Eq));
        const std::string Value = Eq == std::string::npos ? std::string() : Trim(Line.substr(Eq + 1));
        bool bOk = Eq != std::string::npos;
        if (bOk && Section == "Server" && Key == "PasswordKey")
            bOk = ParseKey(Value, Out.PasswordKey);
        else if (bOk && Section == "Server" && Key == "CommLock")
        {
            bOk = Value.size() == 1 && Value[0] >= '0' && Value[0] <= '2';
            Out.CommLock = bOk ? Value[0] - '0' : -1;
        }
        else if (bOk && Section == "Account" && Key == "ID")
            Out.Accounts.back().ID = Lower(Value);
        else if (bOk && Section == "Account" && Key == "Password")
            Out.Accounts.back().Password = Value;
        else if (bOk && Section == "Account" && Key == "Role")
        {
            FServerRole Role;
            bOk = ParseRole(Value, Role);
            Out.Accounts.back().Roles.push_back(Role);
        }
        else
            bOk = false;
        if (!bOk)
        {
            Error = "line " + std::to_string(LineNo) + " is not understood: " + Key;
            return false;
        }
    }
    return true;
}
