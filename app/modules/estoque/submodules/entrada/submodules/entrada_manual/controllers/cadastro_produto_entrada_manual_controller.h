#pragma once

#include <QCoroTask>
#include <QObject>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/produto/services/produto_service.h"
#include "app/modules/produto/stores/produto_store.h"
#include "app/modules/produto/submodules/prod_grupo/services/prod_grupo_service.h"
#include "app/modules/produto/submodules/prod_unidade/services/prod_unidade_service.h"
#include "app/shared/router/route_result.h"

// The quick registration of a product missing from a manual entry: a new product started from
// what the operator had typed in the search, with the shop's default unit and group, saved
// through the product service.
class CadastroProdutoEntradaManualController : public QObject {
    Q_OBJECT

public:
    // Opens a route on top with its arguments and gives back the value it closed with.
    using AbrirRota = std::function<RouteResult(const QString& path, const QVariantMap& data)>;
    inline static const QString kRotaUnidade = QStringLiteral("/prod_unidade/buscar");
    inline static const QString kRotaGrupo = QStringLiteral("/prod_grupo/buscar");
    // Under the manual entries' module, given the group (ProdSubgrupoBuscaModule::kArgGrupo).
    inline static const QString kRotaSubgrupo = QStringLiteral("./buscar_subgrupo");

    CadastroProdutoEntradaManualController(std::shared_ptr<ProdUnidadeService> unidades,
                                           std::shared_ptr<ProdGrupoService> grupos,
                                           std::shared_ptr<ProdutoService> produtos, AbrirRota abrirRota = {},
                                           QObject* parent = nullptr);

    const std::shared_ptr<ProdutoStore>& produto() const { return produto_; }
    bool loading() const { return loading_; }

    void setLoading(bool loading);
    // Digits become the product's barcode, other text its description; then the unit "UN" and
    // the only group (with its only subgroup) when there are such, and the first goods origin.
    // No longer loading afterwards, also when a read failed, whose failure passes on.
    QCoro::Task<> load(QString texto);
    // Saves the product (off the interface thread) and then holds the saved one.
    QCoro::Task<> salvarProduto();
    // The unit, group or subgroup (of `grupo`) chosen on its search page; none when it was left
    // without a choice. A subgroup of another group is refused.
    QCoro::Task<std::optional<ProdUnidadeDto>> selecionarUnidade();
    QCoro::Task<std::optional<ProdGrupoDto>> selecionarGrupo();
    QCoro::Task<std::optional<ProdSubgrupoDto>> selecionarSubgrupo(ProdGrupoDto grupo);

    // Every observable by name, one per line.
    QString toString() const;

signals:
    void changed();

private:
    void setProduto(std::shared_ptr<ProdutoStore> produto);

    std::shared_ptr<ProdUnidadeService> unidades_;
    std::shared_ptr<ProdGrupoService> grupos_;
    std::shared_ptr<ProdutoService> produtos_;
    AbrirRota abrirRota_;
    std::shared_ptr<ProdutoStore> produto_;
    bool loading_ = true;
};
