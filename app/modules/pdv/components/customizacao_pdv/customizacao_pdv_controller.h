#pragma once

#include <QList>
#include <memory>
#include <optional>

#include "app/modules/app_config/dtos/app_config_dto.h"
#include "app/modules/app_config/services/i_app_config_service.h"
#include "app/modules/pdv/enums/paginas_pdv_enum.h"
#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"
#include "app/shared/stores/observable_store.h"

// The counter's eight settings of this device while the customisation page edits them: stock
// display, the portrait start page, the CPF request and its limit (the state's default until
// the device stores its own), the methods offered, in the order they were enabled, and the
// pre-selected one.
class CustomizacaoPdvController : public ObservableStore {
    Q_OBJECT
public:
    // `uf`: the company's state, whose row gives the CPF limit's defaults.
    CustomizacaoPdvController(std::shared_ptr<IAppConfigService> appConfigService, QString uf, QObject* parent = nullptr);

    // Reads the record; refuses "AppConfig não cadastrado." without one. Loading ends either way.
    void load();
    // The eight values into the record, stored and answered.
    AppConfigDto save();

    bool isLoading() const { return isLoading_; }
    bool alterado() const { return alterado_; }
    bool apenasProdutosComEstoque() const { return apenasProdutosComEstoque_; }
    void setApenasProdutosComEstoque(bool v) { marcar(apenasProdutosComEstoque_, v); }
    bool exibirEstoque() const { return exibirEstoque_; }
    void setExibirEstoque(bool v) { marcar(exibirEstoque_, v); }
    bool solicitarCpf() const { return solicitarCpf_; }
    void setSolicitarCpf(bool v) { marcar(solicitarCpf_, v); }
    bool definirLimiteCpf() const { return definirLimiteCpf_; }
    void setDefinirLimiteCpf(bool v) { marcar(definirLimiteCpf_, v); }
    double valorLimiteCpf() const { return valorLimiteCpf_; }
    void setValorLimiteCpf(double v) { marcar(valorLimiteCpf_, v); }
    PaginasPdvEnum paginaPrincipalPdv() const { return paginaPrincipalPdv_; }
    void setPaginaPrincipalPdv(PaginasPdvEnum v) { marcar(paginaPrincipalPdv_, v); }
    const QList<EnumFormaPagamento>& formasPagamentoHabilitadas() const { return formasPagamentoHabilitadas_; }
    std::optional<EnumFormaPagamento> formaPagamentoPadrao() const { return formaPagamentoPadrao_; }
    // Only an enabled eligible method, or none.
    void setFormaPagamentoPadrao(std::optional<EnumFormaPagamento> forma);
    // Enabling appends the method (once); disabling removes it, refused for the pre-selected one
    // with "A forma de pagamento padrão não pode ser desabilitada.".
    void habilitarFormasPagamentoPDV(EnumFormaPagamento forma, bool habilitar);

    // Every method but `outros` and the operations, in the type's order.
    static QList<EnumFormaPagamento> formasElegiveis();
    // The eligible methods that are enabled, in the type's order.
    QList<EnumFormaPagamento> formasDisponiveis() const;

private:
    template <typename T>
    void marcar(T& campo, T valor) {
        if (campo == valor) return;
        alterado_ = true;
        set(campo, valor);
    }

    std::shared_ptr<IAppConfigService> service_;
    QString uf_;
    std::optional<AppConfigDto> config_;
    bool isLoading_ = true;
    bool alterado_ = false;
    bool apenasProdutosComEstoque_ = false;
    bool exibirEstoque_ = false;
    bool solicitarCpf_ = false;
    bool definirLimiteCpf_ = false;
    double valorLimiteCpf_ = 0;
    PaginasPdvEnum paginaPrincipalPdv_ = PaginasPdvEnum::produtos;
    QList<EnumFormaPagamento> formasPagamentoHabilitadas_;
    std::optional<EnumFormaPagamento> formaPagamentoPadrao_;
};
