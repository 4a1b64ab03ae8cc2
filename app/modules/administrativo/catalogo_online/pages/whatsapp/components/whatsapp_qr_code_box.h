#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>

class QPushButton;

// The 200 by 200 box of the login QR code: the image, a shimmering block while there is none,
// and, in the error state, the image blurred and veiled under a translucent dark layer with an
// "Atualizar" button.
class WhatsAppQrCodeBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLado = 200;

    explicit WhatsAppQrCodeBox(std::function<void()> atualizar, QWidget* parent = nullptr);

    // An empty or unreadable image shows the shimmer.
    void mostrar(const QByteArray& png, bool erro);

    bool carregando() const { return imagem_.isNull(); }
    QPushButton* botaoAtualizar() const { return atualizar_; }

    QSize sizeHint() const override { return {kLado, kLado}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The shimmer moves only while the box is on screen.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void animar();

    QImage imagem_;
    QImage borrada_;
    bool erro_ = false;
    // The shimmer's band, 0 to 1 across the box.
    double fase_ = 0;
    QTimer shimmer_;
    QPushButton* atualizar_;
};
