#pragma once

#include <QCoroTask>
#include <QObject>
#include <memory>
#include <optional>

#include "app/modules/conta_pagar_receber/stores/recebimento_pagamento_store.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

class ContaPagarReceberService;
class FinanceiroConfigService;
class IFechamentoCaixaService;

// The instalments a customer may pay inside the counter's sale: those the sale already carries,
// ticked, then the customer's other open ones, each with its interest and fine up to the moment
// the screen loaded. Writes nothing; the ticked ones go back to the counter.
class RecebimentoPagamentoController : public QObject {
    Q_OBJECT
public:
    RecebimentoPagamentoController(std::shared_ptr<ContaPagarReceberService> contas,
                                   std::shared_ptr<FinanceiroConfigService> financeiro,
                                   std::shared_ptr<IFechamentoCaixaService> caixa);
    ~RecebimentoPagamentoController() override;

    void setVenda(std::optional<VendaDto> venda) { venda_ = std::move(venda); }
    // Reads the settings and the customer's open instalments off the user-interface thread,
    // `isLoading` meanwhile; on a failure the lines read before it stay and the failure passes on.
    QCoro::Task<> load();

    const RecebimentoPagamentoStores& recebimentosPagamentos() const { return recebimentos_; }
    bool isLoading() const { return isLoading_; }
    bool temSelecionados() const;
    double totalRecebimentos() const;
    double totalJuros() const;
    double totalMulta() const;
    double totalRecebimentosComJurosMulta() const;
    // The selection differs from the one loaded.
    bool temAlteracao() const { return hashInicial_ != hashAtual_; }
    bool selecionarTodos() const;
    void setSelecionarTodos(bool selecionado);

    // The ticked lines, in list order.
    RecebimentoPagamentoStores selecionados() const;
    // Throws unless the ticked lines may be received now: the register open, no instalment of
    // an unfinished sale or delivery. Nothing ticked is always accepted.
    void validar(const RecebimentoPagamentoStores& selecionados) const;
    RecebimentoPagamentoStores confirmar() const;

signals:
    // A line was ticked or unticked, or the loading began or ended.
    void changed();

private:
    void adicionar(std::shared_ptr<RecebimentoPagamentoStore> recebimento);
    std::optional<size_t> hashLinhas() const;
    template <typename Valor>
    double somaSelecionados(Valor valor) const;

    std::shared_ptr<ContaPagarReceberService> contas_;
    std::shared_ptr<FinanceiroConfigService> financeiro_;
    std::shared_ptr<IFechamentoCaixaService> caixa_;
    std::optional<VendaDto> venda_;
    RecebimentoPagamentoStores recebimentos_;
    bool isLoading_ = false;
    std::optional<size_t> hashInicial_;
    std::optional<size_t> hashAtual_;
};
