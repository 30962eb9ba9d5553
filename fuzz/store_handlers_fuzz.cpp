// Fuzzes the store's server-to-client handlers: the input is a store script (store_script.h), a
// sequence of hub pushes and a person's cart and table taps run on one store. After every step
// the cart, the selected line and the kitchen lists must still hold; the first broken rule aborts.
// fuzz-libraries: tabivo_store
// fuzz-sources: fuzz/store_script.cpp
#include "store_script.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The store's requests and their cancelled waits need an application and its event loop.
    static int argc = 1;
    static char name[] = "store_handlers_fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *application = new QCoreApplication(argc, argv);
    (void)application;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    if (const auto failure = storescript::run(storescript::parse(text))) {
        std::fprintf(stderr, "store invariant broken: %s\n", qPrintable(*failure));
        std::abort();
    }
    return 0;
}
