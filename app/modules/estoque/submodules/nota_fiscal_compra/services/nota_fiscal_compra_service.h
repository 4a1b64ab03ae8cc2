#pragma once

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal_compra/services/nota_fiscal_compra_sinc_service.h"
#include "app/modules/estoque/submodules/entrada/repositories/entrada_repository_local.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/dtos/nota_fiscal_compra_dto.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/dtos/nota_fiscal_compra_simple_dto.h"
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
    // by opposite ones: all in one transaction, the caller's when given. The centralised base
    // answers a deletion with the movements it made; until this device reads that answer, a
    // deletion while the base is active is refused before anything is written.
    void deleteRecord(const NotaFiscalCompraDto& notaFiscal, DatabaseExecutor* txn = nullptr);

    // The list rows of the invoices issued in the period (either end open), of the products'
    // live entries (none: any invoice) and of the states (empty: any), newest first.
    QList<NotaFiscalCompraSimpleDto> filtrar(const std::optional<QDateTime>& dataFinal,
                                             const std::optional<QDateTime>& dataInicial,
                                             const std::optional<QStringList>& idProdutos,
                                             const QList<EnumSituacaoNotaFiscalCompra>& situacoes) const;
    // The list row of one invoice, deleted ones too with `deleted`; none when there is none.
    std::optional<NotaFiscalCompraSimpleDto> getSimpleById(const QString& id, bool deleted = false) const;
    std::optional<NotaFiscalCompraDto> getByChaveAcesso(const QString& chaveAcesso) const;

    // Stores the supplier's NF-e of the file at `caminho` as an invoice awaiting its stock
    // entry, keeping the file's bytes as its XML, and answers its list row. An invoice of the
    // same key found by a DF-e query and still awaiting its XML is completed in place (its id
    // kept); one stored in another state refuses the import ("Nota fiscal já importada.").
    // Refuses, storing nothing, a file not named ".xml" in any case or too large to be an NF-e
    // ("O arquivo selecionado é inválido."), a document that is not an authorised nfeProc, and
    // one the shop did not receive ("O arquivo selecionado não é uma nota fiscal de compra.").
    // `etapa` hears "Lendo dados do arquivo..." and "Salvando dados..." as they begin. The
    // maker's usage service hears of each import, without waiting.
    NotaFiscalCompraSimpleDto importarXml(const QString& caminho, const std::optional<OperadorSimple>& operador,
                                          const std::function<void(const QString&)>& etapa = {});

protected:
    std::optional<NotaFiscalCompraDto> onPostBaseCentralizada(const NotaFiscalCompraDto& notaFiscal) override;
    std::optional<NotaFiscalCompraDto> onPutBaseCentralizada(const NotaFiscalCompraDto& notaFiscal,
                                                             DatabaseExecutor* txn) override;

private:
    void excluir(NotaFiscalCompraDto notaFiscal, DatabaseExecutor& txn);

    std::shared_ptr<EntradaRepositoryLocal> entradas_;
    std::shared_ptr<ProdAjusteEstoqueRepositoryLocal> ajustes_;
    std::shared_ptr<NotaFiscalCompraSincService> sinc_;
};
