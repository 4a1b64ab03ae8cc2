/*
 * Builds the service-fee screen over a `VendaTaxaServicoController`: the constructor lays out the
 * widgets, loads the sale's fees into the controller and creates one row per clone. A click on a
 * box goes through `alternar` to the controller, and the clone's `changed` signal brings the
 * accepted state back to the box. There are two ways out, `salvar` and `sair`, and both end in
 * `fechar`, whose `fechada_` flag stops either from running again on a page that is already
 * leaving.
 */
#include "app/modules/pdv/submodules/venda/submodules/taxa/pages/venda_taxa_servico_page.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/pdv/submodules/venda/submodules/taxa/controllers/venda_taxa_servico_controller.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/confirmations/form_confirmation_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/components/widgets/scroll_area.h"
#include "pkg_utils/extensions/double_extension.h"

namespace venda_taxa_servico_page {

// Page indexes of `corpo_`: the constructor inserts the widgets at these positions and `refresh`
// selects by them, so the two must stay in step.
enum Corpo { kCarregando = 0, kVazio = 1, kLista = 2 };

// A small icon with a muted caption, returned without a parent; the layout it is added to takes it
// over.
QWidget* marca(QPixmap icone, const QString& texto) {
    auto* caixa = new QWidget;
    auto* layout = new QHBoxLayout(caixa);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* imagem = new QLabel;
    imagem->setPixmap(icone);
    layout->addWidget(imagem);
    auto* rotulo = new QLabel(texto);
    rotulo->setFont(AppTheme::current().font(13));
    rotulo->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    layout->addWidget(rotulo);
    return caixa;
}

}  // namespace venda_taxa_servico_page

VendaTaxaServicoPage::VendaTaxaServicoPage(std::shared_ptr<VendaTaxaServicoController> controller,
                                           std::shared_ptr<VendaStore> venda, bool possuiParcelasPagas, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    using namespace venda_taxa_servico_page;
    setObjectName(QStringLiteral("VendaTaxaServicoPage"));
    QToolButton* salvarBotao =
        AppBarWidget::iconButton(AppIcons::check(26, Qt::black), QStringLiteral("Salvar"), QStringLiteral("Btn salvar"));
    connect(salvarBotao, &QToolButton::clicked, this, [this] { salvar(); });
    AppBarOptions barra;
    barra.actions = {salvarBotao};
    auto* appBar = new AppBarWidget(QStringLiteral("Taxas de serviço"), barra);

    corpo_ = new QStackedWidget;
    auto* carregando = new QWidget;
    auto* carregandoLayout = new QVBoxLayout(carregando);
    carregandoLayout->addWidget(new CircularProgressIndicator, 0, Qt::AlignCenter);
    corpo_->insertWidget(kCarregando, carregando);
    corpo_->insertWidget(kVazio, new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty,
                                                          QStringLiteral("Nenhuma taxa de serviço configurada.")));
    lista_ = new QWidget;
    lista_->setObjectName(QStringLiteral("ListaTaxas"));
    linhas_ = new QVBoxLayout(lista_);
    linhas_->setContentsMargins(8, 8, 8, 8);
    linhas_->setSpacing(0);
    corpo_->insertWidget(kLista, newScrollArea(lista_));

    auto* conteudo = new QWidget;
    auto* layout = new QVBoxLayout(conteudo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(appBar);
    layout->addWidget(corpo_, 1);
    // Attempts to leave the page are reported to `sair`, which decides whether to ask first,
    // instead of closing it directly.
    auto* guarda = new PopScopeWidget(conteudo, false, this);
    guarda->setOnPopInvoked([this](bool didPop) { sair(didPop); });
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(guarda);

    // Connected before `load` so that its loading state and its end both reach `refresh`.
    connect(controller_.get(), &ObservableStore::changed, this, &VendaTaxaServicoPage::refresh);
    // A failed load is shown and the page stays open; the controller's list is then still empty,
    // so the "no fees" body appears.
    try {
        controller_->load(std::move(venda), possuiParcelasPagas);
    } catch (const std::exception& e) {
        ErrorDialog::show(this, e);
    }
    // Rows are built this once. Later signals only switch the body or update a box, so a second
    // `load` would not renew the rows.
    montarLinhas();
    refresh();
}

// Shortens from the `textoCompleto` property and not from the label's text, which may already be
// cut: a row that grows again gets its full name back. The event is passed on so the label still
// handles its own resize.
bool VendaTaxaServicoPage::eventFilter(QObject* watched, QEvent* event) {
    // A name longer than its row ends in an ellipsis.
    if (event->type() == QEvent::Resize)
        if (auto* rotulo = qobject_cast<QLabel*>(watched))
            rotulo->setText(rotulo->fontMetrics().elidedText(rotulo->property("textoCompleto").toString(), Qt::ElideRight,
                                                             rotulo->width()));
    return QWidget::eventFilter(watched, event);
}

void VendaTaxaServicoPage::refresh() {
    using namespace venda_taxa_servico_page;
    // Loading wins over the list's content, so an empty list is not announced before the load has
    // ended.
    corpo_->setCurrentIndex(controller_->isLoading() ? kCarregando : controller_->taxas().isEmpty() ? kVazio : kLista);
}

void VendaTaxaServicoPage::montarLinhas() {
    for (int i = 0; i < controller_->taxas().size(); ++i) {
        // Dividers go between rows only: three fees get two.
        if (i > 0) {
            auto* divisor = new QFrame(lista_);
            divisor->setFrameShape(QFrame::HLine);
            divisor->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::lightGrey().name()));
            linhas_->addWidget(divisor);
        }
        linhas_->addWidget(linha(i, controller_->taxas().at(i)));
    }
    // Takes the spare height, which keeps a short list at the top.
    linhas_->addStretch(1);
}

// Object names carry the position because two lines may share one configured fee and one name.
QWidget* VendaTaxaServicoPage::linha(int posicao, const std::shared_ptr<VendaTaxaServicoStore>& taxa) {
    using namespace venda_taxa_servico_page;
    auto* caixa = new QWidget(lista_);
    caixa->setObjectName(QStringLiteral("Taxa %1").arg(posicao));
    auto* layout = new QHBoxLayout(caixa);
    layout->setContentsMargins(8, 10, 8, 10);
    layout->setSpacing(12);
    auto* check = new QCheckBox(caixa);
    check->setObjectName(QStringLiteral("Check taxa %1").arg(posicao));
    check->setChecked(taxa->selecionada());
    layout->addWidget(check, 0, Qt::AlignTop);
    auto* textos = new QVBoxLayout;
    textos->setSpacing(4);
    const QString titulo = taxa->nome + QLatin1Char(' ') +
                           (taxa->isPercentual() ? DoubleExtension::percent(taxa->valor) : DoubleExtension::money(taxa->valor));
    auto* nome = new QLabel(caixa);
    nome->setObjectName(QStringLiteral("Titulo"));
    nome->setFont(AppTheme::current().font(16));
    // With its width hint ignored the label can be narrower than its text, so a long name is cut
    // by the event filter instead of widening the row.
    nome->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    nome->setMinimumWidth(0);
    nome->setToolTip(titulo);
    nome->setProperty("textoCompleto", titulo);
    nome->setText(titulo);
    // `eventFilter` treats any resized label it watches as one with `textoCompleto`, so that
    // property must be set wherever the filter is installed.
    nome->installEventFilter(this);
    textos->addWidget(nome);
    if (taxa->obrigatoria || taxa->gorjeta) {
        auto* marcas = new QHBoxLayout;
        marcas->setSpacing(12);
        if (taxa->obrigatoria) marcas->addWidget(marca(AppIcons::pushPin(14, AppTheme::muted()), QStringLiteral("Taxa obrigatória")));
        if (taxa->gorjeta) marcas->addWidget(marca(AppIcons::tag(14, AppTheme::muted()), QStringLiteral("Gorjeta")));
        marcas->addStretch(1);
        textos->addLayout(marcas);
    }
    layout->addLayout(textos, 1);
    // The box shows the copy's state: a refused or declined clearing puts the tick back.
    connect(check, &QCheckBox::clicked, this, [this, taxa, check](bool marcada) {
        const QSignalBlocker bloqueio(check);
        // By the time `clicked` arrives the box has already flipped. It is put back to the clone's
        // state first, and the wanted state travels on in `marcada`; an accepted change then comes
        // back through `changed`.
        check->setChecked(taxa->selecionada());
        alternar(taxa, marcada);
    });
    // The box is the receiver, so the connection ends with it. The signal blocker keeps this
    // update from sounding like a new change.
    connect(taxa.get(), &ObservableStore::changed, check, [check, taxa] {
        const QSignalBlocker bloqueio(check);
        check->setChecked(taxa->selecionada());
    });
    return caixa;
}

// Callers do not await this task, so it has to deal with its own exceptions; nobody else would
// show them.
QCoro::Task<> VendaTaxaServicoPage::alternar(std::shared_ptr<VendaTaxaServicoStore> taxa, bool marcada) {
    QPointer<VendaTaxaServicoPage> self(this);
    // A reference of its own keeps the controller alive if the page is destroyed while a dialog is
    // open.
    const std::shared_ptr<VendaTaxaServicoController> controller = controller_;
    try {
        co_await controller->toggle(this, std::move(taxa), marcada);
    } catch (...) {
        // With the page gone there is nothing to show the error on, and it is dropped.
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}

void VendaTaxaServicoPage::salvar() {
    // A second click during the closing would otherwise save again and pop one more route.
    if (fechada_) return;
    try {
        controller_->save();
    } catch (const std::exception& e) {
        ErrorDialog::show(this, e);
        // After a failed save the page stays open with the clones as they were, so the operator
        // can try again.
        return;
    }
    fechar();
}

void VendaTaxaServicoPage::fechar() {
    // Set before the pop, so that a call to `sair` or `salvar` set off by it returns at once.
    fechada_ = true;
    Navigator::instance().popRoute();
}

QCoro::Task<> VendaTaxaServicoPage::sair(bool didPop) {
    // Nothing is left to decide when the route has already gone.
    if (didPop || fechada_) co_return;
    QPointer<VendaTaxaServicoPage> self(this);
    if (!controller_->formChanged()) {
        fechar();
        co_return;
    }
    // The sheet's save runs off the screen's thread: it only takes the choice, and the sale's
    // stores are written here, back on it.
    auto salvou = std::make_shared<bool>(false);
    FormConfirmationWidget folha;
    folha.showSave = true;
    folha.onSave = [salvou] { *salvou = true; };
    // Three outcomes follow: save, discard, or neither, which leaves the page open with its
    // changes.
    const bool descartado = co_await folha.show(this);
    // While the sheet was open the page may have been destroyed or closed another way.
    if (!self || fechada_) co_return;
    if (*salvou)
        salvar();
    else if (descartado)
        fechar();
}
