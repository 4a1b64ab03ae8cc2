#include "app/modules/administrativo/balanca_checkout_config/pages/balanca_checkout_config_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/form_entry_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/success_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/drop_down_button_widget.h"

namespace balanca_checkout_config_page {

const QString kObrigatorio = QStringLiteral("Campo obrigatório");

// The entries of a drop-down, replaced in place so the box keeps its place in the form.
void definirItens(DropDownButtonWidget* dropDown, const QList<DropDownItem>& itens, const QVariant& valor) {
    QComboBox* combo = dropDown->comboBox();
    combo->clear();
    for (const DropDownItem& item : itens) combo->addItem(item.text, item.value);
    dropDown->setValue(valor);
}

template <typename E, std::size_t N>
QList<DropDownItem> itensDe(const E (&todos)[N], QString (*label)(E)) {
    QList<DropDownItem> itens;
    for (const E e : todos) itens << DropDownItem{label(e), int(e)};
    return itens;
}

QList<DropDownItem> itensNumericos(const QList<int>& valores) {
    QList<DropDownItem> itens;
    for (const int v : valores) itens << DropDownItem{QString::number(v), v};
    return itens;
}

template <typename E>
QVariant valorDe(const std::optional<E>& e) {
    return e ? QVariant(int(*e)) : QVariant();
}

QVariant numero(const std::optional<int>& valor) { return valor ? QVariant(*valor) : QVariant(); }

std::optional<int> inteiro(const QVariant& valor) {
    if (!valor.isValid()) return std::nullopt;
    return valor.toInt();
}

QLabel* texto(const QString& conteudo, int tamanho, bool centralizado = false) {
    auto* label = new QLabel(conteudo);
    label->setWordWrap(true);
    label->setFont(AppTheme::current().font(tamanho));
    if (centralizado) label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace balanca_checkout_config_page

BalancaCheckoutConfigPage::BalancaCheckoutConfigPage(std::shared_ptr<BalancaCheckoutConfigController> controller,
                                                     QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    using namespace balanca_checkout_config_page;
    setObjectName(QStringLiteral("BalancaCheckoutConfigPage"));
    BalancaCheckoutConfigController* c = controller_.get();

    habilitar_ = new QCheckBox(QStringLiteral("Habilitar"));
    habilitar_->setObjectName(QStringLiteral("Habilitar"));
    habilitar_->setFont(AppTheme::current().font(15));
    connect(habilitar_, &QCheckBox::clicked, this, [c](bool marcado) {
        c->store().setHabilitada(marcado);
        c->setFormChanged(true);
    });
    QLabel* subtitulo = texto(QStringLiteral("Habilite a leitura do peso da balança de checkout conectada ao Caixa. \n"
                                             "A leitura será feita apenas para unidades com a opção \"Pesado no caixa\"."),
                              12);
    subtitulo->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    subtitulo->setContentsMargins(24, 0, 0, 8);

    modelo_ = dropDown(QStringLiteral("Modelo"), true, [c](const QVariant& v) {
        c->store().setModeloBalanca(EnumModeloBalancaExtension::getByValue(v.toInt()));
    });
    definirItens(modelo_, itensDe(EnumModeloBalancaExtension::kTodos, EnumModeloBalancaExtension::label), {});
    porta_ = dropDown(QStringLiteral("Porta"), true, [c](const QVariant& v) { c->store().setPorta(v.toString()); });

    naoEncontrei_ = new QPushButton(QStringLiteral("Não encontrei a porta de comunicação da minha balança"));
    naoEncontrei_->setObjectName(QStringLiteral("Não encontrei a porta de comunicação da minha balança"));
    naoEncontrei_->setFlat(true);
    naoEncontrei_->setCursor(Qt::PointingHandCursor);
    naoEncontrei_->setStyleSheet(QStringLiteral("QPushButton { text-decoration: underline; color: %1; border: none; "
                                                "text-align: left; padding: 4px 0px; font-size: 14px; }"
                                                "QPushButton:disabled { color: %2; }")
                                     .arg(AppTheme::onSurface().name(), AppTheme::lightGrey().name()));
    connect(naoEncontrei_, &QPushButton::clicked, this, [this] { opcoesDePorta(this); });

    baudRate_ = dropDown(QStringLiteral("Velocidade de comunicação (baud rates)"), true,
                         [c](const QVariant& v) { c->store().setBaudRate(inteiro(v)); });

    bits_ = dropDown(QStringLiteral("Bits"), true, [c](const QVariant& v) { c->store().setBits(inteiro(v)); });
    parity_ = dropDown(QStringLiteral("Parity"), true, [c](const QVariant& v) {
        c->store().setParity(EnumParityExtension::getByValue(v.toInt()));
    });
    definirItens(parity_, itensDe(EnumParityExtension::kTodos, EnumParityExtension::label), {});
    stopBits_ = dropDown(QStringLiteral("Stop bits"), false, [c](const QVariant& v) {
        c->store().setStopBits(EnumStopBitsExtension::getByValue(v.toInt()));
    });
    definirItens(stopBits_, itensDe(EnumStopBitsExtension::kTodos, EnumStopBitsExtension::label), {});
    sleep_ = campoNumero(QStringLiteral("Sleep (ms)"),
                         [](BalancaCheckoutConfigStore& s, std::optional<int> v) { s.setSleep(v); });
    tempoLimite_ = campoNumero(QStringLiteral("Tempo limite (ms)"),
                               [](BalancaCheckoutConfigStore& s, std::optional<int> v) { s.setTempoLimite(v); });

    secaoAvancada_ = new QWidget;
    auto* avancada = new QVBoxLayout(secaoAvancada_);
    avancada->setContentsMargins(0, 0, 0, 0);
    avancada->setSpacing(12);
    for (QWidget* campo : std::initializer_list<QWidget*>{bits_, parity_, stopBits_, sleep_, tempoLimite_})
        avancada->addWidget(campo);
    secaoAvancada_->hide();
    avancadas_ = new QToolButton;
    avancadas_->setObjectName(QStringLiteral("Configurações avançadas"));
    avancadas_->setText(QStringLiteral("Configurações avançadas"));
    avancadas_->setCheckable(true);
    avancadas_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    avancadas_->setArrowType(Qt::RightArrow);
    avancadas_->setAutoRaise(true);
    avancadas_->setFont(AppTheme::current().font(15, QFont::Medium));
    connect(avancadas_, &QToolButton::toggled, this, [this](bool aberta) {
        avancadas_->setArrowType(aberta ? Qt::DownArrow : Qt::RightArrow);
        secaoAvancada_->setVisible(aberta);
    });

    testar_ = new ButtonWidget([this] { testarComunicacao(this); }, QStringLiteral("Testar comunicação"),
                               {.key = QStringLiteral("Testar comunicação")});

    auto* conteudo = new QWidget;
    auto* layout = new QVBoxLayout(conteudo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(habilitar_, 0, Qt::AlignLeft);
    layout->addWidget(subtitulo);
    for (QWidget* w : std::initializer_list<QWidget*>{modelo_, porta_, naoEncontrei_, baudRate_, avancadas_, secaoAvancada_})
        layout->addWidget(w, 0, w == naoEncontrei_ || w == avancadas_ ? Qt::AlignLeft : Qt::Alignment());
    layout->addWidget(texto(QStringLiteral("Para realizar o teste é necessário que algum peso esteja sobre a balança."), 13, true));
    layout->addWidget(testar_);

    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("BalancaCheckoutConfigPage scaffold");
    options.onLoaded = [this] {
        connect(&controller_->store(), &ObservableStore::changed, this, [this] { refresh(); });
        preencherListas();
        sleep_->setText(controller_->store().valores().sleep ? QString::number(*controller_->store().valores().sleep) : QString());
        tempoLimite_->setText(controller_->store().valores().tempoLimite
                                  ? QString::number(*controller_->store().valores().tempoLimite)
                                  : QString());
        refresh();
    };
    connect(controller_.get(), &BalancaCheckoutConfigController::listasChanged, this, [this] { preencherListas(); });
    auto* scaffold = new ScaffoldForm(QStringLiteral("Balança checkout"), controller_,
                                      {new CenterBox(conteudo, {.behavior = BoxBehavior::card})}, std::move(options));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scaffold);
    refresh();
}

DropDownButtonWidget* BalancaCheckoutConfigPage::dropDown(const QString& label, bool obrigatorio,
                                                          std::function<void(const QVariant&)> escolher) {
    BalancaCheckoutConfigController* c = controller_.get();
    DropDownButtonOptions o;
    o.label = label;
    o.key = label;
    o.expanded = true;
    o.onChanged = escolher;
    o.onSaved = escolher;
    if (obrigatorio)
        o.validator = [c](const QVariant& v) {
            return c->store().habilitada() && !v.isValid() ? balanca_checkout_config_page::kObrigatorio : QString();
        };
    return new DropDownButtonWidget(std::move(o));
}

TextFormFieldWidget* BalancaCheckoutConfigPage::campoNumero(const QString& label,
                                                            void (*definir)(BalancaCheckoutConfigStore&, std::optional<int>)) {
    BalancaCheckoutConfigController* c = controller_.get();
    const auto guardar = [c, definir](const QString& t) {
        definir(c->store(), t.trimmed().isEmpty() ? std::nullopt : std::optional<int>(t.toInt()));
    };
    auto* campo = new TextFormFieldWidget({
        .label = label,
        .required = true,
        .validator = [c](const QString& t) {
            return c->store().habilitada() && t.trimmed().isEmpty() ? balanca_checkout_config_page::kObrigatorio : QString();
        },
        .onSaved = guardar,
        .onChanged = guardar,
        // Nine digits always read as an integer.
        .maxLength = 9,
        .key = label,
    });
    campo->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), campo));
    return campo;
}

void BalancaCheckoutConfigPage::preencherListas() {
    using namespace balanca_checkout_config_page;
    const BalancaCheckoutConfigDto& v = controller_->store().valores();
    QList<DropDownItem> portas;
    for (const QString& p : controller_->portasDisponiveis()) portas << DropDownItem{p, p};
    definirItens(porta_, portas, v.porta.isEmpty() ? QVariant() : QVariant(v.porta));
    definirItens(baudRate_, itensNumericos(controller_->baudRatesDisponiveis()), numero(v.baudRate));
    definirItens(bits_, itensNumericos(controller_->bitsDisponiveis()), numero(v.bits));
}

void BalancaCheckoutConfigPage::refresh() {
    using namespace balanca_checkout_config_page;
    const BalancaCheckoutConfigDto& v = controller_->store().valores();
    habilitar_->setChecked(v.habilitada);
    modelo_->setValue(valorDe(v.modeloBalanca));
    porta_->setValue(v.porta.isEmpty() ? QVariant() : QVariant(v.porta));
    baudRate_->setValue(numero(v.baudRate));
    bits_->setValue(numero(v.bits));
    parity_->setValue(valorDe(v.parity));
    stopBits_->setValue(valorDe(v.stopBits));
    for (DropDownButtonWidget* d : {modelo_, porta_, baudRate_, bits_, parity_, stopBits_}) d->comboBox()->setEnabled(v.habilitada);
    for (TextFormFieldWidget* t : {sleep_, tempoLimite_}) t->setFieldEnabled(v.habilitada);
    naoEncontrei_->setEnabled(v.habilitada);
    testar_->setEnabled(v.habilitada);
}

QCoro::Task<> BalancaCheckoutConfigPage::opcoesDePorta(QPointer<BalancaCheckoutConfigPage> page) {
    enum class Opcao { nenhuma, atualizar, informar };
    auto escolha = std::make_shared<Opcao>(Opcao::nenhuma);
    auto* lista = new QWidget;
    auto* layout = new QVBoxLayout(lista);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const auto& item : {std::pair{QStringLiteral("Atualizar a lista de portas disponíveis"), Opcao::atualizar},
                             std::pair{QStringLiteral("Informar a porta manualmente"), Opcao::informar}}) {
        const QString& texto = item.first;
        const Opcao opcao = item.second;
        auto* botao = new QPushButton(texto);
        botao->setObjectName(texto);
        botao->setFlat(true);
        botao->setCursor(Qt::PointingHandCursor);
        botao->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 12px 4px; font-size: 15px; }"));
        QObject::connect(botao, &QPushButton::clicked, botao, [escolha, opcao, botao] {
            *escolha = opcao;
            DialogRoute::closeRouteOf(botao);
        });
        layout->addWidget(botao);
    }
    DefaultDialogOptions options;
    options.key = QStringLiteral("Opções");
    options.title = QStringLiteral("Opções");
    options.width = 480;
    co_await DialogRoute::showCard(page, new DefaultDialog(lista, options));
    if (!page) co_return;
    try {
        if (*escolha == Opcao::atualizar) page->controller_->carregarPortasSeriais();
        if (*escolha == Opcao::informar) co_await informarPorta(page);
    } catch (const std::exception& error) {
        if (page) ErrorDialog::show(page, error);
    }
}

QCoro::Task<> BalancaCheckoutConfigPage::informarPorta(QPointer<BalancaCheckoutConfigPage> page) {
    auto* form = new FormWidget;
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    auto digitada = std::make_shared<QString>();
    auto* campo = new TextFormFieldWidget({.label = QStringLiteral("Porta"),
                                           .onSaved = [digitada](const QString& t) { *digitada = t; },
                                           .key = QStringLiteral("Porta manual")});
    layout->addWidget(campo);
    auto* dica = new QLabel(QStringLiteral("Exemplo: COM1, COM2"));
    dica->setStyleSheet(QStringLiteral("font-size: 12px; color: %1;").arg(AppTheme::muted().name()));
    layout->addWidget(dica);
    FormEntryDialogOptions opcoes;
    opcoes.routeKey = QStringLiteral("Porta");
    opcoes.title = QStringLiteral("Porta");
    opcoes.confirmarComEnter = campo->lineEdit();
    opcoes.foco = campo->lineEdit();
    const bool confirmado = co_await FormEntryDialog::show(page, form, std::move(opcoes));
    if (!confirmado || !page) co_return;
    page->controller_->informarPortaDeComunicacao(*digitada);
}

QCoro::Task<> BalancaCheckoutConfigPage::testarComunicacao(QPointer<BalancaCheckoutConfigPage> page) {
    std::shared_ptr<BalancaCheckoutConfigController> c = page->controller_;
    if (!c->store().habilitada()) co_return;
    std::exception_ptr falha;
    auto peso = std::make_shared<double>(0);
    try {
        // A missing setting fails here, before the loading dialog and before any port.
        auto leitura = std::make_shared<QCoro::Task<double>>(c->testarComunicacao());
        const std::function<QCoro::Task<>(LoadingDialogController&)> pesar =
            [leitura, peso](LoadingDialogController&) -> QCoro::Task<> { *peso = co_await std::move(*leitura); };
        co_await LoadingDialog::whileAwaiting(page, QStringLiteral("Pesando item..."), pesar);
    } catch (...) {
        falha = std::current_exception();
    }
    if (!page) co_return;
    if (falha) {
        co_await ErrorDialog::show(page, falha);
        co_return;
    }
    co_await SuccessDialog::ok(page, BalancaCheckoutConfigController::textoTesteRealizado(*peso));
}
