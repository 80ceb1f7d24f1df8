// The program the player starts.
#include "Core.h"

int main(int, char**)
{
    return 0;
}
