/*
 * Lays out a page that lists linked POS terminals and runs its load, link and remove actions.
 * `montar` builds the page and returns the parts its owner goes on using, while the other
 * functions take the work itself as a callback and add the dialogs and error reporting around it.
 * Link and remove are coroutines nobody awaits, so they report failures themselves and check that
 * the page still exists after waiting.
 */
#include "app/modules/pagamento_integrado/components/pagina_pos_vinculados.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "app/modules/aplicativo_vinculado/components/dispositivos_vinculados_widget.h"
#include "app/modules/pagamento_integrado/components/dialogos_vinculacao_pos.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/default_list/default_list_base.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"

namespace PaginaPosVinculados {

Partes montar(QWidget* pagina, Opcoes opcoes) {
    auto* layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarWidget(opcoes.titulo));

    auto* carregando = new QWidget;
    (new QVBoxLayout(carregando))->addWidget(new CircularProgressIndicator, 0, Qt::AlignCenter);

    // Hands out plain pointers to the list and the stacked body; the widgets belong to the page
    // through its layouts, so the pointers must not be used after the page is gone.
    Partes partes;
    partes.lista = new DispositivosVinculadosWidget(
        DispositivosVinculadosWidget::Textos{opcoes.tituloLista, QStringLiteral("Nenhum POS vinculado."),
                                             QStringLiteral("Remover POS"), false},
        opcoes.emCartoes ? 12 : 24);
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(opcoes.emCartoes ? 16 : 24, 16, opcoes.emCartoes ? 16 : 24, 16);
    // The caller's blocks come first and the list last; in card mode each one gets a card of its
    // own.
    QList<QWidget*> blocos = opcoes.antes;
    blocos << partes.lista;
    for (QWidget* bloco : blocos)
        coluna->addWidget(opcoes.emCartoes ? CenterBox::cartao(QString(), {bloco}) : bloco, 0, Qt::AlignTop);
    // Takes up the spare height, so a short list stays at the top.
    coluna->addStretch(1);
    auto* rolagem = new QScrollArea;
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(conteudo);

    // Index 0 is the progress indicator and index 1 the scrolled content. A stacked layout starts
    // on the first widget added, so the page shows progress until its owner switches `corpo` to 1;
    // keep this order.
    partes.corpo = new QStackedLayout;
    partes.corpo->addWidget(carregando);
    partes.corpo->addWidget(rolagem);
    layout->addLayout(partes.corpo, 1);

    auto* rodape = new QHBoxLayout;
    rodape->setContentsMargins(16, 8, 16, 16);
    rodape->addStretch();
    // `opcoes.vincular` is moved into the button and must not be read after this line.
    QWidget* adicionar = DefaultListBase::standardAddButton(std::move(opcoes.vincular), QStringLiteral("Vincular POS"));
    adicionar->setToolTip(QStringLiteral("Vincular POS"));
    rodape->addWidget(adicionar);
    layout->addLayout(rodape);
    return partes;
}

void carregarAoMostrar(QWidget* pagina, std::function<void()> load) {
    // A zero timer runs `load` from the event loop, after the current call has returned. With
    // `pagina` as context the call is dropped if the page is destroyed first, so the captured
    // pointer is valid when it runs.
    QTimer::singleShot(0, pagina, [pagina, load = std::move(load)] {
        try {
            load();
        } catch (...) {
            ErrorDialog::show(pagina, std::current_exception());
        }
    });
}

void vincularComCodigo(QWidget* pagina, QString titulo, std::function<QCoro::Task<>(QString)> vincular) {
    // The lambda captures nothing and takes everything as parameters, because parameters are
    // copied into the coroutine while captures would vanish with the temporary lambda at the first
    // suspension.
    [](QPointer<QWidget> self, QString titulo, std::function<QCoro::Task<>(QString)> vincular) -> QCoro::Task<> {
        try {
            const std::optional<QString> codigo = co_await DialogosVinculacaoPos::codigoVinculacao(self, titulo);
            // Stops quietly when the page closed during the dialog, the dialog was cancelled or
            // the code is blank, so `vincular` runs only with a code and a live page.
            if (!self || !codigo || codigo->trimmed().isEmpty()) co_return;
            co_await vincular(*codigo);
        } catch (...) {
            // The page may also close while `vincular` is waiting, in which case there is no
            // widget left to show the error on.
            if (self) ErrorDialog::show(self, std::current_exception());
        }
    }(pagina, std::move(titulo), std::move(vincular));
}

void removerComConfirmacao(QWidget* pagina, QString nome, std::function<QCoro::Task<>()> remover) {
    [](QPointer<QWidget> self, QString nome, std::function<QCoro::Task<>()> remover) -> QCoro::Task<> {
        ConfirmDialogOptions opcoes;
        opcoes.textConfirmButton = QStringLiteral("REMOVER");
        opcoes.confirmKey = QStringLiteral("REMOVER");
        const bool confirmado = co_await ConfirmDialog::confirm(
            self, QStringLiteral("Remover POS"), QStringLiteral("Você deseja remover o POS \"%1\"?").arg(nome), opcoes);
        // A confirmation counts only while the page exists, since `remover` may rely on it.
        if (!confirmado || !self) co_return;
        try {
            // Awaited inside the try, so a failure after a suspension is caught here as well as
            // one raised at once.
            co_await remover();
        } catch (...) {
            if (self) ErrorDialog::show(self, std::current_exception());
        }
    }(pagina, std::move(nome), std::move(remover));
}

}  // namespace PaginaPosVinculados
