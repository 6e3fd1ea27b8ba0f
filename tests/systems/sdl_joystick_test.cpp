// sdl_joystick_test.cpp -- the SDL backend's joystick reading, on an SDL virtual joystick:
// axis layout and range, twelve buttons at most, hat directions, a device that goes away.
#include <gtest/gtest.h>

#include <SDL.h>

#include <iterator>

#include "platform/backend.h"

namespace sylvair {
namespace {

class sdl_joystick : public ::testing::Test {
protected:
    void SetUp() override
    {
        backend_joystick_count();  // brings up SDL's joystick subsystem
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = 4;
        desc.nbuttons = 14;
        desc.nhats = 1;
        desc.name = "virtual stick";
        base = SDL_NumJoysticks();
        index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        stick = SDL_JoystickOpen(index);
        ASSERT_NE(stick, nullptr);
    }
    void TearDown() override
    {
        SDL_JoystickClose(stick);
        SDL_JoystickDetachVirtual(index);
        backend_close();
    }
    int base = 0, index = -1;
    SDL_Joystick* stick = nullptr;
};

TEST_F(sdl_joystick, axes_buttons_and_hat_in_the_game_port_layout)
{
    if (base != 0) GTEST_SKIP() << "a real joystick is attached ahead of the virtual one";
    EXPECT_EQ(backend_joystick_count(), 1);
    SDL_JoystickSetVirtualAxis(stick, 0, 32767);   // right
    SDL_JoystickSetVirtualAxis(stick, 1, -32768);  // pushed
    SDL_JoystickSetVirtualAxis(stick, 2, 0);       // throttle halfway
    SDL_JoystickSetVirtualAxis(stick, 3, -16384);  // rudder
    SDL_JoystickSetVirtualButton(stick, 0, 1);     // button 1
    SDL_JoystickSetVirtualButton(stick, 11, 1);    // button 12
    SDL_JoystickSetVirtualButton(stick, 13, 1);    // button 14: not a button of the program
    SDL_JoystickSetVirtualHat(stick, 0, SDL_HAT_LEFT);
    joystick_reading r{};
    ASSERT_EQ(backend_joystick_read(0, r), 1);
    EXPECT_EQ(r.x, 65535u);
    EXPECT_EQ(r.y, 0u);
    EXPECT_EQ(r.z, 32768u);
    EXPECT_EQ(r.r, 16384u);
    EXPECT_EQ(r.buttons, 0x801u);
    EXPECT_EQ(r.pov, 27000u);
    struct row { Uint8 hat; unsigned pov; };
    static const row hats[] = {
        {SDL_HAT_UP, 0}, {SDL_HAT_RIGHT, 9000}, {SDL_HAT_DOWN, 18000}, {SDL_HAT_RIGHTUP, 4500},
        {SDL_HAT_CENTERED, JOY_POV_CENTRED},
    };
    for (size_t i = 0; i < std::size(hats); i++) {
        SCOPED_TRACE(i);
        SDL_JoystickSetVirtualHat(stick, 0, hats[i].hat);
        ASSERT_EQ(backend_joystick_read(0, r), 1);
        EXPECT_EQ(r.pov, hats[i].pov);
    }
    EXPECT_EQ(backend_joystick_read(1, r), 0);  // no second stick
    EXPECT_EQ(backend_haptic_open(0), 0);       // and no force feedback: effects are ignored
    backend_haptic_play(HAPTIC_JOLT, 100, 0, 300);
    backend_haptic_stop(HAPTIC_EFFECTS);
}

}  // namespace
}  // namespace sylvair
