/*
 * Shows the controller's range as chips and two fields, and sends taps back to it. Chips apply
 * presets, fields run the pickers through escolher(), and clear buttons store an open end without
 * deriving the code. The controller's changed signal leads to atualizar(), which redraws
 * everything from the stored state, so no handler writes a field's text itself. The controller is
 * held weakly, and each path checks it before use.
 */
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_widget.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/date_time/date_picker_dialog.h"
#include "app/shared/components/date_time/time_picker_dialog.h"
#include "app/shared/components/filtros/filtro_chip.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/time/clock.h"
#include "pkg_utils/extensions/date_time_extension.h"

namespace filtro_periodo_widget {

QLabel* titulo(const QString& texto, QWidget* pai) {
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setProperty("role", QStringLiteral("bodyMedium"));
    rotulo->setStyleSheet(QStringLiteral("font-weight: 600;"));
    return rotulo;
}

QString texto(const std::optional<QDateTime>& valor) {
    return valor ? DateTimeExtension::formatted(*valor) : QString();
}

}  // namespace filtro_periodo_widget

FiltroPeriodoWidget::FiltroPeriodoWidget(FiltroPeriodoController* controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    using namespace filtro_periodo_widget;
    setObjectName(QStringLiteral("FiltroPeriodoWidget"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(8);
    coluna->addWidget(titulo(QStringLiteral("Período"), this));
    auto* linha = new QWidget(this);
    auto* chips = new FiltroChipsLayout(linha);
    // Stops before kPersonalizado, so a custom range has no chip of its own.
    for (int codigo = 0; codigo < FiltroPeriodoController::kPersonalizado; ++codigo) {
        auto* chip = new FiltroChip(FiltroPeriodoController::rotulo(codigo),
                                    QStringLiteral("Chip Periodo ") + FiltroPeriodoController::rotulo(codigo), linha);
        chip->setToolTip(FiltroPeriodoController::dica(codigo));
        connect(chip, &QPushButton::clicked, this, [this, codigo] {
            if (controller_) controller_->aplicarPreset(codigo);
            // Redraws directly as well, so the chips show the stored code even when the tap raised
            // no signal.
            atualizar();
        });
        chips->addWidget(chip);
        chips_ << chip;
    }
    coluna->addWidget(linha);

    const QIcon calendario(AppIcons::calendar(20, AppTheme::muted()));
    const auto campo = [&](bool inicial) {
        BuscaWidget::Options o;
        o.label = inicial ? QStringLiteral("Inicial") : QStringLiteral("Final");
        o.key = inicial ? QStringLiteral("FiltroPeriodoInicial") : QStringLiteral("FiltroPeriodoFinal");
        o.icon = calendario;
        // The callbacks copy `inicial`, because they run long after campo() has returned.
        o.onTap = [this, inicial] { escolher(inicial); };
        o.onClear = [this, inicial] {
            if (!controller_) return;
            if (inicial)
                controller_->setDataHoraInicialSemDerivar(std::nullopt);
            else
                controller_->setDataHoraFinalSemDerivar(std::nullopt);
        };
        // Ignores the field's text and asks the controller, as the answer depends on both ends; an
        // inverted range therefore marks both fields.
        o.validator = [this, inicial](const QString&) {
            if (!controller_) return QString();
            return inicial ? controller_->erroInicial() : controller_->erroFinal();
        };
        return new BuscaWidget(std::move(o), this);
    };
    inicial_ = campo(true);
    final_ = campo(false);
    coluna->addWidget(inicial_);
    coluna->addWidget(final_);
    // Connected only once both fields exist, since atualizar() writes to them. The call after it
    // shows a range the controller already held.
    if (controller_) connect(controller_, &ObservableStore::changed, this, &FiltroPeriodoWidget::atualizar);
    atualizar();
}

void FiltroPeriodoWidget::atualizar() {
    if (!controller_) return;
    const std::optional<int> codigo = controller_->periodoSelecionado();
    // An empty code equals no index, and neither does 6, so both leave every chip unchosen.
    for (int i = 0; i < chips_.size(); ++i) chips_[i]->setEscolhido(codigo == i);
    inicial_->setText(filtro_periodo_widget::texto(controller_->dataHoraInicial()));
    final_->setText(filtro_periodo_widget::texto(controller_->dataHoraFinal()));
    // A form that already refused follows every change of the range in both messages.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* form = qobject_cast<FormWidget*>(w)) {
            if (form->autovalidate()) {
                inicial_->validate();
                final_->validate();
            }
            // Only the nearest enclosing form counts, whether or not it is validating by itself.
            break;
        }
}

QCoro::Task<> FiltroPeriodoWidget::escolher(bool inicial) {
    // A tap while the pickers are open is ignored. Every exit that leaves the widget alive must
    // reset the flag, or the fields would stop responding.
    if (escolhendo_ || !controller_) co_return;
    escolhendo_ = true;
    // The widget can be destroyed while a dialog is awaited, so no member may be touched after an
    // await until this pointer is checked.
    QPointer<FiltroPeriodoWidget> self(this);
    // Copied before the awaits: the suggested time comes from the range as it was at the tap.
    const std::optional<QDateTime> atual = inicial ? controller_->dataHoraInicial() : controller_->dataHoraFinal();
    const QDateTime agora = Clock::current().now();
    DatePickerOptions opcoes{.initialDate = atual ? atual->date() : agora.date(),
                             .firstDate = QDate(1900, 1, 1),
                             .lastDate = QDate(2100, 1, 1),
                             .currentDate = agora.date()};
    const std::optional<QDate> data = co_await DatePickerDialog::show(this, opcoes);
    if (!self) co_return;
    if (!data) {
        escolhendo_ = false;
        co_return;
    }
    // Named before it is awaited: GCC 12 runs both arms of a conditional written inside the
    // awaited call, reading the time of a date that is not there.
    const QTime sugerida = atual ? atual->time() : agora.time();
    const std::optional<QTime> hora = co_await TimePickerDialog::show(this, sugerida);
    if (!self) co_return;
    escolhendo_ = false;
    const QTime escolhida = hora ? *hora : (inicial ? QTime(0, 0) : QTime(23, 59));
    // The seconds come from the side, not the picker: 18:45 is stored as 18:45:00 for a start and
    // 18:45:59 for an end. A cancelled clock for today's end thus gives 23:59:59, which the
    // controller takes as the end of today.
    const QDateTime valor(*data, QTime(escolhida.hour(), escolhida.minute(), inicial ? 0 : 59));
    // Checked again because the controller may have gone while the dialogs were open.
    if (!controller_) co_return;
    if (inicial)
        controller_->setDataHoraInicial(valor);
    else
        controller_->setDataHoraFinal(valor);
}
