/*
 * Builds every widget of the settings page once, in the constructor; afterwards only their
 * visibility, texts, colours and direction change. The state is held by the shared controller, and
 * refresh() projects it onto the widgets after a load, after a click on the switch and at the
 * controller's changed signal. Connection attempts run as coroutines: one after a load, one from
 * the QR box's button, and one after a change of gateway user, which desconectar() reaches once
 * the question is confirmed and the reconnect button reaches directly. The page can be destroyed
 * while one of them is suspended, so they test a QPointer before touching it again.
 */
#include "app/modules/administrativo/catalogo_online/pages/whatsapp/config_whatsapp_page.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/administrativo/catalogo_online/pages/whatsapp/components/ajuda_whatsapp_dialog.h"
#include "app/modules/administrativo/catalogo_online/pages/whatsapp/components/whatsapp_qr_code_box.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/cartao_configuracao.h"
#include "app/shared/exceptions/operation_canceled_exception.h"
#include "app/shared/utils/logger.h"

namespace config_whatsapp_page {

// Serves twice: as the fixed caption under the switch, and as the status text refresh() falls back
// to when the settings are loaded, the token is readable and the switch is off.
const QString kTextoDesativado = QStringLiteral("Ative esta opção para enviar notificações automáticas para os clientes.");

// The steps to link the phone, each number in a round badge.
QWidget* passos() {
    auto* caixa = new QWidget;
    caixa->setObjectName(QStringLiteral("Passos WhatsApp"));
    auto* coluna = new QVBoxLayout(caixa);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(10);
    coluna->addWidget(CartaoConfiguracao::texto(QStringLiteral("Conecte seu WhatsApp"), 17, QFont::DemiBold));
    const QStringList textos{QStringLiteral("Abra o WhatsApp no seu celular"),
                             QStringLiteral("Toque em Menu (três pontos) ou Configurações"),
                             QStringLiteral("Selecione \"Dispositivos conectados\""),
                             QStringLiteral("Toque em \"Conectar um dispositivo\""),
                             QStringLiteral("Aponte a câmera para o QR Code exibido na tela")};
    // The index starts at 0 and the badge at 1, so the first text gets "1" and the fifth "5"; a
    // step added to the list is numbered by its place.
    for (qsizetype i = 0; i < textos.size(); ++i) {
        auto* linha = new QHBoxLayout;
        auto* numero = new QLabel(QString::number(i + 1));
        numero->setFixedSize(24, 24);
        numero->setAlignment(Qt::AlignCenter);
        // The radius of 12 is half the fixed side of 24, which turns the square label into a
        // circle; change both together.
        numero->setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; border-radius: 12px; font-weight: 600; }")
                                  .arg(AppTheme::success().name()));
        linha->addWidget(numero, 0, Qt::AlignTop);
        linha->addWidget(CartaoConfiguracao::texto(textos[i], 14), 1);
        coluna->addLayout(linha);
    }
    // Takes the spare height, so the steps stay together at the top when the QR box beside them is
    // taller.
    coluna->addStretch(1);
    return caixa;
}

// A flat button of bold coloured capitals, its text its key.
QPushButton* botaoDeTexto(const QString& texto, const QColor& cor) {
    auto* botao = new QPushButton(texto);
    // Changing the caption also changes the object name, and with it any lookup by that name.
    botao->setObjectName(texto);
    botao->setFlat(true);
    botao->setCursor(Qt::PointingHandCursor);
    botao->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; font-weight: 700; border: none; padding: 8px; }").arg(cor.name()));
    return botao;
}

}  // namespace config_whatsapp_page

ConfigWhatsAppPage::ConfigWhatsAppPage(std::shared_ptr<ConfigWhatsAppController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    using namespace config_whatsapp_page;
    setObjectName(QStringLiteral("ConfigWhatsAppPage"));
    // A raw pointer is enough for the connections made here: their context is the page, and
    // controller_ keeps the object alive as long as the page exists.
    ConfigWhatsAppController* c = controller_.get();

    habilitar_ = CartaoConfiguracao::opcao(QStringLiteral("Habilitar"), 16);
    // Listens to clicked, which setChecked() does not emit, so refresh() can set the box without
    // toggling the controller again.
    connect(habilitar_, &QCheckBox::clicked, this, [this, c] {
        c->toggleHabilitado();
        // The box has already flipped itself by now; refresh() puts it back to the controller's
        // value if the toggle was not accepted.
        refresh();
    });
    auto* linhaSwitch = new QWidget;
    auto* colunaSwitch = new QVBoxLayout(linhaSwitch);
    colunaSwitch->setContentsMargins(0, 0, 0, 0);
    colunaSwitch->addWidget(habilitar_, 0, Qt::AlignLeft);
    colunaSwitch->addWidget(CartaoConfiguracao::texto(kTextoDesativado, 14));

    statusBox_ = new QWidget;
    statusBox_->setObjectName(QStringLiteral("Status WhatsApp"));
    statusBox_->setAttribute(Qt::WA_StyledBackground);
    auto* status = new QHBoxLayout(statusBox_);
    status->setContentsMargins(12, 12, 12, 12);
    auto* icone = new QLabel;
    icone->setPixmap(AppIcons::devices(28, Qt::white));
    icone->setObjectName(QStringLiteral("Icone status WhatsApp"));
    status->addWidget(icone, 0, Qt::AlignTop);
    auto* textos = new QVBoxLayout;
    statusTitulo_ = CartaoConfiguracao::texto(QString(), 16, QFont::DemiBold);
    statusTitulo_->setObjectName(QStringLiteral("Titulo status WhatsApp"));
    statusTexto_ = CartaoConfiguracao::texto(QString(), 14);
    statusTexto_->setObjectName(QStringLiteral("Texto status WhatsApp"));
    // At most two lines.
    statusTexto_->setMaximumHeight(statusTexto_->fontMetrics().lineSpacing() * 2 + 2);
    textos->addWidget(statusTitulo_);
    textos->addWidget(statusTexto_);
    status->addLayout(textos, 1);

    // The returned task is dropped here and in the button handlers below; the coroutine still runs
    // to its end, with nobody waiting for its result.
    qrCode_ = new WhatsAppQrCodeBox([this] { atualizar(); });
    passosEQrCode_ = new QWidget;
    disposicao_ = new QBoxLayout(QBoxLayout::LeftToRight, passosEQrCode_);
    disposicao_->setContentsMargins(0, 0, 0, 0);
    disposicao_->setSpacing(24);
    // The steps go in first and the QR box second; resizeEvent() relies on this order when it
    // reverses the direction.
    disposicao_->addWidget(passos(), 1);
    disposicao_->addWidget(qrCode_, 0, Qt::AlignHCenter | Qt::AlignTop);

    desconectar_ = botaoDeTexto(QStringLiteral("DESCONECTAR"), AppTheme::error());
    connect(desconectar_, &QPushButton::clicked, this, [this] { desconectar(); });
    reconectar_ = botaoDeTexto(QStringLiteral("CONECTAR NOVAMENTE"), AppTheme::success());
    connect(reconectar_, &QPushButton::clicked, this, [this] { trocarUsuario(); });

    // One container for the steps with the QR code and for the disconnect button, so refresh() can
    // hide both with a single call and choose between them inside it.
    conexao_ = new QWidget;
    auto* colunaConexao = new QVBoxLayout(conexao_);
    colunaConexao->setContentsMargins(0, 8, 0, 0);
    colunaConexao->addWidget(passosEQrCode_);
    colunaConexao->addWidget(desconectar_, 0, Qt::AlignLeft);

    QToolButton* ajuda = AppBarWidget::iconButton(AppIcons::helpOutline(24, Qt::black), QStringLiteral("Ajuda"),
                                                  QStringLiteral("Ajuda WhatsApp"));
    connect(ajuda, &QToolButton::clicked, this, [this] { AjudaWhatsappDialog::show(this); });

    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("ConfigWhatsAppScaffold");
    options.actions = {ajuda};
    options.onLoaded = [this] {
        // Comes before refresh() and the test below, since both read their answers from the
        // controller.
        controller_->aplicarCarregado();
        refresh();
        // A stored record can be switched on and still have an unreadable token; then no attempt
        // starts and the reconnect button is the way on.
        if (controller_->habilitadoNoCatalogo() && !controller_->tokenIlegivel()) conectarAoCarregar();
    };
    scaffold_ = new ScaffoldForm(QStringLiteral("WhatsApp"), controller_,
                                 {CenterBox::cartao(QString(), {linhaSwitch, statusBox_, reconectar_, conexao_})}, options);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold_);
    // Brings changes that no click on this page caused, such as the next QR code of a running
    // attempt, to the screen.
    connect(c, &ConfigWhatsAppController::changed, this, &ConfigWhatsAppPage::refresh);
    // Must follow the creation of the widgets, since refresh() dereferences them; it gives them a
    // first state before the load has finished.
    refresh();
}

// The page's tasks end with it: the attempt it started settles unshown.
ConfigWhatsAppPage::~ConfigWhatsAppPage() { controller_->dispose(); }

void ConfigWhatsAppPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // At 560 the two stand side by side, at 559 they are stacked. BottomToTop puts the item added
    // last on top, so the QR box stands above the steps without being moved in the layout.
    disposicao_->setDirection(event->size().width() >= kLarguraLadoALado ? QBoxLayout::LeftToRight
                                                                          : QBoxLayout::BottomToTop);
}

// Recomputes everything from the controller and keeps nothing from the previous call, so it may
// run at any time and any number of times.
void ConfigWhatsAppPage::refresh() {
    const ConfigWhatsAppController& c = *controller_;
    const bool ligado = c.habilitadoNoCatalogo();
    habilitar_->setChecked(ligado);
    habilitar_->setEnabled(c.carregado() && !c.tokenIlegivel());
    reconectar_->setVisible(c.carregado() && c.tokenIlegivel());
    QColor cor = AppTheme::muted();
    QString titulo;
    QString palavra = QStringLiteral("desativado");
    QString texto = config_whatsapp_page::kTextoDesativado;
    // The order of the branches is the priority: a failed load hides every other state, and an
    // unreadable token comes before the switch, because the record may be on while its token
    // cannot be used. With none of them taken, the muted "desativado" set above remains.
    if (!c.carregado()) {
        titulo = QStringLiteral("WhatsApp indisponível");
        texto = QStringLiteral("Não foi possível carregar as configurações do WhatsApp. Feche esta página e tente novamente.");
    } else if (c.tokenIlegivel()) {
        cor = AppTheme::warning();
        palavra = QStringLiteral("desconectado");
        texto = QStringLiteral("A conexão guardada não pôde ser lida neste computador. Conecte o WhatsApp novamente.");
    } else if (ligado && c.conectado()) {
        cor = AppTheme::success();
        palavra = QStringLiteral("conectado");
        texto = QStringLiteral("As notificações serão enviadas automaticamente para os clientes que realizarem pedidos.");
    } else if (ligado) {
        cor = AppTheme::warning();
        palavra = QStringLiteral("habilitado");
        texto = QStringLiteral("Siga as instruções para conectar seu WhatsApp e habilitar o envio automático de mensagens.");
    }
    // The object name contains a space, which the selector must escape; unescaped, it would be
    // read as two nested selectors. The name keeps the background on the box itself, while the
    // second rule turns the labels inside it white.
    statusBox_->setStyleSheet(QStringLiteral("QWidget#Status\\ WhatsApp { background: %1; border-radius: 10px; } "
                                             "QLabel { color: white; }")
                                  .arg(cor.name()));
    // Only the failed load sets a whole title; otherwise it is put together, for example "WhatsApp
    // " and "conectado".
    statusTitulo_->setText(titulo.isEmpty() ? QStringLiteral("WhatsApp ") + palavra : titulo);
    statusTexto_->setText(texto);
    conexao_->setVisible(ligado && c.carregado() && !c.tokenIlegivel());
    // The next two calls use opposite conditions, so inside conexao_ either the steps or the
    // disconnect button is shown, not both.
    passosEQrCode_->setVisible(!c.conectado());
    desconectar_->setVisible(c.conectado());
    // Without a code an empty array is passed, which the box draws as the shimmer.
    qrCode_->mostrar(c.qrCode().value_or(QByteArray()), c.erro());
}

QCoro::Task<> ConfigWhatsAppPage::conectarAoCarregar() {
    QPointer<ConfigWhatsAppPage> self(this);
    // Its own share keeps the controller alive if the page goes during the wait, since the loading
    // flag is still cleared afterwards.
    std::shared_ptr<ConfigWhatsAppController> c = controller_;
    c->setIsLoading(true);
    try {
        QCoro::Task<> tentativa = c->gerarQrCode();
        co_await std::move(tentativa);
    } catch (...) {
        // After the wait the page may be gone, and self is then null; this must not be used before
        // that test.
        if (self) ErrorDialog::show(this, std::current_exception());
    }
    // Reached after success and failure alike, because the handler above lets nothing through;
    // otherwise the indicator would stay on.
    c->setIsLoading(false);
}

// The same attempt as after a load, but without the page's loading indicator.
QCoro::Task<> ConfigWhatsAppPage::atualizar() {
    QPointer<ConfigWhatsAppPage> self(this);
    std::shared_ptr<ConfigWhatsAppController> c = controller_;
    try {
        QCoro::Task<> tentativa = c->gerarQrCode();
        co_await std::move(tentativa);
    } catch (...) {
        if (self) ErrorDialog::show(this, std::current_exception());
    }
}

QCoro::Task<> ConfigWhatsAppPage::desconectar() {
    QPointer<ConfigWhatsAppPage> self(this);
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("DESCONECTAR");
    QCoro::Task<bool> pergunta =
        ConfirmDialog::confirm(this, QStringLiteral("Desconectar WhatsApp"), QStringLiteral("Deseja desconectar o WhatsApp?"), opcoes);
    const bool confirmado = co_await std::move(pergunta);
    // The page may have been closed while the question was open, so self is tested before a member
    // function is called; a refusal leaves everything as it was.
    if (!self || !confirmado) co_return;
    QCoro::Task<> troca = trocarUsuario();
    co_await std::move(troca);
}

QCoro::Task<> ConfigWhatsAppPage::trocarUsuario() {
    QPointer<ConfigWhatsAppPage> self(this);
    std::shared_ptr<ConfigWhatsAppController> c = controller_;
    try {
        // The operation captures the controller by value and not the page, so it does not depend
        // on the page staying open.
        QCoro::Task<ConfigWhatsAppDto> desconexao = LoadingDialog::inProgress(
            this, QStringLiteral("Desconectando..."), [c](LoadingDialogController& dialogo) { return c->desconectar(dialogo); });
        const ConfigWhatsAppDto config = co_await std::move(desconexao);
        if (!self) co_return;
        // Must come before the test of the switch below, which reads the controller's state after
        // the change.
        c->aplicarDesconexao(config);
    } catch (...) {
        if (self) ErrorDialog::show(this, std::current_exception());
        // A failed change of user ends here, so no QR code is requested after it.
        co_return;
    }
    if (!c->habilitadoNoCatalogo()) co_return;
    // A new QR code for the new user, without waiting: its failure shows as the error state.
    try {
        QCoro::Task<> tentativa = c->gerarQrCode();
        co_await std::move(tentativa);
    } catch (const std::exception& falha) {
        // Goes to the log and not to a dialog, unlike the failures above; nothing here touches the
        // page, so self need not be tested.
        Logger::saveLogFile(falha);
    }
}
