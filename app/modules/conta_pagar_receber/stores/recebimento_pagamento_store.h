#pragma once

#include <QList>
#include <QObject>
#include <memory>

#include "app/modules/conta_pagar_receber/dtos/recebimento_pagamento_dto.h"
#include "app/modules/pdv/submodules/venda/interfaces/i_pdv_operacao.h"
#include "app/shared/stores/base_store_fields.h"

// An instalment of the customer's account received at the counter with a sale; the sale's
// payments are apportioned to it as an operation. Its interest and fine follow from the rates
// and the settlement moment it keeps, so a receipt prepared in the morning and confirmed in the
// evening still charges them up to the morning.
class RecebimentoPagamentoStore : public QObject, public IPdvOperacao {
    Q_OBJECT
public:
    BaseStoreFields base;
    QString idVenda;
    ContaPagarReceberDto contaPagarReceber;
    double valor = 0;
    int carencia = 0;
    // Any type but simple interest, or none, counts as compound.
    std::optional<EnumTipoJuros> tipoJuros;
    double jurosPercentual = 0;
    double multaPercentual = 0;
    // Absent: not settled, reckoned up to the present moment.
    QDateTime dataLiquidacao;

    // Ticked on the receipt screen.
    bool selecionado() const { return selecionado_; }
    void setSelecionado(bool selecionado);

    double jurosReais() const;
    double multaReais() const;
    // The amounts at one moment, the interest and the fine reckoned once each: what a listing of
    // many instalments reads.
    struct Valores {
        double jurosReais = 0;
        double multaReais = 0;
        // The instalment's value with its interest and fine in money.
        double valorLiquido = 0;
        // Still due: nothing once settled.
        double valorAtivo = 0;
        // What the sale's payments left of the net amount.
        double valorReparcelado = 0;
    };
    Valores valores() const;
    // What an instalment's amounts are reckoned from besides the receivable: the grace days and
    // rates it is charged under, its settlement (absent: up to now) and what was received.
    struct Condicoes {
        int carencia = 0;
        std::optional<EnumTipoJuros> tipoJuros;
        double jurosPercentual = 0;
        double multaPercentual = 0;
        QDateTime dataLiquidacao;
        double valorLiquidado = 0;
    };
    // The amounts a store of `conta` under `condicoes` gives, without making one: what a listing
    // of many instalments reads.
    static Valores valores(const ContaPagarReceberDto& conta, const Condicoes& condicoes);
    double valorLiquido() const { return valores().valorLiquido; }
    bool isLiquidado() const { return dataLiquidacao.isValid(); }
    double valorAtivo() const { return valores().valorAtivo; }
    double valorReparcelado() const { return valores().valorReparcelado; }
    // When the receivable was made.
    QDateTime dataEmissao() const;

    // Whether the instalment is overdue on `hoje`: its due date plus the grace days has passed;
    // on the due day and within the grace days it is not. Without a due date it never is.
    bool isVencida(QDate hoje) const;

    // Changes with every value the receipt screen tells apart, its selection included; the
    // part the payments settled is left out.
    size_t hash() const;

    TipoPdvOperacao tipoOperacao() const override { return TipoPdvOperacao::Recebimento; }
    double valorOperacao() const override { return valorLiquido(); }
    std::optional<double> valorLiquidado() const override { return valorLiquidado_; }
    void setValorLiquidado(double valor) override { valorLiquidado_ = valor; }

    RecebimentoPagamentoDto toDto() const;

signals:
    void selecionadoChanged(bool selecionado);

private:
    Condicoes condicoes() const;

    bool selecionado_ = false;
    double valorLiquidado_ = 0;

    friend class RecebimentoPagamentoStoreFactory;
};

using RecebimentoPagamentoStores = QList<std::shared_ptr<RecebimentoPagamentoStore>>;
