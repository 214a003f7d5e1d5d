// Linked into the sanitizer build only. Qt unloads its plugins at exit,
// and with them what they brought in (Mesa's driver under Wayland); a leak
// kept by such a library is then reported from "<unknown module>", which no
// suppression can name. Libraries that stay mapped until the process ends
// keep their names, and what their globals still point to is not a leak.
extern "C" int dlclose(void* /*handle*/) { return 0; }
