#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "app/modules/administrativo/catalogo_online/enums/enum_aplicacao_cupom.h"
#include "app/modules/administrativo/catalogo_online/enums/enum_catalogo_forma_pagamento.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// One discount coupon as its screen edits it and as the list draws its badge. It also writes
// the sentence that describes the coupon to customers, kept in the record when it is saved.
class CatalogoCupomStore : public ObservableStore {
    Q_OBJECT
public:
    // What a new coupon starts with: free delivery, no kind of discount chosen, nothing limited,
    // every payment method.
    struct Campos {
        QString codigoCupom = QStringLiteral("");
        EnumAplicacaoCupom tipoAplicacaoCupom = EnumAplicacaoCupom::entregaGratis;
        std::optional<bool> isDescontoPercentual;
        std::optional<double> valorDesconto = 0.0;
        bool habilitarPrazoValidade = false;
        QDateTime dataInicioValidade;
        QDateTime dataTerminoValidade;
        bool habilitarValorMinimo = false;
        std::optional<double> valorMinimo = 0.0;
        bool habilitarLimiteUsoGeral = false;
        bool habilitarLimiteUsoCliente = false;
        int limiteUsoGeral = 0;
        int vezesUtilizado = 0;
        int limiteUsoCliente = 0;
        QString descricaoCupom = QStringLiteral("");
        QList<EnumCatalogoFormaPagamento> formasPagamentoCupom{
            EnumCatalogoFormaPagamento::cartao, EnumCatalogoFormaPagamento::dinheiro, EnumCatalogoFormaPagamento::pix};
    };

    CatalogoCupomStore(BaseStoreFields base, Campos campos) : base(std::move(base)), c_(std::move(campos)) {}

    BaseStoreFields base;

    const QString& codigoCupom() const { return c_.codigoCupom; }
    EnumAplicacaoCupom tipoAplicacaoCupom() const { return c_.tipoAplicacaoCupom; }
    std::optional<bool> isDescontoPercentual() const { return c_.isDescontoPercentual; }
    std::optional<double> valorDesconto() const { return c_.valorDesconto; }
    bool habilitarPrazoValidade() const { return c_.habilitarPrazoValidade; }
    const QDateTime& dataInicioValidade() const { return c_.dataInicioValidade; }
    const QDateTime& dataTerminoValidade() const { return c_.dataTerminoValidade; }
    bool habilitarValorMinimo() const { return c_.habilitarValorMinimo; }
    std::optional<double> valorMinimo() const { return c_.valorMinimo; }
    bool habilitarLimiteUsoGeral() const { return c_.habilitarLimiteUsoGeral; }
    bool habilitarLimiteUsoCliente() const { return c_.habilitarLimiteUsoCliente; }
    int limiteUsoGeral() const { return c_.limiteUsoGeral; }
    int vezesUtilizado() const { return c_.vezesUtilizado; }
    int limiteUsoCliente() const { return c_.limiteUsoCliente; }
    const QString& descricaoCupom() const { return c_.descricaoCupom; }
    const QList<EnumCatalogoFormaPagamento>& formasPagamentoCupom() const { return c_.formasPagamentoCupom; }

    // The sentence for customers: what the coupon gives, " em pedidos", then the minimum order,
    // the period (only with both dates) and the payment methods, each when it applies.
    QString descricaoCupomFormatada() const;

    void setCodigo(const std::optional<QString>& codigo) { set(c_.codigoCupom, codigo.value_or(QStringLiteral(""))); }
    void setAplicacaoCupom(EnumAplicacaoCupom tipo) { set(c_.tipoAplicacaoCupom, tipo); }
    void setTipoDesconto(std::optional<bool> percentual) { set(c_.isDescontoPercentual, percentual); }
    void setValorDesconto(double valor) { set(c_.valorDesconto, std::optional<double>(valor)); }
    void setHabilitarPrazoValidade(std::optional<bool> v) { set(c_.habilitarPrazoValidade, v.value_or(false)); }
    void setDataHoraInicial(const QDateTime& data) { set(c_.dataInicioValidade, data); }
    void setDataHoraFinal(const QDateTime& data) { set(c_.dataTerminoValidade, data); }
    void setHabilitarValorMinimo(std::optional<bool> v) { set(c_.habilitarValorMinimo, v.value_or(false)); }
    void setValorMinimoCupom(double valor) { set(c_.valorMinimo, std::optional<double>(valor)); }
    void setLimitarUsoGeral(std::optional<bool> v) { set(c_.habilitarLimiteUsoGeral, v.value_or(false)); }
    void setLimitarUsoCliente(std::optional<bool> v) { set(c_.habilitarLimiteUsoCliente, v.value_or(false)); }
    void setLimiteCupons(std::optional<int> limite) { set(c_.limiteUsoGeral, limite.value_or(0)); }
    void setLimiteCupomCliente(std::optional<int> limite) { set(c_.limiteUsoCliente, limite.value_or(0)); }
    void setVezesUtilizados() { set(c_.vezesUtilizado, 0); }
    void atualizarDescricaoCupom() { set(c_.descricaoCupom, descricaoCupomFormatada()); }
    // The payment methods are ticked one by one on the screen: on adds the method at the end
    // unless it is there, off removes it.
    void alterarFormaPagamento(EnumCatalogoFormaPagamento forma, bool incluir);

private:
    Campos c_;
};
