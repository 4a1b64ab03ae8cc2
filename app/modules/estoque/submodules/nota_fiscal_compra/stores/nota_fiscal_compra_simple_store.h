#pragma once

#include "app/modules/estoque/submodules/nota_fiscal_compra/dtos/nota_fiscal_compra_simple_dto.h"
#include "app/shared/stores/observable_store.h"

// One row of the purchase-invoice list as the screen observes it: `changed` tells its row to
// repaint when an import or a finished entry brings the invoice's new values.
class NotaFiscalCompraSimpleStore : public ObservableStore {
    Q_OBJECT
public:
    explicit NotaFiscalCompraSimpleStore(NotaFiscalCompraSimpleDto nota, QObject* parent = nullptr)
        : ObservableStore(parent), nota_(std::move(nota)) {}

    const std::optional<BaseDtoFields>& base() const { return nota_.base; }
    const QString& nomeFornecedor() const { return nota_.nomeFornecedor; }
    double valorTotal() const { return nota_.valorTotal; }
    EnumSituacaoNotaFiscalCompra situacao() const { return nota_.situacao; }
    int serie() const { return nota_.serie; }
    int numero() const { return nota_.numero; }
    const QDateTime& dataHoraEmissao() const { return nota_.dataHoraEmissao; }
    const std::optional<QString>& nomeOperador() const { return nota_.nomeOperador; }
    QString id() const { return nota_.base ? nota_.base->id : QString(); }

    NotaFiscalCompraSimpleDto toDto() const { return nota_; }
    // Takes every value of `outra`, telling the row once.
    void atualizarInstancia(const NotaFiscalCompraSimpleStore& outra);

private:
    NotaFiscalCompraSimpleDto nota_;
};
