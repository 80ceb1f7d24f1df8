// Shared set-up for the test programs.
#pragma once

#include "Core.h"

#include <string>

namespace ZkTest
{
// Starts the core in a fresh scratch installation under $TMPDIR (or /tmp):
// its System/ is the working folder, with ../Data and ../Save beside it; the
// test clock is on and appInit has run with the default devices and
// configuration.
void StartCore();
// Runs appExit and removes the scratch installation.
void StopCore();
// The scratch installation root (holding System/, Data/, Save/), and a new
// empty folder below it for one test (a fresh one on every call).
std::string InstallRoot();
std::string NewScratchDir(const char* Name);
// Writes a whole file (folders made as needed); reads one whole (empty when
// it is missing).
void WriteFile(const std::string& Path, const std::string& Bytes);
std::string ReadFile(const std::string& Path);
// Adds each line of a content catalogue's text to the engine's catalogue.
void AddContentLines(const std::string& Text);
} // namespace ZkTest
