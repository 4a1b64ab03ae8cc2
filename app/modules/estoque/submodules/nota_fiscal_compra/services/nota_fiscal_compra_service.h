#pragma once

#include <memory>

#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal_compra/services/nota_fiscal_compra_sinc_service.h"
#include "app/modules/estoque/submodules/entrada/repositories/entrada_repository_local.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/dtos/nota_fiscal_compra_dto.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/repositories/nota_fiscal_compra_repository_local.h"
#include "app/modules/produto/submodules/prod_ajuste_estoque/repositories/prod_ajuste_estoque_repository_local.h"
#include "app/shared/services/base_service.h"

// The purchase invoices. While the centralised base is active an invoice written here travels
// there first, through its sync service; a service built without one refuses the write.
class NotaFiscalCompraService : public BaseService<NotaFiscalCompraDto, NotaFiscalCompraRepositoryLocal> {
public:
    NotaFiscalCompraService(std::shared_ptr<NotaFiscalCompraRepositoryLocal> repository,
                            std::shared_ptr<EntradaRepositoryLocal> entradas,
                            std::shared_ptr<ProdAjusteEstoqueRepositoryLocal> ajustes,
                            std::shared_ptr<NotaFiscalCompraSincService> sinc = nullptr);

    // Replaces the invoice's XML by the archive it is stored as; an invoice without XML (a
    // summary, a reference) is left as it is. On a failure the invoice keeps its XML unzipped
    // and must not be saved.
    static void compactarXML(NotaFiscalCompraDto& notaFiscal);

    // Soft-deletes the invoice (its stored XML goes with it, and its key may be imported
    // again) together with the stock entry made from it, whose stock movements are cancelled
    // by opposite ones: all in one transaction, the caller's when given. While the centralised
    // base is active the deletion is put there first, before that transaction opens, and the
    // movements it answers are the ones written; its failure, or an answer without the
    // invoice ("Não foi possível obter a nota fiscal de compra da nuvem."), writes nothing.
    // Blocks on the network while the base is active: run it off the interface thread.
    void deleteRecord(const NotaFiscalCompraDto& notaFiscal, DatabaseExecutor* txn = nullptr);

protected:
    std::optional<NotaFiscalCompraDto> onPostBaseCentralizada(const NotaFiscalCompraDto& notaFiscal) override;
    std::optional<NotaFiscalCompraDto> onPutBaseCentralizada(const NotaFiscalCompraDto& notaFiscal,
                                                             DatabaseExecutor* txn) override;

private:
    // What the centralised base answers to the deletion of an invoice: the invoice as it
    // stored it and the stock movements that cancel its entry's.
    struct ExclusaoNaBaseCentralizada {
        NotaFiscalCompraDto notaFiscal;
        QList<ProdAjusteEstoqueDto> ajustes;
    };
    static ExclusaoNaBaseCentralizada excluirNaBaseCentralizada(const NotaFiscalCompraDto& notaFiscal);
    // The local deletion; the movements written are the base's when it answered, else the
    // reversals of the entry's own.
    void excluir(const NotaFiscalCompraDto& notaFiscal, const std::optional<QList<ProdAjusteEstoqueDto>>& ajustesDaBase,
                 DatabaseExecutor& txn);

    std::shared_ptr<EntradaRepositoryLocal> entradas_;
    std::shared_ptr<ProdAjusteEstoqueRepositoryLocal> ajustes_;
    std::shared_ptr<NotaFiscalCompraSincService> sinc_;
};
