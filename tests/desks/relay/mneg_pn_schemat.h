#pragma once
// The small schema of the route-setting panel's tests, shared with its fuzz
// target (so no test framework here).

#include <string>

#include "core/types.h"

namespace mnegpntest {

// Signal S leads over points Z9 to K1 (plus) or K2 (minus); R and U lead
// nowhere. U's train start button is twice on the desk and its shunting one
// missing. The schema property "przebnast" as given.
inline TOUArrayOfString Schemat(const std::string& Przebnast = "1")
{
    return {
        "wlasc przebnast=" + Przebnast,
        "msygn R -1 -1 -1 -1 -1 -1 -1 -1 0 0 0 0 0 p=1 przs=R_p",
        "msygn S -1 -1 2 1 -1 -1 -1 -1 0 0 0 0 0 p=1 m=1 przs=S_p przsm=S_m",
        "mzw Z9 1 2 3 1 4 1 -1 -1 0 0 0 0 0 wopl=0 womi=0",
        "msygn K1 2 2 -1 -1 -1 -1 -1 -1 0 0 0 0 0 kp=1 km=1",
        "msygn K2 2 3 -1 -1 -1 -1 -1 -1 0 0 0 0 0 kp=1 km=1",
        "msygn U -1 -1 -1 -1 -1 -1 -1 -1 0 0 0 0 0 przs=Dwa przsm=Brak_m",
    };
}

}  // namespace mnegpntest
