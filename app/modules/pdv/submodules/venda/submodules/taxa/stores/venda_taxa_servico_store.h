#pragma once

#include <memory>

#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/stores/venda_item_pagamento_parcela_store.h"
#include "app/modules/pdv/submodules/venda/submodules/taxa/dtos/venda_taxa_servico_dto.h"
#include "app/shared/stores/observable_store.h"

class PrecoVenda;

// A service fee of an open sale, as configured when it was added, whether it applies to the
// sale, and its bill-split shares. Its amount is not kept: the sale works it out.
class VendaTaxaServicoStore : public ObservableStore {
    Q_OBJECT

public:
    using Parcelas = VendaItemPagamentoParcelaStores;

    struct Campos {
        BaseStoreFields base;
        bool gorjeta = false;
        QString idTaxaServico;
        QString idVenda;
        QString nome;
        bool obrigatoria = false;
        Parcelas parcelas;
        bool selecionada = false;
        EnumTipoTaxaServico tipo = EnumTipoTaxaServico::percentual;
        double valor = 0;
    };

    explicit VendaTaxaServicoStore(Campos campos, QObject* parent = nullptr);

    BaseStoreFields base;
    QString idVenda;
    QString idTaxaServico;
    QString nome;
    EnumTipoTaxaServico tipo;
    // The percentage (10 for 10 %) or the fixed amount.
    double valor;
    // Deselecting a mandatory fee needs an administrator.
    bool obrigatoria;
    bool gorjeta;

    bool selecionada() const { return selecionada_; }
    // Every share, soft-deleted ones included.
    const Parcelas& parcelas() const { return parcelas_; }
    bool isPercentual() const { return tipo == EnumTipoTaxaServico::percentual; }
    bool isValor() const { return tipo == EnumTipoTaxaServico::valor; }

    // The fixed amount, or base × valor / 100 unrounded; another kind is refused with
    // "Tipo de cálculo de taxa não implementado".
    double calcularValor(double base) const;

    Parcelas parcelasNaoDeletadas() const;
    Parcelas parcelasPagas() const;
    // Live, selected and not paid.
    Parcelas parcelasSelecionadas() const;
    // A live share is selected, paid or not.
    bool temParcelasSelecionadas() const;
    bool temPagamento() const { return !parcelasPagas().isEmpty(); }
    bool dividido() const { return parcelasNaoDeletadas().size() > 1; }
    // A live share was paid by the payment with that id.
    bool possuiEssaFormaDePagamento(const QString& idVendaFormaPagamento) const;

    bool setSelecionada(bool selecionada);
    // n shares of 1 and of the configured value; refused once a share is paid.
    void dividirEmParcelas(int n);
    void setParcelas(const Parcelas& parcelas);
    void toggleSelecionadoParcela(VendaItemPagamentoParcelaStore& parcela);
    void marcarParcelasSelecionadasComoPagas(const QString& idVendaFormaPagamento);

    // Same ids and values, the shares copied.
    std::shared_ptr<VendaTaxaServicoStore> clone() const;
    // The record; a fixed fee's total is its value, a percentage fee's the sum of its cuts on
    // the sale's live lines, so the fee line of the fiscal document adds up.
    VendaTaxaServicoDto toDto(const PrecoVenda& venda) const;

private:
    bool selecionada_;
    Parcelas parcelas_;
};

using VendaTaxaServicoStores = QList<std::shared_ptr<VendaTaxaServicoStore>>;
