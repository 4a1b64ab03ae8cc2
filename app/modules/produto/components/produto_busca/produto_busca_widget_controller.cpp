/*
 * Keeps the chosen group and subgroup consistent: the two setters hold the rules, and the two
 * pickers open a route, await its answer and hand the converted record to a setter. An exception
 * from the route passes on to whoever awaits the picker, before anything is changed.
 */
#include "app/modules/produto/components/produto_busca/produto_busca_widget_controller.h"

#include <QPointer>

#include "app/shared/router/modular.h"

ProdutoBuscaWidgetController::ProdutoBuscaWidgetController(std::shared_ptr<ProdGrupoService> grupoService,
                                                           AbrirRota abrirRota, QObject* parent)
    : ObservableStore(parent), grupoService_(std::move(grupoService)), abrirRota_(std::move(abrirRota)) {
    if (!abrirRota_)
        abrirRota_ = [](const QString& path, const QVariantMap& data) { return Modular::instance().pushNamed(path, data); };
}

void ProdutoBuscaWidgetController::setGrupo(std::shared_ptr<ProdGrupoStore> grupo) {
    action([&] {
        // Groups are compared by id, before the move below empties `grupo`. A fresh store with the
        // same id replaces the old one and keeps the subgroup; null counts as an empty id.
        const QString atual = grupo_ ? grupo_->base.id : QString();
        const QString novo = grupo ? grupo->base.id : QString();
        if (atual != novo) set(subgrupo_, std::shared_ptr<ProdSubgrupoStore>());
        set(grupo_, std::move(grupo));
    });
}

void ProdutoBuscaWidgetController::setSubgrupo(std::shared_ptr<ProdSubgrupoStore> subgrupo) {
    action([&] {
        const QString atual = grupo_ ? grupo_->base.id : QString();
        // The group is switched first because setGrupo clears the subgroup; set after it, the new
        // one survives. A subgroup with no group id, or whose group is not found, is still set
        // beside the current group.
        if (subgrupo && !subgrupo->idProdGrupo.isEmpty() && subgrupo->idProdGrupo != atual) {
            if (const std::optional<ProdGrupoDto> dono = grupoService_->getById(subgrupo->idProdGrupo))
                setGrupo(ProdGrupoStoreFactory::fromDto(*dono));
        }
        set(subgrupo_, std::move(subgrupo));
    });
}

QCoro::Task<std::shared_ptr<ProdGrupoStore>> ProdutoBuscaWidgetController::selecionarGrupo() {
    QPointer<ProdutoBuscaWidgetController> self(this);
    const RouteAnswer resposta = co_await abrirRota_(kRotaGrupo, {});
    // The controller may be destroyed while the route is open, so self is tested before any member
    // is touched.
    if (!self || !resposta || !resposta->canConvert<ProdGrupoDto>()) co_return {};
    std::shared_ptr<ProdGrupoStore> grupo = ProdGrupoStoreFactory::fromDto(resposta->value<ProdGrupoDto>());
    setGrupo(grupo);
    co_return grupo;
}

QCoro::Task<std::shared_ptr<ProdSubgrupoStore>> ProdutoBuscaWidgetController::selecionarSubgrupo() {
    if (!grupo_) co_return {};
    QPointer<ProdutoBuscaWidgetController> self(this);
    // Named before it is awaited: GCC 12 does not compile a braced list inside the awaited call.
    const QVariantMap argumentos{{kArgGrupo, QVariant::fromValue(grupo_->toDto())}};
    const RouteAnswer resposta = co_await abrirRota_(kRotaSubgrupo, argumentos);
    if (!self || !resposta || !resposta->canConvert<ProdSubgrupoDto>()) co_return {};
    std::shared_ptr<ProdSubgrupoStore> subgrupo = ProdSubgrupoStoreFactory::fromDto(resposta->value<ProdSubgrupoDto>());
    // The group may have changed while the picker was open; setSubgrupo then brings back the
    // subgroup's own group if its record is found.
    setSubgrupo(subgrupo);
    co_return subgrupo;
}
