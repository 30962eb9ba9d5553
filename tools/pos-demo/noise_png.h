// A PNG of random coloured pixels of about the given size, for benchmark menus whose pictures
// must be large: noise does not compress, so the file is roughly width × height × 3 bytes.
#pragma once

#include <QByteArray>

#include <cstdint>

namespace tabivo::posdemo {

QByteArray noisePng(int approximateBytes, std::uint32_t seed);

} // namespace tabivo::posdemo
