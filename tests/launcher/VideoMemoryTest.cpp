// The video memory answers of DirectDraw and the adapter.
#include "VideoMemory.h"

#include <gtest/gtest.h>

#include <vector>

namespace VideoMemoryTestLocal
{
constexpr DWORD MiB = 1024 * 1024;

struct FVideoCase
{
    const char* Name;
    std::vector<DWORD> DirectDraw;
    DWORD AdapterRam;
    DWORD Expected;
};

// The adapter's limit is its memory less 4 MiB: 64 MiB allows 60, which cuts 128 down to 60 but
// leaves 32 as it is. An adapter of 2 MiB is too small for that subtraction and is ignored. Among
// the DirectDraw answers zeros are skipped, so {0, 200, 100} gives 100.
const FVideoCase VideoCases[] = {
    {"the adapter limits DirectDraw", {128 * MiB, 128 * MiB, 128 * MiB}, 64 * MiB, 60 * MiB},
    {"no adapter answer", {256 * MiB, 256 * MiB, 256 * MiB}, 0, 256 * MiB},
    {"the smallest nonzero answer", {0, 200 * MiB, 100 * MiB}, 0, 100 * MiB},
    {"a larger adapter does not raise it", {32 * MiB}, 128 * MiB, 32 * MiB},
    {"only the adapter answered", {}, 64 * MiB, 60 * MiB},
    {"an adapter below 4 MiB never limits", {32 * MiB}, 2 * MiB, 32 * MiB},
    {"no answer at all", {0, 0, 0}, 0, VIDEO_MEMORY_NO_ANSWER},
    {"an answer of the no-answer value", {VIDEO_MEMORY_NO_ANSWER, 0xFFFFFFFFu}, 0, VIDEO_MEMORY_NO_ANSWER},
};

TEST(VideoMemoryTest, DirectDrawLimitedByTheAdapter)
{
    for (const FVideoCase& C : VideoCases)
    {
        // With an empty list the count is 0 and the pick yields no answer, which the adapter's
        // limit then replaces with 60 MiB.
        DWORD V = PickDirectDrawVideoMemory(C.DirectDraw.data(), static_cast<INT>(C.DirectDraw.size()));
        EXPECT_EQ(LimitByAdapterRam(V, C.AdapterRam), C.Expected) << C.Name;
    }
}
} // namespace VideoMemoryTestLocal
