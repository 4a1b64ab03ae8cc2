/*
 * Shows the controller's choice as one line of text and lets the user change or clear it. Data
 * flows one way: taps and confirmations alter the controller, and its changed signal brings the
 * new text back to the box. The selection page is opened through a coroutine during which the
 * widget or the controller may be destroyed, so both are held by guarded pointers across the wait.
 */
#include "app/modules/produto/components/filtro_produtos/filtro_produtos_widget.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"

FiltroProdutosWidget::FiltroProdutosWidget(FiltroProdutosController* controller, AbrirSelecao abrirSelecao,
                                           QWidget* parent)
    : QWidget(parent), controller_(controller), abrirSelecao_(std::move(abrirSelecao)) {
    setObjectName(QStringLiteral("FiltroProdutosWidget"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(8);
    auto* legenda = new QLabel(QStringLiteral("Produtos"), this);
    legenda->setStyleSheet(QStringLiteral("font-weight: 600;"));
    coluna->addWidget(legenda);
    busca_ = new BuscaWidget({.label = QStringLiteral("Produto"),
                              .onTap = [this] { selecionar(); },
                              .onClear =
                                  [this] {
                                      if (controller_) controller_->limparProdutos();
                                  },
                              .key = QStringLiteral("FiltroProdutos")},
                             this);
    coluna->addWidget(busca_);
    const auto atualizar = [this] {
        if (controller_) busca_->setText(controller_->textoBusca());
    };
    connect(controller_, &FiltroProdutosController::changed, this, atualizar);
    // The signal reports only later changes; without this first call, a controller that already
    // holds a choice would open with a blank box.
    atualizar();
}

QCoro::Task<> FiltroProdutosWidget::selecionar() {
    // After the await below, members may be gone; only locals are used until self has been
    // checked.
    QPointer<FiltroProdutosWidget> self(this);
    QPointer<FiltroProdutosController> controller = controller_;
    if (!controller) co_return;
    std::function<void(const FiltroProdutosController::Linhas&)> confirmar =
        [controller](const FiltroProdutosController::Linhas& linhas) {
            // The page can confirm after the controller has been destroyed, in which case the rows
            // are dropped.
            if (controller) controller->confirmar(linhas);
        };
    // The page may outlive this box; the opener's copy lives as long as the page.
    const AbrirSelecao abrir = abrirSelecao_;
    // C++ does not allow co_await inside a catch handler, so the exception is stored there and its
    // dialog is awaited afterwards.
    std::exception_ptr falha;
    try {
        co_await abrir(controller->linhasMarcadas(), std::move(confirmar));
    } catch (...) {
        falha = std::current_exception();
    }
    if (falha && self) co_await ErrorDialog::show(self, falha);
}
