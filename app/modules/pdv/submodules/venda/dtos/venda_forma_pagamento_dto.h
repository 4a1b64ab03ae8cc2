#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "app/modules/pdv/submodules/venda/dtos/venda_forma_pagamento_transacao_dto.h"
#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"
#include "app/shared/dtos/i_base_dto.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/pag/enum_bandeira_cartao.h"

// One payment entry of a sale (table venda_forma_pagamento): a payment of the customer, or an
// operation entry (the sale, instalments received, a return) that the payments are split
// over. A removed payment is a record with a deletion time.
class VendaFormaPagamentoDto : public IChildBaseDto {
public:
    QString idVenda;
    QString idDispositivo;
    // Already in a closed cash-register period; set only by the query that loads a sale.
    bool fechadoEmCaixa = false;
    // Absent only when a cloud record named a method this version does not know.
    std::optional<EnumFormaPagamento> formaPagamento;
    bool pagamentoCanceladoPeloUsuario = false;
    std::optional<EnumBandeiraCartao> bandeiraCartao;
    QString cnpjInstituicaoFinanceira;
    QString nomeInstituicaoFinanceira;
    double valor = 0;
    // The parts of `valor` that settle received instalments, the sale and a return.
    double valorRecebimento = 0;
    double valorVenda = 0;
    double valorDevolucao = 0;
    // Due date of a customer-credit payment.
    QDateTime vencimento;
    std::optional<VendaFormaPagamentoTransacaoDto> transacao;
    // The POS application a payment order was paid on.
    QString serialOrdemPagamentoAplicativo;
    QString nomeOrdemPagamentoAplicativo;

    void setParentId(const QString& id) override { idVenda = id; }
    // Plain members, so a copy is already deep.
    VendaFormaPagamentoDto clone() const { return *this; }

    // A live transaction that is not a hand-typed charge; one without a model counts. The
    // store's rule is narrower (VendaFormaPagamentoStore::transacaoAtiva).
    bool transacaoAtiva() const;
    // The payment went through an integrated terminal and has not been reversed there.
    bool transacaoAtivaNoPOS() const;
    // An active transaction not saved yet, of a payment made through a payment order.
    bool transacaoNovaOrdemPagamento() const;
    bool temFormaPagamentoPix() const { return formaPagamento == EnumFormaPagamento::pix; }
    // The instalment label of the sale summary: "À vista", or "3X R$ 30,00"; empty without a
    // transaction or for a hand-typed one.
    QString infoParcelaPOS() const;
};
