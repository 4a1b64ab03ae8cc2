#pragma once


#include "app/modules/pdv/submodules/venda/repositories/venda_atendimento_child_repository_local.h"
#include "app/shared/repositories/single_table_repository_local.h"

class IVendaAtendimentoRepository {
public:
    virtual ~IVendaAtendimentoRepository() = default;
    // An open sale (neither finished nor deleted) has a session; loose ones count only when asked.
    virtual bool existsAtendimentoAberto(bool avulsos = true) const = 0;
    // No table (serving by tables) or tab (serving by tabs) has that number and no open loose
    // service has that identifier, compared trimmed and in upper case.
    virtual bool verificaIdentificadorDisponivelAtendimentoAvulso(const QString& identificador) const = 0;
    // The live sessions of open sales, by identifier.
    virtual QList<VendaAtendimentoDto> getAtendimentosAbertos() const = 0;
};

// The table or tab service sessions read and written on their own; the rows are those of the
// sale's child repository.
class VendaAtendimentoRepository : public SingleTableRepositoryLocal<VendaAtendimentoDto>, public IVendaAtendimentoRepository {
public:
    QString getTableName() const override { return child_.getTableName(); }
    void create(Batch& batch) const override { child_.create(batch); }
    ColumnMap toMap(const VendaAtendimentoDto& atendimento) const override { return child_.toMap(atendimento); }
    VendaAtendimentoDto fromMap(const SqlRow& row) const override { return child_.fromMap(row); }

    using SingleTableRepositoryLocal::getFull;
    // Every session, deleted ones included, in the database's order.
    QList<VendaAtendimentoDto> getFull(DatabaseExecutor* txn) const;
    VendaAtendimentoDto updateEmFechamento(const VendaAtendimentoDto& atendimento) const {
        return child_.updateEmFechamento(atendimento);
    }
    void updateVersao(const VendaAtendimentoDto& atendimento, DatabaseExecutor& txn) const;

    bool existsAtendimentoAberto(bool avulsos = true) const override;
    bool verificaIdentificadorDisponivelAtendimentoAvulso(const QString& identificador) const override;
    QList<VendaAtendimentoDto> getAtendimentosAbertos() const override;

private:
    VendaAtendimentoChildRepositoryLocal child_;
};
