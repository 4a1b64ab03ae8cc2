/*
 * Holds the state behind one channel's settings hub and performs its reads, its save and its trips
 * to sub-pages; one flag picks the online catalogue or the digital menu throughout. Reads happen
 * on a worker that fills a shared record, and the members change only after control returns from
 * it. The switch is saved in three steps, in order: registroParaHabilitar() builds the record,
 * salvar() stores it and aplicarSalvo() installs the result. Whatever replaces the configuration
 * passes through one setter, which also follows later edits to that store and notifies the
 * listeners.
 */
#include "app/modules/administrativo/catalogo_online/pages/catalogo_online/canal_catalogo_controller.h"

#include <QPointer>

#include "app/modules/administrativo/catalogo_online/controllers/escolha_produtos_canal.h"
#include "app/modules/administrativo/catalogo_online/factories/configuracao_catalogo_factory.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/router/modular.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace canal_catalogo_controller {

// What a worker read for the hub; each part stays unset until read, so a failure leaves the
// parts read before it.
struct Leitura {
    // The outer optional tells whether the read took place, the inner one whether a configuration
    // is stored.
    std::optional<std::optional<ConfiguracaoCatalogoDto>> configuracao;
    std::optional<int> qtdProdutos;
};

}  // namespace canal_catalogo_controller

CanalCatalogoController::CanalCatalogoController(std::shared_ptr<ConfiguracaoCatalogoService> service, CanalCatalogo canal)
    : service_(std::move(service)), canal_(std::move(canal)) {
    // Set from the start, so the configuration can be read before load() has ended, or when
    // nothing is stored.
    setConfiguracaoCatalogo(ConfiguracaoCatalogoFactory::newStore());
}

bool CanalCatalogoController::baseCentralizadaAtivada() const { return BaseCentralizadaState::ativada(); }

bool CanalCatalogoController::habilitado() const {
    return canal_.catalogoOnline ? configuracaoCatalogo_->catalogoHabilitado() : configuracaoCatalogo_->menuDigitalHabilitado();
}

QString CanalCatalogoController::produtosDisplay() const {
    const int n = qtdProdutos_;
    if (n == 0) return QStringLiteral("Nenhum produto selecionado.");
    return QString::number(n) + (n == 1 ? QStringLiteral(" produto selecionado.") : QStringLiteral(" produtos selecionados."));
}

QCoro::Task<> CanalCatalogoController::load() {
    using canal_catalogo_controller::Leitura;
    // The controller may be destroyed while the worker runs; this pointer then turns null.
    QPointer<CanalCatalogoController> self(this);
    setLoading(true);
    const auto leitura = std::make_shared<Leitura>();
    // The service and the flag are copied so that the worker never reaches into the controller.
    const std::shared_ptr<ConfiguracaoCatalogoService> service = service_;
    const bool catalogoOnline = canal_.catalogoOnline;
    // Named before it is awaited: GCC 12 destroys the captures of a lambda written inside the
    // awaited call twice.
    std::function<void()> ler = [leitura, service, catalogoOnline] {
        // Read before the count, so a failing count still leaves a configuration to apply.
        leitura->configuracao = service->get();
        leitura->qtdProdutos = catalogoOnline ? service->countProdutosVendidoCatalogo() : service->countProdutosExibidosNoMenuDigital();
    };
    // The failure comes back as a value instead of being thrown, which lets the parts already read
    // be applied first.
    std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(ler));
    if (!self) co_return;
    try {
        if (leitura->configuracao && *leitura->configuracao)
            setConfiguracaoCatalogo(ConfiguracaoCatalogoFactory::fromDto(**leitura->configuracao));
        if (leitura->qtdProdutos) setQtdProdutos(*leitura->qtdProdutos);
    } catch (...) {
        // The first failure is the one passed on; a later one does not replace it.
        if (!falha) falha = std::current_exception();
    }
    // The extras are read only after everything before them succeeded.
    if (!falha) {
        try {
            co_await carregarExtras();
        } catch (...) {
            falha = std::current_exception();
        }
    }
    // Checked again, since the controller may have gone while the extras loaded. Loading ends
    // before the failure is rethrown, so the hub does not stay on its spinner.
    if (self) setLoading(false);
    if (falha) std::rethrow_exception(falha);
}

QCoro::Task<> CanalCatalogoController::carregarExtras() { co_return; }

// Works on a copy, so the switch keeps its stored state if the save fails or is given up.
// Switching off needs no sub-domain.
ConfiguracaoCatalogoDto CanalCatalogoController::registroParaHabilitar(bool valor) const {
    if (valor && configuracaoCatalogo_->subdominio().isEmpty())
        throw AppException(QStringLiteral("Preencha um subdomínio no menu \"Identificação\"."));
    ConfiguracaoCatalogoDto registro = configuracaoCatalogo_->toDto();
    if (canal_.catalogoOnline) registro.habilitado = valor;
    else registro.menuDigitalHabilitado = valor;
    return registro;
}

ConfiguracaoCatalogoDto CanalCatalogoController::salvar(const ConfiguracaoCatalogoDto& registro) const {
    return service_->saveOrUpdate(registro);
}

void CanalCatalogoController::aplicarSalvo(const ConfiguracaoCatalogoDto& salvo) {
    setConfiguracaoCatalogo(ConfiguracaoCatalogoFactory::fromDto(salvo));
}

// Ignores a page closed without an answer, an answer of another type and a null store; the setter
// connects to the store and so needs a real one.
void CanalCatalogoController::aplicarResposta(const RouteAnswer& resposta) {
    if (!resposta || !resposta->canConvert<std::shared_ptr<ConfiguracaoCatalogoStore>>()) return;
    std::shared_ptr<ConfiguracaoCatalogoStore> store = resposta->value<std::shared_ptr<ConfiguracaoCatalogoStore>>();
    if (store) setConfiguracaoCatalogo(std::move(store));
}

QVariantMap CanalCatalogoController::argumentoConfiguracao(const std::shared_ptr<ConfiguracaoCatalogoStore>& store) {
    return {{ConfiguracaoCatalogoStore::kArgumentoRota, QVariant::fromValue(store)}};
}

// The arguments are taken by value because they must outlive the caller's own while the coroutine
// waits for the page to close.
QCoro::Task<> CanalCatalogoController::abrir(QString rota, QVariantMap argumentos, bool respostaSubstitui) {
    QPointer<CanalCatalogoController> self(this);
    const RouteResult fechada = Modular::instance().pushNamed(QStringLiteral("./") + rota, argumentos);
    const RouteAnswer resposta = co_await fechada;
    if (self && respostaSubstitui) aplicarResposta(resposta);
}

QCoro::Task<> CanalCatalogoController::identificacao() {
    // With a clone, edits on the page leave the hub alone until its answer replaces the
    // configuration; leaving without one discards them.
    QVariantMap argumentos = argumentoConfiguracao(configuracaoCatalogo_->clone());
    argumentos.insert(QStringLiteral("catalogoOnline"), canal_.catalogoOnline);
    QCoro::Task<> pagina = abrir(QStringLiteral("identificacao"), std::move(argumentos));
    co_await std::move(pagina);
}

QCoro::Task<> CanalCatalogoController::selecionarProdutos() {
    auto escolha = std::make_shared<EscolhaProdutosCanal>();
    // A pointer to the channel's own flag in the product, so ticking the rows needs no branch per
    // channel.
    escolha->flag = canal_.catalogoOnline ? &ProdutoDto::vendidoNoCatalogo : &ProdutoDto::exibidoNoMenuDigital;
    escolha->selecao.titulo = canal_.nome;
    escolha->selecao.subtitulo = canal_.textoSelecionarProdutos;
    escolha->selecao.marcadoPorProduto = [flag = escolha->flag](const ProdutoDto& produto) { return produto.*flag; };
    escolha->selecao.incluirProdutosCompostos = true;
    escolha->selecao.produtosIgnorados = QList<ProdutoDto>();
    escolha->selecao.plataformaVenda = canal_.catalogoOnline ? EnumPlataformaVenda::catalogoOnline : EnumPlataformaVenda::menuDigital;
    // Captures the service and the flag by value, so the write does not depend on the controller.
    escolha->gravar = [service = service_, catalogoOnline = canal_.catalogoOnline](const QList<ProdutoDto>& mudados) {
        if (catalogoOnline) service->salvarProdutosCatalogoOnline(mudados);
        else service->salvarProdutosMenuDigital(mudados);
    };
    // The count comes from the ticked rows, with no new read: three ticked rows give 3.
    escolha->aplicar = [this](QList<ProdutoDto> marcados) { setQtdProdutos(int(marcados.size())); };
    QCoro::Task<> escolhida = EscolhaProdutosCanal::abrir(std::move(escolha), this);
    co_await std::move(escolhida);
}

void CanalCatalogoController::setLoading(bool valor) { set(loading_, valor); }

void CanalCatalogoController::setConfiguracaoCatalogo(std::shared_ptr<ConfiguracaoCatalogoStore> store) {
    // The old store may live on in a sub-page; without this its edits would still notify the hub.
    // On the first call there is no connection yet and nothing happens.
    disconnect(edicaoNoLugar_);
    configuracaoCatalogo_ = std::move(store);
    // A sub-page given the store itself edits it in place: the hub shows those edits too.
    edicaoNoLugar_ = connect(configuracaoCatalogo_.get(), &ObservableStore::changed, this, [this] { notify(); });
    notify();
}

void CanalCatalogoController::setQtdProdutos(int qtd) {
    qtdProdutos_ = qtd;
    notify();
}
