// The generated data files of the start-up benchmarks: a table's bytes and
// the installation's data folder they go to.
#pragma once

#include "BenchStage.h"
#include "TestEnv.h"

#include <cstring>
#include <string>
#include <vector>

namespace ZkBench
{
// A table file: a 4-byte head whose bytes 2-3 count the records, then the
// records as they lie in memory.
template <class R> std::string TableBytes(const std::vector<R>& Records)
{
    std::string Bytes(4, '\0');
    const WORD N = static_cast<WORD>(Records.size());
    std::memcpy(Bytes.data() + 2, &N, 2);
    Bytes.append(reinterpret_cast<const char*>(Records.data()), Records.size() * sizeof(R));
    return Bytes;
}

// The installation's data folder, with the core started for it.
inline std::string DataFolder()
{
    StartCoreOnce();
    return ZkTest::InstallRoot() + "/Data/";
}
} // namespace ZkBench
