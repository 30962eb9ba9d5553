// A waiter's device for the restart test: it enters a table, puts three dishes in the cart,
// prints "cart ready" and waits to be killed. With "--crash-before-rename" it kills itself while
// the journal puts the next change (a second portion of the first dish) in place, between writing
// the new state and renaming it.
#include "cart_journal.h"
#include "vantro15store.h"

#include <QCoreApplication>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: cart_journal_child OPTIONS_FILE TABLE_ID [--crash-before-rename]\n");
        return 2;
    }
    const QString options = QString::fromLocal8Bit(argv[1]);
    const qint64 table = QByteArray(argv[2]).toLongLong();
    const bool crash = argc > 3 && QByteArray(argv[3]) == "--crash-before-rename";
    Vantro15Store store(options);
    store.mainStartTask();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!store.isConnected() || store.menuItems().size() < 4 || store.tableMasters().isEmpty())
            return;
        poll.stop();
        store.getCurrentTableOrders(table);
        for (int i = 0; i < 3; ++i)
            store.addItemToCart(store.menuItems().at(i).mMenuItemID.value(), 1.0);
        store.cartJournal().sync();
        std::printf("cart ready\n");
        std::fflush(stdout);
        if (crash) {
            store.cartJournal().setBeforeRenameHook([] {
                ::kill(::getpid(), SIGKILL);
                return false;
            });
            if (!store.adjustQuantityAt(0, 2))
                std::printf("the cart did not change\n");
        }
    });
    poll.start(50);
    return app.exec();
}
