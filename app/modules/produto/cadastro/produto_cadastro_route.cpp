/*
 * Builds the page that creates or edits a product, and the pickers the product's screens share.
 * The page function takes its services from the injector and wraps settings, synchronisation and
 * navigation in small functions, so the controller it creates asks for them only when it needs
 * them. Each picker opens a route or a menu and answers an optional record, empty when the user
 * leaves without choosing. The module's one list controller is used twice: a clone serves the
 * product picker, and the original hears of saves and deletions.
 */
#include "app/modules/produto/cadastro/produto_cadastro_route.h"

#include <QApplication>
#include <QCursor>

#include "app/app_controller.h"
#include "app/configuration_manager.h"
#include "app/modules/administrativo/balanca_etiquetadora_config/services/config_balanca_etiquetadora_service.h"
#include "app/modules/administrativo/config_autoatendimento/services/i_config_autoatendimento_service.h"
#include "app/modules/dorvak/services/dorvak_service.h"
#include "app/modules/produto/cadastro/pages/produto_cadastro_page.h"
#include "app/modules/produto/pages/busca/produto_busca_controller.h"
#include "app/modules/produto/pages/busca/selecionar/produto_selecionar_page.h"
#include "app/shared/components/popup_menu/default_popup_menu.h"
#include "app/shared/router/injector.h"
#include "app/shared/router/modular.h"

namespace {

// The parameters are taken by value because the coroutine outlives the call that starts it; its
// frame keeps the route and arguments while the picker is open.
template <typename Dto>
QCoro::Task<std::optional<Dto>> escolherPelaRota(QString rota, QVariantMap argumentos = {}) {
    const RouteAnswer resposta = co_await Modular::instance().pushNamed(rota, argumentos);
    // Leaving the route gives no answer, and an answer of another type counts as none too, so a
    // caller tests one optional for both cases.
    if (!resposta || !resposta->canConvert<Dto>()) co_return std::nullopt;
    co_return resposta->value<Dto>();
}

// A short list offered as a menu at the pointer: the names, the chosen record back.
template <typename Dto>
QCoro::Task<std::optional<Dto>> escolherNoMenu(QList<Dto> opcoes, std::function<QString(const Dto&)> nome) {
    // An entry answers its index in opcoes, not the record: picking the second of three gives 1,
    // and opcoes[1] comes back. The list is a copy held by the coroutine, so the index still fits
    // when the menu closes.
    QList<DefaultPopupMenuItem> entradas;
    for (int i = 0; i < opcoes.size(); ++i) entradas << DefaultPopupMenuItem::text(nome(opcoes[i]), [i] { return QVariant(i); });
    QWidget* janela = QApplication::activeWindow();
    const std::optional<QVariant> escolha = co_await showPopupMenu(janela, entradas, QCursor::pos());
    if (!escolha || !escolha->isValid()) co_return std::nullopt;
    // QList::value answers a default-constructed record for an index outside the list instead of
    // failing.
    co_return opcoes.value(escolha->toInt());
}

}  // namespace

// Sets three pickers and leaves the other fields of Seletores as constructed; produtoCadastroPage
// adds its own to the result.
ProdutoCadastroController::Seletores seletoresClassificacaoProduto() {
    ProdutoCadastroController::Seletores s;
    s.unidade = [] { return escolherPelaRota<ProdUnidadeDto>(QStringLiteral("/prod_unidade/buscar")); };
    s.grupo = [] { return escolherPelaRota<ProdGrupoDto>(QStringLiteral("/prod_grupo/buscar")); };
    s.subgrupo = [](const ProdGrupoDto& grupo) {
        // A subgroup without base fields, or with a null deletion time, counts as live. With
        // "Grandes" live and "Broto" deleted, the menu offers "Grandes" alone.
        QList<ProdSubgrupoDto> vivos;
        for (const ProdSubgrupoDto& sg : grupo.prodSubgrupos)
            if (!sg.base || sg.base->dataHoraDeletado.isNull()) vivos << sg;
        return escolherNoMenu<ProdSubgrupoDto>(vivos, [](const ProdSubgrupoDto& sg) { return sg.descricao; });
    };
    return s;
}

QWidget* produtoCadastroPage(Injector& i, const RouteArgs& args) {
    std::shared_ptr<AppController> app = i.get<AppController>();
    std::shared_ptr<ProdutoBuscaController> lista = i.get<ProdutoBuscaController>();
    // The braces fill Servicos in the order of its fields, so a new service has to go in at its
    // own position. The dynamic cast gives a null pointer if the registered complement service is
    // of another class.
    ProdutoCadastroController::Servicos servicos{
        i.get<ProdutoService>(),
        std::make_shared<ProdAjusteEstoqueService>(std::make_shared<ProdAjusteEstoqueRepositoryLocal>()),
        i.get<ProdGrupoService>(),
        std::dynamic_pointer_cast<ProdComplementoService>(i.get<IProdComplementoService>()),
        i.get<ProdUnidadeService>(),
        i.get<ProdComposicaoItemService>(),
        i.get<ProdFotoService>()};
    auto balanca = std::make_shared<ConfigBalancaEtiquetadoraService>(std::make_shared<ConfigBalancaEtiquetadoraRepositoryLocal>());
    std::shared_ptr<IConfigAutoatendimentoService> autoatendimento = i.get<IConfigAutoatendimentoService>();

    ProdutoCadastroController::Ambiente a;
    // The pointer is read once, but the lambdas ask it again on each call instead of keeping the
    // settings as they are now. Without a configuration they answer nullopt.
    const ConfigurationManager* config = app->config();
    a.dadosEmpresa = [config] { return config ? config->dadosEmpresa() : std::nullopt; };
    a.configFiscal = [config] { return config ? config->configFiscal() : std::nullopt; };
    a.nfeConfig = [config] { return config ? config->nfeConfig() : std::nullopt; };
    // Three outcomes: nullopt when there is no stored configuration, otherwise its flag, true or
    // false. The self-service setting below follows the same rule.
    a.balancaEtiquetadoraHabilitada = [balanca]() -> std::optional<bool> {
        const auto c = balanca->get();
        return c ? std::optional(c->habilitadoBalancaEtiquetadora) : std::nullopt;
    };
    a.configuracaoIFood = [config] { return config ? config->configuracaoIFood() : std::nullopt; };
    a.configuracaoCatalogo = [config] { return config ? config->configuracaoCatalogo() : std::nullopt; };
    a.autoatendimentoHabilitado = [autoatendimento]() -> std::optional<bool> {
        const auto c = autoatendimento->get();
        return c ? std::optional(c->habilitado) : std::nullopt;
    };
    std::shared_ptr<DorvakService> dorvak = i.get<DorvakService>();
    a.dorvakHabilitado = [dorvak] { return dorvak->classificacaoHabilitada(); };
    a.classificarProduto = [dorvak](const QString& idProduto) { return dorvak->processarClassificacaoFiscalProduto(idProduto); };
    a.baseCentralizadaAtivada = [app] { return app->baseCentralizada().ativada(); };
    a.idDispositivo = [app] { return app->baseCentralizada().idDispositivo(); };
    a.gerarSincronizacaoIFood = [app](const QString& entidade, const QString& id, DatabaseExecutor* txn) {
        app->gerarSincronizacaoIFood(entidade, id, txn);
    };

    ProdutoCadastroController::Seletores s = seletoresClassificacaoProduto();
    s.pontoImpressao = [] {
        return escolherPelaRota<PontoImpressaoConfigDto>(QStringLiteral("/configuracoes/ponto_impressao_config/buscar"));
    };
    // The picker lists on a copy of the module's list controller, so the product list behind
    // the form keeps hearing of what the form saves.
    s.produto = [lista] {
        QVariantMap argumentos{{QStringLiteral("controller"), QVariant::fromValue(lista->clone())}};
        return escolherPelaRota<ProdutoDto>(QStringLiteral("/produto/buscar"), std::move(argumentos));
    };

    // The selection comes back through onSave, so the route's answer is dropped and the await only
    // tells the caller when the page has closed. The lambda is itself a coroutine: it captures
    // nothing and takes its inputs by value, because captures live in the lambda object and not in
    // the coroutine's frame.
    s.produtos = [](ProdutoSelecionarDto dto, ProdutoSelecionarPage::OnSave onSave) -> QCoro::Task<> {
        QVariantMap argumentos{{QStringLiteral("dto"), QVariant::fromValue(std::move(dto))},
                               {QStringLiteral("onSave"), QVariant::fromValue(std::move(onSave))}};
        co_await Modular::instance().pushNamed(QStringLiteral("./selecionar"), std::move(argumentos));
    };

    auto controller = std::make_shared<ProdutoCadastroController>(
        servicos, a, s, [lista](const ProdutoDto& produto, bool deletado) { lista->notifyOnDataChanged(produto, deletado); });
    std::optional<ProdutoDto> produto;
    // The key's presence alone decides between editing and creating. A value of another type would
    // convert to a default ProdutoDto and still count as editing, so the argument must hold a
    // ProdutoDto.
    if (args.data.contains(QStringLiteral("produto"))) produto = args.data.value(QStringLiteral("produto")).value<ProdutoDto>();
    return new ProdutoCadastroPage(controller, *app, produto);
}
