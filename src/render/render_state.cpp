// render_state.cpp -- the one definition of the rendering records.
#include "render/render_state.h"

namespace sylvair {

scenerystruct scn;
starstruct sta;
carrierstruct car;

}  // namespace sylvair
