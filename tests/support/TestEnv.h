// Shared set-up for the test programs.
#pragma once

#include "Core.h"

#include <string>

namespace ZkTest
{
// Starts the core in a fresh scratch folder (the working folder, laid out as
// an installation's System/ with ../Data and ../Save beside it).
void StartCore();
void StopCore();
// The scratch installation root (holding System/, Data/, Save/), and a new
// empty folder below it for one test.
std::string InstallRoot();
std::string NewScratchDir(const char* Name);
// Writes a whole file (folders made as needed).
void WriteFile(const std::string& Path, const std::string& Bytes);
std::string ReadFile(const std::string& Path);
} // namespace ZkTest
