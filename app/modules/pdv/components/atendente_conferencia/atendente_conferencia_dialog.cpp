/*
 * Lists the sale's grouped lines in a scrolling dialog and waits until it closes. The rows keep
 * the order of itensAgrupados, and lines that share one composition are cut down to the first of
 * them. Each row is a ResumoItemWidget whose flags are taken from its item.
 */
#include "app/modules/pdv/components/atendente_conferencia/atendente_conferencia_dialog.h"

#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

#include "app/modules/pdv/components/resumo_item_widget.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_composicao_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_list_scroll_area.h"
#include "app/shared/components/dialogs/dialog_route.h"

QCoro::Task<> AtendenteConferenciaDialog::show(QWidget* context, std::shared_ptr<VendaStore> venda) {
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("AtendenteConferenciaDialog"));
    QPointer<DialogRoute> self(route);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // A composed line's row lists all its members, so its other members add nothing. The
    // grouped copy is held while the dialog shows: a composed line only refers to its members.
    const VendaItemStores agrupados = venda->itensAgrupados();
    QSet<const VendaItemComposicaoStore*> composicoesListadas;
    int posicao = 0;
    for (const auto& item : agrupados) {
        if (item->composicao) {
            // Compared by address: the members of one composed line point to the same composition
            // object, so a two-flavour pizza gives one row and its second member is skipped.
            if (composicoesListadas.contains(item->composicao.get())) continue;
            composicoesListadas.insert(item->composicao.get());
        }
        ResumoItemWidget::Opcoes opcoes;
        opcoes.riscado = item->cancelado();
        // A line counts as saved once it has a valid creation time.
        opcoes.salvo = item->base().dataHoraCriado.isValid();
        opcoes.exibirAtendente = true;
        auto* linha = new ResumoItemWidget(item, opcoes, content);
        // The counter moves only for rows actually added, so the names run 0, 1, 2 without gaps
        // where members were skipped.
        linha->setObjectName(QStringLiteral("Conferencia item %1").arg(posicao++));
        column->addWidget(linha);
    }
    column->addStretch(1);
    QScrollArea* rolagem = dialogListScrollArea(content, QStringLiteral("Lista conferencia"), 440);

    DefaultDialogOptions options;
    options.title = QStringLiteral("Conferência");
    options.width = 500;
    // The list already sits in its own scroll area, so the dialog must not add a second one around
    // it.
    options.scrollable = false;
    options.showCancelButton = false;
    options.actions = QList<DialogAction>{DialogAction::textButton(QStringLiteral("FECHAR"), QStringLiteral("Btn fechar"),
                                                                   [self] { if (self) self->closeRoute(true); })};
    route->setCard(new DefaultDialog(rolagem, options));
    co_await DialogRoute::launch(route);
}
