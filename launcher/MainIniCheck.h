// The main ini as the start finds it: one that is missing, cannot be read or
// holds nothing the configuration cache can read is named on the console and
// in the log, with what the client does about it (it starts with the
// default settings either way).
#pragma once

// Looks at the main ini (GIni) once the core's log and configuration exist.
void ReportMainIni();
