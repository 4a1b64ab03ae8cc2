#pragma once

#include <QDateTime>
#include <QList>
#include <memory>
#include <optional>

#include "app/modules/administrativo/operadores/dtos/operador_simple.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_item_dto.h"
#include "app/modules/pdv/submodules/venda/stores/i_preco_item_owner.h"
#include "app/modules/pdv/submodules/venda/stores/preco_item.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_complemento_item_store.h"
#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/stores/parcelas_pagamento.h"
#include "app/modules/pdv/submodules/venda/submodules/venda_item_transferencia/stores/venda_item_transferencia_store.h"
#include "app/shared/stores/observable_store.h"

class RateioVenda;
class VendaItemComposicaoStore;

// A line of a sale while the sale is open: product, quantity, unit price, add-ons, discount
// (kept as a percentage only), salesperson and commission, bill-split shares, and what the
// kitchen and the online channels attach to it. Its values are computed from the fields on
// every read; a write that changes a field emits `changed` once per action.
class VendaItemStore : public ObservableStore, public IPrecoItemOwner, public ParcelasPagamento {
    Q_OBJECT

public:
    using Complementos = VendaItemComplementoItemStores;

    struct Campos {
        BaseStoreFields base;
        QString idProduto;
        QString idVenda;
        QString descricao;
        QString descricaoUnidade;
        int casasDecimaisUnidade = 0;
        double precoCustoUnitario = 0;
        double outrosCustosUnitario = 0;
        double margem = 0;
        double valorUnitario = 0;
        double qtd = 0;
        bool cancelado = false;
        Complementos complementoItens;
        QString observacao;
        std::optional<OperadorSimple> operador;
        double comissaoPercentual = 0;
        double descontoPercentual = 0;
        QString idPedidoMenuDigital;
        QString codigoPedidoMenuDigital;
        QString idPontoImpressaoConfig;
        QString codigoPedido;
        QDateTime dataHoraFinalizadoPreparoKds;
        std::optional<int> statusProducaoKds;
        Parcelas parcelas;
    };

    explicit VendaItemStore(Campos campos, QObject* parent = nullptr);

    QString idProduto;
    QString idVenda;
    // The composed line this line is a member of; null for a plain line.
    std::shared_ptr<VendaItemComposicaoStore> composicao;
    // Where the line came from when it was moved from another sale; null when it never moved.
    std::shared_ptr<VendaItemTransferenciaStore> transferencia;
    QString idPedidoMenuDigital;
    QString codigoPedidoMenuDigital;
    QString idPontoImpressaoConfig;
    QString codigoPedido;
    QDateTime dataHoraFinalizadoPreparoKds;
    std::optional<int> statusProducaoKds;
    const PrecoItem preco{*this};

    const BaseStoreFields& base() const { return c_.base; }
    const QString& descricao() const { return c_.descricao; }
    const QString& descricaoUnidade() const { return c_.descricaoUnidade; }
    int casasDecimaisUnidade() const { return c_.casasDecimaisUnidade; }
    double precoCustoUnitario() const { return c_.precoCustoUnitario; }
    double outrosCustosUnitario() const { return c_.outrosCustosUnitario; }
    double margem() const { return c_.margem; }
    double valorUnitario() const override { return c_.valorUnitario; }
    double qtd() const override { return c_.qtd; }
    bool cancelado() const { return c_.cancelado; }
    bool marcadoParaImpressaoCancelamento() const { return marcadoParaImpressaoCancelamento_; }
    const QString& observacao() const { return c_.observacao; }
    double comissaoPercentual() const { return c_.comissaoPercentual; }
    double descontoPercentual() const override { return c_.descontoPercentual; }
    // Every share, soft-deleted ones included.
    const Parcelas& parcelas() const override { return c_.parcelas; }

    // The add-ons not marked deleted, and all of them.
    Complementos complementoItens() const;
    const Complementos& complementoItensAll() const { return c_.complementoItens; }
    const std::optional<OperadorSimple>& operador() const { return c_.operador; }
    // round2 of the prices of the selected, live add-ons (a missing price counts 0).
    double valorComplementosProdutoUnitario() const override;
    double valorComplementosTotal() const { return preco.valorTotalAcrescimos(); }
    double valorTotalBruto() const { return preco.valorTotalBruto(); }
    double descontoReais() const { return preco.descontoReaisTotal(); }
    double valorTotalLiquido() const { return preco.valorTotalLiquido(); }
    double comissaoReais() const;
    bool temDesconto() const { return c_.descontoPercentual > 0; }
    // "*Bacon R$ 3,00, *Sem cebola": the selected, live add-ons, each with its price times
    // the quantity when that is above 0.
    QString itensComplementosComValoresCalculadosDisplay() const;

    // The composed line's payments when the line is a member of one, else its own.
    bool temPagamentoVinculado() const;

    void setBase(const BaseStoreFields& base);
    void setDescricao(const QString& descricao);
    void setCancelado(bool cancelado);
    void setDescontoPercentual(double percentual);
    double setValorUnitario(double valor);
    // None counts 0. A single unpaid share follows the line: its quantity and value become
    // the line's.
    void setQtd(std::optional<double> qtd);
    QString setObservacao(const QString& observacao);
    std::optional<OperadorSimple> setOperador(const std::optional<OperadorSimple>& operador);
    double setComissaoPercentual(double percentual);
    // A flavour of a multi-flavour line counts its fraction of the whole in cents.
    int setCasasDecimaisUnidade();
    const Complementos& setComplementoItens(const Complementos& complementos);
    bool setMarcadoParaImpressaoCancelamento(bool marcado);

    // n equal shares of the line (quantities to `casasDecimais`, at least 2), or of its
    // composed line when it is a member of one. Refused once a share is paid.
    void dividirEmParcelas(int n, int casasDecimais);
    // Stored old shares stay soft-deleted; never-stored ones go.
    void setParcelas(const Parcelas& parcelas);
    void marcarParcelasSelecionadasComoPagas(const QString& idVendaFormaPagamento);
    // A share of the line, or of its composed line, soft-deleted ones included, was paid by
    // the payment with that id.
    bool possuiEssaFormaDePagamento(const QString& idVendaFormaPagamento) const;

    // A copy with every id kept (its add-ons and shares copied too, the composed line
    // shared), not marked for printing; inside a composed line it takes this line's place.
    std::shared_ptr<VendaItemStore> clone();
    // Empties the add-on list.
    void dispose();
    // The line's record, with its shares of the sale-level discount and fees.
    VendaItemDto toDto(const RateioVenda& rateio) const;

private:
    Campos c_;
    bool marcadoParaImpressaoCancelamento_ = false;
};

using VendaItemStores = QList<std::shared_ptr<VendaItemStore>>;
