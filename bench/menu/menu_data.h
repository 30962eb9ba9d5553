// A generated menu for the benchmark: many dishes, each with a picture of noise (which does not
// compress, so the encoded picture is about the size asked for), as the hub would push it.
#pragma once

#include <QByteArray>

namespace benchmenu {

// The arguments of a "getMenuItems" push: `items` dishes spread over groups of `perGroup`.
QByteArray menuPush(int items, int perGroup, int pictureBytes);

} // namespace benchmenu
