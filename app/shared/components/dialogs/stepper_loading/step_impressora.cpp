#include "app/shared/components/dialogs/stepper_loading/step_impressora.h"

#include <QMenu>
#include <QToolButton>

#include "app/modules/configuracoes/submodules/ponto_impressao_config/exceptions/ponto_impressao_exception.h"
#include "app/shared/components/dialogs/dialog_action.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_controller.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/routing.h"
#include "app/shared/utils/autoatendimento_utils.h"

namespace step_impressora {

PontoImpressaoException* pontoImpressaoFailure(std::exception_ptr failure) {
    if (!failure) return nullptr;
    try {
        std::rethrow_exception(failure);
    } catch (PontoImpressaoException& error) {
        // The exception object is shared with `failure`, so changes to it stay with the step.
        return &error;
    } catch (...) {
        return nullptr;
    }
}

}  // namespace step_impressora

StepImpressora::StepImpressora(std::function<void()> imprimir, QString label,
                               QString labelLoading, QString labelSucess)
    : StepStore(label, std::move(labelLoading), {},
                [imprimir = std::move(imprimir)](StepStore&, bool) { imprimir(); }, true, label,
                std::move(labelSucess)) {}

QWidget* StepImpressora::errorDetails(QWidget* parent) {
    const bool pontoImpressao = step_impressora::pontoImpressaoFailure(exception()) != nullptr;
    auto* button = new DialogTextButton(pontoImpressao ? QStringLiteral("CONFIG. PONTO DE IMPRESSÃO")
                                                       : QStringLiteral("CONFIG. IMPRESSORA"),
                                        DialogTextButton::Tone::Primary, parent);
    button->setObjectName(QStringLiteral("StepConfigImpressora"));
    button->setEnabled(!statusLoading());
    connect(button, &QPushButton::clicked, this, [this, button] { abrirConfiguracao(button); });
    return button;
}

QWidget* StepImpressora::trailOptions(QWidget* parent) {
    if (!statusError()) return nullptr;
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("StepMenu"));
    button->setIcon(QIcon(AppIcons::moreVert(24, AppTheme::muted())));
    button->setIconSize(QSize(24, 24));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setCursor(Qt::PointingHandCursor);
    auto* menu = new QMenu(button);
    QAction* pular = menu->addAction(QStringLiteral("PULAR PASSO"));
    pular->setObjectName(QStringLiteral("PULAR PASSO"));
    pular->setEnabled(!statusLoading());
    connect(pular, &QAction::triggered, this, [this, button] {
        AutoatendimentoUtils::wrapperSairAutoatendimento([this] { pularPasso(); }, button);
    });
    button->setMenu(menu);
    return button;
}

void StepImpressora::pularPasso() {
    setStatus(EnumStepStatus::success);
    setException(nullptr);
    if (controller()) controller()->start(false);
}

void StepImpressora::abrirConfiguracao(QWidget* context) {
    AutoatendimentoUtils::wrapperSairAutoatendimento(
        [this] {
            Routing configuracoes = route().module(QStringLiteral("configuracoes"));
            if (PontoImpressaoException* failure =
                    step_impressora::pontoImpressaoFailure(exception())) {
                const std::optional<QVariant> answer = Navigator::instance().pushNamed(
                    configuracoes.page(QStringLiteral("ponto_impressao_config"))
                        .page(QStringLiteral("atualizar"))
                        .to(),
                    {{QStringLiteral("dto"), QVariant::fromValue(failure->dto)},
                     {QStringLiteral("podeDeletar"), false}});
                if (answer && answer->canConvert<PontoImpressaoConfigDto>()) {
                    failure->dto = answer->value<PontoImpressaoConfigDto>();
                }
                return;
            }
            Navigator::instance().pushNamed(
                configuracoes.page(QStringLiteral("impressora_config")).to());
        },
        context);
}
