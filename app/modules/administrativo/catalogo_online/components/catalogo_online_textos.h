#pragma once

#include <QString>

class QFrame;
class QLabel;

// The pieces of text the catalogue's settings screens share.
namespace CatalogoOnlineTextos {

// A small grey text that wraps.
QLabel* pequeno(const QString& texto = QString());
// A semi-bold heading.
QLabel* titulo(const QString& texto);
// A thin horizontal line between sections.
QFrame* divisor();

}  // namespace CatalogoOnlineTextos
