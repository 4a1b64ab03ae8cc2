#include "app/modules/rovix/pages/rovix_page.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/modules/administrativo/dispositivo_cliente/components/list_devices_widget.h"
#include "app/modules/rovix/components/rovix_ajuda_dialogs.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/cartao_configuracao.h"
#include "app/shared/router/modular.h"
#include "app/shared/utils/logger.h"
#include "app/shared/utils/open_url_utils.h"
#include "pkg_utils/masked/sem_espacos_input_formatter.h"
#include "pkg_utils/utils/deployment_settings.h"

namespace rovix_page {

QString subtituloEntregadores(qsizetype vinculados) {
    if (vinculados == 0) return QStringLiteral("Nenhum entregador vinculado");
    return QString::number(vinculados) +
           (vinculados == 1 ? QStringLiteral(" entregador vinculado") : QStringLiteral(" entregadores vinculados"));
}

QLabel* titulo(const QString& texto) { return CartaoConfiguracao::texto(texto, 16, QFont::DemiBold); }

}  // namespace rovix_page

RovixPage::RovixPage(std::shared_ptr<RovixController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    using namespace rovix_page;
    setObjectName(QStringLiteral("RovixPage"));
    RovixController* c = controller_.get();

    habilitar_ = CartaoConfiguracao::opcao(QStringLiteral("Habilitar"), 16);
    connect(habilitar_, &QCheckBox::clicked, this, [this](bool marcado) { mudarHabilitado(marcado); });
    entregadores_ = new QPushButton;
    entregadores_->setObjectName(QStringLiteral("Entregadores"));
    entregadores_->setFlat(true);
    entregadores_->setIconSize(QSize(24, 24));
    entregadores_->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 8px; }"));
    connect(entregadores_, &QPushButton::clicked, this, [this] { listarEntregadores(); });

    TextFormFieldOptions chave;
    chave.label = QStringLiteral("Insira sua chave de API do Google Maps");
    chave.key = QStringLiteral("Chave de API do Google Maps");
    chave.formatter = std::make_shared<SemEspacosInputFormatter>();
    chave.onChanged = [c](const QString& texto) {
        c->setApiKeyGoogleMaps(texto);
        c->setFormChanged(true);
    };
    chave.validator = [c](const QString&) { return c->erroChaveApi().value_or(QString()); };
    chave_ = new TextFormFieldWidget(chave);

    tutorial_ = new QLabel(QStringLiteral("Não sabe como obter a chave? <a href=\"tutorial\" style=\"color: %1;\">Clique aqui.</a>")
                               .arg(AppTheme::current().colors().primary.name()));
    tutorial_->setObjectName(QStringLiteral("Tutorial chave"));
    tutorial_->setTextFormat(Qt::RichText);
    connect(tutorial_, &QLabel::linkActivated, this, [this] { abrirTutorial(); });

    // The box before a wrapped text: the sentence is longer than a narrow window.
    enviarLink_ = CartaoConfiguracao::opcao(QString(), 14);
    enviarLink_->setObjectName(QStringLiteral("Permitir acompanhamento"));
    textoEnviarLink_ = CartaoConfiguracao::texto(
        QStringLiteral("Permitir que o consumidor acompanhe a localização do entregador em tempo real diretamente no "
                       "Catálogo Online e/ou WhatsApp"),
        14);
    connect(enviarLink_, &QCheckBox::clicked, this, [c](bool marcado) {
        c->setEnviarLinkHabilitado(marcado);
        c->setFormChanged(true);
    });
    catalogoDesabilitado_ = CartaoConfiguracao::texto(QStringLiteral("Catálogo Online não está habilitado."), 13);
    QToolButton* ajudaChave =
        AppBarWidget::iconButton(AppIcons::infoOutline(20, AppTheme::muted()), QStringLiteral("Acompanhamento da entrega"),
                                 QStringLiteral("Ajuda chave de API"));
    connect(ajudaChave, &QToolButton::clicked, this, [this] { RovixAjudaDialogs::chaveApi(this); });
    auto* linhaLink = new QWidget;
    auto* linha = new QHBoxLayout(linhaLink);
    linha->setContentsMargins(0, 0, 0, 0);
    auto* textoLink = new QVBoxLayout;
    textoLink->addWidget(textoEnviarLink_);
    textoLink->addWidget(catalogoDesabilitado_);
    linha->addWidget(enviarLink_, 0, Qt::AlignTop);
    linha->addLayout(textoLink, 1);
    linha->addWidget(ajudaChave, 0, Qt::AlignTop);

    auto* sincronizacao = new QWidget;
    auto* sinc = new QVBoxLayout(sincronizacao);
    sinc->setContentsMargins(0, 0, 0, 0);
    sinc->addWidget(titulo(QStringLiteral("Sincronização")));
    sinc->addWidget(CartaoConfiguracao::texto(
        QStringLiteral("Sempre que o entregador concluir um pedido no Rovix, o status e as formas de pagamento serão "
                       "atualizados automaticamente no Delivery, marcando o pedido como entregue."),
        14));
    dispositivos_ = new QVBoxLayout;
    sinc->addLayout(dispositivos_);
    sincronizacao_ = CenterBox::cartao(QString(), {sincronizacao});

    QToolButton* ajuda = AppBarWidget::iconButton(AppIcons::helpOutline(24, Qt::black), QStringLiteral("Ajuda"),
                                                  QStringLiteral("Ajuda Rovix"));
    connect(ajuda, &QToolButton::clicked, this, [this] { RovixAjudaDialogs::rovix(this); });

    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("RovixScaffold");
    options.actions = {ajuda};
    options.onLoaded = [this] {
        chave_->setText(controller_->rovix().apiKeyGoogleMaps);
        chave_->validate();
        montarDispositivos();
        refresh();
    };
    scaffold_ = new ScaffoldForm(QStringLiteral("Rovix"), controller_,
                                 {CenterBox::cartao(QString(), {habilitar_, entregadores_}),
                                  CenterBox::cartao(QString(), {titulo(QStringLiteral("Localização do entregador em tempo real")),
                                                                chave_, tutorial_, linhaLink}),
                                  sincronizacao_},
                                 options);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold_);
    connect(c, &RovixController::changed, this, &RovixPage::refresh);
    refresh();
}

void RovixPage::montarDispositivos() {
    while (QLayoutItem* item = dispositivos_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    RovixController* c = controller_.get();
    ListDevicesWidget::Options opcoes;
    opcoes.label = QStringLiteral("Dispositivo que receberá a atualização do aplicativo Rovix");
    opcoes.dispositivos = c->dispositivos();
    opcoes.idDispositivoSelecionado = c->rovix().idDispositivoPolling;
    opcoes.onChanged = [c](const QString& id) {
        c->setIdDispositivoPolling(id);
        c->setFormChanged(true);
    };
    dispositivos_->addWidget(new ListDevicesWidget(opcoes));
}

void RovixPage::refresh() {
    const RovixController& c = *controller_;
    const bool ligado = c.rovixHabilitado();
    habilitar_->setChecked(ligado);
    entregadores_->setEnabled(ligado);
    entregadores_->setIcon(QIcon(AppIcons::scooter(24, ligado ? AppTheme::onSurface() : AppTheme::muted())));
    entregadores_->setText(QStringLiteral("Entregadores\n") + rovix_page::subtituloEntregadores(c.entregadoresVinculados().size()));
    chave_->setFieldEnabled(ligado);
    enviarLink_->setEnabled(ligado);
    enviarLink_->setChecked(c.enviarLinkHabilitado());
    tutorial_->setEnabled(ligado);
    textoEnviarLink_->setEnabled(ligado);
    catalogoDesabilitado_->setVisible(!c.catalogoOnlineHabilitado());
    catalogoDesabilitado_->setStyleSheet(
        QStringLiteral("color: %1;").arg((ligado ? AppTheme::error() : AppTheme::muted()).name()));
    sincronizacao_->setVisible(c.baseCentralizadaAtiva());
}

QCoro::Task<> RovixPage::mudarHabilitado(bool valor) {
    QPointer<RovixPage> self(this);
    std::shared_ptr<RovixController> c = controller_;
    // The switch shows the settings until they change.
    refresh();
    if (mudando_) co_return;
    mudando_ = true;
    const QString mensagem = (valor ? QStringLiteral("Habilitando") : QStringLiteral("Desabilitando")) + QStringLiteral(" Rovix...");
    try {
        QCoro::Task<void> mudanca =
            LoadingDialog::inProgress(this, mensagem, [c, valor](LoadingDialogController&) { c->setRovixHabilitado(valor); });
        co_await std::move(mudanca);
        if (self) c->setFormChanged(true);
    } catch (...) {
        if (self) ErrorDialog::show(this, std::current_exception());
    }
    if (!self) co_return;
    mudando_ = false;
    refresh();
}

QCoro::Task<> RovixPage::listarEntregadores() {
    QPointer<RovixPage> self(this);
    std::shared_ptr<RovixController> c = controller_;
    try {
        RouteResult fechada = Modular::instance().pushNamed(QStringLiteral("/configuracoes/entregador/"),
                                                            {{QStringLiteral("rovix"), c->rovixHabilitado()}});
        co_await fechada;
        if (!self) co_return;
        QCoro::Task<void> recarga = LoadingDialog::inProgress(
            this, QStringLiteral("Carregando..."), [c](LoadingDialogController&) { c->carregarEntregadoresVinculados(); });
        co_await std::move(recarga);
    } catch (...) {
        if (self) ErrorDialog::show(this, std::current_exception());
    }
}

void RovixPage::abrirTutorial() {
    const QString base = DeploymentSettings::keptOptionalText(kDocumentacaoUrlSetting);
    const QString endereco = base.isEmpty() ? QString() : base + (base.endsWith(u'/') ? QString() : QStringLiteral("/")) + QStringLiteral("tutorial");
    try {
        if (endereco.isEmpty()) throw std::runtime_error("no address");
        OpenUrlUtils::open(QUrl(endereco));
    } catch (const std::exception&) {
        // Nothing is shown: the operator only finds the page did not open.
        Logger::saveLogFile(QStringLiteral("Could not launch ") + endereco);
    }
}
