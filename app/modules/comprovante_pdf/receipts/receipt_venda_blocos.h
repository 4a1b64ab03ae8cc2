#pragma once

#include <optional>

#include "app/modules/pdv/submodules/venda/dtos/venda_cliente_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/shared/reports/pdf/receipt/receipt.h"

// The blocks the receipts of a sale share: the customer, the item table and the totals with
// the payments.
namespace ReceiptVendaBlocos {

// The sale's id, else its sale code, else empty: what names its files.
QString idOuCodigo(const VendaDto& venda);
// dd/MM/yyyy; empty for no date.
QString data(const QDateTime& dataHora);
// 2 for 2.0, 0,5 for 0.5, 1,25 for 1.25.
QString quantidade(double qtd);
// "CPF: ", "Cliente: ", "Endereço: " (when asked) and "Fone: ", each only when not blank.
void cliente(ReceiptPagina& pagina, const VendaClienteDto& cliente, bool mostrarEndereco);
void cabecalhoItens(ReceiptPagina& pagina);
void item(ReceiptPagina& pagina, const QString& descricao, double qtd, const QString& unidade, double valorUnitario,
          double valorTotal);
// The sale's lines grouped, in the order they were rung up, a composition once with its
// flavours, cancelled lines left out.
void itens(ReceiptPagina& pagina, const VendaDto& venda);
// A label at the left and its value at the right, at 17 points.
void linhaValor(ReceiptPagina& pagina, const QString& rotulo, const QString& valor);
// A document, a date right after its 150-point box and an amount at the right, at 17 points.
void linhaTresCelulas(ReceiptPagina& pagina, const QString& documento, const QString& data, const QString& valor);
// Sub total, fees, discount, the coupon when asked, the total, the payments and the change.
void totais(ReceiptPagina& pagina, const VendaDto& venda, bool mostrarCupom);

}  // namespace ReceiptVendaBlocos
