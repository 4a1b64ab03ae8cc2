#pragma once

#include <QList>
#include <QObject>
#include <memory>

#include "app/modules/produto/submodules/prod_complemento/dtos/prod_complemento_dto.h"
#include "app/modules/produto/submodules/prod_complemento/stores/prod_complemento_item_store.h"

// An add-on group being edited on the product registration screen, with its items.
// Setters emit `changed` only when the value really changes.
class ProdComplementoStore : public QObject {
    Q_OBJECT

public:
    using Itens = QList<std::shared_ptr<ProdComplementoItemStore>>;

    ProdComplementoStore(BaseStoreFields base, QString idProdComplementoIFood, QString idProdSubgrupo, Itens itens,
                         QString nome, double limiteMaximo, double limiteMinimo,
                         EnumTipoComplemento tipoComplemento = EnumTipoComplemento::outro, QObject* parent = nullptr);

    BaseStoreFields base;
    QString idProdSubgrupo;

    bool selecionado() const { return selecionado_; }
    const QString& nome() const { return nome_; }
    double limiteMinimo() const { return limiteMinimo_; }
    double limiteMaximo() const { return limiteMaximo_; }
    const QString& idProdComplementoIFood() const { return idProdComplementoIFood_; }
    EnumTipoComplemento tipoComplemento() const { return tipoComplemento_; }
    const Itens& itens() const { return itens_; }

    // The screen shows a limit only when it asks for more than one item.
    bool ativaLimiteMinimo() const { return limiteMinimo_ > 1; }
    bool ativaLimiteMaximo() const { return limiteMaximo_ > 1; }

    void setSelecionado(bool selecionado);
    void setNome(const QString& nome);
    void setLimiteMinimo(double limite);
    void setLimiteMaximo(double limite);
    void setIdProdComplementoIFood(const QString& id);
    void setTipoComplemento(EnumTipoComplemento tipo);
    void setItens(Itens itens);

    // The group with every item in order; `selecionado` is not part of the record.
    ProdComplementoDto toDto() const;
    QString toString() const;

signals:
    void changed();

private:
    bool selecionado_ = false;
    QString nome_;
    double limiteMinimo_;
    double limiteMaximo_;
    QString idProdComplementoIFood_;
    EnumTipoComplemento tipoComplemento_;
    Itens itens_;
};
