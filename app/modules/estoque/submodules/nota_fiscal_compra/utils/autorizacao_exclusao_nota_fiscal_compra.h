#pragma once

#include <QCoroTask>

#include "app/modules/estoque/submodules/nota_fiscal_compra/dtos/nota_fiscal_compra_dto.h"

class AppController;
class QWidget;

// Deleting a purchase invoice takes back the stock its entry moved, so the screen that deletes
// one asks first as for any change of stock: true when the logged-in operator may, or a
// supervisor authorised it.
namespace AutorizacaoExclusaoNotaFiscalCompra {

QCoro::Task<bool> autorizar(QWidget* context, AppController& app, const NotaFiscalCompraDto& notaFiscal);

}  // namespace AutorizacaoExclusaoNotaFiscalCompra
