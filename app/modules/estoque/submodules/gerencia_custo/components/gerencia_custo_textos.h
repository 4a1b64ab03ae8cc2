#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class GerenciaCustoStore;
class QPainter;

// What the table, the list and the keypad dialog write of a record's cost, one way.
namespace GerenciaCustoTextos {

// The colour of an entry cost lower than the product's.
inline QColor azulEscuro() { return QColor::fromRgba(0xFF1565C0); }

// The product's cost; when the entry's differs, that one struck through in the disabled colour,
// " > " and the entry's in red when higher, else in dark blue.
QString precoCustoHtml(const GerenciaCustoStore& registro);

// Draws rich text into `rect`, on one line, vertically centred.
void pintarHtml(QPainter* painter, const QRect& rect, const QString& html, const QFont& fonte);

// The room of a row's information button, at the right end of `rect`.
QRect areaInformacao(const QRect& rect);
inline constexpr int kIconeInformacao = 18;

}  // namespace GerenciaCustoTextos
