#pragma once

#include <memory>

#include "app/modules/estoque/submodules/entrada/dtos/entrada_simple_dto.h"
#include "app/modules/estoque/submodules/entrada/repositories/entrada_item_repository_local.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/repositories/nota_fiscal_compra_repository_local.h"
#include "app/modules/fornecedor/repositories/fornecedor_repository_local.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/shared/repositories/parent_table_repository_local.h"

// The stock entries, manual or made from a purchase invoice, with their product lines.
class EntradaRepositoryLocal : public ParentTableRepositoryLocal<EntradaDto> {
public:
    explicit EntradaRepositoryLocal(
        std::shared_ptr<const EntradaItemRepositoryLocal> itens = std::make_shared<EntradaItemRepositoryLocal>())
        : ParentTableRepositoryLocal({itens}), itens_(std::move(itens)) {}

    QString getTableName() const override { return QStringLiteral("entrada"); }
    void create(Batch& batch) const override;
    EntradaDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const EntradaDto& record) const override;
    // A manual entry names its supplier and brings at least one live line; one made from an
    // invoice gets its supplier from the invoice when it is finished.
    void validate(const EntradaDto& entrada, bool validacaoTolerante) const override;
    // The entry's checks and each line's, as writing it would run them: the centralised base
    // must not finish an entry this device then refuses for one of its lines.
    void validateBeforeSending(const EntradaDto& entrada) const override;
    // The entries, newest first, each with its live lines (all of them with `deleted`; none,
    // and still the entry, when all were deleted) by creation time, equal times in the order
    // written, its operator's name, its invoice and supplier and its lines' products as
    // stored (deleted ones too); a line whose product cannot be read keeps the bare reference it
    // was stored with. `limit` and `offset` count entries; `where` (SQL written in code, on the
    // columns of `entrada`, `entrada_item` and `operador`) and `id` narrow the page read.
    QList<EntradaDto> getFull(const ReadOptions<EntradaDto>& options = {}) const override;
    // The live entry made from the purchase invoice; none when there is none.
    std::optional<EntradaDto> getByIdNotaFiscal(const QString& idNotaFiscal, DatabaseExecutor* txn = nullptr) const;

    struct FiltroEntradas {
        EnumTipoEntrada tipoEntrada = EnumTipoEntrada::manual;
        std::optional<QDateTime> dataInicial;
        std::optional<QDateTime> dataFinal;
        // Blank for every supplier.
        QString idFornecedor;
    };
    // The live entries of the kind with a supplier and their live lines' total, newest first, in
    // the period (its ends included) and of the supplier given. An entry whose lines were all
    // deleted is left out; one without lines totals 0. Refuses an inverted period with "Data
    // inicial deve ser menor ou igual a data final." before reading.
    QList<EntradaSimpleDto> getEntradasSimple(const FiltroEntradas& filtro) const;

private:
    std::shared_ptr<const EntradaItemRepositoryLocal> itens_;
    std::shared_ptr<const NotaFiscalCompraRepositoryLocal> notas_ = std::make_shared<NotaFiscalCompraRepositoryLocal>();
    std::shared_ptr<const FornecedorRepositoryLocal> fornecedores_ = std::make_shared<FornecedorRepositoryLocal>();
    std::shared_ptr<const ProdutoRepositoryLocal> produtos_ = std::make_shared<ProdutoRepositoryLocal>();
};
