/*
 * Lays out an explanation and one line per cost in a widget, puts it in a card and waits until the
 * dialog's route ends. The records come in already chosen and ordered by the caller, and the
 * controller's own rule decides which cost is marked, so the dialog and the price calculation
 * cannot disagree on it.
 */
#include "app/modules/estoque/submodules/gerencia_custo/components/produtos_iguais_gerencia_custo_dialog.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "pkg_utils/extensions/double_extension.h"

// The list is taken by value, so the coroutine holds its own shared pointers while it is
// suspended. An empty list ends it at once, which also makes the first() below valid.
QCoro::Task<> ProdutosIguaisGerenciaCustoDialog::show(QWidget* context, GerenciaCustoStores registros) {
    if (registros.isEmpty()) co_return;
    auto* conteudo = new QWidget;
    // Installed on `conteudo` from the start, so the labels added later, created without a parent,
    // become its children.
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(8);
    auto* texto = new QLabel(QStringLiteral("O produto \"") + registros.first()->produto().descricao() +
                             QStringLiteral("\" aparece mais de uma vez com preços de custo distintos.\n") +
                             QStringLiteral("O sistema utiliza automaticamente o preço de custo mais alto para o cálculo do preço de venda."));
    texto->setObjectName(QStringLiteral("TextoProdutosIguais"));
    texto->setWordWrap(true);
    coluna->addWidget(texto);
    coluna->addSpacing(8);
    auto* titulo = new QLabel(QStringLiteral("Preços de custo:"));
    titulo->setStyleSheet(QStringLiteral("font-weight: 600;"));
    coluna->addWidget(titulo);
    const GerenciaCustoStore* utilizado = GerenciaCustoController::gerenciaCustoUtilizado(registros);
    QStringList linhas;
    for (const std::shared_ptr<GerenciaCustoStore>& r : registros) {
        // Compared by cost and not by record: with 10, 12 and 12, both lines of 12 would carry the
        // mark.
        const bool usado = utilizado && r->precoCusto() == utilizado->precoCusto();
        linhas << DoubleExtension::money(r->precoCusto()) + QLatin1Char(' ') + (usado ? QStringLiteral("(Utilizado)") : QString());
    }
    auto* custos = new QLabel(linhas.join(QLatin1Char('\n')));
    custos->setObjectName(QStringLiteral("PrecosDeCusto"));
    coluna->addWidget(custos);

    DefaultDialogOptions opcoes;
    opcoes.title = QStringLiteral("Diferença nos Preços de Custo");
    opcoes.width = 500;
    opcoes.textCancelButton = QStringLiteral("VOLTAR");
    opcoes.actions = QList<DialogAction>{};
    auto* rota = new DialogRoute(context);
    rota->setObjectName(QStringLiteral("ProdutosIguaisGerenciaCustoDialog"));
    rota->setCard(new DefaultDialog(conteudo, opcoes));
    co_await DialogRoute::launch(rota);
}
