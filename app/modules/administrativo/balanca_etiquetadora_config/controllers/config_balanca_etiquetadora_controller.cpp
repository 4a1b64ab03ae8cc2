#include "app/modules/administrativo/balanca_etiquetadora_config/controllers/config_balanca_etiquetadora_controller.h"

#include <QFileInfo>

#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/stores/loading_scope.h"
#include "app/shared/utils/txt_utils.h"
#include "pkg_utils/exceptions/app_exception.h"

ConfigBalancaEtiquetadoraController::ConfigBalancaEtiquetadoraController(
    std::shared_ptr<ConfigBalancaEtiquetadoraService> service)
    : service_(std::move(service)), store_(ConfigBalancaEtiquetadoraStoreFactory::padrao()) {}

void ConfigBalancaEtiquetadoraController::load() {
    const LoadingScope carregando(*this);
    const std::optional<ConfigBalancaEtiquetadoraDto> record = service_->get();
    if (record) {
        std::shared_ptr<ConfigBalancaEtiquetadoraStore> lido = ConfigBalancaEtiquetadoraStoreFactory::fromDto(*record);
        OffUiThread::runOnThreadOf(this, [&] {
            store_ = std::move(lido);
            emit storeChanged();
        });
    }
    recarregarProdutos();
}

void ConfigBalancaEtiquetadoraController::recarregarProdutos() {
    QList<ProdutoDto> lidos = service_->getProdutosBalancaEtiquetadora();
    OffUiThread::runOnThreadOf(this, [&] {
        produtos_ = std::move(lidos);
        emit produtosChanged();
    });
}

void ConfigBalancaEtiquetadoraController::save() {
    const LoadingScope carregando(*this);
    ConfigBalancaEtiquetadoraDto record;
    OffUiThread::runOnThreadOf(this, [&] { record = store_->toDto(); });
    service_->saveOrUpdate(record);
}

void ConfigBalancaEtiquetadoraController::deleteRecord() {
    throw AppException(QStringLiteral("Não é possível excluir a configuração do código do produto."));
}

void ConfigBalancaEtiquetadoraController::afterSave() { Navigator::instance().popRoute(); }

void ConfigBalancaEtiquetadoraController::salvarSelecao(const ProdutosSelecionar& linhas) {
    service_->salvarProdutosBalancaEtiquetadora(produtosModificados(
        linhas, [](ProdutoDto& produto, bool selecionado) { produto.codigoProdutoBalancaEtiquetadoraHabilitado = selecionado; }));
    recarregarProdutos();
}

QCoro::Task<> ConfigBalancaEtiquetadoraController::exportarProdutos(QPointer<QWidget> contexto) {
    // The page may close while the file is shared: the flow holds what it still touches.
    std::shared_ptr<ConfigBalancaEtiquetadoraStore> store = store_;
    std::shared_ptr<ConfigBalancaEtiquetadoraService> service = service_;
    store->setGerandoArquivo(true);
    try {
        const QList<ProdutoDto> produtos = produtos_;
        const EnumModeloBalancaEtiquetadora modelo = store->modeloBalancaEtiquetadora;
        const std::optional<int> versao = store->toledoVersao;
        const auto gerar = [service, produtos, modelo, versao](LoadingDialogController&) {
            return service->exportarProdutos(produtos, modelo, versao);
        };
        const QString caminho = co_await LoadingDialog::inProgress(contexto, QStringLiteral("Exportando produtos"), gerar);
        const QString nome = caminho.mid(caminho.lastIndexOf(QLatin1Char('/')) + 1);
        co_await TxtUtils::exportar(caminho, nome);
    } catch (...) {
        store->setGerandoArquivo(false);
        throw;
    }
    store->setGerandoArquivo(false);
}
