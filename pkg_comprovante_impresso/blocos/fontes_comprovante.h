#pragma once

#include <QFont>

// The fonts receipts are drawn with: a free sans metric-compatible with Arial, at 24 pixels
// for normal text and 48 for enlarged text.
namespace FontesComprovante {

QFont normal();
QFont grande();

}  // namespace FontesComprovante
