#include "app/modules/administrativo/dispositivo_cliente/components/list_devices_widget.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "app/shared/components/theme/app_theme.h"
#include "app/shared/dtos/base_centralizada_state.h"

namespace list_devices_widget {

// The outlined drop-down with a chevron of its own, since the style sheet that gives it the
// kit's outline takes the platform's arrow away.
class DropDown : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent* event) override {
        QComboBox::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(isEnabled() ? AppTheme::onSurface() : AppTheme::lightGrey(), 2);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        const QPointF centre(width() - 22, height() / 2.0);
        QPainterPath chevron;
        chevron.moveTo(centre + QPointF(-5, -2.5));
        chevron.lineTo(centre + QPointF(0, 2.5));
        chevron.lineTo(centre + QPointF(5, -2.5));
        painter.drawPath(chevron);
    }
};

}  // namespace list_devices_widget

ListDevicesWidget::ListDevicesWidget(Options options, QWidget* parent)
    : QWidget(parent),
      options_(std::move(options)),
      meuIdDispositivo_(BaseCentralizadaState::idDispositivo()) {
    setObjectName(QStringLiteral("ListDevicesWidget"));
    if (!options_.visible) {
        setVisible(false);
        return;
    }
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* label = new QLabel(options_.label.value_or(QStringLiteral("Dispositivo que receberá os pedidos")), this);
    label->setStyleSheet(QStringLiteral("font-size: 13px; font-weight: 600; color: %1;").arg(AppTheme::muted().name()));
    column->addWidget(label);

    combo_ = new list_devices_widget::DropDown(this);
    combo_->setObjectName(QStringLiteral("Drop dispositivo"));
    combo_->setMinimumHeight(42);
    combo_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    combo_->setStyleSheet(QStringLiteral("QComboBox { background: white; border: 1px solid %1; border-radius: 8px; "
                                         "padding: 6px 16px; font-size: 15px; }\n"
                                         "QComboBox::drop-down { border: none; width: 36px; }\n"
                                         "QComboBox::down-arrow { image: none; }\n"
                                         "QComboBox:disabled { background: %2; color: %3; }")
                              .arg(AppTheme::lightGrey().name(), AppTheme::background().name(), AppTheme::muted().name()));
    int selected = -1;
    for (const DispositivoClienteDto& dispositivo : options_.dispositivos) {
        if (selected < 0 && options_.idDispositivoSelecionado == dispositivo.idDispositivo) selected = combo_->count();
        combo_->addItem(getNome(dispositivo), dispositivo.idDispositivo);
    }
    combo_->setCurrentIndex(selected);
    combo_->setEnabled(options_.dispositivos.size() >= 2 && options_.onChanged);
    connect(combo_, &QComboBox::activated, this, [this](int index) {
        if (options_.onChanged) options_.onChanged(combo_->itemData(index).toString());
    });
    column->addWidget(combo_);
}

QString ListDevicesWidget::getNome(const DispositivoClienteDto& dispositivo) const {
    if (!dispositivo.nome || dispositivo.nome->isEmpty()) return QStringLiteral("Dispositivo sem nome");
    if (dispositivo.idDispositivo == meuIdDispositivo_) return *dispositivo.nome + QStringLiteral(" (Meu dispositivo)");
    return *dispositivo.nome;
}
