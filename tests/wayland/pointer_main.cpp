// A pointer for compositors run without input devices (wlroots' virtual pointer): performs
// its steps in order, then ends once the compositor has them.
//   zonara-test-pointer [wait MS | move DX DY | click]...
#include "virtual-pointer-client-protocol.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <linux/input-event-codes.h>
#include <string>
#include <thread>
#include <wayland-client.h>

namespace {

// Holds what the first registry roundtrip finds; either pointer stays null when the compositor
// does not advertise that global.
struct TGlobals {
    wl_seat* seat = nullptr;
    zwlr_virtual_pointer_manager_v1* manager = nullptr;
};

// Binds the first seat advertised, since the !g->seat test ignores later ones, and the virtual
// pointer manager, both at version 1. A second manager would be bound again and replace the first
// in g->manager.
void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* g = static_cast<TGlobals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !g->seat)
        g->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        g->manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
}

// Left empty: the program only runs through its steps and does not react to globals going away.
void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

// Event timestamps in milliseconds on the steady clock, cut to 32 bits by the cast, so the value
// wraps after about 49.7 days.
uint32_t NowMs() {
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}

} // namespace

int main(int argc, char** argv) {
    // With nullptr, libwayland connects to the display named by WAYLAND_DISPLAY or its default;
    // the exit codes are 1 here, 2 for no virtual pointer, 3 for an unknown step.
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "zonara-test-pointer: no Wayland display\n");
        return 1;
    }
    TGlobals globals;
    wl_registry* registry = wl_display_get_registry(display);
    const wl_registry_listener listener{OnGlobal, OnGlobalRemove};
    wl_registry_add_listener(registry, &listener, &globals);
    // The roundtrip makes the compositor send every global, so OnGlobal has run for each before
    // the manager is checked.
    wl_display_roundtrip(display);
    if (!globals.manager) {
        std::fprintf(stderr, "zonara-test-pointer: the compositor has no virtual pointer\n");
        return 2;
    }
    // The seat passed may still be null when no seat was advertised.
    zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat);
    wl_display_roundtrip(display);
    // Steps are read left to right and each advances i past its own arguments. For example "move
    // 10 -5 click" moves by (10, -5) and then clicks. A step lacking its arguments, such as a
    // trailing "wait", falls through to the unknown-step branch.
    for (int i = 1; i < argc; ++i) {
        const std::string step = argv[i];
        if (step == "wait" && i + 1 < argc) {
            // atoi gives 0 for text that is not a number, so "wait x" does not sleep.
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[++i])));
        } else if (step == "move" && i + 2 < argc) {
            const int dx = std::atoi(argv[++i]), dy = std::atoi(argv[++i]);
            // Motion is relative: dx and dy are whole units turned into wl_fixed, and the frame
            // closes the event group.
            zwlr_virtual_pointer_v1_motion(pointer, NowMs(), wl_fixed_from_int(dx),
                                           wl_fixed_from_int(dy));
            zwlr_virtual_pointer_v1_frame(pointer);
        } else if (step == "click") {
            // Press and release are sent in separate frames, so they arrive as two events.
            zwlr_virtual_pointer_v1_button(pointer, NowMs(), BTN_LEFT,
                                           WL_POINTER_BUTTON_STATE_PRESSED);
            zwlr_virtual_pointer_v1_frame(pointer);
            zwlr_virtual_pointer_v1_button(pointer, NowMs(), BTN_LEFT,
                                           WL_POINTER_BUTTON_STATE_RELEASED);
            zwlr_virtual_pointer_v1_frame(pointer);
        } else {
            std::fprintf(stderr, "zonara-test-pointer: unknown step %s\n", step.c_str());
            return 3;
        }
        // Waits after each step until the compositor has processed it, so a following wait is
        // timed from that point.
        wl_display_roundtrip(display);
    }
    wl_display_disconnect(display);
    return 0;
}
