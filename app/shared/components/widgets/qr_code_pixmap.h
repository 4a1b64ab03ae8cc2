#pragma once

#include <QPixmap>
#include <QString>

namespace QrCodePixmap {

// `text` as a QR code `side` pixels wide: dark modules on white, with the quiet zone readers
// expect; plain white for an empty text.
QPixmap draw(const QString& text, int side);

}  // namespace QrCodePixmap
