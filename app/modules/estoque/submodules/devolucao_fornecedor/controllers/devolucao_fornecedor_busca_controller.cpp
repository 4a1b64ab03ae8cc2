/*
 * Loads the list of returns off the interface thread and opens the registration page for a new or
 * an existing one. Each read fills a shared buffer on the worker, and members change only after
 * control comes back and the controller is known to be alive. After the page closes, adicionar and
 * atualizar both go through recarregar, which uses the filter kept by load.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/controllers/devolucao_fornecedor_busca_controller.h"

#include <QPointer>

#include "app/modules/estoque/submodules/devolucao_fornecedor/controllers/devolucao_fornecedor_rotas.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/factories/devolucao_fornecedor_store_factory.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/router/modular.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace devolucao_fornecedor_busca_controller {

QCoro::Task<> abrirPelaRota(std::shared_ptr<DevolucaoFornecedorStore> devolucao) {
    QVariantMap argumentos;
    // Without a return no argument is passed, and the route becomes "adicionar" instead of
    // "atualizar".
    if (devolucao) argumentos.insert(QStringLiteral("devolucao"), QVariant::fromValue(devolucao));
    const QString rota = DevolucaoFornecedorRotas::de(devolucao ? QStringLiteral("atualizar") : QStringLiteral("adicionar"));
    const RouteResult aberta = Modular::instance().pushNamed(rota, argumentos);
    co_await aberta;
}

}  // namespace devolucao_fornecedor_busca_controller

DevolucaoFornecedorBuscaController::DevolucaoFornecedorBuscaController(std::shared_ptr<IDevolucaoFornecedorService> service,
                                                                       AbrirCadastro abrir, QObject* parent)
    : QObject(parent), service_(std::move(service)), abrir_(std::move(abrir)) {
    if (!abrir_) abrir_ = devolucao_fornecedor_busca_controller::abrirPelaRota;
}

void DevolucaoFornecedorBuscaController::setLoading(bool loading) {
    if (loading_ == loading) return;
    loading_ = loading;
    emit changed();
}

QCoro::Task<> DevolucaoFornecedorBuscaController::load(FiltroDevolucoesFornecedor filtro) {
    filtro_ = std::move(filtro);
    co_await recarregar();
}

QCoro::Task<> DevolucaoFornecedorBuscaController::recarregar() {
    QPointer<DevolucaoFornecedorBuscaController> self(this);
    setLoading(true);
    auto lidas = std::make_shared<QList<DevolucaoFornecedorSimpleDto>>();
    // The task holds copies of the service pointer and the filter, so it does not depend on the
    // controller surviving the read.
    std::function<void()> ler = [service = service_, filtro = filtro_, lidas] { *lidas = service->getDevolucoesSimple(filtro); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(ler));
    if (!self) co_return;
    if (!falha) devolucoes_ = std::move(*lidas);
    // Set directly instead of through setLoading, so the new rows and the end of loading reach
    // listeners in one signal.
    loading_ = false;
    emit changed();
    // Rethrown last, when the list is already out of its loading state.
    if (falha) std::rethrow_exception(falha);
}

QCoro::Task<> DevolucaoFornecedorBuscaController::adicionar() {
    QPointer<DevolucaoFornecedorBuscaController> self(this);
    // The copy keeps the callable alive in this coroutine even if the controller is destroyed
    // while the page is open.
    const AbrirCadastro abrir = abrir_;
    co_await abrir(nullptr);
    if (!self) co_return;
    co_await recarregar();
}

QCoro::Task<> DevolucaoFornecedorBuscaController::atualizar(DevolucaoFornecedorSimpleDto linha) {
    QPointer<DevolucaoFornecedorBuscaController> self(this);
    setLoading(true);
    auto lida = std::make_shared<std::optional<DevolucaoFornecedorDto>>();
    const QString id = linha.base ? linha.base->id : QString();
    std::function<void()> ler = [service = service_, id, lida] { *lida = service->getById(id); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(ler));
    if (!self) co_return;
    setLoading(false);
    if (falha) std::rethrow_exception(falha);
    // A read that succeeds but finds nothing is reported apart from a failed read, and the page is
    // not opened.
    if (!*lida) throw AppException(QStringLiteral("Devolução não encontrada."));
    const AbrirCadastro abrir = abrir_;
    co_await abrir(DevolucaoFornecedorStoreFactory::fromDto(**lida));
    if (!self) co_return;
    co_await recarregar();
}
