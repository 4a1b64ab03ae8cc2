/*
 * Shows the week's opening hours as seven tappable rows and keeps them in step with the
 * controller's configuration. A tap runs abrirDialogo, which hands that configuration to the
 * dialog; once the dialog closes, dialogoFechado emits changed and refresh rewrites the labels.
 * Saving passes through confirmarSalvamento, which may stop it.
 */
#include "app/modules/administrativo/catalogo_online/pages/horario_atendimento/horario_atendimento_page.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "app/modules/administrativo/catalogo_online/pages/horario_atendimento/components/horario_atendimento_dialog.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/menus/menu_item_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/cartao_configuracao.h"
#include "app/shared/components/widgets/tappable_frame.h"

namespace horario_atendimento_page {

// Index 0 gives value 1 and index 6 gives value 7. The optional is dereferenced without a test, so
// the index must stay below 7.
EnumDiaAtendimento diaDe(size_t indice) { return *EnumDiaAtendimentoHelper::getByValue(int(indice) + 1); }

}  // namespace horario_atendimento_page

HorarioAtendimentoPage::HorarioAtendimentoPage(std::shared_ptr<HorarioAtendimentoController> controller,
                                               const ConfiguracaoCatalogoStore& config,
                                               ConfirmarLojaFechada confirmarLojaFechada, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), confirmarLojaFechada_(std::move(confirmarLojaFechada)) {
    using namespace horario_atendimento_page;
    setObjectName(QStringLiteral("HorarioAtendimentoPage"));
    // The parameter was moved from, so the member is used from here on. Loading comes before the
    // connection to changed, so a signal emitted now does not reach refresh while the labels are
    // still null; the call at the end of the constructor draws the loaded hours.
    controller_->carregar(config);

    MenuItem todos;
    todos.key = QStringLiteral("Definir horário para todos os dias");
    todos.title = todos.key;
    todos.icon = [] {
        auto* imagem = new QLabel;
        imagem->setPixmap(AppIcons::history(24, AppTheme::onSurface()));
        return imagem;
    };
    todos.onTap = [this](QWidget*) { abrirDialogo(std::nullopt); };
    QList<QWidget*> linhas{new MenuItemWidget(todos, {})};

    for (size_t i = 0; i < dias_.size(); ++i) {
        const EnumDiaAtendimento dia = diaDe(i);
        auto* linha = new TappableFrame;
        linha->setObjectName(EnumDiaAtendimentoHelper::label(dia));
        linha->setCursor(Qt::PointingHandCursor);
        // The weekday is captured by value because the tap comes long after this pass of the loop.
        linha->aoTocar = [this, dia] { abrirDialogo(dia); };
        auto* coluna = new QVBoxLayout(linha);
        coluna->setContentsMargins(24, 8, 24, 8);
        coluna->setSpacing(2);
        coluna->addWidget(CartaoConfiguracao::texto(EnumDiaAtendimentoHelper::label(dia), 15, QFont::Medium));
        // Created empty; refresh sets both its text and its colour.
        dias_[i] = CartaoConfiguracao::texto(QString(), 14);
        dias_[i]->setObjectName(QStringLiteral("Horarios ") + EnumDiaAtendimentoHelper::label(dia));
        coluna->addWidget(dias_[i]);
        linhas << CartaoConfiguracao::divisor() << linha;
    }

    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("HorarioAtendimentoScaffold");
    options.saveMessage = QStringLiteral("Salvando horário de atendimento...");
    options.confirmSave = [this] { return confirmarSalvamento(); };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ScaffoldForm(QStringLiteral("Horário de atendimento"), controller_,
                                       {CenterBox::cartao(QString(), linhas)}, options));
    connect(controller_.get(), &HorarioAtendimentoController::changed, this, &HorarioAtendimentoPage::refresh);
    refresh();
}

void HorarioAtendimentoPage::refresh() {
    using namespace horario_atendimento_page;
    for (size_t i = 0; i < dias_.size(); ++i) {
        QStringList textos;
        // Deleted periods stay in the list until the save, so they are skipped here. A day whose
        // periods are all deleted ends with no text and reads "Fechado" in the error colour.
        for (const auto& horario : controller_->config().dia(diaDe(i)))
            if (!horario->base.isDeleted()) textos << HorarioAtendimentoDialog::texto(*horario);
        dias_[i]->setText(textos.isEmpty() ? QStringLiteral("Fechado") : textos.join(QLatin1Char('\n')));
        dias_[i]->setStyleSheet(textos.isEmpty() ? QStringLiteral("color: %1;").arg(AppTheme::error().name())
                                                 : QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    }
}

QCoro::Task<> HorarioAtendimentoPage::abrirDialogo(std::optional<EnumDiaAtendimento> dia) {
    // The page may be destroyed while the dialog is open. The QPointer tells whether it still
    // exists afterwards, and the shared pointer keeps the controller alive for the last call.
    QPointer<HorarioAtendimentoPage> self(this);
    const std::shared_ptr<HorarioAtendimentoController> c = controller_;
    const QString titulo = dia ? QStringLiteral("Horários de ") + EnumDiaAtendimentoHelper::label(*dia)
                               : QStringLiteral("Horários para todos os dias");
    try {
        QCoro::Task<bool> dialogo = HorarioAtendimentoDialog::show(this, titulo, c->configPtr(), dia);
        co_await std::move(dialogo);
    } catch (...) {
        // The error needs a living page as its parent. With or without one, the code goes on to
        // dialogoFechado.
        if (self) ErrorDialog::show(this, std::current_exception());
    }
    c->dialogoFechado();
}

QCoro::Task<bool> HorarioAtendimentoPage::confirmarSalvamento() {
    // True lets the save go on at once. Otherwise the answer to the question decides, and false
    // keeps the save from happening.
    if (!controller_->exibirMensagemLojaFechadaCatalogoOnline()) co_return true;
    QCoro::Task<bool> pergunta = confirmarLojaFechada_(this);
    co_return co_await std::move(pergunta);
}
