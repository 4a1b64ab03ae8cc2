#include "app/modules/administrativo/catalogo_online/pages/opcoes_estoque/controllers/opcoes_estoque_controller.h"

#include <QPointer>

#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"

const OpcoesEstoqueController::Canal OpcoesEstoqueController::kCatalogoOnline{
    &ConfiguracaoCatalogoStore::controleEstoqueCatalogoOnlineHabilitado,
    &ConfiguracaoCatalogoStore::setControleEstoqueCatalogoOnlineHabilitado,
    &ConfiguracaoCatalogoStore::ocultarProdutosSemEstoqueCatalogoOnline,
    &ConfiguracaoCatalogoStore::setOcultarProdutosSemEstoqueCatalogoOnline,
    &ConfiguracaoCatalogoService::getProdutosEstoqueHabilitadoNoCatalogo,
    &ConfiguracaoCatalogoService::getIdsProdutosNaoVendidoCatalogo,
    &ConfiguracaoCatalogoService::salvarProdutosEstoqueCatalogoOnline,
    &ProdutoDto::controleEstoqueProdutoCatalogoOnlineHabilitado,
    QStringLiteral("Selecione os produtos com tratamento de estoque no Catálogo Online."),
    QStringLiteral("Ocultar do Catálogo Online"),
};

const OpcoesEstoqueController::Canal OpcoesEstoqueController::kMenuDigital{
    &ConfiguracaoCatalogoStore::controleEstoqueMenuDigitalHabilitado,
    &ConfiguracaoCatalogoStore::setControleEstoqueMenuDigitalHabilitado,
    &ConfiguracaoCatalogoStore::ocultarProdutosSemEstoqueMenuDigital,
    &ConfiguracaoCatalogoStore::setOcultarProdutosSemEstoqueMenuDigital,
    &ConfiguracaoCatalogoService::getProdutosEstoqueHabilitadoNoMenuDigital,
    &ConfiguracaoCatalogoService::getIdsProdutosNaoExibidosNoMenuDigital,
    &ConfiguracaoCatalogoService::salvarProdutosEstoqueMenuDigital,
    &ProdutoDto::controleEstoqueProdutoMenuDigitalHabilitado,
    QStringLiteral("Selecione os produtos com tratamento de estoque no Menú Digital."),
    QStringLiteral("Ocultar do Menu Digital"),
};

OpcoesEstoqueController::OpcoesEstoqueController(std::shared_ptr<ConfiguracaoCatalogoService> service, const Canal& canal,
                                                 QObject* parent)
    : ConfiguracaoCatalogoSubPaginaController(std::move(service), parent), canal_(canal) {}

QString OpcoesEstoqueController::subtituloProdutos() const {
    const qsizetype n = produtos_.size();
    if (n == 0) return QStringLiteral("Nenhum produto selecionado.");
    return QString::number(n) + (n == 1 ? QStringLiteral(" produto selecionado.") : QStringLiteral(" produtos selecionados."));
}

void OpcoesEstoqueController::setControleEstoque(bool valor) {
    (config().*canal_.setControleEstoque)(valor);
    setChanged();
    emit changed();
}

void OpcoesEstoqueController::setOcultarSemEstoque(bool valor) {
    if (!controleEstoque()) return;
    (config().*canal_.setOcultarSemEstoque)(valor);
    setChanged();
    emit changed();
}

void OpcoesEstoqueController::load() {
    setIsLoading(true);
    try {
        const QList<ProdutoDto> produtos = (service().*canal_.produtosListados)();
        OffUiThread::runOnThreadOf(this, [&] {
            produtos_ = produtos;
            emit changed();
        });
    } catch (...) {
        setIsLoading(false);
        throw;
    }
    setIsLoading(false);
}

QCoro::Task<> OpcoesEstoqueController::selecionarProdutos() {
    QPointer<OpcoesEstoqueController> self(this);
    ProdutoSelecionarDto dto;
    dto.titulo = QStringLiteral("Produtos");
    dto.subtitulo = canal_.subtituloSelecao;
    for (const ProdutoDto& produto : produtos_) {
        const bool marcado = produto.*canal_.flagProduto;
        dto.produtosSelecionados << std::make_shared<ProdutoSelecionarStore>(produto, marcado, marcado);
    }
    // Possibly most of the catalogue: its ids alone, read off the user-interface thread.
    auto ignorados = std::make_shared<QSet<QString>>();
    std::function<void()> ler = [ignorados, service = servicePtr(), listar = canal_.idsIgnorados] {
        *ignorados = ((*service).*listar)();
    };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(ler));
    if (!self) co_return;
    if (falha) std::rethrow_exception(falha);
    dto.idsIgnorados = std::move(*ignorados);
    const ProdutoSelecionarOnSave onSave = [self](ProdutosSelecionar linhas) -> QCoro::Task<> {
        if (!self) co_return;
        QCoro::Task<> salvamento = self->salvarSelecao(std::move(linhas));
        co_await std::move(salvamento);
    };
    const QString rota = route().module(QStringLiteral("produto")).page(QStringLiteral("selecionar")).to();
    const QVariantMap argumentos{{QStringLiteral("dto"), QVariant::fromValue(dto)},
                                 {QStringLiteral("onSave"), QVariant::fromValue(onSave)}};
    const RouteResult fechada = Modular::instance().pushNamed(rota, argumentos);
    co_await fechada;
}

QCoro::Task<> OpcoesEstoqueController::salvarSelecao(ProdutosSelecionar linhas) {
    QPointer<OpcoesEstoqueController> self(this);
    bool ProdutoDto::*flag = canal_.flagProduto;
    const QList<ProdutoDto> mudados =
        produtosModificados(linhas, [flag](ProdutoDto& produto, bool marcado) { produto.*flag = marcado; });
    if (!mudados.isEmpty()) {
        // The centralised base may be asked: off the user-interface thread.
        std::shared_ptr<ConfiguracaoCatalogoService> service = servicePtr();
        std::function<void()> salvar = [service, mudados, salvarProdutos = canal_.salvarProdutos] {
            ((*service).*salvarProdutos)(mudados);
        };
        const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(salvar));
        if (falha) std::rethrow_exception(falha);
    }
    if (!self) co_return;
    QList<ProdutoDto> marcados;
    for (const auto& linha : linhas) {
        if (!linha->selecionado()) continue;
        ProdutoDto produto = linha->produto;
        produto.*canal_.flagProduto = true;
        marcados << produto;
    }
    produtos_ = marcados;
    emit changed();
}
