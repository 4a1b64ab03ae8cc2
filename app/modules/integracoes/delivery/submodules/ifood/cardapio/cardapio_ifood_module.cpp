/*
 * Joins the menu screen to the router with one binding and one child route. Opening the route asks
 * the injector for the controller, which runs the binding: it gathers the services and two
 * callbacks into Servicos and moves them into a new controller. The page is then created with that
 * controller and the product service.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/cardapio/cardapio_ifood_module.h"

#include "app/app_controller.h"
#include "app/modules/integracoes/delivery/submodules/ifood/cardapio/pages/cardapio_ifood_page.h"
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/services/sincronizacao_ifood_service.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/router/injector.h"

std::vector<Binding> CardapioIFoodModule::binds() const {
    return {
        Bind::perPage<CardapioIFoodController>([](Injector& i) {
            CardapioIFoodController::Servicos s;
            s.produtos = i.get<ProdutoService>();
            s.sincronizacao = i.get<ISincronizacaoIFoodService>();
            s.composicaoItens = i.get<ProdComposicaoItemService>();
            // Handed over as a function, not a value, so each save asks for the mode as it is
            // then, even if it changed while the screen was open.
            s.baseCentralizadaAtiva = [] { return BaseCentralizadaState::ativada(); };
            // The application's controller lives as long as the process: a save still on its
            // worker when the screen closes may use it.
            s.gerarSincronizacaoIFood = [app = i.get<AppController>()](const QString& entidade, const QString& id) {
                app->gerarSincronizacaoIFood(entidade, id);
            };
            return std::make_shared<CardapioIFoodController>(std::move(s));
        }),
    };
}

std::vector<ModuleRoute> CardapioIFoodModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               return CardapioIFoodPage::criar(i.get<CardapioIFoodController>(), i.get<ProdutoService>());
                           }),
    };
}
