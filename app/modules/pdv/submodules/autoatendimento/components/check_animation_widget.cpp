/*
 * Paints a check mark in a circle that grows and fades in once. The first show event starts a
 * linear animation whose value is stored in progresso_ and triggers a repaint; paintEvent derives
 * scale and opacity from that single number through two easing curves.
 */
#include "app/modules/pdv/submodules/autoatendimento/components/check_animation_widget.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace check_animation_widget {
constexpr int kIcone = 32;
constexpr int kMargem = 24;
constexpr int kLado = kIcone + 2 * kMargem;
}  // namespace check_animation_widget

CheckAnimationWidget::CheckAnimationWidget(QWidget* parent) : QWidget(parent), animacao_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("CheckAnimationWidget"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The ends are doubles so that the animation interpolates fractions between 0 and 1.
    animacao_->setStartValue(0.0);
    animacao_->setEndValue(1.0);
    animacao_->setDuration(kDuracaoMs);
    connect(animacao_, &QVariantAnimation::valueChanged, this, [this](const QVariant& valor) {
        progresso_ = valor.toDouble();
        update();
    });
}

QSize CheckAnimationWidget::sizeHint() const {
    // Room for the elastic curve's overshoot.
    const int lado = check_animation_widget::kLado + 16;
    return {lado, lado};
}

void CheckAnimationWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Later show events leave the animation alone, so a widget hidden and shown again does not
    // replay it.
    if (iniciada_) return;
    iniciada_ = true;
    animacao_->start();
}

void CheckAnimationWidget::paintEvent(QPaintEvent*) {
    using namespace check_animation_widget;
    const double escala = QEasingCurve(QEasingCurve::OutElastic).valueForProgress(progresso_);
    const double opacidade = QEasingCurve(QEasingCurve::InQuad).valueForProgress(progresso_);
    // At progress 0 both curves give 0 and nothing is drawn. At progress 0.5 the opacity is 0.5 *
    // 0.5 = 0.25.
    if (escala <= 0 || opacidade <= 0) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(opacidade);
    // Moving the origin to the centre before scaling makes the mark grow outwards from the middle.
    p.translate(width() / 2.0, height() / 2.0);
    p.scale(escala, escala);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC8, 0xE6, 0xC9));
    p.drawEllipse(QPointF(0, 0), kLado / 2.0, kLado / 2.0);
    QPainterPath check;
    // The check is laid out on a 24-unit grid: u = 32 / 24, about 1.33, so its left end at -7 lies
    // about 9.3 pixels left of the centre at full scale.
    const double u = kIcone / 24.0;
    check.moveTo(-7 * u, 0.5 * u);
    check.lineTo(-2.5 * u, 5 * u);
    check.lineTo(7.5 * u, -5.5 * u);
    QPen caneta(QColor(0x43, 0xA0, 0x47), 3.2 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(caneta);
    p.setBrush(Qt::NoBrush);
    p.drawPath(check);
}
