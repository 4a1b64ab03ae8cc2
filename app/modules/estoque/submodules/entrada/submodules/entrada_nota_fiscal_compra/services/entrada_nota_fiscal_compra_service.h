#pragma once

#include <memory>
#include <optional>

#include "app/modules/administrativo/sincronizacao/submodules/produto_fornecedor/services/produto_fornecedor_sinc_service.h"
#include "app/modules/estoque/submodules/entrada/dtos/entrada_dto.h"
#include "app/modules/estoque/submodules/entrada/repositories/entrada_repository_local.h"
#include "app/modules/estoque/submodules/entrada/submodules/produto_fornecedor/repositories/produto_fornecedor_repository_local.h"
#include "app/modules/produto/repositories/produto_repository_local.h"

// Turns a purchase invoice's lines into the lines of its stock entry and ties each line to a
// product of the catalogue and to the supplier's link that converts the invoice's quantity into
// stock units. Building the entry and tying it automatically write nothing. A tie made by hand
// writes the product's new barcode and the link in one local transaction; while the centralised
// base is active it takes them first, so its refusal writes nothing.
class EntradaNotaFiscalCompraService {
public:
    struct ProdutoVinculado {
        ProdutoDto produto;
        ProdutoFornecedorDto produtoFornecedor;
    };

    // The sync service is needed only while the centralised base is active.
    EntradaNotaFiscalCompraService(std::shared_ptr<EntradaRepositoryLocal> entradas,
                                   std::shared_ptr<ProdutoRepositoryLocal> produtos,
                                   std::shared_ptr<ProdutoFornecedorRepositoryLocal> produtosFornecedor,
                                   std::shared_ptr<ProdutoFornecedorSincService> sinc);

    // The stock entry made from the invoice, or none.
    std::optional<EntradaDto> getEntradaByIdNotaFiscal(const QString& idNotaFiscal) const;

    // The stock entry of the invoice, `entrada` being its saved entry or none. An entry never
    // saved, or saved without items, gets one item per line of the invoice, then is tied
    // automatically; a saved one keeps its items as they are, each getting back its line (by
    // item number) and its link. "Nenhum produto encontrado nesta Nota Fiscal." when the
    // invoice's XML has no lines. A new entry's lines are read on a thread of their own while
    // this thread reads the catalogue; the call may be made inside a transaction.
    EntradaDto montarEntrada(std::optional<EntradaDto> entrada, const NotaFiscalCompraDto& notaFiscal) const;
    // Ties the lines by the GTIN products carry, then the lines without GTIN by the supplier's
    // code of the product; a link found converts the quantity and the unit cost.
    void vincularProdutosAutomaticamente(EntradaDto& entrada) const;
    void carregarProdutoFornecedorEntradaItem(EntradaDto& entrada) const;

    // A new product, not stored, named as the item's line and carrying its GTIN as its one
    // barcode when the line has one.
    ProdutoDto criarProdutoDaNota(const EntradaItemDto& item) const;
    // The line's quantity in the link's stock units, taken to whole millionths.
    double aplicarFatorConversao(const EntradaItemDto& item, const ProdutoFornecedorDto& produtoFornecedor) const;
    // A new link of the item's line to the product, converting the line's quantity into the
    // item's; refused for a line of quantity 0, which converts nothing.
    ProdutoFornecedorDto montarProdutoFornecedor(const EntradaItemDto& item, const ProdutoDto& produto) const;
    // Ties the item's line to the product: the line's GTIN becomes one of its barcodes and the
    // link (the one given, else a new one) is stored. Answers both as stored.
    ProdutoVinculado vincularProduto(const EntradaItemDto& item, ProdutoDto produto,
                                     std::optional<ProdutoFornecedorDto> produtoFornecedor) const;
    // Undoes vincularProduto: the line's GTIN leaves the product and the item's link is deleted.
    void desvincularProduto(const EntradaItemDto& item, ProdutoDto& produto) const;
    // Stores the link converting the line's quantity into the item's; refused for a line of
    // quantity 0 before anything leaves the device.
    ProdutoFornecedorDto salvarFatorConversao(const EntradaItemDto& item, ProdutoFornecedorDto produtoFornecedor) const;
    // Registers the product the operator completed from the item's line, with the line's fiscal
    // data and origin, and its link to the line, in one local transaction; answers the product
    // as read back and the link. Refused for a line of quantity 0 before anything leaves the
    // device; "Erro ao atualizar produto." when the product is not found after it.
    ProdutoVinculado cadastrarProduto(const EntradaItemDto& item, ProdutoDto produto) const;

private:
    // What the automatic tie reads of the catalogue: the supplier's links and the products
    // carrying any of the codes, looked up in that order.
    struct Catalogo {
        QString cpfCnpjFornecedor;
        QStringList codigos;
        QList<ProdutoFornecedorDto> links;
        QList<ProdutoDto> candidatos;
    };
    Catalogo lerCatalogo(const QString& cpfCnpjFornecedor, QStringList codigos) const;
    // `lido`, read ahead, serves when it was read by the very codes and supplier of the entry.
    void vincularProdutosAutomaticamente(EntradaDto& entrada, std::optional<Catalogo> lido) const;

    std::shared_ptr<EntradaRepositoryLocal> entradas_;
    std::shared_ptr<ProdutoRepositoryLocal> produtos_;
    std::shared_ptr<ProdutoFornecedorRepositoryLocal> produtosFornecedor_;
    std::shared_ptr<ProdutoFornecedorSincService> sinc_;
};
