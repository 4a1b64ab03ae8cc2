/*
 * Shows the WhatsApp QR code in a fixed square, with a moving shimmer while waiting and a refresh
 * button on failure. mostrar sets the image and error state, from which paintEvent picks what to
 * draw. The timer only advances the phase and asks for a repaint, and runs only while the widget
 * is visible.
 */
#include "app/modules/administrativo/catalogo_online/pages/whatsapp/components/whatsapp_qr_code_box.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/blur.h"

WhatsAppQrCodeBox::WhatsAppQrCodeBox(std::function<void()> atualizar, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("QR Code WhatsApp"));
    setFixedSize(kLado, kLado);
    shimmer_.setInterval(40);
    connect(&shimmer_, &QTimer::timeout, this, [this] {
        // From 0, 34 steps of 0.03 reach about 1.02 and the next tick returns to 0: 35 ticks of 40
        // ms, a sweep of about 1.4 s.
        fase_ = fase_ >= 1 ? 0 : fase_ + 0.03;
        update();
    });
    atualizar_ = new QPushButton(QIcon(AppIcons::sync(18, Qt::white)), QStringLiteral("Atualizar"), this);
    atualizar_->setObjectName(QStringLiteral("Atualizar"));
    atualizar_->setCursor(Qt::PointingHandCursor);
    atualizar_->setStyleSheet(QStringLiteral("QPushButton { color: white; background: %1; border: none; border-radius: 16px; "
                                             "padding: 6px 14px; font-weight: 600; }")
                                  .arg(AppTheme::current().colors().primary.name()));
    connect(atualizar_, &QPushButton::clicked, this, [atualizar = std::move(atualizar)] {
        // An empty callback makes the click do nothing.
        if (atualizar) atualizar();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(atualizar_, 0, Qt::AlignCenter);
    mostrar({}, false);
}

// Empty or undecodable data leaves a null image, which paints as the grey block.
void WhatsAppQrCodeBox::mostrar(const QByteArray& png, bool erro) {
    QImage imagem;
    if (!png.isEmpty()) imagem.loadFromData(png);
    // Fast scaling does not smooth, so the code's squares keep hard edges.
    if (!imagem.isNull()) imagem = imagem.scaled(kLado, kLado, Qt::KeepAspectRatio, Qt::FastTransformation);
    imagem_ = imagem;
    erro_ = erro;
    // Blurred once here rather than on every paint, and only when an error has an old image to
    // cover.
    borrada_ = erro_ && !imagem_.isNull() ? Blur::blurred(imagem_, 12, 0.6) : QImage();
    atualizar_->setVisible(erro_);
    animar();
    update();
}

void WhatsAppQrCodeBox::animar() {
    if (carregando() && !erro_ && isVisible())
        shimmer_.start();
    else
        shimmer_.stop();
}

void WhatsAppQrCodeBox::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The constructor's mostrar ran while hidden and could not start the timer, so showing decides
    // again.
    animar();
}

void WhatsAppQrCodeBox::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    shimmer_.stop();
}

void WhatsAppQrCodeBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect caixa = rect();
    if (imagem_.isNull()) {
        // The shimmer: a lighter band sweeping over the grey block until the first image.
        p.fillRect(caixa, QColor(0xe3, 0xe5, 0xe8));
        if (!erro_) {
            // The band's start moves from half a width left of the box to about one and a half
            // widths across.
            const double x = caixa.width() * (fase_ * 2 - 0.5);
            QLinearGradient banda(x, 0, x + caixa.width() / 2.0, caixa.height());
            banda.setColorAt(0, QColor(255, 255, 255, 0));
            banda.setColorAt(0.5, QColor(255, 255, 255, 170));
            banda.setColorAt(1, QColor(255, 255, 255, 0));
            p.fillRect(caixa, banda);
        }
    } else {
        const QImage& mostrada = erro_ ? borrada_ : imagem_;
        p.drawImage(QPoint((caixa.width() - mostrada.width()) / 2, (caixa.height() - mostrada.height()) / 2), mostrada);
    }
    // Drawn last over block or image; the button, a child widget, still appears above it.
    if (erro_) p.fillRect(caixa, QColor(0, 0, 0, 110));
}
