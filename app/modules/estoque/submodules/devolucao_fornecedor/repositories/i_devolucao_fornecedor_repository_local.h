#pragma once

#include <QHash>
#include <QList>
#include <QStringList>

#include "app/modules/estoque/submodules/devolucao_fornecedor/dtos/devolucao_fornecedor_dto.h"
#include "app/shared/repositories/parent_table_repository_local.h"

// The stored returns to suppliers with their lines, as the returns service and the sync of the
// centralised base read and write them.
class IDevolucaoFornecedorRepositoryLocal : public ParentTableRepositoryLocal<DevolucaoFornecedorDto> {
public:
    using ParentTableRepositoryLocal<DevolucaoFornecedorDto>::ParentTableRepositoryLocal;
    // The live returns the filter takes, newest first, with their live lines' count and worth.
    virtual QList<DevolucaoFornecedorSimpleDto> getDevolucoesSimple(const FiltroDevolucoesFornecedor& filtro) const = 0;

    // The units of purchase-invoice lines (stock-entry items) held by live lines of live returns,
    // sent to SEFAZ or not: those of other returns, and those stored under this one.
    struct QuantidadesDevolvidas {
        double outrasDevolucoes = 0;
        double estaDevolucao = 0;
    };
    virtual QHash<QString, QuantidadesDevolvidas> quantidadesDevolvidas(const QString& idDevolucao,
                                                                        const QStringList& idsEntradaItem) const = 0;
};
