// The local server's scenario for this installation.
#include "InstallWriters.h"

void WriteServerScenario(const fs::path&) {}
