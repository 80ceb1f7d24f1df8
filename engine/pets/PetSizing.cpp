/*
 * Finds the pair of size percents around a power, interpolates between them and returns the result
 * as a factor.
 */
#include "pets/PetSizing.h"

#include "pets/VORN_Pet_Look_Table.h"

FLOAT ZkPetPowerScale(const VORN_Pet_Look_Table& Look, WORD Power)
{
    const FLOAT S0 = Look.SizePercent, S100 = Look.SizePercent100, S200 = Look.SizePercent200,
                S400 = Look.SizePercent400, P = Power;
    // With 100 % at power 100 and 150 % at 200, power 150 gives 125 %, a factor of 1.25.
    FLOAT Percent;
    if (Power <= 99)
        Percent = S0 + (S100 - S0) * P * 0.01f;
    else if (Power <= 199)
        Percent = S100 + (S200 - S100) * (P - 100.f) * 0.01f;
    else if (Power <= 399)
        Percent = S200 + (S400 - S200) * (P - 200.f) * 0.005f;
    else
        Percent = S400;
    const FLOAT Factor = Percent * 0.01f;
    return Factor == 0.f ? 1.f : Factor;
}
