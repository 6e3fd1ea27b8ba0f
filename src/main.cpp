// main.cpp -- the simulator: one window, the frame loop until the user exits.
#include "app/main_loop.h"

int main()
{
    return sylvair::WinMain(0);
}
