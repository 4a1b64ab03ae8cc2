#pragma once

#include <QPointer>
#include <QWidget>

#include "app/shared/time/app_timer.h"

class PdvController;
class QLabel;
class QToolButton;
class QVariantAnimation;

// The last finished sale: "Total", "Pago" and "Troco/Saída" (red when there is change), with
// print and share buttons. When the counter has just finished a sale (not a delivery) the
// card "Negociação realizada com sucesso." slides up from behind it (400 ms) for 5 s, its
// check pulsing, with the pending steps' note when some were left; the timing runs on the
// application's clock. Sharing shows the page's loading overlay until it ends.
class UltimaVendaWidget : public QWidget {
    Q_OBJECT
public:
    UltimaVendaWidget(PdvController* controller, bool elevado, QWidget* parent = nullptr);

    // The card came on screen: its entrance runs when the counter asks for it.
    void entrar();
    bool animando() const { return animando_; }
    void refresh();

    static constexpr int kExibicaoMs = 5000;
    static constexpr int kSaidaMs = 400;
    // How far the success card has come out, 0 (behind the card) to 1.
    double abertura() const { return abertura_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setAnimando(bool animando);
    void deslizar(bool entrando);
    void compartilhar();

    QPointer<PdvController> controller_;
    QWidget* sucesso_;
    QLabel* pendencia_;
    QLabel* total_;
    QLabel* pago_;
    QLabel* troco_;
    QLabel* trocoRotulo_;
    bool animando_ = false;
    double abertura_ = 0;
    QVariantAnimation* deslize_;
    QVariantAnimation* pulso_;
    AppTimer exibicao_;
    AppTimer saida_;
};
