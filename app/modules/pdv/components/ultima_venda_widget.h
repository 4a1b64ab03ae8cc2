#pragma once

#include <QPointer>
#include <QWidget>

#include "app/shared/time/app_timer.h"

class PdvController;
class QLabel;
class QToolButton;

// The last finished sale: "Total", "Pago" and "Troco/Saída" (red when there is change), with
// print and share buttons. When the counter has just finished a sale (not a delivery) the
// card "Negociação realizada com sucesso." shows above it for 5 s, with the pending steps'
// note when some were left; the timing runs on the application's clock.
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

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setAnimando(bool animando);

    QPointer<PdvController> controller_;
    QWidget* sucesso_;
    QLabel* pendencia_;
    QLabel* total_;
    QLabel* pago_;
    QLabel* troco_;
    QLabel* trocoRotulo_;
    bool animando_ = false;
    AppTimer exibicao_;
    AppTimer saida_;
};
