// Linked into every sanitised program, so that it needs no environment to run.

extern "C" {

const char* __asan_default_options()
{
    return "handle_abort=1:allocator_may_return_null=1";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

// These libraries keep caches for the life of the process, in forms that the leak checker cannot follow.
const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus\nleak:_dri.so\nleak:libEGL\nleak:libGLX\nleak:libX11\n";
}

// The GL driver stays loaded, so that what it allocated is still reachable at exit.
int dlclose(void*)
{
    return 0;
}
}
