// The engine's sort: the C run time's quick sort.
#include "CoreApp.h"

#include <cstdlib>

void appQsort(void* Base, INT Num, INT Width, QSORT_COMPARE Compare)
{
    if (!Base || Num < 2 || Width <= 0 || !Compare)
        return;
    std::qsort(Base, static_cast<size_t>(Num), static_cast<size_t>(Width), Compare);
}
