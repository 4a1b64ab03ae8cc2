#include "app/modules/administrativo/catalogo_online/pages/catalogo_online/canal_catalogo_controller.h"

#include <QPointer>

#include "app/modules/administrativo/catalogo_online/factories/configuracao_catalogo_factory.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace canal_catalogo_controller {

// What a worker read for the hub; each part stays unset until read, so a failure leaves the
// parts read before it.
struct Leitura {
    std::optional<std::optional<ConfiguracaoCatalogoDto>> configuracao;
    std::optional<QList<ProdutoDto>> produtos;
};

bool marcado(const ProdutoDto& produto, bool catalogoOnline) {
    return catalogoOnline ? produto.vendidoNoCatalogo : produto.exibidoNoMenuDigital;
}

}  // namespace canal_catalogo_controller

CanalCatalogoController::CanalCatalogoController(std::shared_ptr<ConfiguracaoCatalogoService> service, CanalCatalogo canal)
    : service_(std::move(service)), canal_(std::move(canal)) {
    setConfiguracaoCatalogo(ConfiguracaoCatalogoFactory::newStore());
}

bool CanalCatalogoController::baseCentralizadaAtivada() const { return BaseCentralizadaState::ativada(); }

bool CanalCatalogoController::habilitado() const {
    return canal_.catalogoOnline ? configuracaoCatalogo_->catalogoHabilitado() : configuracaoCatalogo_->menuDigitalHabilitado();
}

QString CanalCatalogoController::produtosDisplay() const {
    const qsizetype n = produtos_.size();
    if (n == 0) return QStringLiteral("Nenhum produto selecionado.");
    return QString::number(n) + (n == 1 ? QStringLiteral(" produto selecionado.") : QStringLiteral(" produtos selecionados."));
}

QCoro::Task<> CanalCatalogoController::load() {
    using canal_catalogo_controller::Leitura;
    QPointer<CanalCatalogoController> self(this);
    setLoading(true);
    const auto leitura = std::make_shared<Leitura>();
    const std::shared_ptr<ConfiguracaoCatalogoService> service = service_;
    const bool catalogoOnline = canal_.catalogoOnline;
    // Named before it is awaited: GCC 12 destroys the captures of a lambda written inside the
    // awaited call twice.
    std::function<void()> ler = [leitura, service, catalogoOnline] {
        leitura->configuracao = service->get();
        leitura->produtos = catalogoOnline ? service->getProdutosVendidoCatalogo() : service->getProdutosExibidosNoMenuDigital();
    };
    std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(ler));
    if (!self) co_return;
    try {
        if (leitura->configuracao && *leitura->configuracao)
            setConfiguracaoCatalogo(ConfiguracaoCatalogoFactory::fromDto(**leitura->configuracao));
        if (leitura->produtos) setProdutos(*leitura->produtos);
    } catch (...) {
        if (!falha) falha = std::current_exception();
    }
    if (!falha) {
        try {
            co_await carregarExtras();
        } catch (...) {
            falha = std::current_exception();
        }
    }
    if (self) setLoading(false);
    if (falha) std::rethrow_exception(falha);
}

QCoro::Task<> CanalCatalogoController::carregarExtras() { co_return; }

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

void CanalCatalogoController::aplicarResposta(const RouteAnswer& resposta) {
    if (!resposta || !resposta->canConvert<std::shared_ptr<ConfiguracaoCatalogoStore>>()) return;
    std::shared_ptr<ConfiguracaoCatalogoStore> store = resposta->value<std::shared_ptr<ConfiguracaoCatalogoStore>>();
    if (store) setConfiguracaoCatalogo(std::move(store));
}

QVariantMap CanalCatalogoController::argumentoConfiguracao(const std::shared_ptr<ConfiguracaoCatalogoStore>& store) {
    return {{ConfiguracaoCatalogoStore::kArgumentoRota, QVariant::fromValue(store)}};
}

QCoro::Task<> CanalCatalogoController::abrir(QString rota, QVariantMap argumentos, bool respostaSubstitui) {
    QPointer<CanalCatalogoController> self(this);
    const RouteResult fechada = Modular::instance().pushNamed(QStringLiteral("./") + rota, argumentos);
    const RouteAnswer resposta = co_await fechada;
    if (self && respostaSubstitui) aplicarResposta(resposta);
}

QCoro::Task<> CanalCatalogoController::identificacao() {
    QVariantMap argumentos = argumentoConfiguracao(configuracaoCatalogo_->clone());
    argumentos.insert(QStringLiteral("catalogoOnline"), canal_.catalogoOnline);
    QCoro::Task<> pagina = abrir(QStringLiteral("identificacao"), std::move(argumentos));
    co_await std::move(pagina);
}

QCoro::Task<> CanalCatalogoController::selecionarProdutos() {
    QPointer<CanalCatalogoController> self(this);
    ProdutoSelecionarDto dto;
    dto.titulo = canal_.nome;
    dto.subtitulo = canal_.textoSelecionarProdutos;
    for (const ProdutoDto& produto : produtos_) {
        const bool marcado = canal_catalogo_controller::marcado(produto, canal_.catalogoOnline);
        dto.produtosSelecionados << std::make_shared<ProdutoSelecionarStore>(produto, marcado, marcado);
    }
    dto.incluirProdutosCompostos = true;
    dto.produtosIgnorados = QList<ProdutoDto>();
    dto.plataformaVenda = canal_.catalogoOnline ? EnumPlataformaVenda::catalogoOnline : EnumPlataformaVenda::menuDigital;
    const ProdutoSelecionarOnSave onSave = [self](ProdutosSelecionar linhas) -> QCoro::Task<> {
        if (!self) co_return;
        QCoro::Task<> salvamento = self->salvarProdutosSelecionados(std::move(linhas));
        co_await std::move(salvamento);
    };
    const QString rota = route().module(QStringLiteral("produto")).page(QStringLiteral("selecionar")).to();
    const QVariantMap argumentos{{QStringLiteral("dto"), QVariant::fromValue(dto)},
                                 {QStringLiteral("onSave"), QVariant::fromValue(onSave)}};
    const RouteResult fechada = Modular::instance().pushNamed(rota, argumentos);
    co_await fechada;
}

QCoro::Task<> CanalCatalogoController::salvarProdutosSelecionados(ProdutosSelecionar linhas) {
    QPointer<CanalCatalogoController> self(this);
    const bool catalogoOnline = canal_.catalogoOnline;
    const QList<ProdutoDto> modificados = produtosModificados(linhas, [catalogoOnline](ProdutoDto& produto, bool marcado) {
        if (catalogoOnline) produto.vendidoNoCatalogo = marcado;
        else produto.exibidoNoMenuDigital = marcado;
    });
    QList<ProdutoDto> marcados;
    for (const std::shared_ptr<ProdutoSelecionarStore>& linha : linhas) {
        if (!linha->selecionado()) continue;
        ProdutoDto produto = linha->produto;
        if (catalogoOnline) produto.vendidoNoCatalogo = true;
        else produto.exibidoNoMenuDigital = true;
        marcados << produto;
    }
    const std::shared_ptr<ConfiguracaoCatalogoService> service = service_;
    // The flags reach the centralised base while it is active: never on this thread.
    std::function<void()> gravar = [service, modificados, catalogoOnline] {
        if (catalogoOnline) service->salvarProdutosCatalogoOnline(modificados);
        else service->salvarProdutosMenuDigital(modificados);
    };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(gravar));
    if (falha) std::rethrow_exception(falha);
    if (self) self->setProdutos(std::move(marcados));
}

void CanalCatalogoController::setLoading(bool valor) { set(loading_, valor); }

void CanalCatalogoController::setConfiguracaoCatalogo(std::shared_ptr<ConfiguracaoCatalogoStore> store) {
    disconnect(edicaoNoLugar_);
    configuracaoCatalogo_ = std::move(store);
    // A sub-page given the store itself edits it in place: the hub shows those edits too.
    edicaoNoLugar_ = connect(configuracaoCatalogo_.get(), &ObservableStore::changed, this, [this] { notify(); });
    notify();
}

void CanalCatalogoController::setProdutos(QList<ProdutoDto> produtos) {
    produtos_ = std::move(produtos);
    notify();
}
