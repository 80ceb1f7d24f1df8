// The sample role's mail: the role it has blacklisted, whose mail the client
// refuses, and the save folder its blacklist lies in (the name of the
// server the autopilot picks first, as the file system holds it).
#pragma once

#include <cstdint>

namespace ZkSampleMail
{
// The local server gives the account's first role the first role ID.
constexpr std::uint32_t OwnRoleID = 1001;
constexpr std::uint32_t BlockedRoleID = 3901;
inline constexpr const char* BlockedName = "黑風客"; // Big5
inline constexpr const char8_t* SaveFolder = u8"青龍線";
} // namespace ZkSampleMail
