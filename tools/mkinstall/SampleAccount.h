// The account of the sample installation: the local server's scenario
// accepts it, and the GUI stand-in's autopilot logs in with it and enters
// the world with its role.
#pragma once

namespace SampleAccount
{
inline constexpr const char* ID = "tester";
inline constexpr const char* Password = "tester1";
inline constexpr int RoleSlot = 1;
} // namespace SampleAccount
