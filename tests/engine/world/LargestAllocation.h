// The largest single allocation the program asked for while watching: the
// test program replaces the global operators new and delete (the engine
// module's allocations use them too). While watching, a request above the
// limit fails with std::bad_alloc, so that a damaged pack that would size a
// huge array fails its test at once instead of exhausting the machine.
#pragma once

#include <cstddef>

namespace LargestAllocation
{
void Watch(std::size_t Limit);
// Stops watching; the largest request seen since Watch, refused ones too.
std::size_t Stop();
} // namespace LargestAllocation
