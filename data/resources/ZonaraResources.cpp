// The program's embedded images live in the Qt resource system (":/LHCLOCKS" and so on);
// this unit only gives the library that carries them a translation unit of its own.
namespace zonara::resources {
int anchor() {
    return 0;
}
} // namespace zonara::resources
