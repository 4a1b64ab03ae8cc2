/*
 * Edits a list of opening periods on private copies and writes them to the configuration only on
 * confirmation. The constructor fills the list, the row buttons and pickers change it, and each
 * change ends in refresh(), which rebuilds the rows. Whether a weekday was given decides how the
 * list is filled, how a period is removed and how confirmar() writes back. show() ties this to a
 * dialog route and turns the route's answer into a bool.
 */
#include "app/modules/administrativo/catalogo_online/pages/horario_atendimento/components/horario_atendimento_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/modules/administrativo/catalogo_online/pages/horario_atendimento/controllers/horario_atendimento_controller.h"
#include "app/shared/components/date_time/time_picker_dialog.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/cartao_configuracao.h"
#include "app/shared/time/clock.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace horario_atendimento_dialog {

// The fallback covers a period whose time is not set; seconds are not carried over.
QTime hora(const std::optional<TimeOfDayWithTimeZone>& t, QTime padrao) { return t ? QTime(t->hour, t->minute) : padrao; }

QToolButton* botao(const QPixmap& icone, const QString& chave) {
    auto* b = new QToolButton;
    b->setObjectName(chave);
    b->setToolTip(chave);
    b->setIcon(QIcon(icone));
    b->setIconSize(QSize(22, 22));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

}  // namespace horario_atendimento_dialog

HorarioAtendimentoDialog::HorarioAtendimentoDialog(std::shared_ptr<ConfiguracaoCatalogoStore> config,
                                                   std::optional<EnumDiaAtendimento> dia)
    : config_(std::move(config)), dia_(dia) {
    setObjectName(QStringLiteral("HorarioAtendimentoDialog"));
    if (dia_) {
        // Periods already marked as deleted are cloned too. confirmar() replaces the day's whole
        // list, so leaving them out here would lose their marks.
        for (const auto& horario : config_->dia(*dia_)) lista_ << horario->clone();
    } else {
        // A pattern without a weekday; confirmar() gives each copy its day.
        lista_ << HorarioAtendimentoController::novoHorario(*config_, std::nullopt, QTime(0, 0), QTime(23, 59));
    }
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    auto* linhas = new QWidget;
    linhas_ = new QVBoxLayout(linhas);
    linhas_->setContentsMargins(0, 0, 0, 0);
    linhas_->setSpacing(0);
    coluna->addWidget(linhas);
    auto* adicionar = new QPushButton(QIcon(AppIcons::add(20, AppTheme::current().colors().primary)), QStringLiteral("Adicionar horário"));
    adicionar->setObjectName(QStringLiteral("Adicionar horário"));
    adicionar->setFlat(true);
    adicionar->setCursor(Qt::PointingHandCursor);
    adicionar->setStyleSheet(QStringLiteral("QPushButton { color: %1; font-weight: 600; padding: 8px; }").arg(AppTheme::current().colors().primary.name()));
    // The lambda drops the button's checked flag and calls with no period, which means adding a
    // new one.
    connect(adicionar, &QPushButton::clicked, this, [this] { adicionarHorario(); });
    coluna->addWidget(adicionar, 0, Qt::AlignLeft);
    refresh();
}

// A missing time leaves its side empty: an opening of 08:00 without a closing gives "08:00 às ".
QString HorarioAtendimentoDialog::texto(const ConfiguracaoCatalogoHoraAtendimentoStore& horario) {
    const auto formatar = [](const std::optional<TimeOfDayWithTimeZone>& t) {
        return t ? QTime(t->hour, t->minute).toString(QStringLiteral("HH:mm")) : QString();
    };
    return formatar(horario.inicio()) + QStringLiteral(" às ") + formatar(horario.fim());
}

void HorarioAtendimentoDialog::refresh() {
    using namespace horario_atendimento_dialog;
    while (QLayoutItem* item = linhas_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    bool primeira = true;
    for (const auto& horario : lista_) {
        // Deleted periods stay in lista_ but get no row. Skipping them before the divider is
        // decided matters: with [deleted, A, B] there is one divider, between A and B, and none
        // above A.
        if (horario->base.isDeleted()) continue;
        if (!primeira) linhas_->addWidget(CartaoConfiguracao::divisor());
        primeira = false;
        auto* linha = new QWidget;
        linha->setObjectName(QStringLiteral("Horario ") + texto(*horario));
        auto* layout = new QHBoxLayout(linha);
        layout->setContentsMargins(8, 4, 0, 4);
        layout->addWidget(CartaoConfiguracao::texto(texto(*horario), 15), 1);
        QToolButton* editar = botao(AppIcons::edit(22, AppTheme::onSurface()), QStringLiteral("Editar horário"));
        // The handler captures the period itself and not its position, so sorting or removing
        // others cannot make a row act on the wrong one.
        connect(editar, &QToolButton::clicked, this, [this, horario] { adicionarHorario(horario); });
        QToolButton* excluir = botao(AppIcons::deleteOutline(22, AppTheme::error()), QStringLiteral("Excluir horário"));
        connect(excluir, &QToolButton::clicked, this, [this, horario] { remover(horario); });
        layout->addWidget(editar);
        layout->addWidget(excluir);
        linhas_->addWidget(linha);
    }
}

// The period is taken by value, so the coroutine's own copy of the pointer keeps it alive while
// the pickers are open, even if its row is deleted meanwhile.
QCoro::Task<> HorarioAtendimentoDialog::adicionarHorario(std::shared_ptr<ConfiguracaoCatalogoHoraAtendimentoStore> horario) {
    using namespace horario_atendimento_dialog;
    QPointer<HorarioAtendimentoDialog> self(this);
    QCoro::Task<std::optional<QTime>> abertura = TimePickerDialog::show(
        this, horario ? hora(horario->inicio(), QTime(0, 0)) : QTime(0, 0), QStringLiteral("HORÁRIO DE ABERTURA"));
    const std::optional<QTime> inicio = co_await std::move(abertura);
    // The dialog may be gone by the time the picker answers, so self is checked before any member
    // is used. Cancelling either picker ends here or below with nothing changed, since the times
    // are written only after both answers.
    if (!self || !inicio) co_return;
    QCoro::Task<std::optional<QTime>> fechamento = TimePickerDialog::show(
        this, horario ? hora(horario->fim(), QTime(23, 59)) : QTime(23, 59), QStringLiteral("HORÁRIO DE FECHAMENTO"));
    const std::optional<QTime> fim = co_await std::move(fechamento);
    if (!self || !fim) co_return;
    // Hours and minutes only: the pickers give no seconds.
    if (QTime(fim->hour(), fim->minute()) <= QTime(inicio->hour(), inicio->minute())) {
        // Equal times are refused too. 22:00 to 02:00 also ends up here, so a single period cannot
        // run past midnight.
        ErrorDialog::show(this, AppException(QStringLiteral("Horário de fechamento deve ser maior que o horário de abertura")));
        co_return;
    }
    if (horario) {
        // An edited period keeps its place in the list.
        horario->setInicio(TimeOfDayWithTimeZone::fromTimeOfDay(*inicio));
        horario->setFim(TimeOfDayWithTimeZone::fromTimeOfDay(*fim));
    } else {
        lista_ << HorarioAtendimentoController::novoHorario(*config_, dia_, *inicio, *fim);
        // Adding 10:00 to 08:00 and 14:00 gives 08:00, 10:00, 14:00. Periods with the same opening
        // keep their relative order, and one without an opening sorts as 00:00. The whole list is
        // sorted, so a period edited out of order earlier also moves now.
        std::stable_sort(lista_.begin(), lista_.end(), [](const auto& a, const auto& b) {
            return hora(a->inicio(), QTime(0, 0)) < hora(b->inicio(), QTime(0, 0));
        });
    }
    refresh();
}

void HorarioAtendimentoDialog::remover(const std::shared_ptr<ConfiguracaoCatalogoHoraAtendimentoStore>& horario) {
    if (dia_) {
        // Marks only the clone, so the configuration's own period is untouched until confirmar().
        horario->base.dataHoraDeletado = Clock::current().now();
    } else {
        // The all-days periods are patterns that are not in the configuration, so there is nothing
        // to mark and they are simply dropped.
        lista_.removeAll(horario);
    }
    refresh();
}

void HorarioAtendimentoDialog::confirmar() {
    if (dia_) {
        // Replaces the day's list as a whole, including the periods marked as deleted.
        config_->alterarDia(*dia_, [this](HorariosDoDia& lista) { lista = lista_; });
        return;
    }
    // Has to come before the loop: run afterwards, it would also delete the copies just added.
    config_->deletarHorarios();
    // If every pattern was removed, the loop does not run and all days are left without a live
    // period.
    const bool algumVivo = std::any_of(lista_.cbegin(), lista_.cend(), [](const auto& h) { return !h->base.isDeleted(); });
    // The weekday values run from 1 to 7, and the lookup's result is dereferenced unchecked, so
    // the bounds must stay within the values it knows. Two patterns give two copies per day, 14 in
    // all.
    for (int valor = 1; valor <= 7 && algumVivo; ++valor) {
        const EnumDiaAtendimento dia = *EnumDiaAtendimentoHelper::getByValue(valor);
        config_->alterarDia(dia, [&](HorariosDoDia& lista) {
            // Fresh base fields keep the copies from sharing the pattern's identity, and each one
            // gets the day of its list.
            for (const auto& horario : lista_) lista << horario->copyWith(BaseStoreFields(), dia);
        });
    }
}

QCoro::Task<bool> HorarioAtendimentoDialog::show(QWidget* context, QString titulo, std::shared_ptr<ConfiguracaoCatalogoStore> config,
                                                 std::optional<EnumDiaAtendimento> dia) {
    auto* conteudo = new HorarioAtendimentoDialog(std::move(config), dia);
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("HorarioAtendimentoDialogRoute"));
    // The button's handler holds guarded pointers, so it does nothing once the route or its
    // content has been destroyed.
    QPointer<DialogRoute> rota(route);
    QPointer<HorarioAtendimentoDialog> dialogo(conteudo);
    DefaultDialogOptions options;
    options.title = titulo;
    options.width = 500;
    options.showCancelButton = false;
    options.key = QStringLiteral("HorarioAtendimentoDialogFrame");
    options.actions = QList<DialogAction>{DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("CONFIRMAR"), [rota, dialogo] {
        if (!rota || !dialogo) return;
        // The edits are written before the route closes, so the configuration is already updated
        // when the caller receives true.
        dialogo->confirmar();
        rota->closeRoute(true);
    })};
    route->setCard(new DefaultDialog(conteudo, options));
    const RouteAnswer resposta = co_await DialogRoute::launch(route);
    // A dialog dismissed without an answer yields false.
    co_return resposta && resposta->toBool();
}
