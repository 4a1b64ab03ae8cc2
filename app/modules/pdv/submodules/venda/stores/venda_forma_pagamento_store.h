#pragma once

#include <QDateTime>
#include <memory>
#include <optional>

#include "app/modules/pdv/submodules/venda/dtos/venda_forma_pagamento_dto.h"
#include "app/modules/pdv/submodules/venda/enums/tipo_pdv_operacao.h"
#include "app/modules/pdv/submodules/venda/stores/venda_forma_pagamento_transacao_store.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// A payment entry of a sale being edited: a payment of the customer or one of the sale's
// operation entries. Its base fields always exist; `deletado` follows their deletion time
// whenever the entry is built.
class VendaFormaPagamentoStore : public ObservableStore {
    Q_OBJECT

public:
    struct Campos {
        std::optional<BaseStoreFields> base;
        QString idVenda;
        QString idDispositivo;
        bool fechadoEmCaixa = false;
        EnumFormaPagamento formaPagamento = EnumFormaPagamento::dinheiro;
        bool pagamentoCanceladoPeloUsuario = false;
        std::optional<EnumBandeiraCartao> bandeiraCartao;
        QString nomeInstituicaoFinanceira;
        QString cnpjInstituicaoFinanceira;
        double valor = 0;
        double valorDevolucao = 0;
        double valorRecebimento = 0;
        double valorVenda = 0;
        bool modificado = false;
        QDateTime vencimento;
        std::optional<VendaFormaPagamentoTransacaoStore> transacao;
        QString serialOrdemPagamentoAplicativo;
        QString nomeOrdemPagamentoAplicativo;
    };

    // Without base fields the entry gets new ones (a new id, no times).
    explicit VendaFormaPagamentoStore(Campos campos, QObject* parent = nullptr);

    // A new entry: operation parts 0, not deleted, cancelled or typed, not in a closed period.
    static std::shared_ptr<VendaFormaPagamentoStore> novo(EnumFormaPagamento formaPagamento, QString idDispositivo,
                                                          QString idVenda, double valor);

    QString idVenda;
    QString idDispositivo;
    bool fechadoEmCaixa = false;

    const BaseStoreFields& base() const { return base_; }
    bool deletado() const { return deletado_; }
    EnumFormaPagamento formaPagamento() const { return formaPagamento_; }
    bool pagamentoCanceladoPeloUsuario() const { return pagamentoCanceladoPeloUsuario_; }
    std::optional<EnumBandeiraCartao> bandeiraCartao() const { return bandeiraCartao_; }
    const QString& nomeInstituicaoFinanceira() const { return nomeInstituicaoFinanceira_; }
    const QString& cnpjInstituicaoFinanceira() const { return cnpjInstituicaoFinanceira_; }
    double valor() const { return valor_; }
    double valorDevolucao() const { return valorDevolucao_; }
    double valorRecebimento() const { return valorRecebimento_; }
    double valorVenda() const { return valorVenda_; }
    // The operator typed the amount, so spreading an amount leaves it alone. Not stored.
    bool modificado() const { return modificado_; }
    const QDateTime& vencimento() const { return vencimento_; }
    const std::optional<VendaFormaPagamentoTransacaoStore>& transacao() const { return transacao_; }
    const QString& serialOrdemPagamentoAplicativo() const { return serialOrdemPagamentoAplicativo_; }
    const QString& nomeOrdemPagamentoAplicativo() const { return nomeOrdemPagamentoAplicativo_; }

    bool isOperacao() const { return EnumFormaPagamentoExtension::isOperacao(formaPagamento_); }
    bool isFlutuante() const { return EnumFormaPagamentoExtension::isFlutuante(formaPagamento_); }
    bool isPositivo() const { return EnumFormaPagamentoExtension::isPositivo(formaPagamento_); }
    // The entry was stored: its base fields carry a creation time.
    bool pagamentoSalvo() const { return !base_.dataHoraCriado.isNull(); }
    // A live transaction of an integrated terminal, or of a digital-account PIX charge.
    bool transacaoAtiva() const;
    // The amount must not move when the sale changes.
    bool fixada() const { return modificado_ || transacaoAtiva() || pagamentoSalvo() || fechadoEmCaixa; }
    bool podeEditar() const { return !fechadoEmCaixa && !pagamentoSalvo(); }
    // The due date of a deferred payment as a date; empty for any other entry.
    QString vencimentoDisplay() const;
    bool compativelComPOS() const;
    // A PIX charged on a terminal, which the terminal cannot reverse.
    bool isPixNaoEstornavel() const;
    // An active transaction not saved yet, of a payment made through a payment order.
    bool transacaoNovaOrdemPagamento() const;

    EnumFormaPagamento setFormaPagamento(EnumFormaPagamento forma);
    double setValor(double valor);
    QDateTime setVencimento(const QDateTime& vencimento);
    bool setModificado(bool modificado);
    std::optional<EnumBandeiraCartao> setBandeiraCartao(std::optional<EnumBandeiraCartao> bandeira);
    QString setCnpjInstituicaoFinanceira(const QString& cnpj);
    QString setNomeInstituicaoFinanceira(const QString& nome);
    void setValorVenda(double valor);
    void setValorRecebimento(double valor);
    void setValorDevolucao(double valor);
    void setTransacao(std::optional<VendaFormaPagamentoTransacaoStore> transacao);
    void setSerialOrdemPagamentoAplicativo(const QString& serial);
    void setNomeOrdemPagamentoAplicativo(const QString& nome);
    // A new identity for the entry (the sale's recriarIds); `deletado` follows its deletion time.
    void setBase(const BaseStoreFields& base);
    // Marks the entry deleted, stamped with the clock's time.
    void setDeletado();
    void setPagCanceladoPeloUsuario();
    // Adds `valor` to the part of the amount that settles `operacao`.
    void addValorOperacao(TipoPdvOperacao operacao, double valor);

    // A deep copy; the ids stay.
    std::shared_ptr<VendaFormaPagamentoStore> clone() const;
    VendaFormaPagamentoDto toDto() const;

private:
    Campos campos() const;

    BaseStoreFields base_;
    bool deletado_ = false;
    EnumFormaPagamento formaPagamento_;
    bool pagamentoCanceladoPeloUsuario_;
    std::optional<EnumBandeiraCartao> bandeiraCartao_;
    QString nomeInstituicaoFinanceira_;
    QString cnpjInstituicaoFinanceira_;
    double valor_;
    double valorDevolucao_;
    double valorRecebimento_;
    double valorVenda_;
    bool modificado_;
    QDateTime vencimento_;
    std::optional<VendaFormaPagamentoTransacaoStore> transacao_;
    QString serialOrdemPagamentoAplicativo_;
    QString nomeOrdemPagamentoAplicativo_;
};
