// Defaults of the sanitizer builds, built into every program of them, so a
// test run by hand behaves as one run by tools/test.sh.
//
// The leak checker of GCC 12 guesses the extent of a library's dynamic
// thread-local storage from a header that older C libraries put in front of
// it. Where a block happens to start 16 bytes into a memory page, it reads an
// ordinary allocation as that header and scans a range from near address 0,
// and crashes at exit ("Tracer caught signal 11", "DTLS ... at
// 0x000000001326-..."), in about one game in four for some picture folders.
// Without the guess such storage is not searched for pointers: leak checking
// stays on and can only report more, never less.
extern "C" const char *__asan_default_options() { return "intercept_tls_get_addr=0"; }
