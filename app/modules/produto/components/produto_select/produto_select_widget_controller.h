/*
 * Binds the shared single-choice controller to products: the base gets the search route, the route
 * opener and a function that takes a product's description as its text, and the methods named
 * after the product forward to it.
 */
#pragma once

#include "app/modules/produto/dtos/produto_dto.h"
#include "app/shared/components/busca/entidade_busca/entidade_busca_controller.h"

// The one product a report is narrowed to, chosen on the product search page.
class ProdutoSelectWidgetController : public EntidadeBusca<ProdutoDto> {
    Q_OBJECT
public:
    inline static const QString kRotaBusca = QStringLiteral("/produto/buscar");

    explicit ProdutoSelectWidgetController(AbrirRota abrirRota = {}, QObject* parent = nullptr)
        : EntidadeBusca(kRotaBusca, [](const ProdutoDto& p) { return p.descricao; }, std::move(abrirRota), parent) {}

    const std::optional<ProdutoDto>& produto() const { return escolha(); }
    void setProduto(std::optional<ProdutoDto> produto) { escolher(std::move(produto)); }
    QCoro::Task<> selectProduto() { return selecionar(); }
};
