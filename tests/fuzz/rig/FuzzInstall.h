// The scratch installation a fuzz target runs in: the tests' one (TestEnv.h),
// started once per process on the first input, with the installation's
// System folder as the base folder (the map packs' home) and the log muted,
// so that millions of inputs neither fill main.log nor slow down on it. It
// is removed when the process ends normally.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ZkFuzz
{
void StartInstallation();
// The installation's root (holding System/, Data/, Save/).
std::string InstallRoot();
// Writes a file of the installation, folders made as needed; Relative is
// below the root ("Data/Totem.dat").
void WriteInstallFile(const std::string& Relative, const uint8_t* Data, size_t Size);
void WriteInstallFile(const std::string& Relative, const std::string& Bytes);
void RemoveInstallFile(const std::string& Relative);
} // namespace ZkFuzz
