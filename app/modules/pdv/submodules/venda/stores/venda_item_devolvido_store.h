#pragma once

#include <memory>

#include "app/modules/pdv/submodules/venda/dtos/venda_item_devolvido_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// A product handed back in an open sale, credited at `precoVenda` a unit; the sale takes its
// value off its total.
class VendaItemDevolvidoStore : public ObservableStore {
    Q_OBJECT

public:
    struct Campos {
        BaseStoreFields base;
        int casasDecimaisUnidade = 0;
        QString descricao;
        QString idCupomTroca;
        QString idProduto;
        double precoVenda = 0;
        double quantidade = 0;
        QString idVenda;
        QString unidade;
    };

    explicit VendaItemDevolvidoStore(Campos campos, QObject* parent = nullptr);

    BaseStoreFields base;
    QString idVenda;
    QString idProduto;
    // The exchange voucher the return was made with; null without one.
    QString idCupomTroca;
    QString descricao;
    QString unidade;
    int casasDecimaisUnidade;

    double quantidade() const { return quantidade_; }
    double precoVenda() const { return precoVenda_; }
    // precoVenda × quantidade, not rounded: the sale rounds the sum.
    double valorTotal() const { return precoVenda_ * quantidade_; }
    bool temCupom() const { return !idCupomTroca.isNull(); }

    double setQuantidade(double quantidade);
    double setPrecoVenda(double precoVenda);

    std::shared_ptr<VendaItemDevolvidoStore> clone() const;
    VendaItemDevolvidoDto toDto() const;

private:
    double quantidade_;
    double precoVenda_;
};

using VendaItemDevolvidoStores = QList<std::shared_ptr<VendaItemDevolvidoStore>>;
