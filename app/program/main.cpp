/*
 * Entry point: passes argc and argv to ZonaraMain and returns its result.
 */
#include "app/ZonaraMain.h"

int main(int argc, char** argv) {
    return zonara::ZonaraMain(argc, argv);
}
