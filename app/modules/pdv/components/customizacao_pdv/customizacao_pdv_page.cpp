/*
 * Lays out the PDV customisation form and ties each input to the controller. User input goes to
 * the controller through its setters; the controller's change signal runs `refresh`, which copies
 * the state back into the widgets. The limit's text is the exception: it is filled once, after
 * loading. The page closes through `salvar` or `sair`, which share `fechada_` so that the route is
 * popped once, with the saved record as its result when there was a save.
 */
#include "app/modules/pdv/components/customizacao_pdv/customizacao_pdv_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/pdv/components/customizacao_pdv/customizacao_pdv_controller.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/confirmations/form_confirmation_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/info_widget.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/components/widgets/scroll_area.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/input_masked.h"

namespace {

// The highest limit accepted, itself included; the error message formats this same constant, so
// the text follows any change to it.
constexpr double kLimiteMaximoCpf = 999999999999.0;

// Answers the error to show under the field, or a null string when the text is accepted.
QString validarLimiteCpf(const QString& texto) {
    // Blank text is caught before the conversion, so spaces alone read as a missing value and not
    // as a wrong format.
    if (texto.trimmed().isEmpty()) return QStringLiteral("Campo obrigatório");
    double valor = 0;
    try {
        valor = StringExtension::convertToDouble(texto);
    } catch (const std::exception&) {
        return QStringLiteral("Formato inválido");
    }
    if (valor > kLimiteMaximoCpf) return QStringLiteral("O valor máximo é ") + DoubleExtension::formatted(kLimiteMaximoCpf);
    return QString();
}

}  // namespace

// The order matters at the end: the widgets exist first, then the change signal is connected, then
// the record is loaded, and last the limit's text and the other inputs are filled from it.
CustomizacaoPDVPage::CustomizacaoPDVPage(std::shared_ptr<CustomizacaoPdvController> controller, AppController* app,
                                         QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), app_(app) {
    setObjectName(QStringLiteral("CustomizacaoPDVPage"));
    QToolButton* salvarBotao =
        AppBarWidget::iconButton(AppIcons::check(26, Qt::black), QStringLiteral("Salvar"), QStringLiteral("Btn salvar"));
    // The task is dropped here on purpose of the slot's void result: a QCoro task starts at once
    // and runs on without its handle.
    connect(salvarBotao, &QToolButton::clicked, this, [this] { salvar(); });
    AppBarOptions barra;
    barra.actions = {salvarBotao};
    auto* appBar = new AppBarWidget(QStringLiteral("Customização PDV"), barra);

    // `refresh` picks the page of this stack by position: 0 is the progress indicator, 1 the
    // scrolled form. They must be added in that order.
    corpo_ = new QStackedWidget;
    auto* carregando = new QWidget;
    auto* carregandoLayout = new QVBoxLayout(carregando);
    carregandoLayout->addWidget(new CircularProgressIndicator, 0, Qt::AlignCenter);
    corpo_->addWidget(carregando);

    form_ = new FormWidget;
    form_->setObjectName(QStringLiteral("FormCustomizacaoPdv"));
    auto* coluna = new QVBoxLayout(form_);
    coluna->setContentsMargins(24, 16, 24, 24);
    coluna->setSpacing(12);

    QWidget* estoque = grupo(QStringLiteral("Estoque"), QStringLiteral("Defina a exibição de produto baseado em seu estoque."),
                             QStringLiteral("* Aplicada no Caixa, Delivery, Autoatendimento, Mesas e Comandas ."));
    apenasComEstoque_ = new QCheckBox(QStringLiteral("Exibir apenas produtos com estoque"), estoque);
    apenasComEstoque_->setObjectName(QStringLiteral("SwitchApenasProdutosComEstoque"));
    exibirEstoque_ = new QCheckBox(QStringLiteral("Exibir a quantidade de estoque de cada produto"), estoque);
    exibirEstoque_->setObjectName(QStringLiteral("SwitchExibirEstoque"));
    estoque->layout()->addWidget(apenasComEstoque_);
    estoque->layout()->addWidget(exibirEstoque_);
    coluna->addWidget(estoque);
    // `toggled` also fires on changes made by code, which is why `refresh` blocks signals while it
    // sets the boxes.
    connect(apenasComEstoque_, &QCheckBox::toggled, this, [this](bool v) { controller_->setApenasProdutosComEstoque(v); });
    connect(exibirEstoque_, &QCheckBox::toggled, this, [this](bool v) { controller_->setExibirEstoque(v); });

    QWidget* pagina = grupo(QStringLiteral("Página principal"),
                            QStringLiteral("Defina qual página será exibida primeiro ao abrir o PDV em telas verticais: "
                                           "Produtos ou Resumo. Em telas horizontais as duas são exibidas juntas."),
                            QStringLiteral("* Aplicada no Caixa, Delivery, Autoatendimento, Mesas e Comandas."));
    // Both round buttons share one parent, so Qt keeps them exclusive without a button group.
    paginaProdutos_ = new QRadioButton(QStringLiteral("Página de produtos (ideal para escolha do produto em tela)"), pagina);
    paginaProdutos_->setObjectName(QStringLiteral("RadioPaginaProdutos"));
    paginaResumo_ =
        new QRadioButton(QStringLiteral("Página de resumo (ideal para adição de produto por código de barras)"), pagina);
    paginaResumo_->setObjectName(QStringLiteral("RadioPaginaResumo"));
    pagina->layout()->addWidget(paginaProdutos_);
    pagina->layout()->addWidget(paginaResumo_);
    coluna->addWidget(pagina);
    // `clicked` comes from the user and not from `setChecked`, so showing the loaded page does not
    // write to the controller.
    connect(paginaProdutos_, &QRadioButton::clicked, this, [this] { controller_->setPaginaPrincipalPdv(PaginasPdvEnum::produtos); });
    connect(paginaResumo_, &QRadioButton::clicked, this, [this] { controller_->setPaginaPrincipalPdv(PaginasPdvEnum::resumo); });

    grupoFiscal_ = grupo(QStringLiteral("Fiscal"), QString(), QString());
    grupoFiscal_->setObjectName(QStringLiteral("GrupoFiscal"));
    solicitarCpf_ = new QCheckBox(QStringLiteral("Solicitar CPF na nota fiscal ao finalizar a venda"), grupoFiscal_);
    solicitarCpf_->setObjectName(QStringLiteral("SwitchSolicitarCpf"));
    definirLimite_ = new QCheckBox(QStringLiteral("CPF/CNPJ obrigatório acima do valor limite:"), grupoFiscal_);
    definirLimite_->setObjectName(QStringLiteral("CheckDefinirLimiteCpf"));
    TextFormFieldOptions limite;
    limite.label = QStringLiteral("Limite");
    limite.prefix = QStringLiteral("R$");
    limite.required = true;
    limite.key = QStringLiteral("valor_limite_cpf");
    limite.formatter = std::shared_ptr<TextInputFormatter>(InputMasked::currency());
    limite.validator = validarLimiteCpf;
    // Each edit reaches the controller at once, so `alterado` is right even before the field loses
    // focus. Blank text counts as 0 here, while the validator still refuses it on saving; text
    // that cannot be converted leaves the last good value in the controller.
    limite.onChanged = [this](const QString& texto) {
        double valor = 0;
        try {
            valor = texto.trimmed().isEmpty() ? 0 : StringExtension::convertToDouble(texto);
        } catch (const std::exception&) {
            return;  // the check when saving says so
        }
        controller_->setValorLimiteCpf(valor);
    };
    limite_ = new TextFormFieldWidget(limite, grupoFiscal_);
    // An indented box that shows the flag and the amount as dependent on the CPF request above
    // them.
    auto* recuo = new QWidget(grupoFiscal_);
    auto* recuoLayout = new QVBoxLayout(recuo);
    recuoLayout->setContentsMargins(24, 0, 0, 0);
    recuoLayout->addWidget(definirLimite_);
    recuoLayout->addWidget(limite_);
    grupoFiscal_->layout()->addWidget(solicitarCpf_);
    grupoFiscal_->layout()->addWidget(recuo);
    coluna->addWidget(grupoFiscal_);
    connect(solicitarCpf_, &QCheckBox::toggled, this, [this](bool v) { controller_->setSolicitarCpf(v); });
    connect(definirLimite_, &QCheckBox::toggled, this, [this](bool v) { controller_->setDefinirLimiteCpf(v); });

    QWidget* formas = grupo(QStringLiteral("Formas de pagamento"),
                            QStringLiteral("Defina as formas de pagamento disponibilizadas na negociação."),
                            QStringLiteral("* Aplicada no Caixa, Delivery, Mesas e Comandas. Não se aplica ao Autoatendimento."));
    // The cast holds because `grupo` lays its box out with a QVBoxLayout; another layout there
    // would break it.
    formas_ = static_cast<QVBoxLayout*>(formas->layout());
    coluna->addWidget(formas);
    for (EnumFormaPagamento forma : CustomizacaoPdvController::formasElegiveis()) {
        auto* check = new QCheckBox(EnumFormaPagamentoExtension::descricao(forma), formas);
        check->setObjectName(QStringLiteral("CheckForma ") + EnumFormaPagamentoExtension::descricao(forma));
        // The enum's value travels with the box, so `refresh` can find the method without relying
        // on the order of the boxes.
        check->setProperty("forma", EnumFormaPagamentoExtension::value(forma));
        formas_->addWidget(check);
        checksFormas_ << check;
        connect(check, &QCheckBox::clicked, this, [this, forma, check](bool marcado) {
            try {
                controller_->habilitarFormasPagamentoPDV(forma, marcado);
            } catch (const std::exception& e) {
                ErrorDialog::show(this, e);
                // The box has already changed its own mark when the controller refuses. The
                // refusal comes before the list changes, so no signal would restore the mark; this
                // call does.
                refresh();
                Q_UNUSED(check);
            }
        });
    }

    QWidget* padrao = grupo(QStringLiteral("Forma de pagamento padrão"),
                            QStringLiteral("Defina a forma de pagamento sugerida (pré-selecionada) ao iniciar uma nova negociação."),
                            QStringLiteral("* Disponível apenas para o módulo Caixa."));
    auto* rotulo = new QLabel(QStringLiteral("Forma de pagamento padrão"), padrao);
    rotulo->setProperty("role", QStringLiteral("small"));
    formaPadrao_ = new QComboBox(padrao);
    formaPadrao_->setObjectName(QStringLiteral("DropdownFormaPagamentoPadrao"));
    padrao->layout()->addWidget(rotulo);
    padrao->layout()->addWidget(formaPadrao_);
    coluna->addWidget(padrao);
    // `activated` answers to the user's choice alone, so refilling the list in `refresh` does not
    // change the default.
    connect(formaPadrao_, &QComboBox::activated, this, [this](int indice) {
        const QVariant valor = formaPadrao_->itemData(indice);
        // The first entry carries no data, so its value is invalid and clears the default.
        controller_->setFormaPagamentoPadrao(valor.isValid() ? EnumFormaPagamentoExtension::getByValue(valor.toInt())
                                                             : std::nullopt);
    });

    auto* info = new InfoWidget(QStringLiteral("As configurações definidas acima serão aplicadas somente neste dispositivo."));
    coluna->addWidget(info);
    coluna->addStretch();
    QScrollArea* scroll = newScrollArea(form_);
    scroll->setObjectName(QStringLiteral("ScrollCustomizacaoPdv"));
    corpo_->addWidget(scroll);

    auto* conteudo = new QWidget;
    auto* layout = new QVBoxLayout(conteudo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(appBar);
    layout->addWidget(corpo_, 1);
    // Attempts to leave are passed to `sair`, which decides whether to close, ask or stay.
    auto* guarda = new PopScopeWidget(conteudo, false, this);
    guarda->setOnPopInvoked([this](bool didPop) { sair(didPop); });
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(guarda);

    // A tick box or a round button answers only on its mark and text: each keeps its own width.
    for (QAbstractButton* b : form_->findChildren<QAbstractButton*>())
        if (QWidget* pai = b->parentWidget(); pai && pai->layout()) pai->layout()->setAlignment(b, Qt::AlignLeft);

    // Connected before loading, so that the controller's notices already reach the widgets. The
    // page is the receiver, so the connection ends with it.
    connect(controller_.get(), &ObservableStore::changed, this, &CustomizacaoPDVPage::refresh);
    try {
        controller_->load();
    } catch (const std::exception& e) {
        // No settings record: the page keeps its initial values; a save then fails and says so.
        Logger::saveLogFile(e);
    }
    // The text is set here and not in `refresh`: every edit changes the controller and so runs
    // `refresh`, which would otherwise reformat the text under the user's cursor.
    limite_->setText(DoubleExtension::moneyWithoutSymbol(controller_->valorLimiteCpf()));
    // Needed after a failed load too, to show the initial values whatever notices came before.
    refresh();
}

// Answers a box without a parent, which the caller places in a layout that takes it over. The
// caller adds its inputs through the box's `layout()`, below the heading.
QWidget* CustomizacaoPDVPage::grupo(const QString& titulo, const QString& explicacao, const QString& nota) {
    auto* caixa = new QWidget;
    caixa->setObjectName(QStringLiteral("Grupo ") + titulo);
    auto* layout = new QVBoxLayout(caixa);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(6);
    auto* cabecalho = new QLabel(titulo, caixa);
    cabecalho->setFont(AppTheme::current().font(16, QFont::DemiBold));
    layout->addWidget(cabecalho);
    // The note hangs on the explanation: with an empty explanation neither is shown, as in the
    // fiscal group.
    if (!explicacao.isEmpty()) {
        auto* texto = new QLabel(explicacao + QStringLiteral("\n") + nota, caixa);
        texto->setWordWrap(true);
        texto->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
        layout->addWidget(texto);
    }
    return caixa;
}

// Copies the controller's whole state into the widgets, except the limit's text. It can run at any
// time and any number of times, since it writes nothing back.
void CustomizacaoPDVPage::refresh() {
    const CustomizacaoPdvController& c = *controller_;
    corpo_->setCurrentIndex(c.isLoading() ? 0 : 1);
    const auto marcar = [](QAbstractButton* b, bool v) {
        // Blocked so that the copy goes one way, from the controller to the widget, and the
        // setters are not called from here.
        const QSignalBlocker bloqueio(b);
        b->setChecked(v);
    };
    marcar(apenasComEstoque_, c.apenasProdutosComEstoque());
    marcar(exibirEstoque_, c.exibirEstoque());
    marcar(paginaProdutos_, c.paginaPrincipalPdv() == PaginasPdvEnum::produtos);
    marcar(paginaResumo_, c.paginaPrincipalPdv() == PaginasPdvEnum::resumo);
    // The fiscal group needs an invoice configuration with a digital certificate and NFC-e
    // enabled; a missing app, configuration or flag counts as no.
    const bool nfc = app_ && app_->nfeConfigDto() && app_->nfeConfigDto()->certificadoDigital &&
                     app_->nfeConfigDto()->nfcHabilitada.value_or(false);
    // Hiding the group does not clear its values: the controller keeps them and saves them with
    // the rest.
    grupoFiscal_->setVisible(nfc);
    marcar(solicitarCpf_, c.solicitarCpf());
    marcar(definirLimite_, c.definirLimiteCpf());
    // The inputs depend on one another in a chain: without the CPF request both the flag and the
    // amount are disabled; with the request but without the flag, the amount alone is.
    definirLimite_->setEnabled(c.solicitarCpf());
    limite_->setFieldEnabled(c.solicitarCpf() && c.definirLimiteCpf());
    for (QCheckBox* check : checksFormas_) {
        const auto forma = EnumFormaPagamentoExtension::getByValue(check->property("forma").toInt());
        marcar(check, forma && c.formasPagamentoHabilitadas().contains(*forma));
    }
    // The entries depend on which methods are enabled, so the list is rebuilt each time: entry 0
    // for none, then the enabled methods.
    const QSignalBlocker bloqueio(formaPadrao_);
    formaPadrao_->clear();
    formaPadrao_->addItem(QStringLiteral("Sem forma de pagamento padrão"));
    for (EnumFormaPagamento forma : c.formasDisponiveis())
        formaPadrao_->addItem(EnumFormaPagamentoExtension::descricao(forma), EnumFormaPagamentoExtension::value(forma));
    // A stored default that is not among the enabled methods is not found, and the -1 becomes
    // entry 0. That changes what is shown, not the controller's value.
    const int indice = c.formaPagamentoPadrao()
                           ? formaPadrao_->findData(EnumFormaPagamentoExtension::value(*c.formaPagamentoPadrao()))
                           : 0;
    formaPadrao_->setCurrentIndex(indice < 0 ? 0 : indice);
}

// Validates, saves behind a loading dialog and closes the page with the saved record. Invalid
// input or a failed save leaves the page open with the edits in place.
QCoro::Task<> CustomizacaoPDVPage::salvar() {
    // The page can be destroyed while the save is awaited, so `self` is tested before the page is
    // touched again.
    QPointer<CustomizacaoPDVPage> self(this);
    if (!form_->validate()) co_return;
    // The save holds its own share of the controller and of the result, so neither depends on the
    // page staying alive.
    const std::shared_ptr<CustomizacaoPdvController> controller = controller_;
    auto salvo = std::make_shared<AppConfigDto>();
    try {
        auto gravar = [controller, salvo](LoadingDialogController&) { *salvo = controller->save(); };
        QCoro::Task<> salvando = LoadingDialog::inProgress(
            this, QStringLiteral("Salvando configurações da customização do PDV..."), std::move(gravar));
        co_await std::move(salvando);
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
        co_return;
    }
    // `sair` may have closed the page during the wait; a second pop would hit the route below.
    if (!self || fechada_) co_return;
    // Set before the pop, so that a call to `sair` caused by it returns at its first line.
    fechada_ = true;
    Navigator::instance().popRoute(QVariant::fromValue(*salvo));
}

// Handles an attempt to leave. Without edits the page closes at once; with edits a sheet offers to
// save, and the page closes on a save or a discard.
QCoro::Task<> CustomizacaoPDVPage::sair(bool didPop) {
    if (didPop || fechada_) co_return;
    QPointer<CustomizacaoPDVPage> self(this);
    if (!controller_->alterado()) {
        fechada_ = true;
        Navigator::instance().popRoute();
        co_return;
    }
    // An optional, so that an empty value means nothing was saved; it is shared because the
    // sheet's callback fills it and this coroutine reads it afterwards.
    auto salvo = std::make_shared<std::optional<AppConfigDto>>();
    FormConfirmationWidget folha;
    folha.showSave = true;
    folha.onSave = [controller = controller_, salvo] { *salvo = controller->save(); };
    const bool descartado = co_await folha.show(this);
    // The same two checks as in `salvar`, since the sheet was awaited.
    if (!self || fechada_) co_return;
    // A save is looked at first and hands the record to the caller; a discard closes without a
    // result. With neither, the page stays open and keeps its edits.
    if (*salvo) {
        fechada_ = true;
        Navigator::instance().popRoute(QVariant::fromValue(**salvo));
    } else if (descartado) {
        fechada_ = true;
        Navigator::instance().popRoute();
    }
}
