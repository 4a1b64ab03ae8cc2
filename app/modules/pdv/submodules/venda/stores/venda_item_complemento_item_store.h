#pragma once

#include <QList>
#include <memory>
#include <optional>

#include "app/modules/pdv/submodules/venda/dtos/venda_item_complemento_item_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// An add-on offered for or chosen on a sale line, with its price per unit of the line and
// the selection limits of its add-on group; the add-on dialog enforces the limits. Only a
// selected add-on is priced. `selecionado` is not stored: a stored add-on is a chosen one.
class VendaItemComplementoItemStore : public ObservableStore {
    Q_OBJECT

public:
    struct Campos {
        BaseStoreFields base;
        QString descricao;
        QString descricaoComplemento;
        QString idComplemento;
        QString idVendaItem;
        double limiteMaximo = 0;
        double limiteMinimo = 0;
        std::optional<double> preco;
        bool selecionado = false;
    };

    explicit VendaItemComplementoItemStore(Campos campos, QObject* parent = nullptr);

    QString idVendaItem;
    // The product's add-on group.
    QString idComplemento;

    const BaseStoreFields& base() const { return c_.base; }
    bool selecionado() const { return c_.selecionado; }
    const QString& descricao() const { return c_.descricao; }
    std::optional<double> preco() const { return c_.preco; }
    const QString& descricaoComplemento() const { return c_.descricaoComplemento; }
    double limiteMinimo() const { return c_.limiteMinimo; }
    // 0 sets no greatest number.
    double limiteMaximo() const { return c_.limiteMaximo; }

    void setBase(const BaseStoreFields& base);
    bool setSelecionado(bool selecionado);
    void setDescricao(const QString& descricao);
    void setPreco(std::optional<double> preco);
    void setDescricaoComplemento(const QString& descricao);
    void setLimiteMinimo(double limite);
    void setLimiteMaximo(double limite);

    // The same id, times and values, selection included. The copy's base fields are its own:
    // the caller that moves it to another line gives it a new base and that line's id.
    std::shared_ptr<VendaItemComplementoItemStore> clone() const;
    VendaItemComplementoItemDto toDto() const;

private:
    Campos c_;
};

using VendaItemComplementoItemStores = QList<std::shared_ptr<VendaItemComplementoItemStore>>;
