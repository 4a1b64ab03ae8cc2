#pragma once

#include <QList>

#include "app/modules/nota_fiscal_inutilizacao/dtos/nota_fiscal_inutilizacao_dto.h"
#include "app/shared/repositories/single_table_repository_local.h"

// The voided number ranges. Within a model and series no two ranges start, nor end, at the same
// number (the table's unique keys).
class NotaFiscalInutilizacaoRepositoryLocal : public SingleTableRepositoryLocal<NotaFiscalInutilizacaoDto> {
public:
    QString getTableName() const override { return QStringLiteral("nota_fiscal_inutilizacao"); }
    // Adds the table `nota_fiscal_inutilizacao` to a new database's batch.
    void create(Batch& batch) const override;
    NotaFiscalInutilizacaoDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const NotaFiscalInutilizacaoDto& record) const override;
    void validate(const NotaFiscalInutilizacaoDto& record, bool validacaoTolerante) const override;

    // Whether a stored range of the model and series starts or ends where this one does.
    bool conflitaComChaveUnica(const NotaFiscalInutilizacaoDto& record) const;

    // The numbers from `inicio` to `fim` that no document of the environment holds and no range
    // voids, ascending; a soft-deleted document holds its number unless it was a batch in process.
    QList<qint64> numeracoesNaoUtilizadas(EnumModelo modelo, qint64 serie, qint64 inicio, qint64 fim, bool producao) const;
    // The first number from `numero` on that no range of the model and series voids: a voided
    // number is spent at SEFAZ, so a document issued under it would be refused.
    qint64 primeiroNumeroNaoInutilizado(EnumModelo modelo, qint64 serie, qint64 numero) const;
    // Live ranges voided between the two times, read through `db` when given.
    QList<NotaFiscalInutilizacaoDto> getByFilters(const QDateTime& inicio, const QDateTime& fim,
                                                  DatabaseExecutor* db = nullptr) const;
};
