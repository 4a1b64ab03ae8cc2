#pragma once

#include "app/modules/estoque/submodules/nota_fiscal_compra/dtos/nota_fiscal_compra_dto.h"
#include "app/shared/repositories/single_table_repository_local.h"

// The purchase invoices imported from SEFAZ or from their XML; one live invoice per access key.
class NotaFiscalCompraRepositoryLocal : public SingleTableRepositoryLocal<NotaFiscalCompraDto> {
public:
    QString getTableName() const override { return QStringLiteral("nota_fiscal_compra"); }
    void create(Batch& batch) const override;
    void createTrigger(Batch& batch) const override;
    NotaFiscalCompraDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const NotaFiscalCompraDto& record) const override;

    // The live invoice whose key is exactly `chaveAcesso`, or none.
    std::optional<NotaFiscalCompraDto> getByChaveAcesso(const QString& chaveAcesso, DatabaseExecutor* txn = nullptr) const;
    // The live invoices known only by their summary whose manifestation was not sent yet.
    QList<NotaFiscalCompraDto> getAllNotasSemManifestacao() const;
    // Sets the manifestation flag of one invoice; nothing else of its row changes.
    void updateManifestacaoRealizada(const QString& idNotaFiscalCompra, DatabaseExecutor& txn,
                                     bool manifestacaoRealizada) const;
};
