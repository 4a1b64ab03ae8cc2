/*
 * Shows the controller's state and turns clicks into its calls. The constructor builds the name
 * card, hands it to the shared page of linked POS apps with the linking action, connects the
 * signals, draws once and leaves `load` to run when the page is shown. From then on `changed`
 * leads to `atualizar`, which redraws name and list from the controller, so the click handlers
 * change no widget themselves.
 */
#include "app/modules/pagamento_integrado/submodules/config/pages/pagamento_integrado_pos_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "app/modules/aplicativo_vinculado/components/dispositivos_vinculados_widget.h"
#include "app/modules/pagamento_integrado/components/dialogos_vinculacao_pos.h"
#include "app/modules/pagamento_integrado/components/pagina_pos_vinculados.h"
#include "app/modules/pagamento_integrado/submodules/config/controllers/pagamento_integrado_pos_controller.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/theme/app_theme.h"

PagamentoIntegradoPOSPage::PagamentoIntegradoPOSPage(std::shared_ptr<PagamentoIntegradoPOSController> controller,
                                                     QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("PagamentoIntegradoPOSPage"));
    // Display only: the name is edited in the dialog `editarNome` opens.
    nomeDispositivo_ = new TextFormFieldWidget({.label = QStringLiteral("Nome deste dispositivo"),
                                                .enabled = false,
                                                .readOnly = true,
                                                .key = QStringLiteral("Nome deste dispositivo")});
    auto* editar = new QPushButton(QStringLiteral("EDITAR"));
    editar->setObjectName(QStringLiteral("EDITAR"));
    editar->setCursor(Qt::PointingHandCursor);
    editar->setFlat(true);
    editar->setFont(AppTheme::current().font(14, QFont::DemiBold));
    editar->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; padding: 8px 12px; }")
                              .arg(AppTheme::current().colors().primary.name()));
    connect(editar, &QPushButton::clicked, this, &PagamentoIntegradoPOSPage::editarNome);
    // The button stands level with the name's box: as tall as the box and raised by the
    // field's message line below it.
    nomeDispositivo_->resize(nomeDispositivo_->sizeHint());
    // Nothing is shown yet, so the layout is run by hand; otherwise the line edit's geometry would
    // not be the one the alignment below relies on.
    nomeDispositivo_->layout()->activate();
    const QRect caixa = nomeDispositivo_->lineEdit()->geometry();
    editar->setFixedHeight(caixa.height());
    auto* linhaNome = new QWidget;
    auto* nomeLayout = new QHBoxLayout(linhaNome);
    nomeLayout->setContentsMargins(0, 0, 0, 0);
    nomeLayout->addWidget(nomeDispositivo_, 1);
    auto* colunaEditar = new QVBoxLayout;
    // QRect::bottom() is top + height - 1, hence the extra 1. With a field 76 high and its box 48
    // high from y 0, bottom is 47 and the margin is 76 - 47 - 1 = 28, the space under the box.
    colunaEditar->setContentsMargins(0, 0, 0, nomeDispositivo_->height() - caixa.bottom() - 1);
    colunaEditar->addStretch(1);
    colunaEditar->addWidget(editar);
    nomeLayout->addLayout(colunaEditar);
    auto* dica = new QLabel(QStringLiteral("Nome que será exibido no aplicativo \"Pagamento Integrado\"."));
    dica->setWordWrap(true);
    dica->setFont(AppTheme::current().font(12));

    auto* cartaoNome = new QWidget;
    auto* colunaNome = new QVBoxLayout(cartaoNome);
    colunaNome->setContentsMargins(0, 0, 0, 0);
    colunaNome->addWidget(linhaNome);
    colunaNome->addWidget(dica);
    const PaginaPosVinculados::Partes partes = PaginaPosVinculados::montar(
        this, {.titulo = QStringLiteral("Pagamento Integrado"),
               .tituloLista = QStringLiteral("POS's vinculados"),
               .antes = {cartaoNome},
               .emCartoes = true,
               .vincular = [this] {
                   PaginaPosVinculados::vincularComCodigo(this, QStringLiteral("Pagamento Integrado"), [this](QString codigo) {
                       return controller_->adicionaNovoPOS(this, std::move(codigo));
                   });
               }});
    corpo_ = partes.corpo;
    lista_ = partes.lista;
    connect(controller_.get(), &PagamentoIntegradoPOSController::changed, this, &PagamentoIntegradoPOSPage::atualizar);
    connect(lista_, &DispositivosVinculadosWidget::removerClicked, this, &PagamentoIntegradoPOSPage::remover);
    atualizar();
    // Comes after the connections, so that the `changed` raised while loading already reaches
    // `atualizar`.
    PaginaPosVinculados::carregarAoMostrar(this, [this] { controller_->load(); });
}

void PagamentoIntegradoPOSPage::atualizar() {
    // Page 0 of the stack is the loading indicator, page 1 the content.
    corpo_->setCurrentIndex(controller_->isLoading() ? 0 : 1);
    nomeDispositivo_->setText(controller_->nomeDispositivo());
    QStringList nomes;
    // Rows keep the controller's order, which lets `remover` use the row's number as an index into
    // the same list.
    for (const PagamentoIntegradoPOSDto& pos : controller_->aplicativos()) nomes << pos.nome;
    lista_->mostrar(nomes);
}

void PagamentoIntegradoPOSPage::remover(int indice) {
    if (indice < 0 || indice >= controller_->aplicativos().size()) return;
    // Copied because the list can change while the confirmation is open.
    const PagamentoIntegradoPOSDto pos = controller_->aplicativos().at(indice);
    PaginaPosVinculados::removerComConfirmacao(this, pos.nome, [this, pos] { return controller_->deletarPos(this, pos); });
}

void PagamentoIntegradoPOSPage::editarNome() {
    // The pointer is a parameter, not a capture: parameters are copied into the coroutine's frame,
    // while the closure is a temporary that is gone after the first suspension.
    [](QPointer<PagamentoIntegradoPOSPage> self) -> QCoro::Task<> {
        const std::optional<QString> nome =
            co_await DialogosVinculacaoPos::nomeDesteDispositivo(self, self->controller_->nomeDispositivo());
        // The page may have closed under the dialog; a dismissed dialog gives no name.
        if (!self || !nome) co_return;
        try {
            self->controller_->alterarNomeDispositivo(*nome);
        } catch (...) {
            // No caller awaits this task, so an error is shown here or nowhere.
            ErrorDialog::show(self, std::current_exception());
        }
    }(this);
}
