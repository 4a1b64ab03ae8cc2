/*
 * Keeps the box in step with its controller: taps and clears go to the controller, and its
 * `changed` signal brings back text, visibility and editability through `atualizar`. A change of
 * editability builds a new `BuscaWidget`, because the options are given at construction.
 */
#include "app/shared/components/busca/entidade_busca/entidade_busca_widget.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/busca/entidade_busca/entidade_busca_controller.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/widgets/visibilidade.h"

EntidadeBuscaWidget::EntidadeBuscaWidget(const QString& rotulo, EntidadeBuscaController* controller,
                                         const QString& key, QWidget* parent)
    : QWidget(parent), rotulo_(rotulo), key_(key), controller_(controller) {
    setObjectName(key + QStringLiteral(" Widget"));
    coluna_ = new QVBoxLayout(this);
    coluna_->setContentsMargins(0, 0, 0, 15);
    coluna_->setSpacing(15);
    auto* legenda = new QLabel(rotulo, this);
    legenda->setStyleSheet(QStringLiteral("font-weight: 600;"));
    coluna_->addWidget(legenda);
    // The box must exist before `atualizar` writes its text.
    montarBusca();
    connect(controller_, &EntidadeBuscaController::changed, this, &EntidadeBuscaWidget::atualizar);
    atualizar();
}

void EntidadeBuscaWidget::montarBusca() {
    // Remembered so that `atualizar` rebuilds the box only when the controller's answer differs.
    buscaEditavel_ = controller_->editavel();
    BuscaWidget::Options options{.label = rotulo_, .enabled = buscaEditavel_, .key = key_};
    if (buscaEditavel_) {
        options.onTap = [this] { tocar(); };
        options.onClear = [this] {
            if (controller_) controller_->limpar();
        };
    }
    auto* nova = new BuscaWidget(std::move(options), this);
    if (busca_) {
        // The layout hands back the old box's item, which is ours to free with the box.
        delete coluna_->replaceWidget(busca_, nova);
        delete busca_;
    } else {
        coluna_->addWidget(nova);
    }
    busca_ = nova;
}

QCoro::Task<> EntidadeBuscaWidget::tocar() {
    // The widget can be deleted while the search page is open; the error dialog then has no owner
    // to show over and is skipped.
    QPointer<EntidadeBuscaWidget> self(this);
    try {
        co_await controller_->selecionar();
    } catch (const std::exception& e) {
        // The choice stays as it was.
        if (self) ErrorDialog::show(self, e);
    }
}

void EntidadeBuscaWidget::atualizar() {
    if (!controller_) return;
    // Rebuilding comes before the text is set, since a new box is made without it.
    if (controller_->editavel() != buscaEditavel_) montarBusca();
    busca_->setText(controller_->texto());
    aplicarVisibilidade(this, controller_->visivel());
}
