#pragma once

#include "app/modules/conta_pagar_receber/dtos/conta_pagar_receber_dto.h"
#include "app/shared/repositories/aliased_columns.h"
#include "app/shared/repositories/single_table_repository_local.h"

// The accounts to receive (a sale's instalments on the customer's account) and to pay.
class ContaPagarReceberRepositoryLocal : public SingleTableRepositoryLocal<ContaPagarReceberDto> {
public:
    QString getTableName() const override { return QStringLiteral("conta_pagar_receber"); }
    void create(Batch& batch) const override;
    ColumnMap toMap(const ContaPagarReceberDto& conta) const override;
    ContaPagarReceberDto fromMap(const SqlRow& row) const override;
    // A customer's open instalments are read for every receipt screen: by position, with no map
    // per row.
    ContaPagarReceberDto fromCursor(const SqlRowCursor& row) const override;
    // An account of no value is refused: "O valor da conta deve ser maior que zero".
    void validate(const ContaPagarReceberDto& conta, bool validacaoTolerante) const override;

    // Removes every receivable a sale made (the wipe of all sales).
    void deleteAllByVendas(DatabaseExecutor& db) const;

    // The receivable of a sale's instalment receipt and the receivable of a sale's payment, as the
    // sale's full load names them.
    static const QList<AliasedColumn>& colunasRecebimento();
    static const QList<AliasedColumn>& colunasVenda();
    ContaPagarReceberDto fromMapRecebimento(const SqlRow& row) const;
    ContaPagarReceberDto fromMapVenda(const SqlRow& row) const;

private:
    // One reader over a rawQuery row or a statement's row.
    template <typename Row>
    ContaPagarReceberDto ler(const Row& row) const;
};
