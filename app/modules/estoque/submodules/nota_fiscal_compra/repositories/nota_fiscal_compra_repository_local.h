#pragma once

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QVariantList>
#include <optional>

#include "app/modules/estoque/submodules/nota_fiscal_compra/dtos/nota_fiscal_compra_dto.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/dtos/nota_fiscal_compra_simple_dto.h"
#include "app/shared/repositories/single_table_repository_local.h"

// The purchase invoices imported from SEFAZ or from their XML; one live invoice per access key.
class NotaFiscalCompraRepositoryLocal : public SingleTableRepositoryLocal<NotaFiscalCompraDto> {
public:
    QString getTableName() const override { return QStringLiteral("nota_fiscal_compra"); }
    void create(Batch& batch) const override;
    void createTrigger(Batch& batch) const override;
    NotaFiscalCompraDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const NotaFiscalCompraDto& record) const override;

    // The list rows, newest issue first, narrowed by each filter given: the issue period (both
    // ends included; "Data inicial deve ser menor ou igual a data final." when the start is
    // after the end), the states (none or empty: any), one id, and products: only invoices
    // whose live stock entry has a live line of one of them. Deleted invoices only with
    // `deleted`. A stored state this version does not know fails the read.
    QList<NotaFiscalCompraSimpleDto> filtrar(const std::optional<QDateTime>& dataFinal,
                                             const std::optional<QDateTime>& dataInicial,
                                             const QList<EnumSituacaoNotaFiscalCompra>& situacoes, bool deleted = false,
                                             const QString& id = QString(),
                                             const std::optional<QStringList>& idProdutos = std::nullopt) const;
    // The statement `filtrar` runs and the values it binds, in their order.
    struct Consulta {
        QString sql;
        QVariantList argumentos;
    };
    static Consulta consultaFiltrar(const std::optional<QDateTime>& dataFinal, const std::optional<QDateTime>& dataInicial,
                                    const QList<EnumSituacaoNotaFiscalCompra>& situacoes, bool deleted, const QString& id,
                                    const std::optional<QStringList>& idProdutos);
    // The live invoice whose key is exactly `chaveAcesso`, or none.
    std::optional<NotaFiscalCompraDto> getByChaveAcesso(const QString& chaveAcesso, DatabaseExecutor* txn = nullptr) const;
    // The live invoices known only by their summary whose manifestation was not sent yet.
    QList<NotaFiscalCompraDto> getAllNotasSemManifestacao() const;
    // Sets the manifestation flag of one invoice; nothing else of its row changes.
    void updateManifestacaoRealizada(const QString& idNotaFiscalCompra, DatabaseExecutor& txn,
                                     bool manifestacaoRealizada) const;
};
