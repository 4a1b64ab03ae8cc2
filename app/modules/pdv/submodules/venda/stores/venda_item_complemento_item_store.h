#pragma once

#include <QObject>
#include <memory>
#include <optional>

#include "app/shared/stores/base_store_fields.h"

// An add-on offered for or chosen on a sale line, with its price per unit of the line and
// the selection limits of its add-on group. Setters emit `changed` on real changes.
class VendaItemComplementoItemStore : public QObject {
    Q_OBJECT

public:
    explicit VendaItemComplementoItemStore(BaseStoreFields base = BaseStoreFields(), QString descricao = QString(),
                                           std::optional<double> preco = std::nullopt, bool selecionado = false,
                                           QObject* parent = nullptr);

    QString idVendaItem;
    QString idComplemento;

    const BaseStoreFields& base() const { return base_; }
    bool selecionado() const { return selecionado_; }
    const QString& descricao() const { return descricao_; }
    std::optional<double> preco() const { return preco_; }
    const QString& descricaoComplemento() const { return descricaoComplemento_; }
    double limiteMinimo() const { return limiteMinimo_; }
    double limiteMaximo() const { return limiteMaximo_; }

    void setBase(const BaseStoreFields& base);
    void setSelecionado(bool selecionado);
    void setPreco(std::optional<double> preco);
    void setDescricaoComplemento(const QString& descricao);
    void setLimites(double minimo, double maximo);

    // A copy of every field, the selection included.
    std::shared_ptr<VendaItemComplementoItemStore> clone() const;

signals:
    void changed();

private:
    BaseStoreFields base_;
    bool selecionado_;
    QString descricao_;
    std::optional<double> preco_;
    QString descricaoComplemento_;
    double limiteMinimo_ = 0;
    double limiteMaximo_ = 0;
};
