/*
 * Draws the settings screen from the controller, which holds the state being edited. The
 * constructor builds the two cards once; `refresh` then copies the settings into the widgets on
 * each `changed`, while `montarDispositivos` rebuilds the device list. A click on the switch goes
 * through `mudarHabilitado`, which changes the controller and lets `refresh` follow. Nothing is
 * stored until the scaffold saves, after `confirmarDesvinculacao` has agreed.
 */
#include "app/modules/dorvak/pages/dorvak_page.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/modules/administrativo/dispositivo_cliente/components/list_devices_widget.h"
#include "app/modules/dorvak/components/autorizar_dorvak_dialog.h"
#include "app/shared/api/dorvak/dorvak_api.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/cartao_configuracao.h"
#include "app/shared/utils/open_url_utils.h"

namespace dorvak_page {

// A shaded line of the card: its text and what stands at its end.
QFrame* linhaSombreada(QLabel* texto, QWidget* fim) {
    auto* caixa = new QFrame;
    caixa->setObjectName(QStringLiteral("LinhaSombreada"));
    // The selector names this frame, so the background and radius do not spread to the label and
    // the widget inside it.
    caixa->setStyleSheet(QStringLiteral("QFrame#LinhaSombreada { background: %1; border-radius: 8px; }").arg(AppTheme::background().name()));
    auto* linha = new QHBoxLayout(caixa);
    linha->setContentsMargins(12, 8, 8, 8);
    texto->setWordWrap(true);
    linha->addWidget(texto, 1);
    linha->addWidget(fim);
    return caixa;
}

}  // namespace dorvak_page

DorvakPage::DorvakPage(std::shared_ptr<DorvakController> controller, std::shared_ptr<DorvakService> dorvak, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), dorvak_(std::move(dorvak)) {
    using namespace dorvak_page;
    setObjectName(QStringLiteral("DorvakPage"));

    habilitar_ = CartaoConfiguracao::opcao(QStringLiteral("Habilitar"), 16);
    // `clicked` and not `toggled`: `refresh` calls `setChecked`, which would emit `toggled` and
    // start a change the operator did not ask for.
    connect(habilitar_, &QCheckBox::clicked, this, [this](bool marcado) { mudarHabilitado(marcado); });
    QLabel* subtitulo = CartaoConfiguracao::texto(
        QStringLiteral("Use o Fenmar para validar automaticamente e corrigir o preenchimento fiscal dos cadastros de produtos."), 13);
    subtitulo->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));

    plataformaTexto_ = CartaoConfiguracao::texto(QStringLiteral("Acessar a plataforma Fenmar"), 15, QFont::DemiBold);
    plataforma_ = new QToolButton;
    plataforma_->setObjectName(QStringLiteral("Acessar a plataforma Fenmar"));
    plataforma_->setToolTip(QStringLiteral("Acessar a plataforma Fenmar"));
    plataforma_->setAutoRaise(true);
    plataforma_->setIconSize(QSize(22, 22));
    connect(plataforma_, &QToolButton::clicked, this, [this] {
        // An exception must not leave a slot into Qt's event loop.
        try {
            OpenUrlUtils::open(QUrl(DorvakApi::frontUrl() + QStringLiteral("/login")));
        } catch (...) {
            ErrorDialog::show(this, std::current_exception());
        }
    });

    auto* dispositivos = new QWidget;
    dispositivos_ = new QVBoxLayout(dispositivos);
    dispositivos_->setContentsMargins(0, 0, 0, 0);
    informacaoTexto_ = CartaoConfiguracao::texto(QStringLiteral("A estação selecionada será responsável por sincronizar os dados com o Fenmar"), 14);
    informacaoIcone_ = new QLabel;

    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("DorvakScaffold");
    // The settings may differ once loaded, so the device list first drawn at the end of the
    // constructor is built again from them.
    options.onLoaded = [this] {
        montarDispositivos();
        refresh();
    };
    options.confirmSave = [this] { return confirmarDesvinculacao(); };
    // The closure holds the controller itself, so the save does not depend on the page's member.
    options.onSaveComEtapas = [c = controller_](const std::function<void(const QString&)>& mensagem) { return c->salvar(mensagem); };
    scaffold_ = new ScaffoldForm(QStringLiteral("Fenmar"), controller_,
                                 {CenterBox::cartao(QString(), {habilitar_, subtitulo, linhaSombreada(plataformaTexto_, plataforma_)}),
                                  CenterBox::cartao(QString(), {dispositivos, linhaSombreada(informacaoTexto_, informacaoIcone_)})},
                                 options);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold_);
    connect(controller_.get(), &DorvakController::changed, this, &DorvakPage::refresh);
    montarDispositivos();
    refresh();
}

void DorvakPage::montarDispositivos() {
    // Deleting a layout item leaves its widget alive, so both go; without this each rebuild would
    // add another list under the old one.
    while (QLayoutItem* item = dispositivos_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    DorvakController* c = controller_.get();
    ListDevicesWidget::Options opcoes;
    opcoes.label = QStringLiteral("Sincronização de produtos");
    opcoes.dispositivos = c->dispositivos();
    opcoes.idDispositivoSelecionado = c->config().idDispositivoPolling();
    opcoes.onChanged = [c](const QString& id) { c->escolherDispositivo(id); };
    dispositivos_->addWidget(new ListDevicesWidget(opcoes));
}

void DorvakPage::refresh() {
    const bool ligado = controller_->config().habilitado();
    habilitar_->setChecked(ligado);
    // Off, the lines are disabled and drawn in grey.
    const QColor cor = ligado ? AppTheme::onSurface() : QColor(0xbd, 0xbd, 0xbd);
    const QString estilo = QStringLiteral("color: %1;").arg(cor.name());
    plataformaTexto_->setStyleSheet(estilo);
    informacaoTexto_->setStyleSheet(estilo);
    plataformaTexto_->setEnabled(ligado);
    informacaoTexto_->setEnabled(ligado);
    plataforma_->setEnabled(ligado);
    plataforma_->setIcon(QIcon(AppIcons::openInNew(22, ligado ? AppTheme::current().colors().primary : cor)));
    informacaoIcone_->setPixmap(AppIcons::infoOutline(22, ligado ? AppTheme::current().colors().primary : cor));
}

// Qt has already flipped the box when this runs. With the service off and the box just ticked, the
// first `refresh` unticks it, and the last one ticks it again if `habilitar` has switched the
// settings on. A cancelled dialog gives no token and the box stays off.
QCoro::Task<> DorvakPage::mudarHabilitado(bool valor) {
    QPointer<DorvakPage> self(this);
    DorvakController* c = controller_.get();
    // The switch shows the settings until they change.
    refresh();
    // A second click while the dialog is open ends here, so two dialogs cannot be pending at once.
    if (mudando_) co_return;
    mudando_ = true;
    try {
        if (valor) {
            std::optional<QString> token = c->tokenSalvo();
            if (!token) {
                QCoro::Task<std::optional<QString>> autorizacao = AutorizarDorvakDialog::show(this, dorvak_);
                token = co_await std::move(autorizacao);
                // The page can be destroyed while the dialog waits; past this point its state is
                // used again.
                if (!self) co_return;
            }
            c->habilitar(token);
        } else {
            c->desabilitar();
        }
    } catch (...) {
        // After a failure the lines below still run, so `mudando_` is cleared and the switch goes
        // on working.
        if (self) ErrorDialog::show(this, std::current_exception());
    }
    if (!self) co_return;
    mudando_ = false;
    // `refresh` leaves the device list alone, so it is rebuilt here to follow the settings.
    montarDispositivos();
    refresh();
}

QCoro::Task<bool> DorvakPage::confirmarDesvinculacao() {
    // True lets the save go on. The question is put only when the form changed and the change
    // calls for unlinking; a refusal gives false and the screen stays open.
    if (!controller_->formChanged() || !controller_->desvinculacaoRequired()) co_return true;
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("DESVINCULAR");
    opcoes.confirmKey = QStringLiteral("Btn desvincular Fenmar");
    co_return co_await ConfirmDialog::confirm(this, QStringLiteral("Fenmar"), QStringLiteral("Tem certeza que deseja desvincular o Fenmar?"),
                                              opcoes);
}
