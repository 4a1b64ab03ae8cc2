/*
 * Shows an interval store as four kind chips over two drop-downs and writes the user's choices
 * back to it. Taps and picks go to the controller, whose change signal leads to atualizar(), which
 * redraws everything from the stored state. The constructor's order matters: the chip group
 * installs the layout that the drop-downs are added to, and both must exist before the first
 * refresh.
 */
#include "app/shared/components/filtros/filtro_intervalo_data_hora/filtro_intervalo_data_hora_widget.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/shared/components/filtros/filtro_chip.h"
#include "app/shared/components/theme/app_theme.h"

FiltroIntervaloDataHoraWidget::FiltroIntervaloDataHoraWidget(FiltroIntervaloDataHoraController* controller,
                                                             QWidget* parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("FiltroIntervaloDataHoraWidget"));
    using C = FiltroIntervaloDataHoraController;
    // The options stand in the order of their codes, 0 to 3, because atualizar() compares a chip's
    // index with the stored kind.
    chips_ = FiltroChip::grupo(this, QStringLiteral("Intervalo"),
                               {{QStringLiteral("Hora"), C::hora},
                                {QStringLiteral("Dia"), C::dia},
                                {QStringLiteral("Semana"), C::semana},
                                {QStringLiteral("Mês"), C::mes}},
                               [this](const FiltroOpcoesItem& item, bool) {
                                   if (controller_) controller_->setTipoIntervalo(item.valor);
                                   // Qt has already toggled the tapped chip, so tapping the chosen
                                   // kind unchecks it. Refreshing here checks it again, whether or
                                   // not the store reports a change.
                                   atualizar();
                               });
    inicial_ = novoCampo(QStringLiteral("Inicial"), QStringLiteral("Drop intervalo inicial"));
    final_ = novoCampo(QStringLiteral("Final"), QStringLiteral("Drop intervalo final"));
    // activated() fires only on a user's pick, so the index changes made by atualizar() are not
    // written back to the store.
    connect(inicial_, &QComboBox::activated, this, [this](int indice) {
        if (controller_) controller_->setIntervaloInicial(inicial_->itemData(indice).toInt());
    });
    connect(final_, &QComboBox::activated, this, [this](int indice) {
        if (controller_) controller_->setIntervaloFinal(final_->itemData(indice).toInt());
    });
    if (controller_) connect(controller_, &ObservableStore::changed, this, &FiltroIntervaloDataHoraWidget::atualizar);
    atualizar();
}

// Appends a caption and its drop-down to the layout made by FiltroChip::grupo(), so it can run
// only after that call.
QComboBox* FiltroIntervaloDataHoraWidget::novoCampo(const QString& rotulo, const QString& key) {
    auto* legenda = new QLabel(rotulo, this);
    legenda->setStyleSheet(QStringLiteral("font-size: 13px; font-weight: 600; color: %1;").arg(AppTheme::muted().name()));
    layout()->addWidget(legenda);
    auto* campo = new QComboBox(this);
    campo->setObjectName(key);
    campo->setMinimumHeight(42);
    campo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    campo->setStyleSheet(QStringLiteral("QComboBox { background: white; border: 1px solid %1; border-radius: 8px; "
                                        "padding: 6px 16px; font-size: 15px; }")
                             .arg(AppTheme::lightGrey().name()));
    layout()->addWidget(campo);
    return campo;
}

void FiltroIntervaloDataHoraWidget::atualizar() {
    if (!controller_) return;
    for (int i = 0; i < chips_.size(); ++i) chips_[i]->setEscolhido(i == controller_->tipoIntervalo());
    const QList<int> valores = controller_->intervalo();
    for (QComboBox* campo : {inicial_, final_}) {
        // Clearing and refilling moves the current index; the block keeps those passing states
        // from the drop-down's listeners. It lasts for one field's refill.
        const QSignalBlocker bloqueio(campo);
        campo->clear();
        for (int valor : valores) campo->addItem(controller_->getDescricaoIntervalo(valor), valor);
    }
    // The index is the value's position, not the value: day 5 is at index 4. A bound missing from
    // the list gives -1, which leaves the field with no selection.
    inicial_->setCurrentIndex(int(valores.indexOf(controller_->intervaloInicial())));
    final_->setCurrentIndex(int(valores.indexOf(controller_->intervaloFinal())));
}
