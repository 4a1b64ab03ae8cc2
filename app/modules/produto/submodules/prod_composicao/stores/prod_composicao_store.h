/*
 * Holds one product's flavour list as editing state that listeners can follow. The list comes in
 * through the constructor or setProdutosComposicao, which replaces it whole and then emits the
 * signal.
 */
#pragma once

#include <QList>
#include <QObject>

#include "app/modules/produto/submodules/prod_composicao/dtos/prod_composicao_item_dto.h"
#include "app/modules/produto/submodules/prod_composicao/enums/enum_tipo_produto_composicao.h"

// The flavours of a product being edited. Setters emit `changed` only on real changes.
class ProdComposicaoStore : public QObject {
    Q_OBJECT

public:
    ProdComposicaoStore(QString idProduto, QList<ProdComposicaoItemDto> produtosComposicao, QObject* parent = nullptr);

    const QString& idProduto() const { return idProduto_; }
    // A reference to the live list: the next setProdutosComposicao changes what it shows.
    const QList<ProdComposicaoItemDto>& produtosComposicao() const { return produtosComposicao_; }
    EnumTipoProdutoComposicao tipoProdutoComposicao() const { return EnumTipoProdutoComposicao::multissabor; }

    void setProdutosComposicao(QList<ProdComposicaoItemDto> itens);

signals:
    // The constructor's own emission comes before a listener can connect.
    void changed();

private:
    QString idProduto_;
    QList<ProdComposicaoItemDto> produtosComposicao_;
};
