#include "app/modules/entregador/pages/cadastro/entregador_cadastro_page.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/shared/components/buttons/button_default_style.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/telefone_form_field_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/cartao_configuracao.h"
#include "app/shared/router/modular.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/input_masked.h"
#include "pkg_utils/masked/text_input_formatter.h"

namespace entregador_cadastro_page {

const QColor kVerde(0x2e, 0x7d, 0x32);

// The code as typed, in upper case.
class MaiusculasFormatter : public TextInputFormatter {
public:
    TextEditingValue formatEditUpdate(const TextEditingValue&, const TextEditingValue& novo) override {
        return TextEditingValue{novo.text.toUpper(), novo.selectionBase, novo.selectionExtent};
    }
};

QWidget* painelVinculado(QPushButton* desvincular) {
    auto* painel = new QWidget;
    auto* coluna = new QVBoxLayout(painel);
    coluna->setContentsMargins(0, 0, 0, 0);
    auto* selo = new QLabel(QStringLiteral("Vinculado ao Rovix"));
    selo->setObjectName(QStringLiteral("Vinculado ao Rovix"));
    selo->setFont(AppTheme::current().font(15, QFont::Medium));
    selo->setStyleSheet(QStringLiteral("QLabel { color: %1; background: rgba(46, 125, 50, 38); border-radius: 8px; padding: 8px; }")
                            .arg(kVerde.name()));
    coluna->addWidget(selo);
    desvincular->setFixedSize(250, 32);
    desvincular->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: 1px solid %1; border-radius: 4px; }")
                                   .arg(AppTheme::error().name()));
    coluna->addWidget(desvincular, 0, Qt::AlignLeft);
    return painel;
}

}  // namespace entregador_cadastro_page

EntregadorCadastroPage::EntregadorCadastroPage(std::shared_ptr<EntregadorCadastroController> controller,
                                               const std::optional<EntregadorConfigDto>& entregador, bool podeDeletar,
                                               bool rovix, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), rovixArgumento_(rovix) {
    using namespace entregador_cadastro_page;
    setObjectName(QStringLiteral("EntregadorCadastroPage"));
    controller_->setPodeDeletar(podeDeletar);
    if (entregador) controller_->setEntregador(*entregador);
    EntregadorCadastroController* c = controller_.get();
    const EntregadorStore& store = c->entregador();

    auto* nome = new TextFormFieldWidget({.label = QStringLiteral("Nome do Entregador"),
                                          .required = true,
                                          .onSaved = [c](const QString& texto) { c->entregador().setNome(texto); },
                                          .capitalizeSentences = true,
                                          .key = QStringLiteral("Nome do Entregador")});
    nome->setText(store.nome());
    auto* cpfCnpj = new TextFormFieldWidget(
        {.label = QStringLiteral("CPF/CNPJ do Entregador"),
         .formatter = std::shared_ptr<TextInputFormatter>(InputMasked::cnpjCpf()),
         .onSaved = [c](const QString& texto) { c->entregador().setCpfCnpj(StringExtension::removerMaskCpfCnpj(texto)); },
         .key = QStringLiteral("CPF/CNPJ do Entregador")});
    cpfCnpj->setText(store.cpfCnpj().isEmpty() ? QString() : StringExtension::formatCpfCnpj(store.cpfCnpj()));
    TelefoneFormFieldWidget::Options fone;
    fone.initialText = store.fone();
    fone.showWhatsappButton = true;
    fone.onSaved = [c](const QString& texto) { c->entregador().setFone(texto); };
    auto* telefone = new TelefoneFormFieldWidget(fone);
    // The WhatsApp button follows the digits: a number it could open has more than nine.
    const auto mostrarWhatsapp = [telefone](const QString& texto) {
        if (QWidget* botao = telefone->findChild<QWidget*>(QStringLiteral("Btn whatsapp")))
            botao->setVisible(StringExtension::extractNumbers(texto).size() > 9);
    };
    connect(telefone->lineEdit(), &QLineEdit::textChanged, this, mostrarWhatsapp);
    mostrarWhatsapp(store.fone());

    habilitarRovix_ = CartaoConfiguracao::opcao(QStringLiteral("Habilitar entregador no Rovix"), 15);
    connect(habilitarRovix_, &QCheckBox::clicked, this, [this](bool marcado) { mudarEntregadorRovix(marcado); });

    auto* desvincularBotao = new QPushButton(QStringLiteral("Desvincular"));
    desvincularBotao->setObjectName(QStringLiteral("Btn desvincular"));
    connect(desvincularBotao, &QPushButton::clicked, this, [this] { desvincular(); });

    codigo_ = new TextFormFieldWidget({.label = QStringLiteral("Código de vinculação"),
                                       .validator = [c](const QString&) { return c->erroVinculacao().value_or(QString()); },
                                       .formatter = std::make_shared<MaiusculasFormatter>(),
                                       .onChanged = [c](const QString& texto) { c->setCodigoVinculacao(texto); },
                                       .maxLength = 4,
                                       .key = QStringLiteral("Código de vinculação")});
    connect(codigo_->lineEdit(), &QLineEdit::returnPressed, this, [this] { vincular(); });
    botaoVincular_ = new QPushButton(QStringLiteral("VINCULAR"));
    botaoVincular_->setObjectName(QStringLiteral("Btn vincular"));
    botaoVincular_->setStyleSheet(outlinedButtonStyleSheet());
    connect(botaoVincular_, &QPushButton::clicked, this, [this] { vincular(); });
    auto* naoVinculado = new QWidget;
    auto* codigoColuna = new QVBoxLayout(naoVinculado);
    codigoColuna->setContentsMargins(0, 0, 0, 0);
    auto* codigoLinha = new QHBoxLayout;
    codigoLinha->addWidget(codigo_, 1);
    codigoLinha->addWidget(botaoVincular_, 0, Qt::AlignVCenter);
    codigoColuna->addLayout(codigoLinha);
    codigoColuna->addWidget(CartaoConfiguracao::texto(QStringLiteral("Insira o código de vinculação do aplicativo Rovix."), 12));

    vinculo_ = new QStackedWidget;
    vinculo_->addWidget(naoVinculado);
    vinculo_->addWidget(painelVinculado(desvincularBotao));

    auto* rovixConteudo = new QWidget;
    auto* rovixColuna = new QVBoxLayout(rovixConteudo);
    rovixColuna->setContentsMargins(0, 0, 0, 0);
    rovixColuna->addWidget(habilitarRovix_);
    rovixColuna->addWidget(vinculo_);
    cartaoRovix_ = CenterBox::cartao(QString(), {rovixConteudo});

    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("EntregadorScaffold");
    options.onLoaded = [this] {
        if (!controller_->rovixHabilitado()) controller_->setRovixHabilitado(rovixArgumento_);
        refresh();
    };
    // A missing or refused link code is shown under its field, not in a dialog.
    options.onSaveFailure = [this](std::exception_ptr) {
        if (!controller_->erroVinculacao()) return false;
        codigo_->validate();
        return true;
    };
    scaffold_ = new ScaffoldForm(QStringLiteral("Entregador"), controller_,
                                 {CenterBox::cartao(QStringLiteral("Dados pessoais"), {nome, cpfCnpj, telefone}), cartaoRovix_},
                                 options);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold_);
    refresh();
}

void EntregadorCadastroPage::refresh() {
    const EntregadorCadastroController& c = *controller_;
    cartaoRovix_->setVisible(c.rovixHabilitado());
    habilitarRovix_->setChecked(c.entregadorRovixHabilitado());
    vinculo_->setCurrentIndex(c.entregador().possuiAppEntregadorVinculado() ? 1 : 0);
    codigo_->setFieldEnabled(c.entregadorRovixHabilitado());
    botaoVincular_->setEnabled(c.entregadorRovixHabilitado());
}

QCoro::Task<> EntregadorCadastroPage::mudarEntregadorRovix(bool valor) {
    controller_->setEntregadorRovixHabilitado(valor);
    codigo_->validate();
    refresh();
    co_return;
}

QCoro::Task<> EntregadorCadastroPage::vincular() {
    QPointer<EntregadorCadastroPage> self(this);
    std::shared_ptr<EntregadorCadastroController> c = controller_;
    if (vinculando_) co_return;
    if (!scaffold_->form()->validate()) {
        ErrorDialog::show(this, AppException(QStringLiteral("Insira o nome do entregador antes de vincular.")));
        co_return;
    }
    scaffold_->form()->save();
    const QString codigo = codigo_->text();
    const bool salvarConfiguracao = !c->configuracaoArmazenadaHabilitada();
    vinculando_ = true;
    try {
        QCoro::Task<void> vinculacao = LoadingDialog::inProgress(this, QStringLiteral("Vinculando entregador..."),
                                                                 [c, codigo, salvarConfiguracao](LoadingDialogController&) {
                                                                     c->vincular(codigo);
                                                                     if (salvarConfiguracao) c->salvarConfiguracaoRovix();
                                                                 });
        co_await std::move(vinculacao);
    } catch (...) {
        if (!self) co_return;
        vinculando_ = false;
        ErrorDialog::show(this, std::current_exception());
        co_return;
    }
    if (!self) co_return;
    vinculando_ = false;
    refresh();
    if (!salvarConfiguracao) co_return;
    auto* texto = new QLabel(QStringLiteral("O entregador foi vinculado com sucesso.\n"
                                            "Para acompanhar a localização em tempo real do entregador, acesse o módulo Rovix."));
    texto->setWordWrap(true);
    DefaultDialogOptions opcoes;
    opcoes.title = QStringLiteral("Rovix");
    opcoes.width = 600;
    opcoes.showCancelButton = false;
    opcoes.key = QStringLiteral("Rovix vinculado");
    opcoes.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("OK"), QStringLiteral("Btn ok"), [texto] { DialogRoute::closeRouteOf(texto); }),
        DialogAction::textButton(QStringLiteral("ACESSAR"), QStringLiteral("Btn acessar"), [] {
            Modular::instance().pushNamed(QStringLiteral("/configuracoes/entregador_config_route/"));
        })};
    DialogRoute::showCard(this, new DefaultDialog(texto, opcoes));
}

QCoro::Task<> EntregadorCadastroPage::desvincular() {
    QPointer<EntregadorCadastroPage> self(this);
    std::shared_ptr<EntregadorCadastroController> c = controller_;
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("DESVINCULAR");
    opcoes.confirmKey = QStringLiteral("Btn confirmar desvincular");
    const bool confirmado =
        co_await ConfirmDialog::confirm(this, QStringLiteral("Desvincular"), QStringLiteral("Deseja desvincular o entregador do Rovix?"), opcoes);
    if (!self || !confirmado) co_return;
    const bool antes = c->entregadorRovixHabilitado();
    if (scaffold_->form()->validate()) scaffold_->form()->save();
    try {
        QCoro::Task<void> desvinculacao = LoadingDialog::inProgress(
            this, QStringLiteral("Desvinculando entregador..."), [c](LoadingDialogController&) { c->desvincular(); });
        co_await std::move(desvinculacao);
        if (!self) co_return;
        codigo_->setText(QString());
        c->setCodigoVinculacao(QString());
    } catch (...) {
        if (!self) co_return;
        c->entregador().setRovixHabilitado(antes);
        ErrorDialog::show(this, std::current_exception());
    }
    refresh();
}
