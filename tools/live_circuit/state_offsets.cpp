// state_offsets.cpp -- prints where the live pilot finds the flight state in the running
// simulator: the byte offset of each field inside its record, one "record field offset" per line.
// Built and run by fly_circuit.sh against the same headers as the simulator.
#include <cstddef>
#include <cstdio>

#include "core/records.h"
#include "world/world_state.h"

using namespace sylvair;

#define FIELD(record, type, field) std::printf("%s %s %zu\n", #record, #field, offsetof(type, field))

int main()
{
    FIELD(flt, flightstruct, h);
    FIELD(flt, flightstruct, lat);
    FIELD(flt, flightstruct, lon);
    FIELD(flt, flightstruct, vind);
    FIELD(flt, flightstruct, vu);
    FIELD(flt, flightstruct, the180);
    FIELD(flt, flightstruct, phi180);
    FIELD(flt, flightstruct, psi);
    FIELD(flt, flightstruct, P);
    FIELD(flt, flightstruct, Q);
    FIELD(flt, flightstruct, Alpha);
    FIELD(flt, flightstruct, thro);
    FIELD(flt, flightstruct, flap);
    FIELD(flt, flightstruct, onsurface);
    FIELD(env, environmentstruct, localh);
    FIELD(msc, miscstruct, mouse_is_joy);
    return 0;
}
