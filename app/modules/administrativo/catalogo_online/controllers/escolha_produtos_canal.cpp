/*
 * Runs a product choice from opening to result: abrir reads the ids to leave out, then pushes the
 * selection page with a callback into salvar, which writes the changed flags and returns the
 * ticked products. The shared `escolha` travels with the callback, while `dono` is only watched
 * and is tested again after each wait on a worker.
 */
#include "app/modules/administrativo/catalogo_online/controllers/escolha_produtos_canal.h"

#include <QVariantMap>

#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"

QCoro::Task<> EscolhaProdutosCanal::abrir(std::shared_ptr<const EscolhaProdutosCanal> escolha, QPointer<QObject> dono) {
    ProdutoSelecionarDto dto = escolha->selecao;
    if (escolha->lerIdsIgnorados) {
        auto ignorados = std::make_shared<QSet<QString>>();
        // Named before it is awaited: GCC 12 destroys the captures of a lambda written inside the
        // awaited call twice.
        std::function<void()> ler = [ignorados, lerIds = escolha->lerIdsIgnorados] { *ignorados = lerIds(); };
        const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(ler));
        // Tested before the failure, so an error from the read is dropped when the page that would
        // report it is gone.
        if (!dono) co_return;
        if (falha) std::rethrow_exception(falha);
        dto.idsIgnorados = std::move(*ignorados);
    }
    const ProdutoSelecionarOnSave onSave = [escolha, dono](ProdutosSelecionar linhas) {
        return salvar(escolha, dono, std::move(linhas));
    };
    const QString rota = route().module(QStringLiteral("produto")).page(QStringLiteral("selecionar")).to();
    const QVariantMap argumentos{{QStringLiteral("dto"), QVariant::fromValue(dto)},
                                 {QStringLiteral("onSave"), QVariant::fromValue(onSave)}};
    const RouteResult fechada = Modular::instance().pushNamed(rota, argumentos);
    co_await fechada;
}

QCoro::Task<> EscolhaProdutosCanal::salvar(std::shared_ptr<const EscolhaProdutosCanal> escolha, QPointer<QObject> dono,
                                           ProdutosSelecionar linhas) {
    bool ProdutoDto::*flag = escolha->flag;
    const QList<ProdutoDto> mudados =
        produtosModificados(linhas, [flag](ProdutoDto& produto, bool marcado) { produto.*flag = marcado; });
    // With no tick changed the write is skipped, but the ticked rows still go to `aplicar`.
    if (!mudados.isEmpty()) {
        std::function<void()> escrita = [gravar = escolha->gravar, mudados] { gravar(mudados); };
        const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(escrita));
        // Thrown before `aplicar`, so the page does not show flags that failed to be written.
        if (falha) std::rethrow_exception(falha);
    }
    if (!dono) co_return;
    QList<ProdutoDto> marcados;
    for (const std::shared_ptr<ProdutoSelecionarStore>& linha : linhas) {
        if (!linha->selecionado()) continue;
        // The flag is set on a copy, leaving the row's own product as it was.
        ProdutoDto produto = linha->produto;
        produto.*flag = true;
        marcados << std::move(produto);
    }
    escolha->aplicar(std::move(marcados));
}
