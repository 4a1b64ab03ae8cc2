#pragma once

#include <QList>
#include <QObject>
#include <memory>

#include "app/modules/pdv/submodules/venda/stores/venda_item_complemento_item_store.h"

// A line of a sale being edited, with its add-ons. Its values are computed from the fields
// on every read; setters emit `changed` on real changes.
class VendaItemStore : public QObject {
    Q_OBJECT

public:
    using Complementos = QList<std::shared_ptr<VendaItemComplementoItemStore>>;

    explicit VendaItemStore(BaseStoreFields base = BaseStoreFields(), QString idProduto = QString(),
                            QString descricao = QString(), double valorUnitario = 0, double qtd = 1,
                            int casasDecimaisUnidade = 0, Complementos complementos = {}, QObject* parent = nullptr);

    BaseStoreFields base;
    QString idProduto;
    QString descricao;

    double valorUnitario() const { return valorUnitario_; }
    double qtd() const { return qtd_; }
    int casasDecimaisUnidade() const { return casasDecimaisUnidade_; }
    double descontoPercentual() const { return descontoPercentual_; }
    // The add-ons not marked deleted, and all of them.
    Complementos complementoItens() const;
    const Complementos& complementoItensAll() const { return complementoItens_; }

    // round2 of the prices of the selected, live add-ons (a missing price counts 0).
    double valorComplementosProdutoUnitario() const;
    // round2(valorUnitario × qtd).
    double valorTotalBruto() const;
    // round2(valorComplementosProdutoUnitario × qtd).
    double valorComplementosTotal() const;
    // The discount applies to the gross value plus the add-ons.
    double descontoReais() const;
    // Gross value + add-ons − discount, not rounded again.
    double valorTotalLiquido() const;

    void setValorUnitario(double valor);
    void setQtd(std::optional<double> qtd);
    void setDescontoPercentual(double percentual);
    // A flavour of a multi-flavour line counts its fraction of the whole in cents.
    void setCasasDecimaisUnidade();
    void setComplementoItens(Complementos complementos);

    // A deep copy: the add-ons are copied too.
    std::shared_ptr<VendaItemStore> clone() const;

signals:
    void changed();

private:
    double valorUnitario_;
    double qtd_;
    int casasDecimaisUnidade_;
    double descontoPercentual_ = 0;
    Complementos complementoItens_;
};
