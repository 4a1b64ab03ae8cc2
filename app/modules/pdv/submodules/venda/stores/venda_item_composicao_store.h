#pragma once

#include <QList>
#include <memory>

#include "app/modules/pdv/submodules/venda/dtos/venda_item_composicao_dto.h"
#include "app/modules/pdv/submodules/venda/stores/i_preco_item_owner.h"
#include "app/modules/pdv/submodules/venda/stores/preco_item.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_store.h"
#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/stores/parcelas_pagamento.h"
#include "app/shared/stores/observable_store.h"

class RateioVenda;

// A composed line of a sale: one product sold as several member lines (the flavours of a
// multi-flavour product, or the parts of a product). Its price, discount and cancelled state
// come from its members; its bill-split shares are its own.
//
// The members stand in the sale's item list, which owns them, and each points here through
// its `composicao`; this line holds them without owning them (the link back would be a
// cycle), so a member dropped by everyone else leaves the line too.
class VendaItemComposicaoStore : public ObservableStore, public IPrecoItemOwner, public ParcelasPagamento {
    Q_OBJECT

public:

    struct Campos {
        BaseStoreFields base;
        int casasDecimaisUnidade = 0;
        QString descricao;
        QString descricaoUnidade;
        QString idPontoImpressaoConfig;
        QString idProduto;
        QString idVenda;
        QString observacao;
        Parcelas parcelas;
        double qtd = 0;
        EnumTipoProdutoComposicao tipoProdutoComposicao = EnumTipoProdutoComposicao::normal;
        VendaItemStores itens;
    };

    // The members' `composicao` is left as it is: whoever builds the line points them here.
    explicit VendaItemComposicaoStore(Campos campos, QObject* parent = nullptr);

    BaseStoreFields base;
    QString idProduto;
    QString idVenda;
    QString descricao;
    QString idPontoImpressaoConfig;
    EnumTipoProdutoComposicao tipoProdutoComposicao;
    const PrecoItem preco{*this};

    double qtd() const override { return qtd_; }
    // The members still alive, in order.
    VendaItemStores itens() const;
    const QString& descricaoUnidade() const { return descricaoUnidade_; }
    int casasDecimaisUnidade() const { return casasDecimaisUnidade_; }
    const QString& observacao() const { return observacao_; }
    const Parcelas& parcelas() const override { return parcelas_; }

    // round2 of the members' gross values: the whole's unit value.
    double valorUnitario() const override;
    // The members' net values and discounts, summed and not rounded again.
    double valorTotalLiquido() const;
    double descontoReais() const;
    // The first member's; false without members.
    bool cancelado() const;
    // Σ round2(member's percentage × member's quantity).
    double descontoPercentual() const override;
    bool temDesconto() const { return descontoPercentual() > 0; }
    // Multi-flavour: the first member's add-ons (each flavour carries copies of them); made
    // of parts: every member's, in member order. Soft-deleted ones included.
    VendaItemComplementoItemStores complementosItensAll() const;
    VendaItemComplementoItemStores complementosItens() const;
    double valorComplementosProdutoUnitario() const override;
    double valorComplementosTotal() const { return preco.valorTotalAcrescimos(); }
    double valorTotalParaPagamento() const;
    QString itensComplementosComValoresCalculadosDisplay() const;


    void setQtd(double qtd);
    void setItens(const VendaItemStores& itens);
    void setDescricaoUnidade(const QString& descricao);
    void setCasasDecimaisUnidade(int casas);
    QString setObservacao(const QString& observacao);
    // Every member takes the percentage.
    double setDescontoPercentual(double percentual);
    // n equal shares of the whole (quantities to 2 decimals); refused once a share is paid.
    void dividirEmParcelas(int n);
    void setParcelas(const Parcelas& parcelas);
    void marcarParcelasSelecionadasComoPagas(const QString& idVendaFormaPagamento);
    // Puts `copia` where the member with that id stands (the member copy takes its place).
    void substituirItem(const QString& idItem, const std::shared_ptr<VendaItemStore>& copia);

    // A copy with the same ids and copied shares; the members are not copied but move over:
    // each now points to the copy and stands in its list.
    std::shared_ptr<VendaItemComposicaoStore> clone();
    // The record with the members' records, each with its shares of the sale-level amounts.
    VendaItemComposicaoDto toDto(const RateioVenda& rateio) const;

    // The distinct composed lines of the items (cancelled ones too), in order of first
    // appearance; a line is known by its id.
    static QList<std::shared_ptr<VendaItemComposicaoStore>> composicoesDe(const VendaItemStores& itens);

private:
    double qtd_;
    QList<std::weak_ptr<VendaItemStore>> itens_;
    QString descricaoUnidade_;
    int casasDecimaisUnidade_;
    QString observacao_;
    Parcelas parcelas_;
};

using VendaItemComposicaoStores = QList<std::shared_ptr<VendaItemComposicaoStore>>;
