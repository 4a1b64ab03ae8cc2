/*
 * Lays out the kiosk settings in four cards and keeps them showing what the controller holds. The
 * two checkboxes hand their clicks to the controller's setters, three entries run controller flows
 * through executar(), and two open a route directly. refresh() redraws from the controller after a
 * load and on its changed signal, so a handler changes the controller and leaves the widgets
 * alone. A save is first put to podeSalvar(), which may ask for a user.
 */
#include "app/modules/administrativo/config_autoatendimento/pages/config_autoatendimento_page.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/administrativo/config_autoatendimento/components/item_config_autoatendimento.h"
#include "app/modules/pdv/submodules/autoatendimento/components/autoatendimento_necessario_criar_usuario_dialog.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/modular.h"

namespace config_autoatendimento_page {

// A card's heading of its own, as it greys with the switch.
QLabel* tituloSecao(const QString& texto) {
    auto* label = new QLabel(texto);
    label->setFont(AppTheme::current().font(16, QFont::DemiBold));
    return label;
}

QFrame* divisor() {
    auto* linha = new QFrame;
    linha->setFrameShape(QFrame::HLine);
    linha->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::lightGrey().name()));
    return linha;
}

QString subtituloProdutos(qsizetype quantidade) {
    // Zero and one have wording of their own; from two on the number is put before the plural, so
    // 2 gives "2 produtos selecionados."
    if (quantidade == 0) return QStringLiteral("Nenhum produto selecionado.");
    if (quantidade == 1) return QStringLiteral("1 produto selecionado.");
    return QString::number(quantidade) + QStringLiteral(" produtos selecionados.");
}

}  // namespace config_autoatendimento_page

ConfigAutoatendimentoPage::ConfigAutoatendimentoPage(std::shared_ptr<ConfigAutoatendimentoController> controller,
                                                     AppController& app, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), app_(app) {
    using namespace config_autoatendimento_page;
    setObjectName(QStringLiteral("ConfigAutoatendimentoPage"));
    // The handlers below capture this plain pointer, which stays valid because the page holds a
    // share of the controller.
    ConfigAutoatendimentoController* c = controller_.get();

    habilitar_ = new QCheckBox(QStringLiteral("Habilitar"));
    habilitar_->setObjectName(QStringLiteral("Habilitar"));
    habilitar_->setFont(AppTheme::current().font(16, QFont::DemiBold));
    // clicked fires on the operator's action and not on setChecked(), so refresh() can set the box
    // without calling the controller again. The delivery option below relies on the same thing.
    connect(habilitar_, &QCheckBox::clicked, this, [c](bool marcado) { c->setHabilitado(marcado); });

    produtos_ = new ItemConfigAutoatendimento(AppIcons::inventory, QStringLiteral("Produtos"), [this, c] {
        // The flow is started inside executar(), not here, so a failure at its very start is
        // caught there too.
        executar([c] { return c->selecionarProdutosParaAutoatendimento(); });
    });
    cartao_ = new ItemConfigAutoatendimento(AppIcons::creditCard, QStringLiteral("Cartão"), [this, c] {
        executar([c] { return c->irParaConfiguracaoPOS(); });
    });
    pix_ = new ItemConfigAutoatendimento(AppIcons::pix, QStringLiteral("Pix"), [this, c] {
        executar([c] { return c->irParaConfiguracaoContaDigital(); });
    });
    // This entry and the next bypass the controller: nothing is read back when their screens
    // close.
    customizacao_ = new ItemConfigAutoatendimento(AppIcons::monitor, QStringLiteral("Customização PDV"), [] {
        Modular::instance().pushNamed(QStringLiteral("/pdv/customizacao_pdv"));
    });
    numeroAtendimento_ = new ItemConfigAutoatendimento(AppIcons::receipt, QStringLiteral("Número de atendimento"), [] {
        Modular::instance().pushNamed(QStringLiteral("/configuracoes/config_comprovantes/config_numero_atendimento"));
    });

    opcoesEntrega_ = new QCheckBox(QStringLiteral("Habilitar opções de entrega"));
    opcoesEntrega_->setObjectName(QStringLiteral("Habilitar opções de entrega"));
    opcoesEntrega_->setFont(AppTheme::current().font(15, QFont::Medium));
    connect(opcoesEntrega_, &QCheckBox::clicked, this, [c](bool marcado) { c->setOpcoesEntregaHabilitadas(marcado); });
    opcoesEntregaSubtitulo_ = new QLabel(QStringLiteral(
        "Permita que o cliente escolha entre Retirar ou Consumir no local antes de finalizar o atendimento."));
    opcoesEntregaSubtitulo_->setWordWrap(true);
    opcoesEntregaSubtitulo_->setFont(AppTheme::current().font(13));
    opcoesEntregaSubtitulo_->setContentsMargins(26, 0, 0, 0);

    // The cards below take these by index, so the order matters: 0 products, 1 payment methods, 2
    // options. The first card has no heading, as it holds just the switch.
    titulosSecao_ = {tituloSecao(QStringLiteral("Produtos")), tituloSecao(QStringLiteral("Formas de pagamento")),
                     tituloSecao(QStringLiteral("Opções"))};
    ScaffoldFormOptions options;
    options.onLoaded = [this] { refresh(); };
    options.confirmSave = [this] { return podeSalvar(); };
    scaffold_ = new ScaffoldForm(QStringLiteral("Autoatendimento"), controller_,
                                 {CenterBox::cartao(QString(), {habilitar_}), CenterBox::cartao(QString(), {titulosSecao_[0], produtos_}),
                                  CenterBox::cartao(QString(), {titulosSecao_[1], cartao_, pix_}),
                                  CenterBox::cartao(QString(), {titulosSecao_[2], customizacao_, numeroAtendimento_, divisor(),
                                                                opcoesEntrega_, opcoesEntregaSubtitulo_})},
                                 options);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold_);
    connect(c, &ConfigAutoatendimentoController::changed, this, &ConfigAutoatendimentoPage::refresh);
    // Draws the state the controller has right now, without waiting for onLoaded. It dereferences
    // the controller's stores, so they must exist before the page is built.
    refresh();
}

void ConfigAutoatendimentoPage::refresh() {
    const ConfigAutoatendimentoController& c = *controller_;
    const bool ligado = c.config().habilitado();
    habilitar_->setChecked(ligado);
    for (QLabel* titulo : titulosSecao_)
        titulo->setStyleSheet(QStringLiteral("color: %1;").arg((ligado ? AppTheme::onSurface() : AppTheme::lightGrey()).name()));
    for (ItemConfigAutoatendimento* item : {produtos_, cartao_, pix_, customizacao_, numeroAtendimento_}) item->setDesabilitado(!ligado);
    produtos_->setSubtitulo(config_autoatendimento_page::subtituloProdutos(c.produtos().size()));

    const bool posVinculado = c.config().posSelecionado();
    // A POS can be linked while its record has not been read: config() says it is linked but the
    // controller has no record, and the card then shows "POS: Desconhecido".
    cartao_->setSubtitulo(posVinculado ? QStringLiteral("POS: ") + (c.posSelecionado() ? c.posSelecionado()->nome
                                                                                        : QStringLiteral("Desconhecido"))
                                       : QStringLiteral("Selecione o POS que realizará a cobrança no Pagamento Integrado."));
    cartao_->setHabilitadoBadge(posVinculado);
    // The button exists exactly while a POS is linked. Testing the pointer as well keeps repeated
    // refreshes from building a second one, and clearing it with the trailing slot keeps the code
    // below from using a button already taken out.
    if (posVinculado && !desvincular_) {
        desvincular_ = new QToolButton;
        desvincular_->setObjectName(QStringLiteral("Desvincular"));
        desvincular_->setToolTip(QStringLiteral("Desvincular"));
        desvincular_->setAutoRaise(true);
        desvincular_->setIconSize(QSize(18, 18));
        connect(desvincular_, &QToolButton::clicked, this, [this] { desvincularPos(); });
        cartao_->setTrailing(desvincular_);
    } else if (!posVinculado && desvincular_) {
        cartao_->setTrailing(nullptr);
        desvincular_ = nullptr;
    }
    // Applied on every refresh, as the switch can change while the link stays the same.
    if (desvincular_) {
        desvincular_->setEnabled(ligado);
        desvincular_->setIcon(QIcon(AppIcons::close(18, ligado ? AppTheme::onSurface() : AppTheme::lightGrey())));
    }

    const bool pix = c.contaDigitalConfig().pixAutoatendimentoHabilitado();
    pix_->setSubtitulo(pix ? QString() : QStringLiteral("Habilitar o Pix no PDV."));
    pix_->setHabilitadoBadge(pix);

    opcoesEntrega_->setChecked(c.config().opcoesEntregaHabilitadas());
    opcoesEntrega_->setEnabled(ligado);
    opcoesEntregaSubtitulo_->setStyleSheet(
        QStringLiteral("color: %1;").arg((ligado ? AppTheme::muted() : AppTheme::lightGrey()).name()));
}

void ConfigAutoatendimentoPage::executar(std::function<QCoro::Task<>()> fluxo) {
    // The lambda captures nothing and takes what it needs as parameters: these are copied into the
    // coroutine's frame and outlive the call, while captures would die with the temporary lambda
    // at the first suspension. The returned task is dropped and the flow goes on by itself, so a
    // failure has to be handled in here.
    [](QPointer<ConfigAutoatendimentoPage> page, std::function<QCoro::Task<>()> fluxo) -> QCoro::Task<> {
        try {
            QCoro::Task<> tarefa = fluxo();
            co_await std::move(tarefa);
        } catch (...) {
            // The page may have been closed while the flow waited; the QPointer is then null and
            // the error is not shown.
            if (page) ErrorDialog::show(page, std::current_exception());
        }
    }(this, std::move(fluxo));
}

QCoro::Task<> ConfigAutoatendimentoPage::desvincularPos() {
    QPointer<ConfigAutoatendimentoPage> self(this);
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("DESVINCULAR");
    opcoes.textCancelButton = QStringLiteral("CANCELAR");
    QCoro::Task<bool> pergunta =
        ConfirmDialog::confirm(this, QStringLiteral("Pagamento Integrado"), QStringLiteral("Desvincular POS?"), opcoes);
    const bool confirmado = co_await std::move(pergunta);
    // The page may be destroyed while the dialog is open, so self is tested before controller_, a
    // member, is touched.
    if (!self || !confirmado) co_return;
    controller_->setPosSelecionado(std::nullopt);
    // The unlinking lives in the edited settings alone until the next save; this flag makes the
    // form count as changed.
    controller_->setFormChanged(true);
}

QCoro::Task<bool> ConfigAutoatendimentoPage::podeSalvar() {
    // A kiosk that is off, or an operator already logged in, passes without a dialog.
    if (!controller_->config().habilitado() || app_.operador()) co_return true;
    QPointer<ConfigAutoatendimentoPage> self(this);
    QCoro::Task<std::optional<bool>> aviso = AutoatendimentoNecessarioCriarUsuarioDialog::show(this, app_);
    const std::optional<bool> cadastrou = co_await std::move(aviso);
    // Closing the dialog without an answer counts as a refusal, and so does a page that is gone by
    // the time the answer comes.
    co_return self && cadastrou.value_or(false);
}
