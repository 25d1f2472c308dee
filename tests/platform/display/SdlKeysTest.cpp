// The virtual-key codes the SDL2 back end gives the keys of several keyboard layouts.
#include <gtest/gtest.h>

#ifdef SHIPWRIGHT_HAVE_SDL2
#include <SDL.h>

#include "platform/display/sdl/SdlBackend.h"
#include "platform/user/User.h"

namespace {

// Letters and digits keep their codes on every layout, by the layout's Latin character or else by
// their place; other keys go by their symbol, else by their place.
TEST(SdlKeysTest, KeysKeepTheirCodesOnEveryLayout) {
    struct TCase {
        SDL_Keycode Sym;
        SDL_Scancode Place;
        bool NumLock;
        int Vk;
    };
    const TCase Cases[] = {
        {SDLK_s, SDL_SCANCODE_S, false, 'S'},
        {SDLK_z, SDL_SCANCODE_Y, false, 'Z'},                       // German: Z where US has Y
        {0x44B, SDL_SCANCODE_S, false, 'S'},                        // Russian ы
        {0x430, SDL_SCANCODE_F, false, 'F'},                        // Russian а
        {SDLK_AMPERSAND, SDL_SCANCODE_1, false, '1'},               // French digit row
        {SDLK_MINUS, SDL_SCANCODE_6, false, '6'},
        {0xE9, SDL_SCANCODE_2, false, '2'},                         // French é
        {SDLK_COMMA, SDL_SCANCODE_M, false, VK_OEM_COMMA},          // French: comma where US has M
        {SDLK_PLUS, SDL_SCANCODE_RIGHTBRACKET, false, 0xDD},        // German +
        {SDLK_HASH, SDL_SCANCODE_BACKSLASH, false, 0xDC},           // German #
        {SDLK_LESS, SDL_SCANCODE_NONUSBACKSLASH, false, 0xE2},      // German <
        {0xFC, SDL_SCANCODE_LEFTBRACKET, false, 0xDB},              // German ü
        {SDL_SCANCODE_TO_KEYCODE(SDL_SCANCODE_UNKNOWN), SDL_SCANCODE_APOSTROPHE, false, 0xDE},  // a dead key
        {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, false, VK_OEM_1},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, false, VK_RETURN},
        {SDLK_KP_1, SDL_SCANCODE_KP_1, true, VK_NUMPAD0 + 1},
        {SDLK_KP_1, SDL_SCANCODE_KP_1, false, VK_END},
        {SDLK_RALT, SDL_SCANCODE_RALT, false, 0},
        {SDLK_APPLICATION, SDL_SCANCODE_APPLICATION, false, VK_APPS},
    };
    for (const TCase& C : Cases) {
        SDL_Keysym Key{};
        Key.sym = C.Sym;
        Key.scancode = C.Place;
        EXPECT_EQ(SdlVirtualKey(Key, C.NumLock), C.Vk) << std::hex << C.Sym << " at " << std::dec << C.Place;
    }
}

}  // namespace
#endif
