#include "app/modules/conta_pagar_receber/submodules/recebimento_pagamento/pages/recebimento_pagamento_page.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>

#include "app/modules/conta_pagar_receber/components/recebimento_pagamento_widget.h"
#include "app/modules/conta_pagar_receber/submodules/recebimento_pagamento/controllers/recebimento_pagamento_controller.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/confirmations/confirmation_sheet.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/message_dialog_result.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/time/clock.h"
#include "pkg_utils/extensions/double_extension.h"

namespace recebimento_pagamento_page {

// Widths and heights here are in pixels; this one is the least the list gets beside the totals.
constexpr int kLarguraMinimaLista = 320;
// In portrait the totals lie over the list's foot: its last row can scroll up clear of them.
constexpr int kEspacoLivrePortrait = 172;
constexpr int kMargemLista = 8;

// The height of the totals lying over the list in portrait, and so of the foot the list keeps
// free: the totals fit in 172 with the theme's font, but a taller stand-in font makes them
// taller, and the last row must still scroll clear of them.
int alturaSobreposta(const QWidget* totais) {
    // A hint of 150 gives 172, a hint of 190 gives 190.
    return std::max(kEspacoLivrePortrait, totais->sizeHint().height());
}

// The totals' backdrop. Beside the list (landscape) it is the page itself; over the list
// (portrait) it fades from clear to the page's background, so the rows scrolling under the
// totals fade out instead of being cut.
class FundoTotais : public QWidget {
public:
    using QWidget::QWidget;
    void setSobreposto(bool sobreposto) {
        sobreposto_ = sobreposto;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!sobreposto_) return;
        QPainter p(this);
        QLinearGradient fade(0, 0, 0, height());
        QColor claro = AppTheme::background();
        claro.setAlpha(0);
        // Clear down to 20 % of the height and solid from 70 %: at 172 high the fade runs from
        // about 34 to about 120, so the lower part hides the rows behind it.
        fade.setColorAt(0.2, claro);
        fade.setColorAt(0.7, AppTheme::background());
        p.fillRect(rect(), fade);
    }

private:
    bool sobreposto_ = false;
};

QFrame* divisor(QWidget* parent) {
    auto* linha = new QFrame(parent);
    linha->setFrameShape(QFrame::HLine);
    linha->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::lightGrey().name()));
    return linha;
}

QLabel* negrito(const QString& texto, QWidget* parent) {
    auto* label = new QLabel(texto, parent);
    label->setFont(AppTheme::current().font(13, QFont::Bold));
    return label;
}

// Built outside the coroutine: a braced list does not live in a coroutine's frame everywhere.
QList<ConfirmationSheet::Choice> escolhasDescarte() {
    return {{QStringLiteral("Cancelar"), QStringLiteral("Btn cancelar"), {}},
            {QStringLiteral("Descartar e voltar"), QStringLiteral("Btn descartar e voltar"), {}, true}};
}

}  // namespace recebimento_pagamento_page

RecebimentoPagamentoPage::RecebimentoPagamentoPage(std::shared_ptr<RecebimentoPagamentoController> controller,
                                                   std::optional<VendaDto> venda, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("RecebimentoPagamentoPage"));
    // Has to precede the load, which reads the customer and the sale's own receipts from it.
    controller_->setVenda(std::move(venda));
    auto* conteudo = new QWidget;
    auto* layout = new QVBoxLayout(conteudo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarWidget(QStringLiteral("Recebimentos")));
    corpoWidget_ = new QWidget;
    corpo_ = new QBoxLayout(QBoxLayout::LeftToRight, corpoWidget_);
    corpo_->setContentsMargins(0, 0, 0, 0);
    // In portrait no layout moves the totals, so the body's resizes are watched to place them
    // again.
    corpoWidget_->installEventFilter(this);
    layout->addWidget(corpoWidget_, 1);
    // Built before the list because atualizar() writes to its labels at the first changed(), when
    // loading begins. It gets its parent later, in dispor().
    lateral_ = totais();
    auto* guarda = new PopScopeWidget(conteudo, false, this);
    // Attempts to leave arrive at sair(), which decides whether to ask first.
    guarda->setOnPopInvoked([this](bool didPop) { sair(didPop); });
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(guarda);
    auto* mensagem = new QLabel(QStringLiteral("Carregando recebimentos"));
    mensagem->setObjectName(QStringLiteral("Carregando recebimentos"));
    mensagem->setAlignment(Qt::AlignCenter);
    // Belongs to no layout, as it has to cover the whole page; resizeEvent() gives it its size.
    carregando_ = new LoadWidget(false, mensagem, false, this);
    connect(controller_.get(), &RecebimentoPagamentoController::changed, this, &RecebimentoPagamentoPage::atualizar);
}

RecebimentoPagamentoPage::~RecebimentoPagamentoPage() = default;

void RecebimentoPagamentoPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (carregada_) return;
    // Set before the load starts: showing the page again must not run load() twice, since it
    // appends to the lines it already has.
    carregada_ = true;
    // The returned task is dropped; a QCoro task starts at once and runs on without being awaited.
    carregar();
}

QCoro::Task<> RecebimentoPagamentoPage::carregar() {
    QPointer<RecebimentoPagamentoPage> self(this);
    // Held by the coroutine itself, so the controller outlives the wait even if the page is
    // destroyed during it.
    const std::shared_ptr<RecebimentoPagamentoController> controller = controller_;
    std::exception_ptr falha;
    try {
        QCoro::Task<> carga = controller->load();
        co_await std::move(carga);
    } catch (...) {
        // Kept until the page is laid out, so the dialog opens over whatever lines were read
        // before the failure.
        falha = std::current_exception();
    }
    if (!self) co_return;
    lista_ = lista();
    dispor();
    atualizar();
    if (falha) ErrorDialog::show(this, falha);
}

bool RecebimentoPagamentoPage::eventFilter(QObject* watched, QEvent* event) {
    // The totals being absent from the layout is the sign of portrait; in landscape the layout
    // places them.
    if (watched == corpoWidget_ && event->type() == QEvent::Resize && lista_ && corpo_->indexOf(lateral_) < 0)
        sobreporTotais();
    return QWidget::eventFilter(watched, event);
}

void RecebimentoPagamentoPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    carregando_->setGeometry(rect());
    carregando_->raise();
    // A square page counts as portrait, here and in dispor().
    const bool paisagem = width() > height();
    // The layout's direction records the last arrangement, so the page is rearranged only when the
    // orientation flips.
    if (lista_ && paisagem != (corpo_->direction() == QBoxLayout::LeftToRight)) dispor();
}

QWidget* RecebimentoPagamentoPage::lista() {
    using namespace recebimento_pagamento_page;
    if (controller_->recebimentosPagamentos().isEmpty()) {
        auto* vazio = new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum registro encontrado."));
        vazio->setObjectName(QStringLiteral("RecebimentosPagamentosListWidget"));
        return vazio;
    }
    auto* rolagem = new QScrollArea;
    rolagem->setObjectName(QStringLiteral("RecebimentosPagamentosListWidget"));
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    auto* linhas = new QWidget;
    auto* coluna = new QVBoxLayout(linhas);
    coluna->setSpacing(0);
    linhas_ = coluna;
    auto* cabecalho = new QHBoxLayout;
    // Lined up with the rows' texts, past their check boxes.
    cabecalho->setContentsMargins(QCheckBox().sizeHint().width() + 8, 0, 0, 6);
    cabecalho->addWidget(negrito(QStringLiteral("Vencimento"), linhas), 1);
    cabecalho->addWidget(negrito(QStringLiteral("Emissão"), linhas), 1);
    cabecalho->addWidget(negrito(QStringLiteral("Valor"), linhas), 0, Qt::AlignRight);
    coluna->addLayout(cabecalho);
    todos_ = new QCheckBox(QStringLiteral("Selecionar todos"), linhas);
    todos_->setObjectName(QStringLiteral("Selecionar todos"));
    // Uses clicked and not toggled, as setChecked() does not emit clicked. Otherwise unticking one
    // row would make atualizar() clear this box, and that would untick all the other rows.
    connect(todos_, &QCheckBox::clicked, this, [this](bool marcado) { controller_->setSelecionarTodos(marcado); });
    coluna->addWidget(todos_, 0, Qt::AlignLeft);
    // Read once, so all rows judge their due dates against the same day even if midnight passes
    // meanwhile.
    const QDate hoje = Clock::current().now().date();
    for (const auto& recebimento : controller_->recebimentosPagamentos()) {
        coluna->addWidget(divisor(linhas));
        auto* linha = new QHBoxLayout;
        linha->setSpacing(8);
        auto* marca = new QCheckBox(linhas);
        marca->setObjectName(QStringLiteral("Selecionar ") + recebimento->contaPagarReceber.documento);
        marca->setChecked(recebimento->selecionado());
        // The box does not own the line; the pointer turns null if the store goes first.
        QPointer<RecebimentoPagamentoStore> store(recebimento.get());
        connect(marca, &QCheckBox::clicked, this, [store](bool marcado) {
            if (store) store->setSelecionado(marcado);
        });
        connect(recebimento.get(), &RecebimentoPagamentoStore::selecionadoChanged, marca, &QCheckBox::setChecked);
        linha->addWidget(marca);
        linha->addWidget(new RecebimentoPagamentoWidget(*recebimento, true, hoje, linhas), 1);
        coluna->addLayout(linha);
    }
    // Takes the spare height, so a few rows stay together at the top.
    coluna->addStretch(1);
    rolagem->setWidget(linhas);
    return rolagem;
}

recebimento_pagamento_page::FundoTotais* RecebimentoPagamentoPage::totais() {
    using namespace recebimento_pagamento_page;
    auto* lateral = new FundoTotais;
    auto* coluna = new QVBoxLayout(lateral);
    colunaTotais_ = coluna;
    // The column holds stretch, card, stretch, button, at indexes 0 to 3. dispor() sets the
    // stretches by index 0 and 2, so an item added before them changes what it reaches.
    coluna->addStretch(0);
    auto* cartao = new QFrame(lateral);
    cartao->setObjectName(QStringLiteral("TotaisWidget"));
    // Selected by object name, so the background and rounding do not spread to the labels inside.
    cartao->setStyleSheet(QStringLiteral("#TotaisWidget { background: %1; border-radius: 8px; }").arg(AppTheme::surface().name()));
    auto* linhas = new QVBoxLayout(cartao);
    linhas->setContentsMargins(16, 12, 16, 12);
    const auto linha = [&](const QString& rotulo, bool destaque) {
        auto* l = new QHBoxLayout;
        auto* nome = new QLabel(rotulo, cartao);
        auto* valor = new QLabel(cartao);
        // The total stands out by its weight, at the size of the rows above it.
        for (QLabel* texto : {nome, valor}) {
            QFont fonte = texto->font();
            fonte.setBold(destaque);
            texto->setFont(fonte);
        }
        // The label without its colon becomes the name of the value: "Subtotal:" gives "Subtotal",
        // by which the tests find it.
        valor->setObjectName(QString(rotulo).remove(QLatin1Char(':')));
        l->addWidget(nome);
        l->addStretch(1);
        l->addWidget(valor);
        linhas->addLayout(l);
        return valor;
    };
    subtotal_ = linha(QStringLiteral("Subtotal:"), false);
    juros_ = linha(QStringLiteral("Juros:"), false);
    multa_ = linha(QStringLiteral("Multa:"), false);
    total_ = linha(QStringLiteral("Total:"), true);
    coluna->addWidget(cartao);
    coluna->addStretch(1);
    ButtonWidgetOptions opcoes;
    opcoes.key = QStringLiteral("Confirmar");
    confirmar_ = new ButtonWidget([this] { confirmar(); }, QStringLiteral("Confirmar"), opcoes, lateral);
    coluna->addWidget(confirmar_);
    return lateral;
}

// Arranges the page for its present shape. Needs lista_ to be built, and may run any number of
// times.
void RecebimentoPagamentoPage::dispor() {
    using namespace recebimento_pagamento_page;
    const bool paisagem = width() > height();
    // Both are taken out first, so neither is in the layout twice; removing one that is not there
    // does nothing.
    corpo_->removeWidget(lista_);
    corpo_->removeWidget(lateral_);
    corpo_->setDirection(paisagem ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Beside the list the card stands at the top and the button at the foot; over it both sit
    // at the foot, under the backdrop's fade.
    colunaTotais_->setStretch(0, paisagem ? 0 : 1);
    colunaTotais_->setStretch(2, paisagem ? 1 : 0);
    colunaTotais_->setContentsMargins(16, paisagem ? 16 : 0, 16, paisagem ? 16 : 8);
    // Measured after the margins above are set, since they are part of the height the totals ask
    // for.
    const int rodape = paisagem ? 0 : alturaSobreposta(lateral_);
    // The free foot goes inside the scrolled content, so the list still fills the page while its
    // last row can rise above the totals. The empty notice has no such column and takes the margin
    // itself.
    if (linhas_) linhas_->setContentsMargins(16, kMargemLista, 16, paisagem ? kMargemLista : rodape);
    else lista_->setContentsMargins(0, 0, 0, rodape);
    lateral_->setSobreposto(!paisagem);
    if (paisagem) {
        // Half the page but at least 320: a page 1024 wide gives 512, one 600 wide gives 320.
        lista_->setMinimumWidth(std::max(kLarguraMinimaLista, width() / 2));
        corpo_->addWidget(lista_, 1);
        corpo_->addWidget(lateral_, 1);
    } else {
        // Undoes the landscape minimum, which would otherwise keep the narrower page from
        // shrinking.
        lista_->setMinimumWidth(0);
        corpo_->addWidget(lista_, 1);
        // In landscape addWidget() sets the parent; here nothing else does. setParent() also hides
        // the widget, so the show() below is needed.
        if (lateral_->parentWidget() != corpoWidget_) lateral_->setParent(corpoWidget_);
    }
    // Shown and laid out at once: the totals over the list show at once, and so must the list.
    lista_->show();
    lateral_->show();
    // Applies the new geometry now instead of at the next event, before the totals are placed over
    // the list.
    corpo_->activate();
    if (!paisagem) sobreporTotais();
}

void RecebimentoPagamentoPage::sobreporTotais() {
    const int altura = recebimento_pagamento_page::alturaSobreposta(lateral_);
    // Anchored to the foot: in a body 1300 high with 172 of totals, they start at 1128.
    lateral_->setGeometry(0, corpoWidget_->height() - altura, corpoWidget_->width(), altura);
    // List and totals are siblings, so the totals must be raised to be drawn over the rows and
    // take the clicks.
    lateral_->raise();
}

void RecebimentoPagamentoPage::atualizar() {
    carregando_->setShown(controller_->isLoading());
    subtotal_->setText(DoubleExtension::money(controller_->totalRecebimentos()));
    juros_->setText(DoubleExtension::money(controller_->totalJuros()));
    multa_->setText(DoubleExtension::money(controller_->totalMulta()));
    total_->setText(DoubleExtension::money(controller_->totalRecebimentosComJurosMulta()));
    // Null until the list is built, and it stays null when there are no lines.
    if (todos_) todos_->setChecked(controller_->selecionarTodos());
    // Depends on a change and not on a tick, so unticking receipts already in the sale can be
    // confirmed too.
    confirmar_->setEnabled(!controller_->recebimentosPagamentos().isEmpty() && controller_->temAlteracao());
}

QCoro::Task<> RecebimentoPagamentoPage::confirmar() {
    if (fechada_) co_return;
    QPointer<RecebimentoPagamentoPage> self(this);
    // Taken once, so what is checked is exactly what is handed back, even if a tick changes during
    // the wait.
    const RecebimentoPagamentoStores escolhidos = controller_->selecionados();
    try {
        // The checks read the database off this thread; the lines stay here. Named before it
        // is awaited: GCC 12 destroys a lambda built inside the awaited call twice.
        auto validacao = [controller = controller_, escolhidos](LoadingDialogController&) {
            controller->validar(escolhidos);
        };
        co_await LoadingDialog::inProgress(this, QStringLiteral("Validando recebimentos..."), std::move(validacao));
    } catch (...) {
        // fechada_ is still false here, so the page stays open and the user can change the ticks
        // and try again.
        if (self) ErrorDialog::show(this, std::current_exception());
        co_return;
    }
    // Checked again because the page may have been left or destroyed while the checks ran.
    if (!self || fechada_) co_return;
    // Set before the pop, so that a call of sair() caused by it returns at once.
    fechada_ = true;
    // The list may be empty, which tells the sale to drop the receipts it carried.
    Navigator::instance().popRoute(QVariant::fromValue(escolhidos));
}

QCoro::Task<> RecebimentoPagamentoPage::sair(bool didPop) {
    // Nothing is left to do once the route has gone or confirmar() has begun closing it.
    if (didPop || fechada_) co_return;
    QPointer<RecebimentoPagamentoPage> self(this);
    if (controller_->temAlteracao()) {
        const RouteAnswer resposta = co_await ConfirmationSheet::show(
            this, QStringLiteral("DescartarRecebimentos"), QStringLiteral("Descartar alterações e voltar?"),
            recebimento_pagamento_page::escolhasDescarte());
        // Any answer but the confirming one keeps the page and its ticks.
        if (!self || fechada_ || !confirmedByRoute(resposta)) co_return;
    }
    fechada_ = true;
    // Closes without a value, unlike confirmar(), whose empty list is itself an answer.
    Navigator::instance().popRoute();
}
