#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "app/modules/administrativo/operadores/dtos/operador_simple.h"
#include "app/modules/estoque/submodules/entrada/enums/enum_tipo_entrada.h"
#include "app/modules/estoque/submodules/entrada/submodules/produto_fornecedor/dtos/produto_fornecedor_dto.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/dtos/nota_fiscal_compra_dto.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/dtos/nota_fiscal_compra_produto_dto.h"
#include "app/modules/fornecedor/dtos/fornecedor_dto.h"
#include "app/modules/produto/dtos/produto_dto.h"
#include "app/shared/dtos/i_base_dto.h"

// How a line came by its product, which the maker counts when the entry is finished; never
// stored.
struct EntradaItemAnalytics {
    bool vinculadoAutomaticamente = false;
    bool vinculadoManualmente = false;
};

// One product line of a stock entry, at its unit and total cost.
class EntradaItemDto : public IChildBaseDto {
public:
    QString idEntrada;
    double quantidade = 0;
    double precoCusto = 0;
    double precoCustoTotal = 0;
    // The line's item number in the purchase invoice it came from.
    QString numeroItemNotaFiscal;
    ProdutoDto produto;
    // The invoice line the item came from; none for a manual entry and when read from the table.
    std::optional<NotaFiscalCompraProdutoDto> produtoNotaFiscal;
    EntradaItemAnalytics analytics;
    // The supplier's link the line's quantity was converted by; never stored.
    std::optional<ProdutoFornecedorDto> produtoFornecedor;

    void setParentId(const QString& id) override { idEntrada = id; }

    // The invoice line's GTIN (empty when the line has none), which a linked product's equal
    // barcode could only repeat; none without an invoice line.
    std::optional<QString> codigoBarras() const {
        if (!produtoNotaFiscal) return std::nullopt;
        return produtoNotaFiscal->eanTrib();
    }
};

// Goods entered into stock, typed by hand or from a purchase invoice. Read from the table, the
// supplier, the invoice and the products hold only their ids.
class EntradaDto : public IBaseDto {
public:
    QDateTime dataHora;
    std::optional<FornecedorDto> fornecedor;
    std::optional<NotaFiscalCompraDto> notaFiscalCompra;
    EnumTipoEntrada tipoEntrada = EnumTipoEntrada::manual;
    QList<EntradaItemDto> itens;
    std::optional<OperadorSimple> operador;
};
