#pragma once

#include <QFont>
#include <QPoint>

#include "app/modules/estoque/submodules/nota_fiscal_compra/enums/enum_situacao_nota_fiscal_compra.h"
#include "app/shared/components/info/status_widget.h"

class QPainter;

// The state badge of a purchase invoice, as a list row paints it: the state's description in
// the status badge's colours, a warning while it awaits its XML, an error while its entry is
// pending, a success once the entry is made.
namespace NotaFiscalStatusWidget {

StatusWidgetEnum tipo(EnumSituacaoNotaFiscalCompra situacao);
// The badge's width in `base`'s family.
int largura(EnumSituacaoNotaFiscalCompra situacao, const QFont& base);
// Paints the badge, `altura` high, with its top right corner at `cantoDireito`; leaves the
// painter as it was.
void desenhar(QPainter* painter, QPoint cantoDireito, int altura, const QFont& base, EnumSituacaoNotaFiscalCompra situacao);

}  // namespace NotaFiscalStatusWidget
